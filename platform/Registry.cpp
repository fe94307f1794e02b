/*
 * Keeps registry-style values in one INI-format file per root inside the configuration folder. Key
 * paths are normalised, value names and texts are escaped by the detail functions, and IniFile
 * does the reading and writing. A value's type travels as a text tag in front of its data, inside
 * the quotation marks that EncodeStoreText adds; read strips the tag again before unescaping.
 */
#include "platform/Registry.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QStandardPaths>

#include <cstring>

namespace platform {

QString ConfigDir() {
    // The environment variable wins over the XDG base folder, which wins over ~/.config.
    QString dir = qEnvironmentVariable("ROZUZORO_CONFIG_DIR");
    if (dir.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
        dir = base + QStringLiteral("/Vidizizozazu");
    }
    // The folder is created on every call; the path is returned whether or not mkpath succeeded.
    QDir().mkpath(dir);
    return dir;
}

namespace detail {

namespace {

// Escapes control characters, the % sign itself, blanks or tabs at either end, and ASCII
// characters listed in specials; characters from 0x80 up are never escaped.
bool mustEscape(QChar c, bool atEnd, const char* specials) {
    if (c.unicode() < 0x20 || c == QLatin1Char('%')) return true;
    if (atEnd && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) return true;
    return c.unicode() < 0x80 && std::strchr(specials, char(c.unicode())) != nullptr;
}

QString escape(const QString& s, const char* specials) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // Both the first and the last position count as an end, so " a " becomes "%20a%20".
        if (mustEscape(c, i == 0 || i == s.size() - 1, specials))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

int hexValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

QString unescape(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A % with fewer than two characters after it, or followed by characters that are not hex
        // digits, is kept as it is.
        if (s[i] == QLatin1Char('%') && i + 2 < s.size()) {
            const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += QChar(ushort(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

} // namespace

QString EncodeStoreName(const QString& name) {
    // "@" alone marks the empty name; a real name starting with @ gets %40 instead, so the name
    // "@" is stored as "%40" and decodes back to "@".
    if (name.isEmpty()) return QStringLiteral("@");
    QString e = escape(name, "=[];\"'");
    if (e.startsWith(QLatin1Char('@'))) e.replace(0, 1, QStringLiteral("%40"));
    return e;
}

QString DecodeStoreName(const QString& stored) {
    if (stored == QLatin1String("@")) return QString();
    return unescape(stored);
}

QString EncodeStoreText(const QString& text) {
    // The quotation marks keep blanks at the ends; the profile read removes exactly one pair.
    return QLatin1Char('"') + escape(text, "") + QLatin1Char('"');
}

QString DecodeStoreText(const QString& stored) {
    return unescape(stored);
}

} // namespace detail

namespace {

// "Software\\X\\" and "software\x" are one key.
QString normalisedKey(const QString& keyPath) {
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (QString& p : parts)
        p = p.trimmed();
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\\'));
}

struct TypeTag {
    RegType type;
    const char* tag;
};
// read tests these in order and takes the first prefix that matches; no tag is a prefix of
// another.
constexpr TypeTag kTags[] = {{RegType::String, "sz:"},
                             {RegType::ExpandString, "expand_sz:"},
                             {RegType::DWord, "dword:"},
                             {RegType::Binary, "binary:"}};

} // namespace

QString Registry::storeFile(RegRoot root) {
    return ConfigDir() + (root == RegRoot::LocalMachine ? QStringLiteral("/registry-machine.ini")
                                                        : QStringLiteral("/registry-user.ini"));
}

std::optional<Registry::Value> Registry::read(RegRoot root, const QString& keyPath,
                                              const QString& valueName) {
    const QString key = normalisedKey(keyPath);
    if (key.isEmpty()) return std::nullopt;
    const auto stored = IniFile::read(storeFile(root), key, detail::EncodeStoreName(valueName));
    if (!stored) return std::nullopt;
    Value v;
    v.data = *stored;
    for (const TypeTag& t : kTags) {
        if (stored->startsWith(QLatin1String(t.tag))) {
            v.type = t.type;
            v.data = stored->mid(qsizetype(std::strlen(t.tag)));
            break;
        }
    }
    // Without a tag (a value typed in by hand) the text is a plain string.
    v.data = detail::DecodeStoreText(v.data);
    return v;
}

bool Registry::write(RegRoot root, const QString& keyPath, const QString& valueName, const Value& value) {
    const QString key = normalisedKey(keyPath);
    if (key.isEmpty()) return false;
    QString tag;
    for (const TypeTag& t : kTags)
        if (t.type == value.type) tag = QLatin1String(t.tag);
    const QString text = detail::EncodeStoreText(value.data);
    // The tag goes after the opening quotation mark: a DWord with data 5 is written as "dword:5"
    // with its quotes, so once the read removes the pair the tag leads the text.
    return IniFile::write(storeFile(root), key, detail::EncodeStoreName(valueName),
                          QLatin1Char('"') + tag + text.mid(1));
}

bool Registry::remove(RegRoot root, const QString& keyPath, const QString& valueName) {
    const QString key = normalisedKey(keyPath);
    if (key.isEmpty()) return false;
    return IniFile::removeKey(storeFile(root), key, detail::EncodeStoreName(valueName));
}

} // namespace platform
