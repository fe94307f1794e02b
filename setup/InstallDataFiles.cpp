/*
 * Lays out the data tree and the shipped files. InstallDataFiles refuses a program that is not on
 * a local drive, records the install directory, then makes the data root and each tree folder. It
 * writes a default shared settings file when none exists, then copies each shipped resource out of
 * the Qt resource system into place unless a file is already there. A failed folder or settings
 * file stops it after a message, and CheckSettingsError also sets gblnInstallFailed. A failed copy
 * only shows its message.
 */
#include "InstallDataFiles.h"

#include "modMain.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace setup {

namespace {

// Each entry gives its place, the resource name under ":/shipped/" and the target path relative to
// the data root or the templates folder. A resource missing from the program is skipped, and an
// existing target is never overwritten.
constexpr ShippedFile kShipped[] = {
    // Shared data files below the data root.
    {ShippedPlace::DataRoot, "Data/Resources/requirements-autotext.xml", "requirements-autotext.xml"},
    {ShippedPlace::DataRoot, "Data/Resources/exceptions-autotext.xml", "exceptions-autotext.xml"},
    {ShippedPlace::DataRoot, "Data/Resources/elements.xml", "elements.xml"}, // the merge elements
    {ShippedPlace::DataRoot, "Data/Resources/ziplist.txt", "ziplist.txt"}, // from zipcodes 8.0.0 (BSD)
    // Starting state reference data; the office edits them, so an existing file is kept.
    {ShippedPlace::DataRoot, "Data/Resources/RatesEnabled.xml", "RatesEnabled.xml"},
    {ShippedPlace::DataRoot, "Data/Resources/StateMortgageStrings.xml", "StateMortgageStrings.xml"},
    {ShippedPlace::DataRoot, "Data/Resources/Mortgagee-Clauses.xml", "Mortgagee-Clauses.xml"},
    {ShippedPlace::DataRoot, "Data/Resources/rates.xml", "rates.xml"}, // sample rate tables
    // Templates beside the workstation program.
    {ShippedPlace::ClientTemplates, "hud.xml", "hud.xml"}, // the blank closing file
    {ShippedPlace::ClientTemplates, "hud.tpl", "hud.tpl"},
    {ShippedPlace::ClientTemplates, "hud_tabs.txt", "hud_tabs.txt"},
    {ShippedPlace::ClientTemplates, "hud1a_tabs.txt", "hud1a_tabs.txt"},
    {ShippedPlace::ClientTemplates, "hud1986.tpl", "hud1986.tpl"},
    {ShippedPlace::ClientTemplates, "order.tpl", "order.tpl"},
    {ShippedPlace::ClientTemplates, "hudlines.txt", "hudlines.txt"},
    {ShippedPlace::ClientTemplates, "disbursements.xsl", "disbursements.xsl"},
};

// Parents come before their children, because MakeFolder creates only one level. The data root
// itself is made separately with mkpath.
constexpr const char* kTree[] = {kDataFolder,    kDocumentsFolder, kTempFolder,
                                 kTempTmpFolder, kFilesFolder,     kResourcesFolder,
                                 kActiveFolder,  kArchivedFolder,  kDeletedFolder};

QString ResourcePath(const char* resource) {
    return QStringLiteral(":/shipped/") + QString::fromLatin1(resource);
}

// Gives the headline, a line break, then "No.<number> <description>", for example "No.75 Path/File
// access error".
QString ErrorText(const QString& headline, int number, const QString& description) {
    return headline + QLatin1Char('\n') + QStringLiteral("No.") + QString::number(number) + QLatin1Char(' ') +
           description;
}

void CheckSettingsError(const SetupEnvironment& env, int number, const QString& description,
                        const QString& path) {
    platform::MsgBox(ErrorText(QStringLiteral("Check Settings ERROR!"), number, description) +
                         QLatin1Char('\n') + QStringLiteral("Path is ") + QDir::toNativeSeparators(path),
                     platform::MsgButtons::OK, platform::MsgIcon::Critical, env.caption());
    gblnInstallFailed = true;
}

// Creates one missing folder (not its parents: the tree lists them first).
bool MakeFolder(const QString& path, bool privateToOwner, std::error_code& ec) {
    const std::filesystem::path p(path.toStdString());
    // create_directory returns false both for an existing folder (ec clear, so success) and for an
    // error (ec set). Permissions are therefore applied only to a newly created folder.
    if (!std::filesystem::create_directory(p, ec)) return !ec;
    // owner_all replaces the existing bits, leaving the folder readable, writable and enterable
    // only by its owner.
    if (privateToOwner) std::filesystem::permissions(p, std::filesystem::perms::owner_all, ec);
    return !ec;
}

// A folder cannot be hidden here; the work folder is kept private to the server's account.
bool IsPrivateFolder(const SetupEnvironment& env, const QString& relative) {
    return env.copy == SetupCopy::Server && relative == QLatin1String(kTempTmpFolder);
}

} // namespace

// Returns an empty string on success, or the system's error message.
QString MakeDataTreeFolder(const SetupEnvironment& env, const QString& relative) {
    std::error_code ec;
    if (!MakeFolder(env.dataRoot() + relative, IsPrivateFolder(env, relative), ec))
        return QString::fromStdString(ec.message());
    return QString();
}

std::span<const ShippedFile> ShippedFiles() {
    return kShipped;
}

bool HasShippedResource(const char* resource) {
    return QFile::exists(ResourcePath(resource));
}

