#pragma once
// Date and time text of the files index. Every workstation writes and reads the same US forms
// ("1/5/2024" and "1/5/2024 3:04:05 PM") whatever its locale, because the index is shared.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

QString IndexDateText(const QDate& date);          // "m/d/yyyy"
QString IndexDateTimeText(const QDateTime& value); // "m/d/yyyy h:mm:ss AM"
QString LongTimeText(const QTime& time);           // "h:mm:ss AM"
// A date and time of day as the index text holds them: wall-clock values, read without any
// time-zone lookup (the list reads two per row).
struct IndexDateTime {
    QDate date;
    QTime time;
};
// A date as the index holds it, with an optional time of day (midnight when none); nullopt
// when the text is no date.
std::optional<IndexDateTime> ParseIndexDate(const QString& text);
// The same as a local date and time.
std::optional<QDateTime> ParseIndexDateTime(const QString& text);
// "yyyy-mm-dd hh:mm:ss": sorts in date order as text.
QString SortableDateText(const QDate& date, const QTime& time);
QString SortableDateText(const QDateTime& value);
