/*
 * Tests the server backup: BackupDataLocation copies a data location's active files and lender
 * lists into a numbered SavedData folder and writes restore shell scripts into its tools folder.
 * RunServerBackup finds the data location through the settings file whose path is stored under
 * INIFilePath. MakeData builds a small data location inside a TempTree, and RunScript executes the
 * generated scripts with /bin/sh, so a restore can be checked against the files on disk.
 * ShellQuote is tested on its own because the scripts embed paths that may hold quotes and shell
 * syntax.
 */
#include "RunServerBackup.h"
#include "modSetup.h"

#include "TempTree.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>

using namespace setup;
using testsupport::TempTree;

namespace {

// The CRLF ending makes the byte comparisons after backup and after restore cover line endings
// too.
const QByteArray kLenders = "<lenders><lender name=\"First Bank\"/></lenders>\r\n";

// A data location "<tree>/<name>" with two active files (one in a subfolder) and the lender lists.
QString MakeData(const TempTree& t, const QString& name = QStringLiteral("RZServer")) {
    t.write(name + "/Data/Files/Active/file1001.xml", "<hud number=\"1001\"/>");
    t.write(name + "/Data/Files/Active/sub/file1002.xml", "<hud number=\"1002\"/>");
    t.write(name + "/Data/Resources/lenders.xml", kLenders);
    t.write(name + "/Data/Resources/payoff-lenders.xml", "<lenders/>");
    // Returns the absolute path of the data location; callers pass it to BackupDataLocation and
    // build expected folder paths from it.
    return t.path(name);
}

// Returns -1 when the script did not finish within ten seconds, otherwise the shell's exit code,
// so a failing command in a script reaches the test as a nonzero value.
int RunScript(const QString& script) {
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {script});
    if (!p.waitForFinished(10000)) return -1;
    return p.exitCode();
}

} // namespace

// Each case shows the single-quote scheme: the whole text is wrapped in single quotes, and an
// embedded quote becomes '\'' (close, escaped quote, reopen), so $(...) and backticks stay literal
// text; an empty string becomes '' so it still counts as one argument.
TEST(Backup, ShellQuoteKeepsEveryCharacterLiteral) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"/srv/RZServer", "'/srv/RZServer'"},
                 {"/srv/it's", "'/srv/it'\\''s'"},
                 {"/a b/$(rm -rf x)`y`", "'/a b/$(rm -rf x)`y`'"},
                 {"", "''"}};
    for (const Case& c : cases)
        EXPECT_EQ(ShellQuote(c.in), QString(c.out)) << c.in;
}

// Trace: the first call takes SavedData0 and the second finds 0 taken and takes 1; once 0 is
// removed, the third call takes the lowest free number, 0, not 2.
TEST(Backup, FoldersAreNumberedFromZeroAndReuseTheFirstGap) {
    TempTree t;
    const QString dl = MakeData(t);
    EXPECT_EQ(BackupDataLocation(dl).folder, dl + "/SavedData0");
    EXPECT_EQ(BackupDataLocation(dl).folder, dl + "/SavedData1");
    ASSERT_TRUE(QDir(dl + "/SavedData0").removeRecursively());
    EXPECT_EQ(BackupDataLocation(dl).folder, dl + "/SavedData0");
}

TEST(Backup, AllSlotsTakenReusesTheLastKeepingOldFiles) {
    TempTree t;
    const QString dl = MakeData(t);
    // Fills every slot from SavedData0 upward; the expected result ties the last slot to
    // SavedData100, and the check for SavedData101 shows that no folder beyond it is made.
    for (int n = 0; n < kBackupSlots; ++n)
        QDir().mkpath(dl + "/SavedData" + QString::number(n));
    // With file1001.xml already in the last slot and gone.xml absent from the source, the checks
    // below show that the copy overwrites files of the same name but does not clear the folder
    // first.
    t.write("RZServer/SavedData100/Data/Files/Active/file1001.xml", "old");
    t.write("RZServer/SavedData100/Data/Files/Active/gone.xml", "no longer in the source");
    const BackupResult r = BackupDataLocation(dl);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.folder, dl + "/SavedData100");
    EXPECT_EQ(t.read("RZServer/SavedData100/Data/Files/Active/file1001.xml"),
              QByteArray("<hud number=\"1001\"/>"));
    EXPECT_EQ(t.read("RZServer/SavedData100/Data/Files/Active/gone.xml"),
              QByteArray("no longer in the source"));
    EXPECT_FALSE(QFileInfo::exists(dl + "/SavedData101"));
}

