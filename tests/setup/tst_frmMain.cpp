// The configuration form driven as a user would: type, click, switch pages; then the settings file
// and the registry stand-in are read back.
#include "InstallDataFiles.h"
#include "frmAbout.h"
#include "frmConfig.h"
#include "frmMain.h"
#include "modSetup.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include "app/modAPI.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace setup;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

SetupEnvironment EnvIn(const TempTree& t, SetupCopy copy = SetupCopy::Server) {
    SetupEnvironment env;
    env.copy = copy;
    // The copy decides the program folder: RZServer for the setup program, RZClient for a
    // workstation.
    env.programFolder = t.path(copy == SetupCopy::Server ? "RZServer" : "RZClient");
    QDir().mkpath(env.programFolder);
    // A fixed day keeps the default settings predictable.
    env.today = [] { return QDate(2024, 5, 1); };
    env.isLocalDrive = [](const QString&) { return true; };
    return env;
}

QString Agent(const TempTree& t, const char* key) {
    // Reads a key from the [Agent] section of the data root's settings file; the "<missing>"
    // default tells an absent key apart from an empty one.
    return GetINIString("Agent", key, t.path("RZServer/Rozuzoro.ini"), "<missing>");
}

void Type(QLineEdit* box, const QString& text) {
    // Replaces the text the way a user would: focus, select all, delete, then key presses, so
    // length limits and input masks act on each keystroke.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Runs before each test function and routes ScriptedPrompts failures to QFAIL, so they
        // fail the current test.
        ScriptedPrompts::setFailureHandler([](const QString& what) { QFAIL(qPrintable(what)); });
    }

    void saveWritesAgentKeysAndNumOffice() {
        TempTree t;
        ScriptedPrompts prompts;
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        form.show();
        Type(form.Text1[0], "Keystone Title");
        Type(form.Text1[1], "12 Main St");
        Type(form.Text1[2], "Harrisburg");
        Type(form.Text1[3], "PA");
        Type(form.Text1[4], "17101");
        // The phone box is masked: the cursor goes to its start and only the digits are typed,
        // while the mask supplies the brackets, the blank and the dash, so the value is saved as
        // "(717) 555-1234".
        form.Text2[3]->setFocus();
        form.Text2[3]->home(false);
        QTest::keyClicks(form.Text2[3], "7175551234");
        Type(form.Text1[5], "office@example.com");
        // The click lands near the left edge, where the check box indicator sits, and checks it;
        // Appr is then saved as 1.
        QTest::mouseClick(form.Check1, Qt::LeftButton, {}, QPoint(6, form.Check1->height() / 2));
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);

        QCOMPARE(Agent(t, "Name"), QString("Keystone Title"));
        QCOMPARE(Agent(t, "Address"), QString("12 Main St"));
        QCOMPARE(Agent(t, "City"), QString("Harrisburg"));
        QCOMPARE(Agent(t, "State"), QString("PA"));
        QCOMPARE(Agent(t, "Zip"), QString("17101"));
        QCOMPARE(Agent(t, "Phone"), QString("(717) 555-1234"));
        QCOMPARE(Agent(t, "eMail"), QString("office@example.com"));
        QCOMPARE(Agent(t, "Appr"), QString("1"));
        // Saving also sets NumOffice to 1, and Save leaves the form open.
        QCOMPARE(ShellRegRead("NumOffice"), QString("1"));
        QVERIFY(form.isVisible());

        // A second form loads the saved values back: the phone with its mask and the check box
        // checked.
        frmMain again(EnvIn(t));
        QVERIFY(again.Load());
        QCOMPARE(again.Text1[0]->text(), QString("Keystone Title"));
        QCOMPARE(again.Text2[3]->displayText(), QString("(717) 555-1234"));
        QCOMPARE(again.Check1->checkState(), Qt::Checked);
    }

    void stateAndZipAreCut() {
        TempTree t;
        ScriptedPrompts prompts;
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        form.show();
        Type(form.Text1[3], "Penn");
        Type(form.Text1[4], "171019999");
        // State keeps its first two characters and Zip its first five: "Penn" becomes "Pe" and
        // "171019999" becomes "17101".
        QCOMPARE(form.Text1[3]->text(), QString("Pe"));
        QCOMPARE(form.Text1[4]->text(), QString("17101"));
    }

    void emptyPhoneMaskNeverOverwritesAStoredNumber_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        // A stored number that does not fit the mask is shown as the empty mask, and saving then
        // keeps the stored text rather than writing the empty mask over it; a masked number
        // round-trips; with nothing stored, the empty mask itself is saved.
        QTest::newRow("number in another form") << "717-555-1234"
                                                << "(___) ___-____"
                                                << "717-555-1234";
        QTest::newRow("masked number") << "(717) 555-1234"
                                       << "(717) 555-1234"
                                       << "(717) 555-1234";
        QTest::newRow("nothing stored") << ""
                                        << "(___) ___-____"
                                        << "(___) ___-____";
        QTest::newRow("empty mask stored") << "(___) ___-____"
                                           << "(___) ___-____"
                                           << "(___) ___-____";
    }
    void emptyPhoneMaskNeverOverwritesAStoredNumber() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        TempTree t;
        ScriptedPrompts prompts;
        // Installs first so that the settings file exists before PutINIString writes into it.
        QVERIFY(InstallDataFiles(t));
        if (!stored.isEmpty())
            QVERIFY(PutINIString("Agent", "Phone", stored, t.path("RZServer/Rozuzoro.ini")));
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        QCOMPARE(form.Text2[3]->displayText(), shown);
        form.cmdSave->click();
        QCOMPARE(Agent(t, "Phone"), saved);
    }

    void apprValuesLoad_data() {
        QTest::addColumn<QString>("appr");
        QTest::addColumn<int>("state");
        // Only 0, 1 and 2 map to a check state, with 2 as partially checked; an empty value, text,
        // an out-of-range value and a negative value all show as unchecked.
        QTest::newRow("0") << "0" << int(Qt::Unchecked);
        QTest::newRow("1") << "1" << int(Qt::Checked);
        QTest::newRow("2 greyed") << "2" << int(Qt::PartiallyChecked);
        QTest::newRow("empty") << "" << int(Qt::Unchecked);
        QTest::newRow("text") << "yes" << int(Qt::Unchecked);
        QTest::newRow("out of range") << "7" << int(Qt::Unchecked);
        QTest::newRow("negative") << "-1" << int(Qt::Unchecked);
    }
    void apprValuesLoad() {
        QFETCH(QString, appr);
        QFETCH(int, state);
        TempTree t;
        ScriptedPrompts prompts;
        QVERIFY(InstallDataFiles(t));
        QVERIFY(PutINIString("Agent", "Appr", appr, t.path("RZServer/Rozuzoro.ini")));
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        QCOMPARE(int(form.Check1->checkState()), state);
    }

    void closeSavesCloseBoxDoesNot() {
        TempTree t;
        ScriptedPrompts prompts;
        {
            frmMain form(EnvIn(t));
            QVERIFY(form.Load());
            form.show();
            Type(form.Text1[2], "Lancaster");
            // The window's close box hides the form without saving: once the form is destroyed,
            // City is still empty and NumOffice is unset. The Close button below saves first and
            // then hides the form.
            form.close(); // the window's close box
            QVERIFY(!form.isVisible());
        }
        QCOMPARE(Agent(t, "City"), QString(""));
        QCOMPARE(ShellRegRead("NumOffice"), QString());
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        form.show();
        Type(form.Text1[2], "York");
        QTest::mouseClick(form.cmdClose, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(Agent(t, "City"), QString("York"));
        QCOMPARE(ShellRegRead("NumOffice"), QString("1"));
    }

    void viewMenuSwitchesPagesKeepingTypedValues() {
        TempTree t;
        ScriptedPrompts prompts;
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        form.show();
        QVERIFY(form.Frame1[0]->isVisible());
        QVERIFY(!form.Frame1[1]->isVisible());
        Type(form.Text1[0], "Typed Agent");
        // The View menu item and the tab strip both switch pages; only the current page's frame is
        // visible, and text typed on a page that is then hidden is kept.
        form.mnuView1[1]->trigger();
        QCOMPARE(form.TabStrip1->currentIndex(), 1);
        QVERIFY(!form.Frame1[0]->isVisible());
        QVERIFY(form.Frame1[1]->isVisible());
        form.TabStrip1->setCurrentIndex(0);
        QVERIFY(form.Frame1[0]->isVisible());
        QCOMPARE(form.Text1[0]->text(), QString("Typed Agent"));
    }

    void refreshEmptiesTmpAndRegistersTheSettingsFile() {
        TempTree t;
        ScriptedPrompts prompts;
        frmMain form(EnvIn(t));
        QVERIFY(form.Load());
        // A leftover file in Temp/tmp and a stale INIFilePath, both of which a successful Refresh
        // cleans up.
        t.write("RZServer/Temp/tmp/left-over.rtf", "x");
        QVERIFY(ShellRegWrite("INIFilePath", "/old/Rozuzoro.ini"));

        // Without the blank closing template hud.xml, Refresh shows one critical message naming it
        // and stops before emptying tmp.
        QFile::remove(t.path("RZClient/Templates/hud.xml"));
        prompts.answerMessage(platform::vbOK);
        form.cmdRefresh->click(); // no blank closing file
        QCOMPARE(prompts.prompts().size(), 1);
        QVERIFY(prompts.prompts()[0].text.contains("hud.xml"));
        QCOMPARE(prompts.prompts()[0].icon, platform::MsgIcon::Critical);
        QVERIFY(QFileInfo::exists(t.path("RZServer/Temp/tmp/left-over.rtf")));

        t.write("RZClient/Templates/hud.xml", "<hud/>");
        // A read-only template: after a successful refresh, its owner can write to it again.
        QFile::setPermissions(t.path("RZClient/Templates/hud.xml"), QFile::ReadOwner);
        prompts.answerMessage(platform::vbOK);
        form.cmdRefresh->click();
        QCOMPARE(prompts.prompts().size(), 2);
        QCOMPARE(prompts.prompts()[1].text, QString("Refresh Complete!"));
        QVERIFY(QFileInfo(t.path("RZServer/Temp/tmp")).isDir());
        QVERIFY(QDir(t.path("RZServer/Temp/tmp")).isEmpty());
        // Made again private to the owner, as the installation made it.
        QCOMPARE(int(QFileInfo(t.path("RZServer/Temp/tmp")).permissions() & 0x7777),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                     QFile::WriteUser | QFile::ExeUser));
        QVERIFY(QFileInfo(t.path("RZClient/Templates/hud.xml")).permissions() & QFile::WriteOwner);
        QCOMPARE(ShellRegRead("INIFilePath"), t.path("RZServer/Rozuzoro.ini"));
    }

    // A shared settings file that cannot be written: the user learns which file, nothing counts
    // as saved (the office stays unconfigured) and Close keeps the form open with the typed values.
    void aSaveOnAReadOnlySettingsFileIsToldAndTheFormStaysOpen_data() {
        QTest::addColumn<bool>("workstationCopy");
        QTest::newRow("setup program") << false;
        QTest::newRow("workstation program") << true;
    }
    void aSaveOnAReadOnlySettingsFileIsToldAndTheFormStaysOpen() {
        QFETCH(bool, workstationCopy);
        TempTree t;
        ScriptedPrompts prompts;
        std::unique_ptr<ConfigurationForm> form;
        QString ini;
        if (workstationCopy) {
            // For the workstation copy, the settings file is the one named in gstrINIFile, a
            // shared file outside the data root; the setup program uses the data root's file.
            ini = gstrINIFile = t.write("share/Rozuzoro.ini", "[Agent]\r\nName=Share Agent\r\n");
            form = std::make_unique<frmConfig>(EnvIn(t, SetupCopy::Workstation), nullptr);
        } else {
            ini = t.path("RZServer/Rozuzoro.ini");
            form = std::make_unique<frmMain>(EnvIn(t));
        }
        QVERIFY(form->Load());
        const QByteArray before = [&] {
            QFile f(ini);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // The file is read-only from here on; its bytes were captured just before.
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadUser);
        form->show();
        Type(form->Text1[2], "Reading");
        // Two answers are queued, one for the failed save and one for the failed save that the
        // Close below attempts.
        prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
        form->cmdSave->click();
        QCOMPARE(prompts.prompts().size(), 1);
        QVERIFY2(prompts.prompts()[0].text.contains(QDir::toNativeSeparators(ini)),
                 qPrintable(prompts.prompts()[0].text));
        QCOMPARE(prompts.prompts()[0].icon, platform::MsgIcon::Critical);
        QTest::mouseClick(form->cmdClose, Qt::LeftButton);
        // Close tries to save first, fails, and keeps the form visible with the typed text; the
        // file is unchanged and NumOffice stays unset.
        QCOMPARE(prompts.prompts().size(), 2); // told once per save, not once per key
        QVERIFY(form->isVisible());
        QCOMPARE(form->Text1[2]->text(), QString("Reading"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(workstationCopy ? GetProductRegValue("NumOffice", QString()) : ShellRegRead("NumOffice"),
                 QString());

        // Writable again, the same Close saves and closes.
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        QTest::mouseClick(form->cmdClose, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(GetINIString("Agent", "City", ini, "<missing>"), QString("Reading"));
        // Both queued answers were used.
        QVERIFY(prompts.allAnswered());
        // Cleared so that later tests do not pick up this test's settings file.
        gstrINIFile.clear();
    }

    void workstationCopyUsesTheLocatedSettingsFile() {
        TempTree t;
        ScriptedPrompts prompts;
        // The workstation located a shared settings file of its own at start-up.
        gstrINIFile = t.write("share/Rozuzoro.ini", "[Agent]\r\nName=Share Agent\r\n");
        frmConfig form(EnvIn(t, SetupCopy::Workstation), nullptr);
        QVERIFY(form.Load());
        QCOMPARE(form.windowTitle(), QString("Rozuzoro Configuration"));
        QCOMPARE(form.Text1[0]->text(), QString("Share Agent"));
        form.show();
        Type(form.Text1[2], "Erie");
        form.cmdSave->click();
        QCOMPARE(GetINIString("Agent", "City", gstrINIFile, "<missing>"), QString("Erie"));
        // the data root's file is not the one the workstation uses
        QCOMPARE(Agent(t, "City"), QString(""));
        QCOMPARE(GetProductRegValue("NumOffice", QString()), QString("1"));
        QCOMPARE(ShellRegRead("InstallDirectory"), QString());
        gstrINIFile.clear();
    }

    void aboutBox() {
        // The three numbers are joined with dots, without padding, so 5, 0, 7 gives "Version
        // 5.0.7".
        QCOMPARE(frmAbout::VersionText(5, 1, 10), QString("Version 5.1.10"));
        QCOMPARE(frmAbout::VersionText(5, 0, 7), QString("Version 5.0.7"));
        ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        frmAbout about;
        about.show();
        QVERIFY(about.windowTitle().startsWith("About "));
        // F1 shows one informational credits message titled with the application title, and the
        // about box stays open.
        QTest::keyClick(&about, Qt::Key_F1);
        QCOMPARE(prompts.prompts().size(), 1);
        QCOMPARE(prompts.prompts()[0].title, platform::AppTitle() + " Credits");
        QCOMPARE(prompts.prompts()[0].icon, platform::MsgIcon::Information);
        QVERIFY(about.isVisible());
    }

private:
    // Shadows setup::InstallDataFiles inside the class, so test functions can install into a tree
    // with EnvIn's server environment by passing only the tree.
    static bool InstallDataFiles(const TempTree& t) { return setup::InstallDataFiles(EnvIn(t)); }
};

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