QByteArray ShippedResource(const char* resource) {
    QFile f(ResourcePath(resource));
    // A missing or unreadable resource yields an empty array, which WriteShippedFile reports as
    // having no content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::span<const char* const> DataTreeFolders() {
    return kTree;
}

// Each line ends in CRLF. CurMTH takes the month of the given date, so a date in March gives
// "CurMTH=3". The agent name starts with the built-in default.
QByteArray DefaultIniText(const QString& dataLocation, const QDate& date) {
    const QString lines[] = {
        QStringLiteral("[Settings]"), QStringLiteral("DataLocation=") + dataLocation,
        QStringLiteral("[Agent]"),    QStringLiteral("Name=") + QLatin1String(kDefaultAgentName),
        QStringLiteral("Address="),   QStringLiteral("City="),
        QStringLiteral("State="),     QStringLiteral("Appr=0"),
        QStringLiteral("eMail="),     QStringLiteral("[System]"),
        QStringLiteral("FSize=8"),    QStringLiteral("[Files]"),
        QStringLiteral("YTD=0"),      QStringLiteral("CurMTH=") + QString::number(date.month()),
        QStringLiteral("MTD=0"),
    };
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

bool WriteDefaultINI(const SetupEnvironment& env, const QString& iniPath) {
    // The data location is the folder the settings file lies in, the data root, whichever program
    // writes it: backups and workstations find the data tree there.
    QString location = QFileInfo(iniPath).absolutePath();
    // This keeps a bare "/" whole. A drive root such as "C:/" becomes "C:".
    if (location.size() > 1 && location.endsWith(QLatin1Char('/'))) location.chop(1);
    platform::WriteResult r;
    // An empty path is reported with the same number 75 as a failed write.
    if (iniPath.isEmpty())
        r.message = QStringLiteral("No path for the shared settings file");
    else
        r = platform::WriteFileAtomic(iniPath, DefaultIniText(location, env.currentDate()));
    if (r) return true;
    platform::MsgBox(ErrorText(QStringLiteral("INI File ERROR!"), 75, r.message), platform::MsgButtons::OK,
                     platform::MsgIcon::Critical, env.caption());
    return false;
}

bool WriteShippedFile(const SetupEnvironment& env, const QString& path, const QByteArray& bytes) {
    platform::WriteResult r;
    if (bytes.isEmpty())
        r.message = QStringLiteral("The program holds no content for ") + QDir::toNativeSeparators(path);
    else
        r = platform::WriteFileAtomic(path, bytes);
    if (r) return true;
    platform::MsgBox(ErrorText(QStringLiteral("Make File ERROR!"), 75, r.message), platform::MsgButtons::OK,
                     platform::MsgIcon::Critical, env.caption());
    return false;
}

bool InstallDataFiles(const SetupEnvironment& env) {
    // Refuse before anything is made: a tree on a share or a disc would be created for nothing.
    if (!env.programOnLocalDrive()) {
        platform::MsgBox(
            QStringLiteral("This application can run only locally from the server on which it was "
                           "installed\nPlease install and run this application locally on a fixed "
                           "drive."),
            platform::MsgButtons::OK, platform::MsgIcon::Information,
            QStringLiteral("%1 %2.%3")
                .arg(QLatin1String(kServerTitle))
                .arg(VersionMajor())
                .arg(VersionMinor()));
        return false;
    }

    // This is written only for the server copy, and only when no value is stored yet.
    if (env.regRead(QStringLiteral("InstallDirectory")).isEmpty() && env.copy == SetupCopy::Server)
        env.regWrite(QStringLiteral("InstallDirectory"), env.installDirectory());

    const QString root = env.dataRoot();
    std::error_code ec;
    {
        // The data root itself may be missing when InstallDirectory names another place.
        const QString rootFolder = root.left(root.size() - 1);
        if (!QFileInfo(rootFolder).isDir() && !QDir().mkpath(rootFolder)) {
            CheckSettingsError(env, 75, QStringLiteral("Path/File access error"), rootFolder);
            return false;
        }
    }
    for (const char* folder : kTree) {
        const QString path = root + QLatin1String(folder);
        if (QFileInfo(path).isDir()) continue;
        if (!MakeFolder(path, IsPrivateFolder(env, QLatin1String(folder)), ec)) {
            // The error number shown is the system error code, not 75.
            CheckSettingsError(env, ec.value(), QString::fromStdString(ec.message()), path);
            return false;
        }
    }

    const QString iniPath = env.sharedIniPath();
    // INIFilePath is rewritten on every run, even when the settings file already exists.
    env.regWrite(QStringLiteral("INIFilePath"), iniPath);
    if (!QFileInfo::exists(iniPath) && !WriteDefaultINI(env, iniPath)) return false;

    const QString templates = env.clientTemplatesFolder();
    // The templates folder is created lazily, only when a template actually needs writing.
    bool templatesReady = QFileInfo(templates).isDir();
    for (const ShippedFile& f : kShipped) {
        if (!HasShippedResource(f.resource)) continue;
        const bool toTemplates = f.place == ShippedPlace::ClientTemplates;
        const QString path = (toTemplates ? templates : root) + QLatin1String(f.path);
        if (QFileInfo::exists(path)) continue;
        if (toTemplates && !templatesReady) {
            if (!QDir().mkpath(templates)) {
                CheckSettingsError(env, 75, QStringLiteral("Path/File access error"), templates);
                return false;
            }
            templatesReady = true;
        }
        // The result is ignored, so one failed file does not stop the others or make the
        // installation fail.
        WriteShippedFile(env, path, ShippedResource(f.resource)); // its own message; go on with the next
    }
    return true;
}

} // namespace setup
