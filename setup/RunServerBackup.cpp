/*
 * Copies a data location's active closing files and any of three list files into a numbered
 * SavedData folder, then writes one shell restore script per item into the location's tools
 * folder. BackupDataLocation runs the steps in a fixed order (check the location, pick the slot,
 * make folders, copy, make tools, write scripts), and the first failing step returns at once.
 * RunServerBackup only finds the location through the registered shared settings file. A returned
 * BackupResult keeps what was copied and written before a failure.
 */
#include "RunServerBackup.h"

#include "modSetup.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace setup {

namespace {

namespace fs = std::filesystem;

// The list files copied from Resources; their restore scripts are kRestoreScripts[1] to [3], in
// this same order.
constexpr const char* kBackedUpLists[] = {"lenders.xml", "payoff-lenders.xml", "taxcollector.xml"};

fs::path FsPath(const QString& p) {
    return fs::path(p.toStdString());
}

// Takes the result by value so the folder, copies and scripts recorded so far stay in what is
// returned.
BackupResult Fail(BackupResult r, int number, const QString& text) {
    r.ok = false;
    r.errorNumber = number;
    r.error = text;
    return r;
}

BackupResult FailFs(BackupResult r, const std::error_code& ec, const QString& what) {
    return Fail(std::move(r), ec.value(), what + QStringLiteral(": ") + QString::fromStdString(ec.message()));
}

QString Join(const QString& folder, const char* relative) {
    return folder + QLatin1Char('/') + QLatin1String(relative);
}

} // namespace

// Closes the quote, writes an escaped quote and reopens it: it's becomes 'it'\''s', which the
// shell reads back as one word.
QString ShellQuote(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

BackupResult BackupDataLocation(const QString& dataLocation) {
    BackupResult r;
    // Trailing slashes are cut but a lone "/" is kept: "/srv/data//" becomes "/srv/data".
    QString dl = dataLocation.trimmed();
    while (dl.size() > 1 && dl.endsWith(QLatin1Char('/')))
        dl.chop(1);
    if (dl.isEmpty()) return Fail(r, 76, QStringLiteral("No data location is set ([Settings] DataLocation)"));
    if (!QFileInfo(dl).isDir())
        return Fail(r, 76,
                    QStringLiteral("The data location %1 does not exist").arg(QDir::toNativeSeparators(dl)));
    const QString active = Join(dl, kActiveFolder);
    if (!QFileInfo(active).isDir())
        return Fail(r, 76, QStringLiteral("Path not found: %1").arg(QDir::toNativeSeparators(active)));

    const QString stem = CheckBackSlash(dl) + QLatin1String(kSavedDataStem);
    // Takes the first slot with no SavedData folder; with SavedData0 and SavedData1 present it
    // picks 2. When 0 through 99 all exist the loop stops at 100, so that last slot is written
    // over each time.
    int n = 0;
    while (n < kBackupSlots - 1 && QFileInfo::exists(stem + QString::number(n)))
        ++n;
    r.folder = stem + QString::number(n);

    std::error_code ec;
    // Active, Resources and Documents are made even when a list file is absent, so each script's
    // target folder exists.
    for (const char* sub : {kActiveFolder, kResourcesFolder, kDocumentsFolder}) {
        const QString path = Join(r.folder, sub);
        fs::create_directories(FsPath(path), ec);
        if (ec) return FailFs(r, ec, QDir::toNativeSeparators(path));
    }

    // Copies the active folder's contents into the backup's Active, replacing files left from an
    // earlier use of the slot.
    fs::copy(FsPath(active), FsPath(Join(r.folder, kActiveFolder)),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return FailFs(r, ec, QDir::toNativeSeparators(active));
    r.copied << active;
    for (const char* list : kBackedUpLists) {
        const QString source = Join(dl, kResourcesFolder) + QLatin1Char('/') + QLatin1String(list);
        // A missing list is skipped without error and is not recorded in copied.
        if (!QFileInfo::exists(source)) continue;
        fs::copy_file(FsPath(source),
                      FsPath(Join(r.folder, kResourcesFolder) + QLatin1Char('/') + QLatin1String(list)),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return FailFs(r, ec, QDir::toNativeSeparators(source));
        r.copied << source;
    }

    // The tools folder came with the Windows installation package; here the backup makes it.
    const QString tools = Join(dl, kToolsFolder);
    fs::create_directories(FsPath(tools), ec);
    if (ec) return FailFs(r, ec, QDir::toNativeSeparators(tools));

    // Each script restores what the latest backup holds, even an item it did not find.
    const QString backupActive = Join(r.folder, kActiveFolder);
    // Entry 0 restores the active folder; the empty entries 1 to 3 are filled in the loop from
    // kBackedUpLists[i - 1]. The "/." source makes cp copy the folder's contents rather than the
    // folder itself.
    const QString commands[] = {QStringLiteral("cp -R -- %1 %2")
                                    .arg(ShellQuote(backupActive + QStringLiteral("/.")), ShellQuote(active)),
                                QString(), QString(), QString()};
    for (int i = 0; i < 4; ++i) {
        QString command = commands[i];
        if (command.isEmpty()) {
            const QString rel =
                QLatin1String(kResourcesFolder) + QLatin1Char('/') + QLatin1String(kBackedUpLists[i - 1]);
            command = QStringLiteral("cp -- %1 %2")
                          .arg(ShellQuote(r.folder + QLatin1Char('/') + rel),
                               ShellQuote(dl + QLatin1Char('/') + rel));
        }
        const QString script = tools + QLatin1Char('/') + QLatin1String(kRestoreScripts[i]);
        // Both paths are quoted, so blanks or quotes in the data location cannot split the
        // command.
        const platform::WriteResult w =
            platform::WriteFileAtomic(script, QByteArray("#!/bin/sh\n") + command.toUtf8() + '\n');
        if (!w) return Fail(r, 75, w.message);
        // Mode 755: only the owner may change the script, everyone may run it.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
        r.scripts << script;
    }
    r.ok = true;
    return r;
}

BackupResult RunServerBackup() {
    // With no registered settings file path, nothing is checked or made.
    const QString iniPath = ShellRegRead(QStringLiteral("INIFilePath"));
    if (iniPath.isEmpty()) {
        BackupResult r;
        return Fail(r, 76, QStringLiteral("No shared settings file is registered (INIFilePath)"));
    }
    return BackupDataLocation(
        ReadServerINI(iniPath, QStringLiteral("Settings"), QStringLiteral("DataLocation")));
}

} // namespace setup
