/*
 * Tests the data-file installation and the helpers it relies on: path string helpers, registry
 * values, the local-drive check, the default settings text and the writers for settings and
 * shipped files. InstallDataFiles takes a SetupEnvironment that ServerIn fills with a program
 * folder, a fixed day and a drive check, so each test decides the date and whether the disk counts
 * as local. ScriptedPrompts records every message box and answers it from a queue, which lets
 * tests assert on the exact text, icon and title of each error. The global gblnInstallFailed is
 * reset around the tests that expect it to be set, because it keeps its value from one test to the
 * next.
 */
#include "InstallDataFiles.h"
#include "modMain.h"
#include "modSetup.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace setup;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// The setup program installed as <tree>/RZServer/RozuzoroServerV, on a local disk, in March.
SetupEnvironment ServerIn(const TempTree& t, SetupCopy copy = SetupCopy::Server) {
    SetupEnvironment env;
    env.copy = copy;
    // Server copies use RZServer and workstation copies use RZClient; shipped templates are then
    // expected under RZClient/Templates.
    env.programFolder = t.path(copy == SetupCopy::Server ? "RZServer" : "RZClient");
    QDir().mkpath(env.programFolder);
    // A fixed day makes CurMTH in the default settings predictable: March gives 3.
    env.today = [] { return QDate(2024, 3, 17); };
    env.isLocalDrive = [](const QString&) { return true; };
    return env;
}

// Reads a file from the source tree's data folder, which holds the bytes a shipped file must have;
// an unreadable file yields an empty array.
QByteArray ReadSource(const char* resource) {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/") + QLatin1String(resource));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool SourceHas(const char* resource) {
    return QFileInfo::exists(QStringLiteral(RZ_SOURCE_DIR "/data/") + QLatin1String(resource));
}

// Keeps only the permission bits, so the result compares directly with values such as 0700.
int Mode(const QString& path) {
    return int(std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::mask);
}

QString Reg(const char* name) {
    return ShellRegRead(QLatin1String(name));
}

// Every folder and file below root with its size, time and permissions.
std::map<QString, QString> Snapshot(const QString& root) {
    std::map<QString, QString> out;
    QDir dir(root);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // An entry named config is left out at every depth, so changes inside it never count as
        // differences.
        if (fi.fileName() == QLatin1String("config")) continue;
        // Holds the size, the modification time in milliseconds and the permission flags, so any
        // rewrite of a file changes its entry even when the bytes stay the same.
        out[fi.filePath()] = QStringLiteral("%1 %2 %3")
                                 .arg(fi.size())
                                 .arg(fi.lastModified().toMSecsSinceEpoch())
                                 .arg(int(fi.permissions()));
        // Recurses into folders; the keys are full paths, so merge never meets a duplicate key.
        if (fi.isDir()) out.merge(Snapshot(fi.filePath()));
    }
    return out;
}

} // namespace

TEST(SettingsAccess, CheckBackSlashAndTextBeforeLast) {
    struct Case {
        const char* in;
        const char* slashed;
        const char* before;
    } cases[] = {{"/srv/RZServer", "/srv/RZServer/", "/srv"},
                 {"/srv/RZServer/", "/srv/RZServer/", "/srv/RZServer"},
                 {"", "/", ""},
                 {"RZServer", "RZServer/", "RZServer"},
                 {"/RZServer", "/RZServer/", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CheckBackSlash(c.in), QString(c.slashed)) << c.in;
        EXPECT_EQ(TextBeforeLast(c.in, "/"), QString(c.before)) << c.in;
    }
    EXPECT_EQ(TextBeforeLast("aXbxc", "x"), QString("aXb"))
        << "the separator is found without regard to case";
}

TEST(SettingsAccess, MissingRegistryValueReadsEmpty) {
    TempTree t;
    // A fresh TempTree is expected to start with no InstallDirectory value; a missing value reads
    // as an empty string, not as an error.
    EXPECT_EQ(Reg("InstallDirectory"), QString());
    EXPECT_TRUE(ShellRegWrite("InstallDirectory", "/srv/"));
    EXPECT_EQ(Reg("InstallDirectory"), QString("/srv/"));
}

