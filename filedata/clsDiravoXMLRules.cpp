// Field synchronisation rules, the alert relay and the date-range proration.
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"

#include "app/VbNumbers.h"
#include "app/modOther.h"

namespace {

const QString kDateOrderMessage =
    QStringLiteral("The first date has to be less than the second date inorder to compute properly!");

// The yearly amount as the line means it: a minus sign or parentheses make it a credit. The
// same reading for a typed value and for the stored one, so a line never prorates two ways.
double SignedAmount(const QString& text) {
    double n = ToNumber(CleanSignedAmount(text));
    if (text.contains(u'(') && text.contains(u')') && n > 0) n = -n;
    return n;
}

} // namespace

void clsDiravoXML::UpdatePayoffLenders(const QString& nodeName, const QString& Value) {
    QString number = nodeName;
    number.remove(QStringLiteral("line"));
    if (ToNumber(number) == 504) {
        gstrPayoffLender1 = Value;
        SetNodeValue(QStringLiteral("F"), QStringLiteral("payoff-lender1"), Value);
    } else {
        gstrPayoffLender2 = Value;
        SetNodeValue(QStringLiteral("F"), QStringLiteral("payoff-lender2"), Value);
    }
    Save();
}

void clsDiravoXML::UpdateVestingText(const QString& nodeName) {
    const QString vesting = GetNodeValue(nodeName, QStringLiteral("vesting1"), true);
    const QString firstName = GetNodeValue(nodeName, QStringLiteral("fname1"), true);
    if (!firstName.isEmpty() && vesting.isEmpty())
        SetNodeValue(nodeName, QStringLiteral("vesting1"), QStringLiteral(" and "));
}

void clsDiravoXML::SetLoanTypeFlags(const QString& AttributeName, const QString& Value) {
    // Only the user's choice in the grid moves the marks, never a value written by code.
    if (GridCell != QStringLiteral("B_") + AttributeName) return;
    for (const char* mark : {"FHA", "RHS", "CONVUNINS", "VA", "CONVINS"})
        SetNodeValue(QStringLiteral("B"), QString::fromLatin1(mark), QString(), true);
    if (!Value.isEmpty()) SetNodeValue(QStringLiteral("B"), Value.toUpper(), QStringLiteral("X"));
}

void clsDiravoXML::RaiseAlert(const QString& message, int AlertType) {
    emit OnAlert(message, AlertType);
}

namespace {

// The share of a year that the days from `first` on, `days` of them, make: each day counts as a
// day of its own year, so a whole leap year is one year and a period across New Year takes each
// year's days for its part.
double YearShare(const QDate& first, qint64 days) {
    double share = 0;
    QDate from = first;
    const QDate last = first.addDays(days - 1);
    while (from <= last) {
        const QDate yearEnd(from.year(), 12, 31);
        const QDate to = last < yearEnd ? last : yearEnd;
        share += double(from.daysTo(to) + 1) / double(from.daysInYear());
        from = to.addDays(1);
    }
    return share;
}

} // namespace

void clsDiravoXML::ProrateLine(const QString& nodeName, const QString&, const QString& Value) {
    GetNodeValue(nodeName, QStringLiteral("date-from"), true);
    GetNodeValue(nodeName, QStringLiteral("date-to"), true);
    GetNodeValue(nodeName, QStringLiteral("anual-amount"), true);
    // The stored text, not the display form: "m/d/yy" would lose the century.
    const std::optional<QDate> from = ParseDateText(RawValue(nodeName, QStringLiteral("date-from")));
    const std::optional<QDate> to = ParseDateText(RawValue(nodeName, QStringLiteral("date-to")));
    const QString yearlyText = Value.isEmpty() ? RawValue(nodeName, QStringLiteral("anual-amount")) : Value;
    // No yearly amount, or one that is no amount, prorates to nothing rather than to 0.
    const bool yearlyIsAmount = IsNumeric(CleanSignedAmount(yearlyText));
    const double yearly = SignedAmount(yearlyText);

    QString result;
    if (from && to) {
        qint64 days = from->daysTo(*to);
        if (GetNodeValue(nodeName, QStringLiteral("thru-to"), true) == u"thru") ++days;
        const bool editingThisDate = GridCell == nodeName + QStringLiteral("_date-to");
        if (days > 0) {
            if (yearlyIsAmount) result = NumText(RoundHalfAway(yearly * YearShare(*from, days), 2));
            if (editingThisDate) RaiseAlert(QString(), 3);
        } else if (editingThisDate) {
            RaiseAlert(kDateOrderMessage, 2);
        }
    }
    SetNodeValue(nodeName, QStringLiteral("amount"), result);
    Save();
}
