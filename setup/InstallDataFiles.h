#pragma once
// The installation step: completes the data tree, the shared settings file, the shipped data files
// and the workstation templates. It only adds what is missing.
#include "modSetup.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <span>

namespace setup {

// Where a shipped file goes.
enum class ShippedPlace { DataRoot, ClientTemplates };

// One file the installation writes when it is missing: its path below its place and the name of
// the compiled-in file under data/ that holds its bytes. A row whose data file has not been made
// yet is passed over, so each part of the program adds its own rows as it lands.
struct ShippedFile {
    ShippedPlace place;
    const char* path;
    const char* resource;
};

// In the order the installation writes them; "Rozuzoro.ini" comes first and is not a resource.
std::span<const ShippedFile> ShippedFiles();
// The compiled-in bytes of a data/ file, or nothing when the program does not hold it.
bool HasShippedResource(const char* resource);
QByteArray ShippedResource(const char* resource);

// The folders of the data tree below the data root, parents first.
std::span<const char* const> DataTreeFolders();

// Makes one folder of the data tree (its parent exists); the work folder Temp/tmp of the server's
// copy is private to the owner (700), as the installation leaves it. Returns the error, empty on
// success.
QString MakeDataTreeFolder(const SetupEnvironment& env, const QString& relative);

// The default shared settings file: 15 lines, CR LF, CurMTH from date.
QByteArray DefaultIniText(const QString& dataLocation, const QDate& date);
// Writes the default settings file at iniPath; shows "INI File ERROR!" and returns false on failure.
bool WriteDefaultINI(const SetupEnvironment& env, const QString& iniPath);
// Writes bytes as a new file; shows "Make File ERROR!" and returns false on failure (an empty
// resource counts as one).
bool WriteShippedFile(const SetupEnvironment& env, const QString& path, const QByteArray& bytes);

// The whole step. False when a step failed (its message shown) or the program does not run from a
// local disk; sets gblnInstallFailed when a folder or file of the tree could not be made.
bool InstallDataFiles(const SetupEnvironment& env);

} // namespace setup