TEST(Backup, CopiesActiveFilesAndListsAndWritesFourScripts) {
    TempTree t;
    const QString dl = MakeData(t);
    const BackupResult r = BackupDataLocation(dl);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QString b = "RZServer/SavedData0/";
    EXPECT_EQ(t.read(b + "Data/Files/Active/file1001.xml"), QByteArray("<hud number=\"1001\"/>"));
    EXPECT_EQ(t.read(b + "Data/Files/Active/sub/file1002.xml"), QByteArray("<hud number=\"1002\"/>"));
    EXPECT_EQ(t.read(b + "Data/Resources/lenders.xml"), kLenders);
    EXPECT_EQ(t.read(b + "Data/Resources/payoff-lenders.xml"), QByteArray("<lenders/>"));
    // The source has no tax collector list, so no such file appears in the backup.
    EXPECT_FALSE(QFileInfo::exists(t.path(b + "Data/Resources/taxcollector.xml")));
    // An empty Documents folder is still made in the backup.
    EXPECT_TRUE(QFileInfo(t.path(b + "Documents")).isDir());
    EXPECT_TRUE(QDir(t.path(b + "Documents")).isEmpty());
    // There are three entries although four files were copied, so copied is not one entry per
    // file.
    EXPECT_EQ(r.copied.size(), 3) << r.copied.join("|").toStdString();

    ASSERT_EQ(r.scripts.size(), 4);
    for (const char* name : kRestoreScripts) {
        const QString path = dl + "/tools/" + name;
        EXPECT_TRUE(r.scripts.contains(path)) << name;
        // 0755 lets the owner write and everyone read and run the script.
        EXPECT_EQ(
            int(std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::mask),
            0755)
            << name;
        const QByteArray text = t.read("RZServer/tools/" + QString(name));
        EXPECT_TRUE(text.startsWith("#!/bin/sh\n")) << name;
        // Exactly two newlines: the shebang line plus one command line.
        EXPECT_EQ(text.count('\n'), 2) << "one command per script: " << name;
    }
    // The tax collector restore script is written even though there is nothing to restore from.
    EXPECT_NE(t.read("RZServer/tools/RestoreRZVtaxcoll.sh").indexOf("taxcollector.xml"), -1)
        << "written even without a tax collector list";
}

TEST(Backup, RestoreScriptsPutBackAChangedLenderListAndActiveFiles) {
    TempTree t;
    // Blanks, a quote and shell syntax in the path must not change what the script does.
    const QString dl = MakeData(t, "it's $(office) data");
    const BackupResult r = BackupDataLocation(dl);
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    // After the backup, the lender list is changed, one active file is damaged and one in a
    // subfolder is deleted, so a restore must overwrite files and also recreate missing ones.
    t.write("it's $(office) data/Data/Resources/lenders.xml", "<lenders/>");
    t.write("it's $(office) data/Data/Files/Active/file1001.xml", "damaged");
    ASSERT_TRUE(QFile::remove(dl + "/Data/Files/Active/sub/file1002.xml"));

    EXPECT_EQ(RunScript(dl + "/tools/RestoreRZVLenders.sh"), 0);
    EXPECT_EQ(t.read("it's $(office) data/Data/Resources/lenders.xml"), kLenders);
    EXPECT_EQ(RunScript(dl + "/tools/RestoreRZVData.sh"), 0);
    EXPECT_EQ(t.read("it's $(office) data/Data/Files/Active/file1001.xml"),
              QByteArray("<hud number=\"1001\"/>"));
    EXPECT_EQ(t.read("it's $(office) data/Data/Files/Active/sub/file1002.xml"),
              QByteArray("<hud number=\"1002\"/>"));
    // No stray "office" entry may appear in the tree, one sign that the path was neither split nor
    // substituted by the shell.
    EXPECT_FALSE(QFileInfo::exists(t.path("office")));
    // The backup holds no taxcollector.xml, so the script's copy command fails and its nonzero
    // exit reaches RunScript.
    EXPECT_NE(RunScript(dl + "/tools/RestoreRZVtaxcoll.sh"), 0)
        << "nothing to restore is a failure, not a success";
}

TEST(Backup, RefusesWithoutAUsableDataLocation) {
    TempTree t;
    t.write("bare/Data/Resources/lenders.xml", kLenders); // no active files folder
    struct Case {
        const char* name;
        QString dl;
    } cases[] = {{"empty", QString()},
                 {"blank", QString("  ")},
                 {"missing", t.path("nowhere")},
                 {"no active folder", t.path("bare")}};
    // Each case is refused with an error message and an empty copied list: empty, whitespace only,
    // nonexistent, and a folder without Data/Files/Active.
    for (const Case& c : cases) {
        const BackupResult r = BackupDataLocation(c.dl);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
        EXPECT_TRUE(r.copied.isEmpty()) << c.name;
    }
    // The refusal happens before anything is made: no backup or tools folder in the bare location,
    // and an empty path does not fall back to the current directory.
    EXPECT_FALSE(QFileInfo::exists(t.path("bare/SavedData0")));
    EXPECT_FALSE(QFileInfo::exists(t.path("bare/tools")));
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/SavedData0"));
}

TEST(Backup, RunServerBackupFindsTheDataThroughTheRegistry) {
    TempTree t;
    // Until INIFilePath is written, there is no settings file to read the data location from.
    EXPECT_FALSE(RunServerBackup().ok) << "no settings file registered";
    const QString dl = MakeData(t);
    // A settings file in the program's format, with CRLF lines and a [Settings] section holding
    // DataLocation.
    t.write("RZServer/Rozuzoro.ini", "[Settings]\r\nDataLocation=" + dl.toUtf8() + "\r\n");
    ASSERT_TRUE(ShellRegWrite("INIFilePath", t.path("RZServer/Rozuzoro.ini")));
    const BackupResult r = RunServerBackup();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.folder, dl + "/SavedData0");
}
