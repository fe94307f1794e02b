#pragma once
// The one place where text becomes a number and a number becomes text. Every amount, rate and
// date of a closing file passes through here, so that all workstations read and write the same
// forms whatever their locale: US separators, "m/d/yyyy" dates.
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// Leading-number reading: blanks, tabs and line feeds are skipped wherever they occur; an
// optional sign, digits, one decimal point and an optional exponent ("e" or "d") are read from
// the start up to the first other character; "&H" / "&O" read hexadecimal / octal. Nothing
// readable is 0 ("12abc" is 12, "abc" and "" are 0); so is a number beyond the range of a double.
double ToNumber(QStringView text);
inline double ToNumber(const QString& text) {
    return ToNumber(QStringView(text));
}

// Numeric test and conversion of the whole text in US form: blanks around the number and
// between "$" and the digits, a leading or trailing sign, parentheses for a negative number,
// "$", thousands separators, one decimal point, an exponent, "&H" / "&O". Letters, a lone "-",
// "" and a number beyond the range of a double fail.
std::optional<double> NumericValue(QStringView text);
inline std::optional<double> NumericValue(const QString& text) {
    return NumericValue(QStringView(text));
}
inline bool IsNumeric(QStringView text) {
    return NumericValue(text).has_value();
}
inline bool IsNumeric(const QString& text) {
    return NumericValue(QStringView(text)).has_value();
}

// A number as the program writes it into a file: at most 15 significant digits, no exponent,
// no thousands separators, "-" when negative, no trailing zeros (299.178082191781, 0.3, -300).
// Infinity and NaN (a division by zero upstream) are written "0".
QString NumText(double value);

// Format pictures "$#,##0.00", "#,##0.0000", "0.00", "#,##0", "0.000%" ... on the 15-digit
// decimal form of the value, rounding half away from zero; a negative number gets a leading "-"
// unless it rounds to zero. "0" is a required digit, "#" an optional one, "," after a digit
// asks for thousands separators, "%" multiplies by 100; "\x" and "..." are literals, as is any
// other character. Only the first ";" section is used.
QString FormatNumber(double value, QStringView picture);
inline QString FormatNumber(double value, const QString& picture) {
    return FormatNumber(value, QStringView(picture));
}

// Rounding on the 15-digit decimal form (so 2.675 is a half): half away from zero, and the
// banker's rule (half to even) for the steps that use it. decimals may be negative (tens, ...).
double RoundHalfAway(double value, int decimals);
double RoundHalfEven(double value, int decimals);

// Date test and conversion in US form: m/d/yyyy, m-d-yyyy, m.d.yyyy, m/d/yy (two-digit years:
// 00-29 are 20xx, 30-99 are 19xx), yyyy-m-d, "January 5, 2024", "Jan 5 2024", "5 January 2024",
// "5-Jan-2024", each optionally followed by a time of day; nullopt when the text is no date
// (also for days that do not exist, such as 2/30/2024).
std::optional<QDate> ParseDateText(QStringView text);
inline std::optional<QDate> ParseDateText(const QString& text) {
    return ParseDateText(QStringView(text));
}
inline bool IsDateText(const QString& text) {
    return ParseDateText(text).has_value();
}

// Date pictures: "m/d/yyyy", "m/d/yy", "mm/dd/yyyy", "MMMM, YYYY", "MMMM d, YYYY", "mmmm d, yyyy".
// Letters are case-insensitive: m/mm month, mmm/mmmm English month name, d/dd day, ddd/dddd
// English weekday name, yy/yyyy year; other characters are literals. An invalid date gives "".
QString FormatDate(const QDate& date, QStringView picture);
inline QString FormatDate(const QDate& date, const QString& picture) {
    return FormatDate(date, QStringView(picture));
}
