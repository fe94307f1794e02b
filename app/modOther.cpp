/*
 * Turns stored field text into display text. Amounts are stripped of signs and separators, parsed,
 * and formatted with a money or plain picture chosen from the decimals globals. Dates are parsed
 * and reformatted, and policy numbers are upper-cased. FormatByFieldName tests the attribute name
 * in a fixed order, so a name matching an earlier test never reaches a later one. Several
 * functions take the value by reference and may rewrite it for the caller.
 */
#include "modOther.h"

#include "VbNumbers.h"
#include "modGlobals.h"

#include <QVarLengthArray>

namespace {

using Char16Buf = QVarLengthArray<char16_t, 96>;

// Removes every character of `drop` from text; returns text itself (no copy) when none occurs.
QString StripChars(const QString& text, QStringView drop) {
    if (text.isEmpty()) return QString();
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    // Finds the first character to drop. Up to it the text is copied in one piece, and only the
    // rest is filtered. For example, "$1,200" gives "1200".
    qsizetype first = 0;
    while (first < n && !drop.contains(s[first]))
        ++first;
    if (first == n) return text;
    QString out;
    // At least one character is dropped, so n - 1 is enough room.
    out.reserve(n - 1);
    out.append(s, first);
    for (qsizetype i = first + 1; i < n; ++i)
        if (!drop.contains(s[i])) out.append(s[i]);
    return out;
}

QString DatePictureOrSame(const QString& value, QStringView picture) {
    const auto d = ParseDateText(value);
    return d ? FormatDate(*d, picture) : value;
}

QString PictureFor(int decimals, bool money) {
    static const QString kMoney2 = QStringLiteral("$#,##0.00");
    static const QString kMoney4 = QStringLiteral("$#,##0.0000");
    static const QString kMoney6 = QStringLiteral("$#,##0.000000");
    static const QString kPlain2 = QStringLiteral("#,##0.00");
    static const QString kPlain4 = QStringLiteral("#,##0.0000");
    static const QString kPlain6 = QStringLiteral("#,##0.000000");
    // Only 2, 4 and 6 have a picture. Any other count gives a null string, which callers take as
    // "use the default".
    switch (decimals) {
    case 2:
        return money ? kMoney2 : kPlain2;
    case 4:
        return money ? kMoney4 : kPlain4;
    case 6:
        return money ? kMoney6 : kPlain6;
    default:
        return QString();
    }
}

// Amounts on these lines show $0.00 rather than nothing when the stored text is no number.
bool ShowsZeroForText(double line) {
    // line is the element name's number after its first four characters, so "line1400" gives 1400
    // and still shows $0.00.
    return line == 303 || line == 603 || line == 1007 || line == 1604 || line == 1400;
}

QString MoneyDisplay(QString& value, const QString& attribute, const QString& element) {
    Char16Buf cleaned;
    bool open = false, close = false;
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == u'(') open = true;
        if (c == u')') close = true;
        // "(1,234.50)" leaves "1234.50". Only when both parentheses occurred does it become
        // "-1234.50", also written back into value. A lone "(" is simply dropped.
        if (c == u',' || c == u' ' || c == u')' || c == u'(' || c == u'$') continue;
        cleaned.append(c);
    }
    if (open && close) {
        cleaned.insert(cleaned.cbegin(), u'-');
        value = QString(reinterpret_cast<const QChar*>(cleaned.constData()), cleaned.size());
    }
    const QStringView text(cleaned.constData(), cleaned.size());
    const double number = ToNumber(text);
    if (number == 0 && !IsNumeric(text)) {
        // qMin keeps mid inside short element names. Text that is no number and not on a listed
        // line shows nothing; on a listed line it goes on and is formatted as 0.
        if (!ShowsZeroForText(ToNumber(QStringView(element).mid(qMin<qsizetype>(4, element.size())))))
            return QString();
    }

    QString picture = PictureFor(gintGeneralDecimals, true);
    if (attribute == u"daily-amount" && (element == u"line901" || element == u"GFE901")) {
        const QString own = PictureFor(gintHUDLine900Decimals, false);
        if (!own.isNull()) picture = own;
    }
    if (attribute == u"rate-amount") {
        QString bare = element;
        // "line1004" becomes "1004", which lies in 1002..1006.
        bare.remove(QStringLiteral("line"));
        const double line = ToNumber(bare);
        if (line >= 1002 && line <= 1006) {
            const QString own = PictureFor(gintHUDLine1000Decimals, false);
            if (!own.isNull()) picture = own;
        }
    }
    // When the general decimals setting is not 2, 4 or 6 and no line-specific picture applied, the
    // number shows in NumText's form.
    return picture.isNull() ? NumText(number) : FormatNumber(number, picture);
}

} // namespace

QString CleanAmount(const QString& text) {
    return StripChars(text, u"- )($,");
}

QString CleanSignedAmount(const QString& text) {
    return StripChars(text, u" )($,");
}

double NumVal(QString& value) {
    const auto v = NumericValue(value);
    if (!v) {
        value = QStringLiteral("0");
        return 0.0;
    }
    return *v;
}

QString FormatByFieldName(QString& value, const QString& attribute, const QString& element) {
    if (value.isEmpty()) return QString();

    // The exact "date" name is tested before the generic "date-" and "-date" tests, and "amount"
    // before them too, so an amount name containing "-date" is still formatted as money.
    if (attribute == u"date") return DatePictureOrSame(value, u"m/d/yy");

    if (attribute == u"loan-policy-number" || attribute == u"sales-policy-number") {
        // Only the first character is replaced, so "0123a" gives "O123A".
        if (value.startsWith(u'0')) value = QLatin1Char('O') + value.mid(1);
        return value.toUpper();
    }

    if (attribute == u"policy-datetime" || attribute == u"settlement-date" ||
        attribute == u"commitment-datetime" || attribute == u"disbursement-date")
        return DatePictureOrSame(value, u"m/d/yyyy");

    if (attribute.contains(u"amount") || attribute.contains(u"cureline"))
        return MoneyDisplay(value, attribute, element);

    if (attribute.contains(u"date-") || attribute.contains(u"-date")) {
        const auto d = ParseDateText(value);
        if (!d) return value;
        // These five names keep four-digit years. Every other matching name, such as one ending in
        // "-date", gets two digits.
        const bool fourDigits =
            attribute == u"policy-datetime-DeedDated" || attribute == u"policy-datetime-DeedRecorded" ||
            attribute == u"policy-datetime-MortgageDated" ||
            attribute == u"policy-datetime-MortgageRecorded" || attribute == u"commitment-rev-date";
        return FormatDate(*d, fourDigits ? u"m/d/yyyy" : u"m/d/yy");
    }

    return value;
}

QString OrdinalDateText(const QString& value) {
    const auto d = ParseDateText(value);
    if (!d) return value;
    const int day = d->day();
    const char* suffix = "th";
    // Only the listed days change the suffix, so 11, 12 and 13 keep "th".
    if (day == 1 || day == 21 || day == 31)
        suffix = "st";
    else if (day == 2 || day == 22)
        suffix = "nd";
    else if (day == 3 || day == 23)
        suffix = "rd";
    return QString::number(day) + QLatin1StringView(suffix) + QLatin1StringView(" day of ") +
           FormatDate(*d, u"MMMM, YYYY");
}

QString LongDateText(const QString& value) {
    const auto d = ParseDateText(value);
    return d ? FormatDate(*d, u"MMMM d, YYYY") : value;
}
