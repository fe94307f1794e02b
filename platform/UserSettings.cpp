/*
 * Keeps per-application settings in INI files under ConfigDir(), one file per application, and
 * does all reading and writing through IniFile. Section and key names pass through EncodeStoreName
 * on the way in and DecodeStoreName on the way out. Values pass through EncodeStoreText and
 * DecodeStoreText in the same way. Each function rebuilds the file name from the application name,
 * so no state is held between calls.
 */
#include "platform/UserSettings.h"

#include "platform/IniFile.h"
#include "platform/Registry.h"

namespace platform {

namespace {

// One file per application; the name may come from anywhere, so it never leaves the folder.
QString storeFile(const QString& app) {
    QString safe;
    // Every character other than a letter, digit, hyphen or underscore becomes an underscore, so
    // no separator or ".." survives. For example, "My App!" is stored as "user-My_App_.ini".
    for (const QChar c : app)
        safe +=
            (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    // An empty name still gives a file, "user-_.ini".
    if (safe.isEmpty()) safe = QStringLiteral("_");
    return ConfigDir() + QStringLiteral("/user-") + safe + QStringLiteral(".ini");
}

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def) {
    // An empty section or key reads as missing: the default comes back without the file being
    // touched.
    if (section.isEmpty() || key.isEmpty()) return def;
    const auto v =
        IniFile::read(storeFile(app), detail::EncodeStoreName(section), detail::EncodeStoreName(key));
    return v ? detail::DecodeStoreText(*v) : def;
}

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    if (section.isEmpty() || key.isEmpty()) return false;
    return IniFile::write(storeFile(app), detail::EncodeStoreName(section), detail::EncodeStoreName(key),
                          detail::EncodeStoreText(value));
}

bool DeleteSetting(const QString& app, const QString& section, const QString& key) {
    if (section.isEmpty()) return false;
    // An empty key removes the whole section.
    if (key.isEmpty()) return IniFile::removeSection(storeFile(app), detail::EncodeStoreName(section));
    return IniFile::removeKey(storeFile(app), detail::EncodeStoreName(section), detail::EncodeStoreName(key));
}

QList<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section) {
    QList<std::pair<QString, QString>> out;
    const QString file = storeFile(app);
    const QString sec = detail::EncodeStoreName(section);
    for (const QString& k : IniFile::keys(file, sec)) {
        const auto v = IniFile::read(file, sec, k);
        // A key that is listed but cannot be read yields an empty value rather than being dropped.
        out.append({detail::DecodeStoreName(k), v ? detail::DecodeStoreText(*v) : QString()});
    }
    return out;
}

} // namespace platform
