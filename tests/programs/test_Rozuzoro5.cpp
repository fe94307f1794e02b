// The workstation program started as its main starts it, against a temporary data tree.
#include "Rozuzoro5App.h"
#include "app/modAPI.h"
#include "app/modGlobals.h"
#include "app/modLineTotal.h"
#include "app/modMain.h"
#include "frmLineTotalChange.h"
#include "frmUpToDate.h"
#include "mainwindow/frmMain.h"
#include "platform/UserSettings.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A data tree as the setup program leaves it, the program in <root>/RZClient, the registry
// naming the shared settings file, the office configured, splash and update check off.
class Installed : public ::testing::Test {
protected:
    // Builds the installed tree every test starts from: the shared settings file with one agent
    // section, the server folders start-up expects, one closing file numbered 1001 in the active
    // folder and an empty documents list, with the program folder and the registry values pointing
    // at them.
    void SetUp() override {
        ini = tree.write("Office/RZServer/Rozuzoro.ini", "[Agent]\r\nName=Cape Title\r\nState=MA\r\n");
        for (const char* d : {"Office/RZServer/Data/Files/Active", "Office/RZServer/Data/Files/Deleted",
                              "Office/RZServer/Data/Resources", "Office/RZServer/Documents/MA",
                              "Office/RZServer/Temp", "RZClient/Templates"})
            QDir().mkpath(tree.path(d));
        // The one closing file; its number 1001 and its folder are what
        // StartsAndShowsTheMainWindow looks for in the rebuilt index.xml.
        tree.write("Office/RZServer/Data/Files/Active/file1001.xml", "<hud/>");
        tree.write("Office/RZServer/Documents/documents.xml", "<documents/>");
        gstrAppPath = tree.path("RZClient");
        SetProductRegValue("INIFilePath", ini);
        SetProductRegValue("NumOffice", "1");
        SetProductRegValue("NumStates", "1");
        // With splash and update check off, a start-up from this tree reaches the main window
        // without any prompt, which the first test checks through an empty prompt record.
        platform::SaveSetting("Rozuzoro5", "Options", "ShowSplash", "0");
        platform::SaveSetting("Rozuzoro5", "Options", "CheckUpdate", "0");
    }
    // The globals a run can leave set are reset, so the next test starts with no main form and no
    // program or settings file path.
    void TearDown() override {
        gstrAppPath.clear();
        gstrINIFile.clear();
        gobjMainForm = nullptr;
    }
    bool exists(const QString& rel) const { return QFileInfo::exists(tree.path(rel)); }

    testsupport::TempTree tree;
    // Records every prompt a run shows and hands out answers queued on it; tests that expect a
    // quiet start check that its record stays empty.
    testsupport::ScriptedPrompts prompts;
    QString ini;
};

} // namespace

// A full start on the installed tree: the window shows and becomes gobjMainForm, nothing is asked,
// and the resource files, the template info file, the output folder and the files index appear on
// the way.
TEST_F(Installed, StartsAndShowsTheMainWindow) {
    Rozuzoro5Startup startup;
    ASSERT_EQ(startup.run({}), StartupOutcome::MainWindowShown);
    ASSERT_NE(startup.mainWindow(), nullptr);
    EXPECT_EQ(gobjMainForm, startup.mainWindow());
    EXPECT_TRUE(startup.mainWindow()->isVisible());
    EXPECT_TRUE(prompts.prompts().isEmpty());

    // What the start-up made on the way.
    EXPECT_TRUE(QFileInfo(tree.path("Office/RZVDOCS")).isDir());
    EXPECT_TRUE(exists("Office/RZServer/Data/Resources/Agents.xml"));
    EXPECT_TRUE(exists("Office/RZServer/Data/Resources/Pos.xml"));
    EXPECT_TRUE(exists("Office/RZServer/Data/Resources/autotext.xml"));
    EXPECT_TRUE(exists("RZClient/Templates/rzvinfo.xml"));
    const QByteArray index = tree.read("Office/RZServer/Data/Files/index.xml");
    // The index lists each closing file by number and folder; the streamed text prints the whole
    // index when the entry is not found.
    EXPECT_TRUE(index.contains("number='1001' folder='active'")) << index.constData();
    EXPECT_EQ(platform::GetSetting("Rozuzoro5", "Options", "CheckUpdate"), "0");

    // Closing is refused; Exit ends it.
    auto* w = qobject_cast<frmMain*>(startup.mainWindow());
    ASSERT_NE(w, nullptr);
    w->close();
    EXPECT_TRUE(w->isVisible());
    w->Action("FILE:EXIT")->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Installed, TheReserveLineQuestionIsAskedInItsWindow) {
    // An empty handler is installed so the question is asked in frmLineTotalChange; the handler in
    // place before is kept and put back at the end.
    const LineTotalChangeHandler before = SetLineTotalChangeHandler({});
    Rozuzoro5Startup startup;
    ASSERT_EQ(startup.run({}), StartupOutcome::MainWindowShown);
    // The document asks; the user answers "Recalculate Line Total" in the program's window.
    QTimer::singleShot(0, [] { frmLineTotalChange::Instance().cmdRecalculate->click(); });
    EXPECT_EQ(AskLineTotalChange(), 6);
    QTimer::singleShot(0, [] { frmLineTotalChange::Instance().cmdKeep->click(); });
    EXPECT_EQ(AskLineTotalChange(), 7);
    SetLineTotalChangeHandler(before);
    qobject_cast<frmMain*>(startup.mainWindow())->Action("FILE:EXIT")->trigger();
}

