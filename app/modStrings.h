#pragma once
// Small stateless text, list and resource-file procedures shared by every window.
#include <QString>

// Case-sensitive: the first / last characters of text equal prefix / suffix (an empty one matches).
bool StartsWith(const QString& text, const QString& prefix);
bool EndsWith(const QString& text, const QString& suffix);
// Case-insensitive; an empty part occurs in every text.
bool Contains(const QString& text, const QString& part);

// Cutting at the first or last occurrence of separator (case-insensitive). When it does not
// occur, the "after" forms give empty text and the "before" forms the whole text.
QString TextAfter(const QString& text, const QString& separator);
QString TextBefore(const QString& text, const QString& separator);
QString TextAfterLast(const QString& text, const QString& separator);
QString TextBeforeLast(const QString& text, const QString& separator);

// & < > ' " as entities; an existing entity is escaped again ("&amp;" -> "&amp;amp;").
// Characters XML 1.0 cannot hold become blanks (tab, CR and LF stay).
QString XmlEscape(const QString& text);
// Every character A-Z (either case), or 0-9 when allowed; empty text is True.
bool IsAllLetters(const QString& text, bool blnAllowDigits);
// Non-empty, every character A-Z (either case), "_", "-", or 0-9 when allowed.
bool IsValidName(const QString& text, bool blnAllowDigits);
// Upper case with every character outside A-Z and 0-9 replaced by replacement.
QString KeepAlphanumeric(const QString& text, const QString& replacement);
// Upper case after a blank and at the start, lower case elsewhere; only blanks separate words.
QString ProperCase(const QString& text);
// Without [ ] \ / : * ? " < > |, blanks turned into "_".
QString SafeFileName(const QString& text);
// CR LF, lone LF, lone CR and "~" all become CR LF.
QString NormalizeLineBreaks(const QString& text);
// The 50 states, "DC" and "PR" by postal code (any case); any other code comes back as passed.
QString StateNameFromCode(const QString& code);

// The amount of city name under the first tagName element of conv_tax.xml in the resources
// folder; dflt when the state or the city is not listed; 0 after a message when the file is
// missing or cannot be read.
double GetConveyanceTax(const QString& tagName, const QString& name, double dflt);
// The text of the first tagName element of <resourceName>.xml in the resources folder, line
// breaks normalised; empty text when the name is no plain name, the file is missing or broken
// (with a message) or the key is missing (with a message when blnShowMessage).
QString GetResourceValue(const QString& resourceName, const QString& tagName, bool blnShowMessage);

// Names between "{{" and "}}" in plain text, comma-separated, in order of appearance: every
// "}}" closes the last "{{" before it, so a name listed twice appears twice and "{{}}" adds an
// empty name.
QString MergeFieldListFromText(const QString& plainText);
// The merge fields of the template file (RTF, or plain text). A file that cannot be read gives
// empty text and, when error is given, the reason in it (empty on success).
QString GetMergeFieldList(const QString& templatePath, QString* error = nullptr);

// Mount point (ending in "/") of the first mounted CD or DVD file system, or empty text.
QString FindCDDrive();
// Writes text and CR LF, replacing the file whole; a failure leaves any old file as it was and
// shows "Cannot open filename <path>" only when blnShowError. True when written.
bool WriteTextFile(const QString& path, const QString& text, bool blnShowError);
