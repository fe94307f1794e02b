#pragma once
// Small number rules shared by the statement arithmetic of the file document. Every amount a
// recalculation reads is parsed here and every amount it writes is formatted here, so no
// rule reads "$1,234.50" one way and "1234.5" another.
#include "app/VbNumbers.h"
#include "app/modOther.h"

#include "platform/Xml.h"

#include <QString>

#include <utility>
#include <vector>

namespace statement {

// A stored or displayed amount as a signed number: "$1,234.50" 1234.5, "-$12.00" -12,
// "(12.00)" 12 (the display form of a negative amount is "-$12.00"); no number reads 0.
inline double Signed(const QString& text) {
    return ToNumber(CleanSignedAmount(text));
}

// The same without sign: every minus sign and parenthesis is dropped.
inline double Unsigned(const QString& text) {
    return ToNumber(CleanAmount(text));
}

// A computed statement amount in whole cents, half away from zero, so that printed lines add
// up to their printed totals. Daily amounts and rates are never passed through here.
inline double Cents(double value) {
    return RoundHalfAway(value, 2);
}

// The text a computed amount is stored as: a plain number in cents.
inline QString CentsText(double value) {
    return NumText(Cents(value));
}

// The same, or empty for no amount.
inline QString OrEmpty(double value) {
    const double v = Cents(value);
    return v == 0 ? QString() : NumText(v);
}

inline QString Positive(double value) {
    const double v = Cents(value);
    return v > 0 ? NumText(v) : QString();
}

// An amount shared by two parties in whole cents: the first share is the half rounded to the
// cent, the second the rest, so the two always add up to the amount and no half cent is kept.
inline std::pair<double, double> SplitInCents(double amount) {
    const double first = RoundHalfAway(amount / 2.0, 2);
    // The rest is rounded far below a cent only to drop the binary noise of the subtraction.
    return {first, RoundHalfAway(amount - first, 10)};
}

// Number of a statement line element ("line1203" 1203); 0 for anything else.
inline int LineNumber(const QString& nodeName) {
    if (!nodeName.startsWith(QStringLiteral("line"))) return 0;
    const QStringView digits = QStringView(nodeName).mid(4);
    if (digits.isEmpty()) return 0;
    for (const QChar c : digits)
        if (!c.isDigit()) return 0;
    return int(ToNumber(digits));
}

inline QString Line(int number) {
    return QStringLiteral("line%1").arg(number);
}

// Party texts compare trimmed and without regard to case: " SELLER " is "seller".
inline QString Party(const QString& text) {
    return text.trimmed().toLower();
}

// A Boolean file-info field: "True" (any case) or a number other than 0.
inline bool IsTrueText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    const auto n = NumericValue(t);
    return n && *n != 0;
}

// The elements named prefix and a number from `from` to `to` that the file holds, the first of
// each name (the one every look-up finds), in the order of their numbers. One walk of the
// document instead of a look-up for every number a series could have.
std::vector<std::pair<int, pugi::xml_node>> ExistingItems(pugi::xml_document& doc, const QString& prefix,
                                                          int from, int to);

} // namespace statement
