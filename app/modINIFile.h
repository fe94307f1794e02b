#pragma once
// Profile access to the shared settings file, the local settings.ini and any other INI file.
// The raw pair takes the file path third; the setup program uses the same two.
#include <QString>

// The value, or def when the key (or section, or file) is absent; an empty value stays empty.
// At most 255 characters come back.
QString GetINIString(const QString& section, const QString& key, const QString& iniPath, const QString& def);
// Writes key=value, creating file, section or key; False when the write was refused.
bool PutINIString(const QString& section, const QString& key, const QString& value, const QString& iniPath);
// Reads; an empty value gives def. A missing key with a non-empty def is written into the file
// (a key present with an empty value is left as it is).
QString ReadINI(const QString& iniPath, const QString& section, const QString& key, const QString& def = QString());
void WriteINI(const QString& iniPath, const QString& section, const QString& key, const QString& value);
// The shared settings file (gstrINIFile): empty value -> def; never writes.
QString GetINISetting(const QString& section, const QString& key, const QString& def = QString());
bool SaveINISetting(const QString& section, const QString& key, const QString& value);
