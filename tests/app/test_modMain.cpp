// The start-up's logic: where the shared settings file is found, what the program-wide variables
// become, the office configuration check, the seeded lists and the environment check.
#include "modAPI.h"
#include "modEnvironment.h"
#include "modGlobals.h"
#include "modINIFile.h"
#include "modMain.h"
#include "modStartup.h"
#include "platform/UserSettings.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <ctime>
#include <sys/time.h>

using platform::vbOK;

namespace {

// An installed office: <root>/Office/RZServer holds the shared settings file and the data tree,
// <root>/RZClient the program with its Templates folder.
class Office : public ::testing::Test {
protected:
    // Writes the shared settings file with an Agent section. Creates the data tree folders the
    // start-up checks and the program's Templates folder. Points the program path at RZClient and
    // stores the settings file path in the product registry value, so the start-up finds it
    // without asking.
    void SetUp() override {
        ini = tree.write("Office/RZServer/Rozuzoro.ini",
                         "[Agent]\r\nName=Cape Title\r\nAddress=1 Main St\r\nCity=Hyannis\r\nState=MA\r\n"
                         "Zip=02601\r\nSplit=12.5%\r\n");
        // Data/Files and Documents must exist or InitGlobals throws StartupError, as a later test
        // shows. Templates and Resources are needed by CheckEnvironment.
        for (const char* d : {"Office/RZServer/Data/Files/Active", "Office/RZServer/Data/Files/Archived",
                              "Office/RZServer/Data/Files/Deleted", "Office/RZServer/Data/Resources",
                              "Office/RZServer/Documents/CT", "Office/RZServer/Documents/MA",
                              "Office/RZServer/Temp", "RZClient/Templates"})
            QDir().mkpath(tree.path(d));
        gstrAppPath = tree.path("RZClient");
        SetProductRegValue("INIFilePath", ini);
        // The hooks only count calls, so tests can see when the start-up would rebuild the files
        // index or show the configuration form, without any window.
        hooks.rebuildFilesIndex = [this] { ++rebuilds; };
        hooks.showConfigForm = [this] { ++configForms; };
    }
    void TearDown() override {
        // The globals outlive the test, so they are cleared to keep the next test from starting
        // with paths into this tree.
        gstrAppPath.clear();
        gstrINIFile.clear();
    }
    // The paths as InitGlobals sets them, without running it.
    void usePaths() {
        gstrINIFile = ini;
        gstrDataLocation = tree.path("Office/RZServer");
        // Runs after gstrDataLocation is set, because the data, documents and resources paths are
        // derived from it.
        SetDataPaths();
    }
    // data takes a path relative to the RZServer folder; text and exists take paths relative to
    // the tree root.
    QString data(const QString& rel) const { return tree.path("Office/RZServer/" + rel); }
    std::string text(const QString& rel) const { return tree.read(rel).toStdString(); }
    bool exists(const QString& rel) const { return QFileInfo::exists(tree.path(rel)); }

    testsupport::TempTree tree;
    testsupport::ScriptedPrompts prompts;
    StartupHooks hooks;
    QString ini;
    int rebuilds = 0;
    int configForms = 0;
};

} // namespace

