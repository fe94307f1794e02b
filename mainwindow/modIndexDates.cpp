#include "modIndexDates.h"

#include "app/VbNumbers.h"

#include <QRegularExpression>

QString IndexDateText(const QDate& date) {
    return FormatDate(date, QStringLiteral("m/d/yyyy"));
}

QString LongTimeText(const QTime& time) {
    const int h = time.hour();
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return QString::asprintf("%d:%02d:%02d %s", h12, time.minute(), time.second(), h < 12 ? "AM" : "PM");
}

QString IndexDateTimeText(const QDateTime& value) {
    return IndexDateText(value.date()) + QLatin1Char(' ') + LongTimeText(value.time());
}

std::optional<QDateTime> ParseIndexDateTime(const QString& text) {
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
        if (t.isValid()) time = t;
    }
    return QDateTime(*date, time);
}

QString SortableDateText(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}
