/*
 * Holds the program's version texts, path helpers, registry and settings-file access, the
 * local-disk check and the SetupEnvironment methods. The environment derives every install path
 * from one source: the InstallDirectory value read through this copy's own registry procedures,
 * else the program folder's parent. The data root, templates folder and shared settings path all
 * build on that and are recomputed on each call. When set, the today and isLocalDrive hooks
 * replace the clock and the disk check.
 */
#include "modSetup.h"

#include "app/modAPI.h"
#include "app/modINIFile.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>

namespace setup {

int VersionMajor() {
    return RZ_VERSION_MAJOR;
}
int VersionMinor() {
    return RZ_VERSION_MINOR;
}
int VersionRevision() {
    return RZ_VERSION_REVISION;
}
QString FileDescription() {
    return QStringLiteral("Rozuzoro server setup and office configuration");
}
QString Comments() {
    return QStringLiteral("Prepares the office's shared data folder, keeps the settlement agent's office "
                          "settings and backs up the active closing files.");
}
QString LegalNotice() {
    return QStringLiteral("Copyright (C) Vidizizozazu. All rights reserved.");
}

QString CheckBackSlash(const QString& path) {
    // Adds at most one "/": "/opt" gives "/opt/", "/opt/" stays, and "" gives "/".
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString TextBeforeLast(const QString& text, const QString& separator) {
    // Searches from the end and ignores case; "/opt/RZServer" with "/" gives "/opt".
    const qsizetype at = text.lastIndexOf(separator, -1, Qt::CaseInsensitive);
    return at < 0 ? text : text.left(at);
}

QString ShellRegRead(const QString& valueName) {
    const auto v = platform::Registry::read(platform::RegRoot::LocalMachine, QString::fromLatin1(kProductKey),
                                            valueName);
    // A missing or unreadable value reads as an empty string, the same as a value set to empty.
    return v ? v->data : QString();
}

bool ShellRegWrite(const QString& valueName, const QString& value) {
    return platform::Registry::write(platform::RegRoot::LocalMachine, QString::fromLatin1(kProductKey),
                                     valueName, {platform::RegType::String, value});
}

QString ReadServerINI(const QString& iniPath, const QString& section, const QString& key) {
    // An absent key gives the empty default.
    return GetINIString(section, key, iniPath, QString());
}

bool WriteServerINI(const QString& iniPath, const QString& section, const QString& key,
                    const QString& value) {
    return PutINIString(section, key, value, iniPath);
}

bool IsLocalFileSystemType(const QString& fsType) {
    // Network shares and optical media; a FUSE mount names its driver after the dot.
    static const char* const remote[] = {"nfs",
                                         "nfs4",
                                         "cifs",
                                         "smb",
                                         "smb2",
                                         "smb3",
                                         "smbfs",
                                         "ncpfs",
                                         "afs",
                                         "coda",
                                         "9p",
                                         "ceph",
                                         "glusterfs",
                                         "lustre",
                                         "gfs2",
                                         "ocfs2",
                                         "davfs",
                                         "iso9660",
                                         "udf",
                                         "fuse.sshfs",
                                         "fuse.rclone",
                                         "fuse.s3fs",
                                         "fuse.davfs2",
                                         "fuse.glusterfs",
                                         "fuse.gvfsd-fuse",
                                         "fuse.curlftpfs",
                                         "fuse.smbnetfs"};
    // Trimmed and lower-cased first, so "NFS4 " matches "nfs4"; a type not in the list, such as
    // ext4 or xfs, counts as local.
    const QString t = fsType.trimmed().toLower();
    if (t.isEmpty()) return false; // of no known type
    for (const char* r : remote)
        if (t == QLatin1String(r)) return false;
    return true;
}

bool IsOnLocalFileSystem(const QString& path) {
    const QStorageInfo info(path);
    // A path whose storage cannot be queried counts as not local.
    if (!info.isValid()) return false;
    return IsLocalFileSystemType(QString::fromLatin1(info.fileSystemType()));
}

SetupEnvironment SetupEnvironment::ForProgram(SetupCopy copy) {
    SetupEnvironment env;
    env.copy = copy;
    // cleanPath drops any trailing "/" and doubled separators, so the cut at the last "/" in
    // installDirectory removes the program's own folder name.
    env.programFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    return env;
}

QString SetupEnvironment::caption() const {
    return QString::fromLatin1(copy == SetupCopy::Server ? kServerCaption : kWorkstationCaption);
}

QDate SetupEnvironment::currentDate() const {
    // A set hook wins over the system clock.
    return today ? today() : QDate::currentDate();
}

bool SetupEnvironment::programOnLocalDrive() const {
    return isLocalDrive ? isLocalDrive(programFolder) : IsOnLocalFileSystem(programFolder);
}

QString SetupEnvironment::regRead(const QString& valueName) const {
    // The server copy uses the product's machine key; the workstation copy goes through
    // GetProductRegValue with an empty default.
    return copy == SetupCopy::Server ? ShellRegRead(valueName) : GetProductRegValue(valueName, QString());
}

bool SetupEnvironment::regWrite(const QString& valueName, const QString& value) const {
    return copy == SetupCopy::Server ? ShellRegWrite(valueName, value) : SetProductRegValue(valueName, value);
}

QString SetupEnvironment::installDirectory() const {
    const QString stored = regRead(QStringLiteral("InstallDirectory"));
    // A stored value is used as it is, only given a trailing "/".
    if (!stored.isEmpty()) return CheckBackSlash(stored);
    // "/opt/RZServer" -> "/opt/"; a program in the root folder gives "/".
    return CheckBackSlash(TextBeforeLast(programFolder, QStringLiteral("/")));
}

QString SetupEnvironment::dataRoot() const {
    // With installDirectory "/opt/" this gives "/opt/RZServer/"; sharedIniPath appends the
    // settings file name to it.
    return installDirectory() + QLatin1String(kServerFolder) + QLatin1Char('/');
}

QString SetupEnvironment::clientTemplatesFolder() const {
    return installDirectory() + QLatin1String(kClientFolder) + QLatin1Char('/') +
           QLatin1String(kTemplatesFolder) + QLatin1Char('/');
}

QString SetupEnvironment::sharedIniPath() const {
    return dataRoot() + QLatin1String(kSharedIniName);
}

} // namespace setup

