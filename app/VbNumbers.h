#pragma once
// The one place where text becomes a number and a number becomes text. Every amount, rate and
// date of a closing file passes through here, so that all workstations read and write the same
// forms whatever their locale: US separators, "m/d/yyyy" dates.
#include <QDate>
#include <QString>

#include <optional>

// Leading-number reading: blanks, tabs and line feeds are skipped wherever they occur; an
// optional sign, digits, one decimal point and an optional exponent are read from the start
// up to the first other character; "&H" / "&O" read hexadecimal / octal. Nothing readable is 0
// ("12abc" is 12, "abc" and "" are 0).
double ToNumber(const QString& text);

// Numeric test and conversion of the whole text in US form: blanks around the number and
// between "$" and the digits, a leading or trailing sign, parentheses for a negative number,
// "$", thousands separators, one decimal point, an exponent. Letters, a lone "-" and "" fail.
bool IsNumeric(const QString& text);
std::optional<double> NumericValue(const QString& text);

// A number as the program writes it into a file: at most 15 significant digits, no exponent,
// no thousands separators, "-" when negative, no trailing zeros (299.178082191781, 0.3, -300).
QString NumText(double value);

// Format pictures "$#,##0.00", "#,##0.0000", "0.00", "#,##0", "0%" ... on the 15-digit decimal
// form of the value, rounding half away from zero; a negative number gets a leading "-".
QString FormatNumber(double value, const QString& picture);

// Rounding on the 15-digit decimal form (so 2.675 is a half): half away from zero, and the
// banker's rule (half to even) for the steps that use it.
double RoundHalfAway(double value, int decimals);
double RoundHalfEven(double value, int decimals);

// Date test and conversion in US form: m/d/yyyy, m-d-yyyy, m/d/yy (two-digit years as the run
// time completes them), "January 5, 2024", ... ; nullopt when the text is no date.
std::optional<QDate> ParseDateText(const QString& text);
inline bool IsDateText(const QString& text) { return ParseDateText(text).has_value(); }

// Date pictures: "m/d/yyyy", "m/d/yy", "mm/dd/yyyy", "MMMM, YYYY", "MMMM d, YYYY", "mmmm d, yyyy".
QString FormatDate(const QDate& date, const QString& picture);
