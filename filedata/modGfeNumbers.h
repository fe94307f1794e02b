#pragma once
// Number readings shared by the comparison, tolerance, page-total, list-choice and cascade code.
// Values come back from the document in display form ("$1,150.00", "-$25.00", "MISSING NODE").
#include "app/VbNumbers.h"
#include "app/modOther.h"

#include <QString>

namespace gfe {

inline const QString kTotalOfAddendum = QStringLiteral("Total of Addendum");

// The document's own conversion: the whole text as a number ("$1,150.00" is 1150), else 0.
inline double Num(const QString& text) {
    return NumericValue(text).value_or(0.0);
}
// Separators, currency sign, blanks, parentheses and the minus sign removed first.
inline double Amount(const QString& text) {
    return Num(CleanAmount(text));
}
// The same, keeping the minus sign.
inline double SignedAmount(const QString& text) {
    return Num(CleanSignedAmount(text));
}
// A computed amount in whole cents, half away from zero.
inline double Cents(double value) {
    return RoundHalfAway(value, 2);
}
inline QString CentsText(double value) {
    return NumText(Cents(value));
}
inline QString Money(double value) {
    return FormatNumber(value, QStringLiteral("$#,##0.00"));
}
inline QString Line(int n) {
    return QStringLiteral("line") + QString::number(n);
}
inline QString Gfe(int n) {
    return QStringLiteral("GFE") + QString::number(n);
}
inline QString Gfe2(int n) {
    return QStringLiteral("GFE2") + QString::number(n);
}
inline QString Gfe3(int n) {
    return QStringLiteral("GFE3") + QString::number(n);
}
// The number of a statement line element ("line1101" is 1101); -1 for any other element.
inline int LineNumber(const QString& nodeName) {
    if (!nodeName.startsWith(QStringLiteral("line")) || nodeName.size() == 4) return -1;
    for (qsizetype i = 4; i < nodeName.size(); ++i)
        if (!nodeName.at(i).isDigit()) return -1;
    return nodeName.mid(4).toInt();
}

} // namespace gfe
