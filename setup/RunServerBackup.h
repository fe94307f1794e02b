#pragma once
// Backup of the active closing files and the lender and tax collector lists into a numbered
// folder of the data location, with one restore script per item in the data location's tools folder.
#include <QString>
#include <QStringList>

namespace setup {

struct BackupResult {
    bool ok = false;
    QString folder;      // the backup folder used, no trailing "/"
    QStringList copied;  // what was copied, source paths in order
    QStringList scripts; // restore scripts written
    int errorNumber = 0; // when !ok
    QString error;       // when !ok: what failed and where
};

// Number of backup folders; the last one is reused once all exist.
inline constexpr int kBackupSlots = 101;

// The restore scripts, in the order they are written.
inline constexpr const char* kRestoreScripts[] = {"RestoreRZVData.sh", "RestoreRZVLenders.sh",
                                                  "RestoreRZVPayoffLenders.sh", "RestoreRZVtaxcoll.sh"};

// The text in single quotes for a POSIX shell, whatever it holds.
QString ShellQuote(const QString& text);

// Backs up the data location dataLocation (no trailing "/"). Refuses an empty or missing data
// location or a missing active files folder before anything is made.
BackupResult BackupDataLocation(const QString& dataLocation);
// The data location of the shared settings file that the registry value INIFilePath names.
BackupResult RunServerBackup();

} // namespace setup
