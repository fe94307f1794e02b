#include "modAPI.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

using platform::Registry;
using platform::RegRoot;

QString RegReadString(RegRoot root, const QString& subKey, const QString& valueName, const QString& def) {
    // An absent value or one of another type gives def. A string value ends at its first NUL, so
    // "abc\0def" reads as "abc".
    const auto v = Registry::read(root, subKey, valueName);
    // Only plain strings count; an expandable string or a number reads as absent.
    if (!v || v->type != platform::RegType::String) return def;
    const qsizetype nul = v->data.indexOf(QChar(0));
    return nul < 0 ? v->data : v->data.left(nul);
}

bool RegWriteString(RegRoot root, const QString& subKey, const QString& valueName, const QString& value) {
    return Registry::write(root, subKey, valueName, {platform::RegType::String, value});
}

QString GetProductRegValue(const QString& valueName, const QString& def) {
    return RegReadString(RegRoot::LocalMachine, QLatin1String(kProductKey), valueName, def);
}

QString GetProductRegValueWow(const QString& valueName, const QString& def) {
    return RegReadString(RegRoot::LocalMachine, QLatin1String(kProductKeyWow), valueName, def);
}

bool SetProductRegValue(const QString& valueName, const QString& value) {
    return RegWriteString(RegRoot::LocalMachine, QLatin1String(kProductKey), valueName, value);
}

bool SetProductRegValueWow(const QString& valueName, const QString& value) {
    return RegWriteString(RegRoot::LocalMachine, QLatin1String(kProductKeyWow), valueName, value);
}

QString GetProcessorWidth() {
    const QString id = RegReadString(RegRoot::LocalMachine,
                                     QStringLiteral(R"(Hardware\Description\System\CentralProcessor\0)"),
                                     QStringLiteral("Identifier"));
    // Any identifier without the exact text "x86" gives "64". An absent one reads as empty and so
    // also gives "64".
    return id.contains(QLatin1String("x86"), Qt::CaseSensitive) ? QStringLiteral("32") : QStringLiteral("64");
}

QString GetComputerNameUpper() {
    // The in-use mark is the short computer name, never a domain-qualified host name.
    return QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).toUpper();
}

QString FitLogonUserName(const QString& name) {
    // The name comes through a buffer of 25 characters that also holds the closing NUL.
    const qsizetype nul = name.indexOf(QChar(0));
    const QString cut = nul < 0 ? name : name.left(nul);
    // The length of the whole input decides. A 24-character name comes back, up to any NUL; 25 or
    // more characters give empty text.
    return name.size() >= 25 ? QString() : cut;
}

QString GetLogonUserName() {
    QString name;
    // sysconf gives -1 when there is no fixed limit, and the buffer then falls back to 16384
    // bytes.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? size_t(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_name)
        name = QString::fromLocal8Bit(found->pw_name);
    // When the password database has no name for the effective user, the USER variable stands in.
    if (name.isEmpty()) name = qEnvironmentVariable("USER");
    return FitLogonUserName(name);
}

QString GetTempFolder() {
    QString t = QDir::tempPath();
    // The trailing "/" lets callers append a file name directly.
    if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
    return t;
}

QString GetSpecialFolder(int folderId) {
    // The shell's folder identifiers the program asks for, as the desktop's standard places.
    struct Entry {
        int id;
        QStandardPaths::StandardLocation where;
    };
    static constexpr Entry kFolders[] = {
        {0x0000, QStandardPaths::DesktopLocation},      // desktop
        {0x0002, QStandardPaths::ApplicationsLocation}, // programs
        {0x0005, QStandardPaths::DocumentsLocation},    // personal documents
        {0x000d, QStandardPaths::MusicLocation},
        {0x000e, QStandardPaths::MoviesLocation},
        {0x0010, QStandardPaths::DesktopLocation}, // desktop directory
        {0x0014, QStandardPaths::FontsLocation},
        {0x001a, QStandardPaths::GenericConfigLocation}, // application data
        {0x001c, QStandardPaths::GenericDataLocation},   // local application data
        {0x0020, QStandardPaths::CacheLocation},
        {0x0027, QStandardPaths::PicturesLocation},
        {0x0028, QStandardPaths::HomeLocation}, // profile
    };
    for (const Entry& e : kFolders) {
        if (e.id != folderId) continue;
        const QString path = TrimControlChars(QStandardPaths::writableLocation(e.where));
        return path.isEmpty() ? QStringLiteral("???") : path;
    }
    return QStringLiteral("???");
}

QString GetDesktopFolder() {
    // 16 is the 0x0010 entry of the table, the desktop directory.
    return GetSpecialFolder(16);
}

QString TrimControlChars(const QString& text) {
    // Code units up to 32 (space and control characters) go from both ends. For example, "  a b\t"
    // gives "a b", and an all-blank text gives empty text.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 32)
        ++b;
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    return text.mid(b, e - b);
}