// With no registry or per-user settings, start-up shows a message, then asks for the settings
// file; cancelling that dialog shows one more message and ends with no window and nothing written.
TEST_F(Installed, NothingInstalledAsksForTheSettingsFileAndEndsOnCancel) {
    testsupport::TempTree fresh; // empty registry and per-user store
    gstrAppPath = fresh.path("RZClient");
    QDir().mkpath(gstrAppPath);
    testsupport::ScriptedPrompts p;
    // Answers are consumed in order: OK, an empty path for the open-file dialog (the cancel), then
    // OK; allAnswered then shows that all three were asked for.
    p.answerMessage(platform::vbOK).answerOpenFile(QString()).answerMessage(platform::vbOK);
    Rozuzoro5Startup startup;
    EXPECT_EQ(startup.run({}), StartupOutcome::Ended);
    EXPECT_EQ(startup.mainWindow(), nullptr);
    EXPECT_EQ(gobjMainForm, nullptr);
    EXPECT_TRUE(p.allAnswered());
    EXPECT_TRUE(QDir(gstrAppPath).isEmpty());
}

TEST_F(Installed, CommandLineP) {
    struct Case {
        QStringList arguments;
        bool writesTable;
    };
    // Only a single argument equal to /p after trimming writes the table: surrounding spaces pass,
    // while the capital /P and a second argument do not, and those starts run on to the main
    // window.
    const Case cases[] = {{{"/p"}, true}, {{"  /p  "}, true}, {{"/P"}, false}, {{"/p", "x"}, false}};
    const QByteArray table = BuiltInDocDefTable();
    ASSERT_TRUE(table.startsWith("AL|ALTA1|ALTA 1 - Street Assessments Endorsement\r\n"));
    ASSERT_TRUE(table.endsWith("WY|VariableRateMortgageEndorsement_6|Variable Rate Mortgage Endorsement 6"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Each case resets the file to "old", so an untouched file shows that no table was
        // written.
        QFile::remove(tree.path("RZClient/doc_def.txt"));
        tree.write("RZClient/doc_def.txt", "old");
        Rozuzoro5Startup startup;
        const StartupOutcome outcome = startup.run(c.arguments);
        if (c.writesTable) {
            EXPECT_EQ(outcome, StartupOutcome::Ended);
            // The written file is the built-in table with CR LF added after its last line.
            EXPECT_EQ(tree.read("RZClient/doc_def.txt"), table + "\r\n");
            // Nothing else of the start-up ran.
            EXPECT_FALSE(exists("Office/RZVDOCS"));
        } else {
            EXPECT_EQ(outcome, StartupOutcome::MainWindowShown);
            EXPECT_EQ(tree.read("RZClient/doc_def.txt"), "old");
        }
    }
}

TEST_F(Installed, ASecondInstanceBringsTheFirstToTheFront) {
    Rozuzoro5Startup first;
    ASSERT_EQ(first.run({}), StartupOutcome::MainWindowShown);
    int activations = 0;
    // Counts the requests the first instance receives to come to the front.
    QObject::connect(&first.instance, &SingleInstance::activationRequested, [&] { ++activations; });
    // Minimized first, so the test can see that the request restores the window.
    first.mainWindow()->showMinimized();

    {
        Rozuzoro5Startup second;
        EXPECT_EQ(second.run({}), StartupOutcome::Ended);
        EXPECT_EQ(second.mainWindow(), nullptr);
    }
    // The request arrives through the event loop, which qWaitFor runs for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 2000));
    EXPECT_FALSE(first.mainWindow()->isMinimized());
    EXPECT_TRUE(first.mainWindow()->isVisible());

    // With this per-user option set, a further start shows its own window beside the first.
    platform::SaveSetting("Rozuzoro5", "Options", "Allow Multiple Instances to Run", "1");
    Rozuzoro5Startup allowed;
    EXPECT_EQ(allowed.run({}), StartupOutcome::MainWindowShown);
    EXPECT_TRUE(allowed.mainWindow()->isVisible());
}

// The instance is claimed before anything else: a start while the first one is still starting
// up (before its main window shows) ends at once instead of running beside it.
TEST_F(Installed, ASecondStartWhileTheFirstIsStillStartingEnds) {
    Rozuzoro5Startup first;
    int activations = 0;
    QObject::connect(&first.instance, &SingleInstance::activationRequested, [&] { ++activations; });
    std::optional<StartupOutcome> second;
    // The original hook is kept, so the wrapped one can still create the real window once the
    // later start has run.
    const auto create = first.hooks.createMainWindow;
    first.hooks.createMainWindow = [&]() -> QWidget* {
        Rozuzoro5Startup later;
        // Runs while the first start is past claiming the instance but has not yet shown a window.
        second = later.run({});
        EXPECT_EQ(later.mainWindow(), nullptr);
        return create();
    };
    ASSERT_EQ(first.run({}), StartupOutcome::MainWindowShown);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, StartupOutcome::Ended);
    // The later start's request reaches the first only as the event loop turns, so it is awaited
    // as in the test above.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 2000)) << "asked to come to the front";
    EXPECT_TRUE(first.mainWindow()->isVisible());
}