TEST_F(Office, PathsAndSettingsDerivedFromTheSharedIni) {
    // InitGlobals finds the settings file through the registry value stored in SetUp, then derives
    // every path below from the file's folder.
    InitGlobals(hooks);
    const QString office = tree.path("Office");
    EXPECT_EQ(gstrINIFile, ini);
    EXPECT_EQ(gstrLocalINIFile, tree.path("RZClient/settings.ini"));
    EXPECT_EQ(gstrDataLocation, office + "/RZServer");
    // The data location is the folder holding the shared settings file, and the PDF folder is its
    // sibling RZVDOCS.
    EXPECT_EQ(gstrPdfFolder, office + "/RZVDOCS");
    EXPECT_EQ(gstrDataPath, office + "/RZServer/Data");
    // Resources and the work temp folder end with a separator while Data and Documents do not, so
    // callers join names onto them differently.
    EXPECT_EQ(gstrResourcesPath, office + "/RZServer/Data/Resources/");
    EXPECT_EQ(gstrFilesIndexPath, office + "/RZServer/Data/Files/index.xml");
    EXPECT_EQ(gstrDocumentsPath, office + "/RZServer/Documents");
    EXPECT_EQ(gstrDocumentsIndexPath, office + "/RZServer/Documents/documents.xml");
    EXPECT_EQ(gstrWorkTempPath, office + "/RZServer/Temp/");
    // Templates come from the program folder, not from the shared data location.
    EXPECT_EQ(gstrTemplatesPath, tree.path("RZClient/Templates"));
    EXPECT_EQ(gstrHudTemplatesPath, tree.path("RZClient/Templates/Hud"));
    EXPECT_EQ(gstrRatesFile, office + "/RZServer/Data/Resources/rates.xml");
    EXPECT_EQ(gstrMortgageeClausesFile, office + "/RZServer/Data/Resources/Mortgagee-Clauses.xml");
    EXPECT_TRUE(gstrTempPath.endsWith('/'));

    EXPECT_EQ(gstrFileStatusList, "Open,Closed,Cancelled");
    EXPECT_EQ(gstrUtilityList,
              "Oil|1,Gas|1,Propane|1,Water|2,Sewer|2,General|3,Date Range|4,Rent|5,Condo Fee|5");
    // Split=12.5% reads as 12.5, so the trailing percent sign does not spoil the number.
    EXPECT_DOUBLE_EQ(gdblAgentSplit, 12.5);
    // Never saved: the options dialog's "2 Places", stored at this first start.
    EXPECT_EQ(gintGeneralDecimals, 2);
    EXPECT_EQ(gintHUDLine900Decimals, 2);
    EXPECT_EQ(gintHUDLine1000Decimals, 2);
    EXPECT_EQ(platform::GetSetting("Rozuzoro5", "Options", "GeneralDecimals"), "2");
    EXPECT_EQ(glngFSize, 8);
    EXPECT_EQ(glngGFontSize, 100);
    EXPECT_EQ(gstrFileFolders, "Active,Archived,Deleted");
    EXPECT_EQ(gstrStateDocFolders, "CT|Connecticut,MA|Massachusetts");
    EXPECT_TRUE(gstrFileListColumns.startsWith("buyers|Buyers/Borrowers,sellers|Sellers/Owners,property_info|"
                                               "Property Address,closing|Closing,_df,"));
    EXPECT_EQ(rebuilds, 1); // no index yet

    // Keys read with a default are written back; [File] Status (no default) is not.
    EXPECT_EQ(GetINIString("System", "FSize", ini, "absent"), "8");
    EXPECT_EQ(GetINIString("File", "Status", ini, "absent"), "absent");
    // Found through the registry: nothing asked, nothing remembered.
    EXPECT_TRUE(prompts.prompts().isEmpty());
    EXPECT_FALSE(exists("RZClient/settings.ini"));
}

TEST_F(Office, BadStoredNumbersKeepTheirDefaults) {
    // FSize "big" is no number, so 8 stays; GFontSize 120 is taken as stored.
    PutINIString("System", "FSize", "big", ini);
    PutINIString("System", "GFontSize", "120", ini);
    platform::SaveSetting("Rozuzoro5", "Options", "GeneralDecimals", "four");
    platform::SaveSetting("Rozuzoro5", "Options", "HUDLine900Decimals", "6");
    platform::SaveSetting("Rozuzoro5", "Options", "HUDLine1000Decimals", "99999");
    tree.write("Office/RZServer/Data/Files/index.xml", "<files/>");
    QDir().mkpath(data("Documents/Misc"));
    InitGlobals(hooks);
    EXPECT_EQ(glngFSize, 8);
    EXPECT_EQ(glngGFontSize, 120);
    // A stored decimals value that is not a number, or is as large as 99999, ends as 0, while 6 is
    // kept.
    EXPECT_EQ(gintGeneralDecimals, 0);
    EXPECT_EQ(gintHUDLine900Decimals, 6);
    EXPECT_EQ(gintHUDLine1000Decimals, 0);
    // index.xml already exists, so no rebuild is requested.
    EXPECT_EQ(rebuilds, 0);
    // A Documents subfolder that matches no known state gets its folder name on both sides of the
    // bar.
    EXPECT_EQ(gstrStateDocFolders, "CT|Connecticut,MA|Massachusetts,Misc|Misc");
}

