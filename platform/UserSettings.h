#pragma once
// Stand-in for the per-user settings store (GetSetting / SaveSetting): application, section and
// key, every value text. Sections and keys compare case-insensitively. Kept in ConfigDir().
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace platform {

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& def = QString());
// Numbers as decimal text, Booleans as "True"/"False". False when the store could not be written.
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
bool DeleteSetting(const QString& app, const QString& section, const QString& key = QString());
QList<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section);

} // namespace platform
