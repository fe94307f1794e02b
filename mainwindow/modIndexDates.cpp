/*
 * Writes and reads the date text of the files index in fixed US forms, and builds the text keys
 * the list sorts by. Reading first tries a strict reader of the exact form this program writes.
 * Only when that fails does it fall back to the general date reader, with a separate pattern for a
 * time at the end. The sortable key is filled into a fixed 19-character buffer.
 */
#include "modIndexDates.h"

#include "app/VbNumbers.h"

#include <QRegularExpression>

QString IndexDateText(const QDate& date) {
    return FormatDate(date, QStringLiteral("m/d/yyyy"));
}

QString LongTimeText(const QTime& time) {
    const int h = time.hour();
    // Hour 0 shows as 12 and 13 to 23 drop by twelve, so 15:04:05 gives "3:04:05 PM" and 0:30:00
    // gives "12:30:00 AM".
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return QString::asprintf("%d:%02d:%02d %s", h12, time.minute(), time.second(), h < 12 ? "AM" : "PM");
}

QString IndexDateTimeText(const QDateTime& value) {
    return IndexDateText(value.date()) + QLatin1Char(' ') + LongTimeText(value.time());
}

namespace {

// The form this program writes, "m/d/yyyy" or "m/d/yyyy h:mm:ss AM", read without the general
// date reader: the list reads two dates per row.
bool ReadNumber(const QString& s, qsizetype& i, int minDigits, int maxDigits, int& out) {
    int n = 0, digits = 0;
    // Only ASCII digits count, and reading stops at maxDigits: "123" read with a limit of two
    // gives 12 and leaves "3", which then fails the separator check that follows.
    while (i < s.size() && digits < maxDigits && s[i].isDigit() && s[i].unicode() < 128) {
        n = n * 10 + (s[i].unicode() - '0');
        ++i;
        ++digits;
    }
    out = n;
    // out holds the partial value even when too few digits were read; each caller returns at once
    // on false.
    return digits >= minDigits;
}

std::optional<IndexDateTime> ParseOwnForm(const QString& s) {
    qsizetype i = 0;
    int m, d, y, h = 0, mi = 0, sec = 0;
    if (!ReadNumber(s, i, 1, 2, m) || i >= s.size() || s[i] != QLatin1Char('/')) return std::nullopt;
    ++i;
    if (!ReadNumber(s, i, 1, 2, d) || i >= s.size() || s[i] != QLatin1Char('/')) return std::nullopt;
    ++i;
    // The year must be exactly four digits, so "1/5/24" is left to the general reader.
    if (!ReadNumber(s, i, 4, 4, y)) return std::nullopt;
    const QDate date(y, m, d);
    // QDate checks the day against the month, so "2/30/2024" is refused here.
    if (!date.isValid()) return std::nullopt;
    // A date with nothing after it is read as midnight.
    if (i == s.size()) return IndexDateTime{date, QTime(0, 0)};
    if (s[i] != QLatin1Char(' ')) return std::nullopt;
    ++i;
    if (!ReadNumber(s, i, 1, 2, h) || i >= s.size() || s[i] != QLatin1Char(':')) return std::nullopt;
    ++i;
    if (!ReadNumber(s, i, 2, 2, mi) || i >= s.size() || s[i] != QLatin1Char(':')) return std::nullopt;
    ++i;
    if (!ReadNumber(s, i, 2, 2, sec)) return std::nullopt;
    // Exactly three characters must remain, a space and then the marker, so trailing text of any
    // kind is refused.
    if (s.size() - i != 3 || s[i] != QLatin1Char(' ')) return std::nullopt;
    const QStringView ampm = QStringView(s).mid(i + 1);
    const bool pm = ampm == QLatin1String("PM");
    if (!pm && ampm != QLatin1String("AM")) return std::nullopt;
    if (h < 1 || h > 12) return std::nullopt;
    // Maps 12 AM to 0, 12 PM to 12 and 3 PM to 15; hours outside 1 to 12 were refused just above.
    h = h % 12 + (pm ? 12 : 0);
    const QTime time(h, mi, sec);
    if (!time.isValid()) return std::nullopt;
    return IndexDateTime{date, time};
}

} // namespace

std::optional<IndexDateTime> ParseIndexDate(const QString& text) {
    if (std::optional<IndexDateTime> own = ParseOwnForm(text)) return own;
    // Fallback for text not in this program's own form; a date it cannot read makes the whole text
    // no date.
    const std::optional<QDate> date = ParseDateText(text);
    if (!date) return std::nullopt;
    static const QRegularExpression timeAtEnd(
        QStringLiteral("(?:^|\\s)(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    QTime time(0, 0, 0);
    const QRegularExpressionMatch m = timeAtEnd.match(text);
    if (m.hasMatch()) {
        int h = m.captured(1).toInt();
        const int mi = m.captured(2).toInt();
        const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        const QString ampm = m.captured(4).toUpper();
        if (ampm == QLatin1String("PM") && h < 12) h += 12;
        if (ampm == QLatin1String("AM") && h == 12) h = 0;
        const QTime t(h, mi, s);
        // A time that does not form a valid QTime, such as 25:00, leaves midnight and keeps the
        // date.
        if (t.isValid()) time = t;
    }
    return IndexDateTime{*date, time};
}

std::optional<QDateTime> ParseIndexDateTime(const QString& text) {
    const std::optional<IndexDateTime> d = ParseIndexDate(text);
    if (!d) return std::nullopt;
    return QDateTime(d->date, d->time);
}

QString SortableDateText(const QDateTime& value) {
    return SortableDateText(value.date(), value.time());
}

QString SortableDateText(const QDate& d, const QTime& t) {
    // Built by hand: the list writes two of these per row.
    char b[19];
    const auto two = [&](int at, int v) {
        // Writes the last two decimal digits of v. The year goes in as two pairs, so 2024 becomes
        // "20" and "24".
        b[at] = char('0' + v / 10 % 10);
        b[at + 1] = char('0' + v % 10);
    };
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    two(0, y / 100);
    two(2, y % 100);
    b[4] = '-';
    two(5, m);
    b[7] = '-';
    two(8, day);
    b[10] = ' ';
    two(11, t.hour());
    b[13] = ':';
    two(14, t.minute());
    b[16] = ':';
    two(17, t.second());
    // The length is passed explicitly, so the buffer needs no terminating null.
    return QString::fromLatin1(b, 19);
}
