/*
 * Tests the program's entry points. The command line is parsed into a SetupCommand.
 * StartConfigurationForm installs the data files and only then shows the main form held in
 * gfrmMain. RunSilentBackup installs and then backs up without showing any window. The built
 * program is also run as a child process with the backup switch. VisibleTopLevels confirms that
 * the failing and silent paths open no window.
 */
#include "frmMain.h"
#include "modMain.h"
#include "modSetup.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

using namespace setup;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

SetupEnvironment ServerIn(const TempTree& t) {
    SetupEnvironment env;
    env.programFolder = t.path("RZServer");
    QDir().mkpath(env.programFolder);
    // A fixed day keeps the default settings written during installation predictable.
    env.today = [] { return QDate(2024, 7, 4); };
    env.isLocalDrive = [](const QString&) { return true; };
    return env;
}

// Counts the shown top-level widgets; a failed start or a silent backup must leave this at zero.
int VisibleTopLevels() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

} // namespace

TEST(CommandLine, ComparedExactly) {
    struct Case {
        QStringList args;
        SetupCommand command;
    } cases[] = {{{"\\b"}, SetupCommand::Backup},       {{"\\B"}, SetupCommand::Backup},
                 {{"\\R"}, SetupCommand::ShowForm},     {{"\\r"}, SetupCommand::Default},
                 {{}, SetupCommand::Default},           {{"/b"}, SetupCommand::Default},
                 {{"\\b", "x"}, SetupCommand::Default}, {{"\\b "}, SetupCommand::Default},
                 {{"b"}, SetupCommand::Default}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseSetupCommandLine(CommandLineText(c.args)), c.command)
            << c.args.join(",").toStdString();
}

TEST(Entry, FailedInstallationShowsNoForm) {
    TempTree t;
    // A file where the Data folder belongs makes the install fail, so no form is built, gfrmMain
    // stays null and the only message is the install error.
    t.write("RZServer/Data", "a file where the folder belongs");
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    EXPECT_FALSE(StartConfigurationForm(ServerIn(t)));
    EXPECT_EQ(gfrmMain, nullptr);
    EXPECT_EQ(VisibleTopLevels(), 0);
    EXPECT_TRUE(gblnInstallFailed);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts()[0].text.startsWith("Check Settings ERROR!"));
}

TEST(Entry, RefusedDriveShowsNoForm) {
    TempTree t;
    SetupEnvironment env = ServerIn(t);
    env.isLocalDrive = [](const QString&) { return false; };
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    EXPECT_FALSE(StartConfigurationForm(env));
    EXPECT_EQ(gfrmMain, nullptr);
    EXPECT_EQ(VisibleTopLevels(), 0);
}

TEST(Entry, InstallsThenShowsTheForm) {
    TempTree t;
    ScriptedPrompts prompts;
    ASSERT_TRUE(StartConfigurationForm(ServerIn(t)));
    ASSERT_NE(gfrmMain, nullptr);
    EXPECT_TRUE(gfrmMain->isVisible());
    EXPECT_EQ(gfrmMain->windowTitle(), QString("Rozuzoro Server"));
    // The first field shows the agent name from the default settings that the install has just
    // written.
    EXPECT_EQ(gfrmMain->Text1[0]->text(), QString("Settlement Agent"));
    EXPECT_TRUE(QFileInfo(t.path("RZServer/Data/Files/Active")).isDir());
    // Unloading destroys the form and sets gfrmMain back to null.
    UnloadConfigurationForm();
    EXPECT_EQ(gfrmMain, nullptr);
}

TEST(Entry, SilentBackupInstallsFirstAndWaitsForNobody) {
    TempTree t;
    ScriptedPrompts prompts; // a prompt would fail the test
    // 0 means success; the install runs first, so the backup finds a data location in a folder
    // that started out empty.
    EXPECT_EQ(RunSilentBackup(ServerIn(t)), 0);
    EXPECT_TRUE(QFileInfo(t.path("RZServer/SavedData0/Data/Files/Active")).isDir());
    EXPECT_TRUE(QFileInfo(t.path("RZServer/tools/RestoreRZVData.sh")).isFile());
    EXPECT_EQ(VisibleTopLevels(), 0);
}

TEST(Entry, SilentBackupReportsAFailedBackup) {
    TempTree t;
    const SetupEnvironment env = ServerIn(t);
    ScriptedPrompts prompts;
    ASSERT_EQ(RunSilentBackup(env), 0);
    // The first run has made SavedData0; a blank DataLocation makes the second run return 1 with
    // one "Error #" message titled " - Main", and no SavedData1 is made.
    t.write("RZServer/Rozuzoro.ini", "[Settings]\r\nDataLocation=\r\n");
    prompts.answerMessage(platform::vbOK);
    EXPECT_EQ(RunSilentBackup(env), 1);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts()[0].text.startsWith("Error #")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(prompts.prompts()[0].title, platform::AppTitle() + " - Main");
    EXPECT_FALSE(QFileInfo::exists(t.path("RZServer/SavedData1")));
}

TEST(Entry, BuiltProgramBacksUpHeadless) {
    const QString program = QCoreApplication::applicationDirPath() + "/../programs/RozuzoroServerV";
    // Skipped unless the program was built beside the tests.
    if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "program not built beside the tests";
    TempTree t;
    // The program's own folder is the build tree: point it at the test's install directory.
    ASSERT_TRUE(ShellRegWrite("InstallDirectory", t.root() + "/"));
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display; closing its input and the
    // time limit show that it waits for nothing, and its standard output must report the finished
    // backup.
    e.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(e);
    p.start(program, {"\\b"});
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(20000)) << "the silent backup must not wait for anything";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(t.path("RZServer/Rozuzoro.ini")).isFile());
    EXPECT_TRUE(QFileInfo(t.path("RZServer/SavedData0/Data/Files/Active")).isDir());
    EXPECT_TRUE(p.readAllStandardOutput().contains("Backup complete"));
}