TEST(DriveCheck, NetworkAndOpticalFileSystemsAreNotLocal) {
    struct Case {
        const char* type;
        bool local;
    } cases[] = {{"ext4", true},  {"xfs", true},         {"btrfs", true},    {"overlay", true},
                 {"tmpfs", true}, {"nfs", false},        {"nfs4", false},    {"cifs", false},
                 {"smb3", false}, {"fuse.sshfs", false}, {"iso9660", false}, {"udf", false},
                 {"", false},     {"NFS4", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalFileSystemType(c.type), c.local) << c.type;
}

TEST(DefaultIni, FifteenLinesByteForByte) {
    // Fifteen CRLF-ended lines in which only DataLocation and CurMTH depend on the arguments;
    // CurMTH is the month of the date passed, so January 31 gives 1 and December 1 gives 12.
    const QByteArray expected = "[Settings]\r\n"
                                "DataLocation=/srv/RZServer\r\n"
                                "[Agent]\r\n"
                                "Name=Settlement Agent\r\n"
                                "Address=\r\n"
                                "City=\r\n"
                                "State=\r\n"
                                "Appr=0\r\n"
                                "eMail=\r\n"
                                "[System]\r\n"
                                "FSize=8\r\n"
                                "[Files]\r\n"
                                "YTD=0\r\n"
                                "CurMTH=1\r\n"
                                "MTD=0\r\n";
    EXPECT_EQ(DefaultIniText("/srv/RZServer", QDate(2025, 1, 31)), expected);
    QByteArray december = expected;
    december.replace("CurMTH=1\r\n", "CurMTH=12\r\n");
    EXPECT_EQ(DefaultIniText("/srv/RZServer", QDate(2024, 12, 1)), december);
}

TEST(DefaultIni, UnwritablePathReportsAndFails) {
    TempTree t;
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // The folder does not exist, so the write fails; exactly one critical message titled "Rozuzoro
    // Server" is shown, with a text that starts with the error heading followed by "No.".
    EXPECT_FALSE(WriteDefaultINI(ServerIn(t), t.path("no/such/folder/Rozuzoro.ini")));
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts()[0].text.startsWith("INI File ERROR!\nNo."))
        << prompts.texts().join("|").toStdString();
    EXPECT_EQ(prompts.prompts()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(prompts.prompts()[0].title, QString("Rozuzoro Server"));
}

TEST(Install, EmptyInstallDirectoryGetsTheWholeTree) {
    TempTree t;
    ScriptedPrompts prompts; // any message fails the test
    // Reset first because the global keeps any value an earlier test left in it.
    gblnInstallFailed = false;
    const SetupEnvironment env = ServerIn(t);
    ASSERT_TRUE(InstallDataFiles(env));
    EXPECT_FALSE(gblnInstallFailed);

    const QString root = t.path("RZServer/");
    // Every folder from DataTreeFolders must exist under the program folder.
    for (const char* folder : DataTreeFolders())
        EXPECT_TRUE(QFileInfo(root + folder).isDir()) << folder;
    EXPECT_EQ(Mode(root + "Temp/tmp"), 0700) << "the work folder is private to the server's account";

    // The settings file equals the default text built from the program folder and the fixed day.
    EXPECT_EQ(t.read("RZServer/Rozuzoro.ini"), DefaultIniText(t.path("RZServer"), QDate(2024, 3, 17)));
    // With nothing stored, InstallDirectory becomes the program folder's parent with a trailing
    // slash.
    EXPECT_EQ(Reg("InstallDirectory"), t.root() + "/");
    EXPECT_EQ(Reg("INIFilePath"), t.path("RZServer/Rozuzoro.ini"));

    int shipped = 0;
    // A shipped file goes under RZServer or RZClient/Templates depending on its place. If its
    // resource exists in the source data folder, it must be built into the program and written
    // with identical bytes; if not, no file may be written for it.
    for (const ShippedFile& f : ShippedFiles()) {
        const QString rel =
            (f.place == ShippedPlace::DataRoot ? QString("RZServer/") : QString("RZClient/Templates/")) +
            f.path;
        if (SourceHas(f.resource)) {
            EXPECT_TRUE(HasShippedResource(f.resource))
                << f.resource << " is in data/ but not in the program";
            EXPECT_EQ(t.read(rel), ReadSource(f.resource)) << rel.toStdString();
            ++shipped;
        } else {
            EXPECT_FALSE(QFileInfo::exists(t.path(rel))) << rel.toStdString() << " written without content";
        }
    }
    // At least two shipped files must actually be compared, so the loop cannot pass without
    // checking anything.
    EXPECT_GE(shipped, 2);
    // The two autotext files are created holding only an empty root element.
    EXPECT_EQ(t.read("RZServer/Data/Resources/requirements-autotext.xml").trimmed(), QByteArray("<root/>"));
    EXPECT_EQ(t.read("RZServer/Data/Resources/exceptions-autotext.xml").trimmed(), QByteArray("<root/>"));
}

TEST(Install, SecondRunChangesNothingThatExists) {
    TempTree t;
    ScriptedPrompts prompts;
    const SetupEnvironment env = ServerIn(t);
    ASSERT_TRUE(InstallDataFiles(env));
    // What an office has made of its installation meanwhile.
    t.write("RZServer/Rozuzoro.ini", "[Settings]\r\nDataLocation=/elsewhere\r\n");
    t.write("RZServer/Data/Resources/requirements-autotext.xml", "<root><a/></root>");
    QFile::setPermissions(t.path("RZServer/Temp/tmp"), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther);
    const auto before = Snapshot(t.root());
    // A stale INIFilePath; it is the one value the second run rewrites, pointing it at the current
    // settings file.
    ASSERT_TRUE(ShellRegWrite("INIFilePath", "/old/Rozuzoro.ini"));

    ASSERT_TRUE(InstallDataFiles(env));
    EXPECT_EQ(Snapshot(t.root()), before);
    EXPECT_EQ(t.read("RZServer/Rozuzoro.ini"), QByteArray("[Settings]\r\nDataLocation=/elsewhere\r\n"));
    EXPECT_EQ(Reg("INIFilePath"), t.path("RZServer/Rozuzoro.ini"))
        << "only the settings path is written again";
}

TEST(Install, StoredInstallDirectoryWins) {
    TempTree t;
    ScriptedPrompts prompts;
    // A stored InstallDirectory replaces the program folder's parent: the tree, the settings file
    // and its DataLocation all go under office/RZServer, and the stored value is kept without a
    // trailing slash.
    ASSERT_TRUE(ShellRegWrite("InstallDirectory", t.path("office")));
    ASSERT_TRUE(InstallDataFiles(ServerIn(t)));
    EXPECT_TRUE(QFileInfo(t.path("office/RZServer/Data/Files/Active")).isDir());
    EXPECT_FALSE(QFileInfo::exists(t.path("RZServer/Data")));
    EXPECT_EQ(Reg("INIFilePath"), t.path("office/RZServer/Rozuzoro.ini"));
    EXPECT_EQ(Reg("InstallDirectory"), t.path("office")) << "a stored value is never rewritten";
    EXPECT_NE(t.read("office/RZServer/Rozuzoro.ini")
                  .indexOf("DataLocation=" + t.path("office/RZServer").toUtf8() + "\r\n"),
              -1);
}

TEST(Install, FolderThatCannotBeMadeStopsWithItsPath) {
    TempTree t;
    // A plain file named Documents blocks the folder. The install stops with one critical message
    // that ends with that path, sets gblnInstallFailed and writes no settings file, so the
    // settings file is never written after a folder fails.
    t.write("RZServer/Documents", "a file where the folder belongs");
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    gblnInstallFailed = false;
    EXPECT_FALSE(InstallDataFiles(ServerIn(t)));
    EXPECT_TRUE(gblnInstallFailed);
    ASSERT_EQ(prompts.prompts().size(), 1);
    const platform::PromptRecord& p = prompts.prompts()[0];
    EXPECT_TRUE(p.text.startsWith("Check Settings ERROR!\nNo.")) << p.text.toStdString();
    EXPECT_TRUE(p.text.endsWith("Path is " + t.path("RZServer/Documents"))) << p.text.toStdString();
    EXPECT_EQ(p.icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(t.path("RZServer/Rozuzoro.ini")));
    // Cleared so that later tests do not start with a failure recorded.
    gblnInstallFailed = false;
}

TEST(Install, ProgramOffTheLocalDiskIsRefusedBeforeAnythingIsMade) {
    TempTree t;
    SetupEnvironment env = ServerIn(t);
    // The drive check comes first: the refusal is an informational message with the versioned
    // title, nothing under Data is made, and gblnInstallFailed stays false, so a refused drive
    // does not count as a failed install.
    env.isLocalDrive = [](const QString&) { return false; };
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    gblnInstallFailed = false;
    EXPECT_FALSE(InstallDataFiles(env));
    EXPECT_FALSE(gblnInstallFailed);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(prompts.prompts()[0].text,
              QString("This application can run only locally from the server on which it "
                      "was installed\nPlease install and run this application locally on "
                      "a fixed drive."));
    EXPECT_EQ(prompts.prompts()[0].title,
              QString("Rozuzoro Server %1.%2").arg(VersionMajor()).arg(VersionMinor()));
    EXPECT_EQ(prompts.prompts()[0].icon, platform::MsgIcon::Information);
    EXPECT_FALSE(QFileInfo::exists(t.path("RZServer/Data")));
}

TEST(Install, WorkstationCopyLeavesInstallDirectoryAndTmpAlone) {
    TempTree t;
    ScriptedPrompts prompts;
    // The program folder is RZClient, yet the data tree and the settings file go to the sibling
    // RZServer folder; INIFilePath is written but InstallDirectory is left unset.
    ASSERT_TRUE(InstallDataFiles(ServerIn(t, SetupCopy::Workstation)));
    EXPECT_TRUE(QFileInfo(t.path("RZServer/Data/Files/Deleted")).isDir());
    EXPECT_EQ(Reg("InstallDirectory"), QString());
    EXPECT_EQ(Reg("INIFilePath"), t.path("RZServer/Rozuzoro.ini"));
    EXPECT_NE(t.read("RZServer/Rozuzoro.ini").indexOf("DataLocation=" + t.path("RZServer").toUtf8() + "\r\n"),
              -1)
        << "the data location is the data root, not the workstation's folder";
}

TEST(Install, ShippedFileWriterRefusesEmptyContent) {
    TempTree t;
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // Empty content is refused before any file is created, with one "Make File ERROR!" message.
    EXPECT_FALSE(WriteShippedFile(ServerIn(t), t.path("x.txt"), QByteArray()));
    EXPECT_FALSE(QFileInfo::exists(t.path("x.txt")));
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts()[0].text.startsWith("Make File ERROR!\nNo."))
        << prompts.texts().join("|").toStdString();
}
