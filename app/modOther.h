#pragma once
// Display and parsing of stored values, shared by every window and the file document.
#include <QString>

// Every "-", " ", ")", "(", "$" and "," removed; "" stays "". Never negative once converted.
QString CleanAmount(const QString& text);
// The same but the minus sign stays.
QString CleanSignedAmount(const QString& text);
// The numeric conversion of value; a value that is no number becomes "0" in the caller's variable.
double NumVal(QString& value);
// The display form of a stored value, chosen by attribute and element name; may rewrite value
// (negative amounts in parentheses, policy numbers starting with a zero).
QString FormatByFieldName(QString& value, const QString& attribute, const QString& element);
// "1st day of January, 2024"; a value that is no date comes back unchanged.
QString OrdinalDateText(const QString& value);
// "January 5, 2024"; a value that is no date comes back unchanged.
QString LongDateText(const QString& value);