TEST_F(Office, MissingDecimalsTakeTheChoiceTheOptionsDialogShows) {
    // Each HUD key missing takes the choice of the key before it, as the dialog shows them.
    platform::SaveSetting("Rozuzoro5", "Options", "GeneralDecimals", "4");
    InitGlobals(hooks);
    EXPECT_EQ(gintGeneralDecimals, 4);
    EXPECT_EQ(gintHUDLine900Decimals, 4);
    EXPECT_EQ(gintHUDLine1000Decimals, 4);
    // The derived HUD value is written back to the per-user store, so the dialog shows it next
    // time.
    EXPECT_EQ(platform::GetSetting("Rozuzoro5", "Options", "HUDLine1000Decimals"), "4");
    // A stored value, even one that is no choice, is the user's and stays.
    platform::SaveSetting("Rozuzoro5", "Options", "GeneralDecimals", "");
    InitGlobals(hooks);
    EXPECT_EQ(platform::GetSetting("Rozuzoro5", "Options", "GeneralDecimals", "absent"), "");
    // The empty stored value is kept, not replaced, and reads as 0 decimals.
    EXPECT_EQ(gintGeneralDecimals, 0);
}

TEST_F(Office, MissingFolderOfTheDataTreeIsAnErrorForTheStartUp) {
    // Each folder is removed in turn and recreated afterwards, so each round sees only one missing
    // folder.
    for (const char* folder : {"Data/Files", "Documents"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(QDir(data(folder)).removeRecursively());
        EXPECT_THROW(InitGlobals(hooks), StartupError);
        QDir().mkpath(data(folder));
    }
}

// Where InitINISettings finds the file, and what it shows and writes on the way.
TEST_F(Office, SharedIniSearchOrder) {
    const QString chosen = ini;
    const QString missing = tree.path("Gone/RZServer/Rozuzoro.ini");
    struct Case {
        const char* name;
        // native and twin are the two registry values; localIni is INIFile/Path in the program's
        // settings.ini. An empty string means not set.
        QString native, twin, localIni;
        bool unableMessage; // "Unable to locate ..." before the dialog
        bool dialog;
    };
    // The search order is the native registry value, then its twin, then settings.ini, and only
    // then the file dialog. A registry value naming a missing file goes straight to the dialog. A
    // missing or relative path from settings.ini, or nothing at all, first shows the "Unable to
    // locate" message.
    const Case cases[] = {
        {"registry", chosen, "", "", false, false},
        {"64-bit twin", "", chosen, "", false, false},
        {"settings.ini", "", "", chosen, false, false},
        {"registry names a missing file", missing, "", chosen, false, true},
        {"settings.ini names a missing file", "", "", missing, true, true},
        {"relative path in settings.ini", "", "", "Office/RZServer/Rozuzoro.ini", true, true},
        {"nothing anywhere", "", "", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempTree config; // fresh registry and per-user store
        testsupport::ScriptedPrompts p;
        SetProductRegValue("INIFilePath", c.native);
        SetProductRegValueWow("INIFilePath", c.twin);
        // settings.ini sits in the fixture's program folder, which outlives the per-row tree, so
        // it is removed before each row.
        QFile::remove(tree.path("RZClient/settings.ini"));
        if (!c.localIni.isEmpty())
            PutINIString("INIFile", "Path", c.localIni, tree.path("RZClient/settings.ini"));
        if (c.unableMessage) p.answerMessage(vbOK);
        // The dialog always answers with the fixture's real settings file, so every row must end
        // with gstrINIFile set to it.
        if (c.dialog) p.answerOpenFile(chosen);
        // Cleared so that a value left from the row before cannot pass the check.
        gstrINIFile.clear();

        InitINISettings();
        EXPECT_EQ(gstrINIFile, chosen);
        EXPECT_TRUE(p.allAnswered());
        if (c.dialog) {
            EXPECT_EQ(p.prompts().last().title,
                      "Select the file containing Rozuzoro Data/Installation information");
            // Only a chosen file is remembered, in both places.
            EXPECT_EQ(GetINIString("INIFile", "Path", tree.path("RZClient/settings.ini"), ""), chosen);
            EXPECT_EQ(GetProductRegValueWow("INIFilePath"), chosen);
        }
        if (c.unableMessage) {
            EXPECT_EQ(p.prompts().first().text,
                      "Unable to locate the 'Rozuzoro.ini' file which resides in your "
                      "data location's 'RZServer' folder.");
        }
    }
}

TEST_F(Office, CancellingTheDialogEndsWithNothingWritten) {
    testsupport::TempTree config;
    testsupport::ScriptedPrompts p;
    // The script acknowledges the not-found message, cancels the file dialog with an empty path,
    // then acknowledges the closing message.
    p.answerMessage(vbOK).answerOpenFile(QString()).answerMessage(vbOK);
    // A cancel ends the start-up with StartupCancelled instead of returning, and the checks below
    // show nothing stored anywhere.
    EXPECT_THROW(InitINISettings(), StartupCancelled);
    ASSERT_EQ(p.prompts().size(), 3);
    EXPECT_EQ(
        p.prompts()[2].text,
        "You did not select a file.\nRozuzoro will close.\nIf you need assistance, please contact support.");
    EXPECT_FALSE(exists("RZClient/settings.ini"));
    EXPECT_EQ(GetProductRegValue("INIFilePath"), QString());
    EXPECT_EQ(GetProductRegValueWow("INIFilePath"), QString());
    // The fresh configuration directory must hold no files afterwards.
    EXPECT_TRUE(QDir(config.configDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(Office, CheckConfigurationOverOfficeAndStateFolders) {
    struct Case {
        const char* name;
        const char* numOffice; // nullptr: missing
        const char* numStates; // nullptr: missing
        QStringList folders;   // below Documents
        bool officeMessage, statesMessage;
        const char* numOfficeAfter;
        const char* numStatesAfter; // nullptr: still missing
        // True when documents.xml is expected to be removed by the check.
        bool indexDeleted;
    };
    // A missing NumOffice shows the configuration message, opens the form once and is stored as
    // -1, and "2.0" is stored back as "2". NumStates becomes the number of Documents subfolders
    // named by a state code in any case: "ct" counts, while "Docs", "Misc" and "GU" do not. The
    // count only grows, so five stays when two folders remain. A rise deletes documents.xml, and a
    // count of zero shows the state documents message.
    const Case cases[] = {
        {"first start", nullptr, nullptr, {}, true, true, "-1", "0", false},
        {"configured", "1", "2", {"CT", "MA"}, false, false, "1", "2", false},
        {"configured as 2.0", "2.0", "2", {"CT", "MA"}, false, false, "2", "2", false},
        {"a new state folder", "1", "1", {"CT", "MA", "Misc"}, false, false, "1", "2", true},
        {"fewer folders than counted before", "1", "5", {"CT", "MA"}, false, false, "1", "5", false},
        {"lower-case code counts", "1", nullptr, {"ct", "Docs"}, false, false, "1", "1", true},
        {"only non-state folders", "1", "0", {"Misc", "GU"}, false, true, "1", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempTree config;
        testsupport::ScriptedPrompts p;
        // Documents is rebuilt with only this row's folders and a new documents.xml, so a deletion
        // can be seen row by row.
        QDir(data("Documents")).removeRecursively();
        QDir().mkpath(data("Documents"));
        for (const QString& f : c.folders)
            QDir().mkpath(data("Documents/" + f));
        tree.write("Office/RZServer/Documents/documents.xml", "<documents/>");
        if (c.numOffice) SetProductRegValue("NumOffice", c.numOffice);
        if (c.numStates) SetProductRegValue("NumStates", c.numStates);
        if (c.officeMessage) p.answerMessage(vbOK);
        if (c.statesMessage) p.answerMessage(vbOK);
        configForms = 0;
        usePaths();

        CheckConfiguration(hooks);
        EXPECT_TRUE(p.allAnswered());
        // The form hook runs exactly when the office message was shown.
        EXPECT_EQ(configForms, c.officeMessage ? 1 : 0);
        if (c.officeMessage) {
            EXPECT_EQ(p.prompts().first().text,
                      "RozuzoroV requires information to complete installation and configuration.");
        }
        if (c.statesMessage) {
            EXPECT_EQ(p.prompts().last().text,
                      "RozuzoroV requires State Documents to be installed to complete "
                      "installation and configuration.");
        }
        EXPECT_EQ(GetProductRegValue("NumOffice"), c.numOfficeAfter);
        EXPECT_EQ(GetProductRegValue("NumStates"), c.numStatesAfter ? c.numStatesAfter : "");
        EXPECT_EQ(QFileInfo::exists(data("Documents/documents.xml")), !c.indexDeleted);
    }
}

// While no state documents are installed the notice comes once, not at every start; once
// documents were there and are gone again it comes once more.
TEST_F(Office, TheStateDocumentsNoticeIsShownOncePerUser) {
    const QString notice = "RozuzoroV requires State Documents to be installed to complete "
                           "installation and configuration.";
    QDir(data("Documents")).removeRecursively();
    QDir().mkpath(data("Documents"));
    SetProductRegValue("NumOffice", "1");
    usePaths();
    // Each call is one program start with a fresh script; expectedNotices is both the number of
    // answers queued and the number of prompts required.
    const auto start = [&](int expectedNotices) {
        testsupport::ScriptedPrompts p;
        for (int i = 0; i < expectedNotices; ++i)
            p.answerMessage(vbOK);
        CheckConfiguration(hooks);
        EXPECT_TRUE(p.allAnswered());
        EXPECT_EQ(p.prompts().size(), expectedNotices);
        if (expectedNotices) {
            EXPECT_EQ(p.prompts().first().text, notice);
        }
    };
    start(1);
    start(0);
    start(0);
    QDir().mkpath(data("Documents/MA"));
    start(0);
    QDir(data("Documents/MA")).removeRecursively();
    // Set back by hand, since CheckConfiguration never lowers a stored count; only with 0 stored
    // does the notice come again.
    SetProductRegValue("NumStates", "0");
    start(1);
    start(0);
}

TEST_F(Office, AgentsAndPlacesOfSettlementSeededOnce) {
    usePaths();
    SeedAgentsList();
    SeedPosList();
    // Both lists are seeded from the Agent keys of the shared file, as one element named by the
    // list tag and index 0.
    EXPECT_EQ(text("Office/RZServer/Data/Resources/Agents.xml"),
              "<agents><agents0 name=\"Cape Title\" address=\"1 Main St\" city=\"Hyannis\" state=\"MA\" "
              "zip=\"02601\"/></agents>");
    EXPECT_EQ(text("Office/RZServer/Data/Resources/Pos.xml"),
              "<pos><pos0 name=\"Cape Title\" address=\"1 Main St\" city=\"Hyannis\" state=\"MA\" "
              "zip=\"02601\"/></pos>");
    // A user's lists, even an empty one, are never seeded over.
    tree.write("Office/RZServer/Data/Resources/Agents.xml", "<agents/>");
    tree.write("Office/RZServer/Data/Resources/Pos.xml",
               "<pos><pos0 name=\"Mine\"/><pos1 name=\"Two\"/></pos>");
    // Changing the agent name makes a second seeding visible; the files must keep the user's
    // content.
    PutINIString("Agent", "Name", "Changed", ini);
    SeedAgentsList();
    SeedPosList();
    EXPECT_EQ(text("Office/RZServer/Data/Resources/Agents.xml"), "<agents/>");
    EXPECT_EQ(text("Office/RZServer/Data/Resources/Pos.xml"),
              "<pos><pos0 name=\"Mine\"/><pos1 name=\"Two\"/></pos>");
    // Seeding creates no other file in Resources.
    EXPECT_EQ(QDir(data("Data/Resources")).entryList(QDir::Files), QStringList({"Agents.xml", "Pos.xml"}));
}

TEST_F(Office, SeedWithoutAgentKeysLeavesTheSharedIniAlone) {
    const QString bare = tree.write("Office/RZServer/Rozuzoro.ini", "[System]\r\nFSize=8\r\n");
    usePaths();
    gstrINIFile = bare;
    SeedAgentsList();
    // Missing Agent keys give empty attributes, and unlike ReadINI with a default, nothing is
    // written back to the shared file.
    EXPECT_EQ(text("Office/RZServer/Data/Resources/Agents.xml"),
              "<agents><agents0 name=\"\" address=\"\" city=\"\" state=\"\" zip=\"\"/></agents>");
    EXPECT_EQ(tree.read("Office/RZServer/Rozuzoro.ini"), "[System]\r\nFSize=8\r\n");
}

TEST_F(Office, EnvironmentCheckWritesExactlyTheMissingFiles) {
    usePaths();
    tree.write("Office/RZServer/Data/Resources/lenders.xml", "<root><Bank/></root>");
    // lenders.xml is already there, so CheckEnvironment must create only the other resource files.
    ASSERT_TRUE(CheckEnvironment());
    QStringList written = QDir(data("Data/Resources")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written,
              QStringList({"autotext.xml", "conv_tax.xml", "elements.xml", "exceptions-autotext.xml",
                           "lenders.xml", "payoff-lenders.xml", "rates.xml", "requirements-autotext.xml"}));
    for (const QString& f : written) {
        if (f == "lenders.xml") continue;
        // Each created resource file holds an empty root element followed by CRLF.
        EXPECT_EQ(tree.read("Office/RZServer/Data/Resources/" + f), "<root/>\r\n") << qPrintable(f);
    }
    EXPECT_EQ(tree.read("Office/RZServer/Data/Resources/lenders.xml"), "<root><Bank/></root>");
    // The check also creates Templates/Hud and writes rzvinfo.xml holding the absolute path of
    // hudlogo.png in the program's Templates folder.
    EXPECT_TRUE(QFileInfo(tree.path("RZClient/Templates/Hud")).isDir());
    EXPECT_EQ(tree.read("RZClient/Templates/rzvinfo.xml"),
              "<?xml version='1.0'?>\r\n<rzvinfo>\r\n  <logopath>\r\n    " +
                  tree.path("RZClient/Templates/hudlogo.png").toUtf8() +
                  "\r\n  </logopath>\r\n</rzvinfo>\r\n");

    // A complete installation: nothing changes.
    tree.write("RZClient/Templates/rzvinfo.xml", "mine");
    tree.write("Office/RZServer/Data/Resources/rates.xml", "<rates/>");
    // Files already there, even with content unlike the generated one, are left unchanged.
    ASSERT_TRUE(CheckEnvironment());
    EXPECT_EQ(tree.read("RZClient/Templates/rzvinfo.xml"), "mine");
    EXPECT_EQ(tree.read("Office/RZServer/Data/Resources/rates.xml"), "<rates/>");
}

// A save killed between writing its temporary file and the rename leaves that file behind; the
// next start removes it once it is a minute old. A younger one may be another workstation's save
// in progress, and a user's own file that merely looks alike stays.
TEST_F(Office, EnvironmentCheckRemovesLeftoversOfKilledSaves) {
    usePaths();
    // Writes a file, then moves its access and modification times back by the given seconds with
    // utimes, to mimic a save left behind.
    const auto aged = [&](const char* rel, int seconds) {
        const QString path = tree.write(rel, "<hud>half");
        const time_t then = time(nullptr) - seconds;
        const struct timeval times[2] = {{then, 0}, {then, 0}};
        EXPECT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
        return path;
    };
    // The removed files are .xml or .ini names with a six-character suffix, aged from 120 seconds
    // to over a day, in the data tree, beside the shared settings file and in the program folder.
    const QString gone[] = {aged("Office/RZServer/Data/Files/Active/file1001.xml.a1B2c3", 120),
                            aged("Office/RZServer/Data/Files/index.xml.Zx9y8w", 3600),
                            aged("Office/RZServer/Rozuzoro.ini.QwErTy", 61 * 60 * 24),
                            aged("RZClient/settings.ini.k2mPq9", 300)};
    // Kept: a leftover of the same form only 5 seconds old, two names without such a suffix, and a
    // suffix on a base that is neither .xml nor .ini.
    const QString kept[] = {aged("Office/RZServer/Data/Resources/lenders.xml.abc123", 5),
                            aged("Office/RZServer/Data/Files/Active/notes.backup", 3600),
                            aged("Office/RZServer/Data/Files/Active/file1002.xml", 3600),
                            aged("Office/RZServer/Data/Files/Active/photo.jpg.abcdef", 3600)};
    ASSERT_TRUE(CheckEnvironment());
    for (const QString& f : gone)
        EXPECT_FALSE(QFileInfo::exists(f)) << qPrintable(f);
    for (const QString& f : kept)
        EXPECT_TRUE(QFileInfo::exists(f)) << qPrintable(f);
}

TEST_F(Office, EnvironmentCheckFailsWithoutTheTemplatesOrResourcesFolder) {
    usePaths();
    ASSERT_TRUE(QDir(tree.path("RZClient/Templates")).removeRecursively());
    // Without Templates the check fails before any resource file is written.
    EXPECT_FALSE(CheckEnvironment());
    EXPECT_TRUE(QDir(data("Data/Resources")).isEmpty());

    QDir().mkpath(tree.path("RZClient/Templates"));
    ASSERT_TRUE(QDir(data("Data/Resources")).removeRecursively());
    EXPECT_FALSE(CheckEnvironment());
    EXPECT_TRUE(QFileInfo(tree.path("RZClient/Templates/Hud")).isDir()); // the first step stays done
    // rzvinfo.xml is not written once the Resources step has failed.
    EXPECT_FALSE(exists("RZClient/Templates/rzvinfo.xml"));

    // A folder in a file's place is no file and cannot be written over.
    QDir().mkpath(data("Data/Resources/autotext.xml"));
    EXPECT_FALSE(CheckEnvironment());
}

TEST(StartupSettings, BooleanSettings) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // ParseBoolean takes True and False in any case with blanks around, 0 as false and 1 or -1 as
    // true. Other words and empty text give no value.
    const Case cases[] = {{"True", true}, {"false", false}, {"1", true},           {"0", false},
                          {"-1", true},   {" TRUE ", true}, {"yes", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseBoolean(c.text), c.value) << c.text;

    testsupport::TempTree config;
    // With nothing stored the splash is shown, and a stored value that does not parse, such as
    // "maybe", shows it as well.
    EXPECT_TRUE(ShowSplashSetting());
    for (const auto& [stored, shown] :
         {std::pair{"False", false}, {"0", false}, {"maybe", true}, {"True", true}}) {
        platform::SaveSetting("Rozuzoro5", "Options", "ShowSplash", stored);
        EXPECT_EQ(ShowSplashSetting(), shown) << stored;
    }
}
