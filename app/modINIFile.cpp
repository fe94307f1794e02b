#include "modINIFile.h"

#include "modGlobals.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"

#include <exception>
#include <new>

namespace {

// The profile functions read through a buffer of 256 characters.
constexpr qsizetype kMaxValue = 255;

QString cutToBuffer(const QString& s) {
    if (s.size() <= kMaxValue) return s;
    qsizetype n = kMaxValue;
    if (s[n - 1].isHighSurrogate()) --n; // never leave half a character behind
    return s.left(n);
}

void showError(int number, const QString& description, const QString& title) {
    platform::MsgBox(QStringLiteral("Error: %1. %2").arg(number).arg(description), platform::MsgButtons::OK,
                     platform::MsgIcon::None, title);
}

} // namespace

QString GetINIString(const QString& section, const QString& key, const QString& iniPath, const QString& def) {
    static const QString kTitle = QStringLiteral("INIGetSettingString");
    try {
        const auto v = platform::IniFile::read(iniPath, section, key);
        return cutToBuffer(v ? *v : def);
    } catch (const std::bad_alloc&) {
        showError(7, QStringLiteral("Out of memory"), kTitle);
    } catch (const std::exception& e) {
        showError(5, QString::fromLocal8Bit(e.what()), kTitle);
    }
    return QString();
}

bool PutINIString(const QString& section, const QString& key, const QString& value, const QString& iniPath) {
    static const QString kTitle = QStringLiteral("INIWriteSetting");
    try {
        return platform::IniFile::write(iniPath, section, key, value);
    } catch (const std::bad_alloc&) {
        showError(7, QStringLiteral("Out of memory"), kTitle);
    } catch (const std::exception& e) {
        showError(5, QString::fromLocal8Bit(e.what()), kTitle);
    }
    return false;
}

QString ReadINI(const QString& iniPath, const QString& section, const QString& key, const QString& def) {
    const QString v = GetINIString(section, key, iniPath, QString());
    if (!v.isEmpty() || def.isEmpty()) return v;
    // Only a missing key is written: a start-up must not rewrite the shared file every time, and
    // a key that another workstation wrote meanwhile stays as it is (decided inside the lock).
    if (!platform::IniFile::read(iniPath, section, key)) {
        try {
            platform::IniFile::addIfMissing(iniPath, section, key, def);
        } catch (const std::exception&) {
            return def; // the value read is what counts; the write-back is a convenience
        }
        const QString now = GetINIString(section, key, iniPath, QString());
        if (!now.isEmpty()) return now;
    }
    return def;
}

void WriteINI(const QString& iniPath, const QString& section, const QString& key, const QString& value) {
    PutINIString(section, key, value, iniPath);
}

QString GetINISetting(const QString& section, const QString& key, const QString& def) {
    const QString v = GetINIString(section, key, gstrINIFile, QString());
    return v.isEmpty() ? def : v;
}

bool SaveINISetting(const QString& section, const QString& key, const QString& value) {
    return PutINIString(section, key, value, gstrINIFile);
}