TEST_F(Installed, AnErrorInAStepShowsTheApplicationErrorAndNoMainWindow) {
    struct Case {
        const char* name;
        std::function<void(Rozuzoro5Startup&)> breakIt;
    };
    const Case cases[] = {
        {"no Documents folder",
         [this](Rozuzoro5Startup&) { QDir(tree.path("Office/RZServer/Documents")).removeRecursively(); }},
        {"no Data/Files folder",
         [this](Rozuzoro5Startup&) { QDir(tree.path("Office/RZServer/Data/Files")).removeRecursively(); }},
        {"a file where the output folder goes",
         [this](Rozuzoro5Startup&) { tree.write("Office/RZVDOCS", "x"); }},
        {"the files index cannot be rebuilt",
         [](Rozuzoro5Startup& s) {
             // A thrown StartupError stands for a step failing while the tree itself is intact.
             s.hooks.rebuildFilesIndex = [] { throw StartupError("Permission denied"); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempTree fresh;
        // The tree is set up again for each case because the end of every case removes the Office
        // folder.
        SetUp();
        testsupport::ScriptedPrompts p;
        p.answerMessage(platform::vbOK);
        Rozuzoro5Startup startup;
        int splashClosed = 0;
        // The splash hook counts closings; a failing start must still close the splash, exactly
        // once.
        startup.hooks.closeSplash = [&] { ++splashClosed; };
        c.breakIt(startup);
        EXPECT_EQ(startup.run({}), StartupOutcome::Failed);
        ASSERT_EQ(p.prompts().size(), 1);
        EXPECT_EQ(p.prompts()[0].title, "Application Error");
        // The error text ends with the name of the start-up module on its own line.
        EXPECT_TRUE(p.prompts()[0].text.endsWith("\nmodMain")) << p.prompts()[0].text.toStdString();
        EXPECT_EQ(splashClosed, 1);
        EXPECT_EQ(startup.mainWindow(), nullptr);
        EXPECT_EQ(gobjMainForm, nullptr);
        // Removing Office lets the next SetUp rebuild it, including after the case that put a file
        // where the RZVDOCS folder goes.
        QDir(tree.path("Office")).removeRecursively();
    }
}

TEST_F(Installed, EnvironmentProblemEndsWithItsMessage) {
    // A missing Templates folder ends the start-up with the environment message and the outcome
    // Ended, not the Application Error and Failed.
    QDir(tree.path("RZClient/Templates")).removeRecursively();
    prompts.answerMessage(platform::vbOK);
    Rozuzoro5Startup startup;
    EXPECT_EQ(startup.run({}), StartupOutcome::Ended);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(prompts.prompts()[0].text, "There is an problem with the Rozuzoro Environment. (001)\n"
                                         "Please call your system administrator for assistance.");
    EXPECT_EQ(startup.mainWindow(), nullptr);
}

TEST_F(Installed, UpToDateNoticeRemembersNotToShowAgain) {
    platform::SaveSetting("Rozuzoro5", "Options", "UpToDateScreen", "True");
    frmUpToDate f;
    f.Form_Load();
    EXPECT_FALSE(f.chkUpToDate->isChecked()); // the stored words read as 0
    EXPECT_EQ(f.lblUpToDate->text(), "Your Version is Up to Date!");
    EXPECT_EQ(f.lblRemove->text(), "This message will go away in 2 seconds.");
    f.show();
    // Clicking four pixels in at half height hits the box itself; checking it stores "False".
    QTest::mouseClick(f.chkUpToDate, Qt::LeftButton, {}, QPoint(4, f.chkUpToDate->height() / 2));
    EXPECT_EQ(platform::GetSetting("Rozuzoro5", "Options", "UpToDateScreen"), "False");
    f.chkUpToDate->setChecked(false);
    f.close();
    EXPECT_EQ(platform::GetSetting("Rozuzoro5", "Options", "UpToDateScreen"), "True");
}
