#pragma once
// Registry, processor and system information procedures.
#include <QString>

#include "platform/Registry.h"

inline constexpr auto kProductKey = "Software\\Vidizizozazu\\RozuzoroV\\";
inline constexpr auto kProductKeyWow = "Software\\Wow6432Node\\Vidizizozazu\\RozuzoroV\\";

QString RegReadString(platform::RegRoot root, const QString& subKey, const QString& valueName,
                      const QString& def = QString());
// Returns whether the store accepted the value (a refused write is a failure, not a success).
// SetProductRegValue and SetProductRegValueWow hand that result back.
bool RegWriteString(platform::RegRoot root, const QString& subKey, const QString& valueName,
                    const QString& value);
QString GetProductRegValue(const QString& valueName, const QString& def = QString());
QString GetProductRegValueWow(const QString& valueName, const QString& def = QString());
bool SetProductRegValue(const QString& valueName, const QString& value);
bool SetProductRegValueWow(const QString& valueName, const QString& value);
QString GetProcessorWidth(); // "32" or "64"

QString GetComputerNameUpper();
QString GetLogonUserName(); // empty when the name has 25 or more characters
// The logon name as the program has always received it: the whole name, or empty text when it
// does not fit its 25-character buffer.
QString FitLogonUserName(const QString& name);
QString GetTempFolder();                // ends with "/"
QString GetSpecialFolder(int folderId); // "???" when unknown
QString GetDesktopFolder();
QString TrimControlChars(const QString& text);
