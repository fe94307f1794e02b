#pragma once
// Settings access of the setup program and the place of everything it installs. The workstation
// program's copy of the configuration form uses the same environment with its own registry and
// settings-file procedures.
#include "app/modFileNames.h"
#include <QDate>
#include <QString>

#include <functional>

namespace setup {

// Folder and file names of the install directory and the data tree, spelled once.
inline constexpr auto kServerFolder = "RZServer";     // setup program and data root
inline constexpr auto kClientFolder = "RZClient";     // workstation program
// Single names come from the programs' one list; the setup program adds the paths it makes.
inline constexpr auto kTemplatesFolder = rzname::kTemplatesFolder; // beside the workstation program
inline constexpr auto kSharedIniName = rzname::kSharedIni;
inline constexpr auto kDataFolder = rzname::kDataFolder;
inline constexpr auto kDocumentsFolder = rzname::kDocumentsFolder;
inline constexpr auto kTempFolder = rzname::kWorkTempFolder;
inline constexpr auto kTempTmpFolder = "Temp/tmp";
// Paths below the data location, in the spellings of rzname (Data, Files, Resources, Active, ...).
inline constexpr auto kFilesFolder = "Data/Files";
inline constexpr auto kResourcesFolder = "Data/Resources";
inline constexpr auto kActiveFolder = "Data/Files/Active";
inline constexpr auto kArchivedFolder = "Data/Files/Archived";
inline constexpr auto kDeletedFolder = "Data/Files/Deleted";
inline constexpr auto kToolsFolder = "tools"; // restore scripts of the latest backup
inline constexpr auto kSavedDataStem = "SavedData";
inline constexpr auto kBlankFileName = rzname::kBlankFile; // the blank closing file in Templates

inline constexpr auto kServerTitle = "Rozuzoro Server";
inline constexpr auto kServerCaption = "Rozuzoro Server";
inline constexpr auto kWorkstationCaption = "Rozuzoro Configuration";
// [Agent] Name of a new shared settings file.
inline constexpr auto kDefaultAgentName = "Settlement Agent";

// Version information of the program.
int VersionMajor();
int VersionMinor();
int VersionRevision();
QString FileDescription();
QString Comments();
QString LegalNotice();

// The path with one trailing "/" (an empty path gives "/").
QString CheckBackSlash(const QString& path);
// The part before the last separator (compared without regard to case); the whole text without one.
QString TextBeforeLast(const QString& text, const QString& separator);

// The product's machine key in the registry stand-in. A failure reads "" / returns false, silently.
QString ShellRegRead(const QString& valueName);
bool ShellRegWrite(const QString& valueName, const QString& value);

// Raw profile read and write of the shared settings file at iniPath (empty default).
QString ReadServerINI(const QString& iniPath, const QString& section, const QString& key);
bool WriteServerINI(const QString& iniPath, const QString& section, const QString& key, const QString& value);

// False for file systems that are not a fixed local disk: network mounts, optical media.
bool IsLocalFileSystemType(const QString& fsType);
bool IsOnLocalFileSystem(const QString& path);

// Which program runs the installation and the configuration form.
enum class SetupCopy { Server, Workstation };

// Everything the installation, the form and the backup need to know about where they run.
struct SetupEnvironment {
    SetupCopy copy = SetupCopy::Server;
    QString programFolder;                            // folder of the running program, no trailing "/"
    std::function<QDate()> today;                     // empty: the computer's clock
    std::function<bool(const QString&)> isLocalDrive; // empty: IsOnLocalFileSystem

    // The running program's folder and the real clock and drive check.
    static SetupEnvironment ForProgram(SetupCopy copy);

    QString caption() const; // the configuration form's caption, title of the install messages
    QDate currentDate() const;
    bool programOnLocalDrive() const;

    // The product key, through the procedures of this copy.
    QString regRead(const QString& valueName) const;
    bool regWrite(const QString& valueName, const QString& value) const;

    // Registry value InstallDirectory, else the parent of the program folder; ends with "/".
    QString installDirectory() const;
    QString dataRoot() const;              // installDirectory + "RZServer/"
    QString clientTemplatesFolder() const; // installDirectory + "RZClient/Templates/"
    QString sharedIniPath() const;         // dataRoot + "Rozuzoro.ini"
};

} // namespace setup
