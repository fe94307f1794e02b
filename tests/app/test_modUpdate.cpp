// The update check: the version comparison and what the start-up does with the checker's files.
#include "clsDocument.h"
#include "modGlobals.h"
#include "modMain.h"
#include "modUpdate.h"
#include "platform/UserSettings.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The table expects a different first number to count as an update in either direction (4.9.9 and
// 6.0.0 both do), while within major 5 only a higher second number, or on an equal second number a
// higher third, counts: 5.0.99 and 5.1.9 do not.
TEST(UpdateCheck, VersionComparisonOfTheProgram5_1_10) {
    const ProgramVersion mine{5, 1, 10};
    struct Case {
        const char* published;
        bool ok;
        bool update;
        const char* shown; // the "Available version" as the message shows it
    };
    // The parse cases show that surrounding whitespace and trailing words are dropped, and that
    // "010" reads as 10. A doubled space, a minus sign, a missing part or an empty text fails the
    // parse.
    const Case cases[] = {
        {"5 1 11", true, true, "5.1.11"},    {"5 2 0", true, true, "5.2.0"},
        {"5 0 99", true, false, ""},         {"4 9 9", true, true, "4.9.9"},
        {"6 0 0", true, true, "6.0.0"},      {"5 2 010", true, true, "5.2.10"},
        {"5 1 10", true, false, ""},         {"5 1 9", true, false, ""},
        {" 5 1 11\n", true, true, "5.1.11"}, {"5 1 11 beta", true, true, "5.1.11"},
        {"5 1", false, false, ""},           {"5 x 1", false, false, ""},
        {"5  1 11", false, false, ""},       {"", false, false, ""},
        {"5 1 -3", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.published);
        const PublishedVersion p = ParsePublishedVersion(c.published);
        ASSERT_EQ(p.ok, c.ok);
        // A text that does not parse has no comparison or message to check.
        if (!p.ok) continue;
        EXPECT_EQ(UpdateAvailable(mine, p), c.update);
        // Only the start and the end of the message are pinned here, because the text after
        // "Please call " comes from the INI file, which this test does not set up.
        if (c.update) {
            const QString m = UpdateMessage(mine, p);
            EXPECT_TRUE(m.startsWith("A new update of Rozuzoro is available: \n\nYour version: 5.1.10\n"
                                     "Available version: " +
                                     QString::fromLatin1(c.shown) + "\n\nPlease call "))
                << m.toStdString();
            EXPECT_TRUE(m.endsWith(" for additional information.")) << m.toStdString();
        }
    }
}

namespace {

// A program folder holding a stand-in checker: a shell script that answers with files in its
// working folder. ver.xml and the marker are looked for in that folder only.
class Checker : public ::testing::Test {
protected:
    void SetUp() override {
        // Each path global points into the temporary tree, so the code under test never touches a
        // real installation. The INI holds the support phone number that the update message
        // quotes.
        gstrAppPath = tree.path("RZClient");
        gstrTempPath = tree.path("tmp/");
        gstrINIFile = tree.write("Office/RZServer/Rozuzoro.ini", "[Support]\r\nPhone=555-0100\r\n");
        // The temporary folder must exist for the test below that asserts it is left empty.
        QDir().mkpath(gstrTempPath);
        // Each up-to-date notice is only counted, so a test can assert how many were raised.
        hooks.showUpToDateNotice = [this] { ++notices; };
    }
    void TearDown() override {
        // The globals are cleared so that no later test sees paths into a tree that has already
        // been deleted.
        gstrAppPath.clear();
        gstrTempPath.clear();
        gstrINIFile.clear();
    }
    // script: shell commands run in the checker's working folder.
    void install(const QByteArray& script) {
        // The shebang line lets the written script run as a program.
        const QString path = tree.write("RZClient/rzvcheckupdate", "#!/bin/sh\n" + script + "\n");
        // Only the owner's read, write and execute bits are set, which is enough for the checker
        // to be started.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString upToDateScreen() const {
        // Returns "absent" when the setting was never stored, which keeps "never stored" apart
        // from an empty value.
        return platform::GetSetting("Rozuzoro5", "Options", "UpToDateScreen", "absent");
    }

    testsupport::TempTree tree;
    testsupport::ScriptedPrompts prompts;
    StartupHooks hooks;
    int notices = 0;
};

} // namespace

TEST_F(Checker, NewerVersionShowsTheUpdateMessage) {
    // The checker's reply 5 1 11 is newer than the program's 5.1.10.
    install("printf '<version>5 1 11</version>' > ver.xml");
    // One OK answer is queued, for the single update message.
    prompts.answerMessage(platform::vbOK);
    CheckForUpdate(hooks);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts()[0].text.contains("Available version: 5.1.11\n\nPlease call 555-0100 for"));
    EXPECT_EQ(notices, 0);
    // Nothing is left in the program folder or the temporary folder.
    EXPECT_EQ(QDir(gstrAppPath).entryList(QDir::Files), QStringList({"rzvcheckupdate"}));
    EXPECT_TRUE(QDir(gstrTempPath).isEmpty());
}

TEST_F(Checker, UpToDateNoticeFollowsTheStoredChoice) {
    // An equal version means no update, so only the up-to-date path runs.
    install("printf '<version>5 1 10</version>' > ver.xml");
    struct Case {
        const char* stored; // nullptr: never stored
        int notices;
        const char* after;
    };
    const Case cases[] = {
        {nullptr, 1, "True"}, {"True", 1, "True"}, {"False", 0, "False"}, {"garbage", 1, "True"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        testsupport::TempTree config;
        if (c.stored) platform::SaveSetting("Rozuzoro5", "Options", "UpToDateScreen", c.stored);
        // The count is reset because the fixture keeps it across loop passes.
        notices = 0;
        CheckForUpdate(hooks);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(upToDateScreen(), c.after);
    }
    // No case raises a message, so no answers were queued.
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

TEST_F(Checker, WhatTheCheckerLeavesDecidesTheMessage) {
    struct Case {
        const char* name;
        const char* script; // nullptr: no checker installed
        bool unableMessage;
    };
    const Case cases[] = {
        {"no checker", nullptr, false},
        {"no internet", "touch NOINTERNETACCESS.txt; printf '<version>9 9 9</version>' > ver.xml", false},
        {"no answer", "true", true},
        {"malformed ver.xml", "printf '<version>5 1' > ver.xml", true},
        {"other root", "printf '<ver>5 1 11</ver>' > ver.xml", true},
        {"too few parts", "printf '<version>5 1</version>' > ver.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass's script is removed so the "no checker" case really has none and each
        // script replaces the last.
        QFile::remove(tree.path("RZClient/rzvcheckupdate"));
        if (c.script) install(c.script);
        // A fresh prompt script per case lets allAnswered confirm that exactly the queued answers
        // were used: none when no message is expected.
        testsupport::ScriptedPrompts p;
        if (c.unableMessage) p.answerMessage(platform::vbOK);
        CheckForUpdate(hooks);
        EXPECT_TRUE(p.allAnswered());
        if (c.unableMessage) {
            EXPECT_TRUE(
                p.prompts()[0].text.startsWith("Rozuzoro was unable to check the website for available "
                                               "updates.\nContact your system administrator to permit "
                                               "access to \n"));
        }
        EXPECT_EQ(notices, 0);
    }
}

TEST_F(Checker, AnAnswerLeftInTheProgramFolderIsNotRead) {
    // A stale ver.xml with a newer version sits in the program folder, yet the checker writing
    // nothing still yields the "unable to check" message.
    tree.write("RZClient/ver.xml", "<version>9 0 0</version>");
    install("true");
    prompts.answerMessage(platform::vbOK); // unable to check: the checker said nothing
    CheckForUpdate(hooks);
    EXPECT_TRUE(prompts.prompts()[0].text.startsWith("Rozuzoro was unable to check"));
}

TEST(clsDocument, SetFieldsKeepsEachNameOnceInOrder) {
    clsDocument d;
    d.name = "Deed.rtf";
    // The duplicate "buyer" is dropped, but "Buyer" stays because names compare case-sensitively,
    // and the empty name is kept. Order follows first appearance.
    d.SetFields({"buyer", "seller", "buyer", "Buyer", ""});
    EXPECT_EQ(d.fieldNames(), QStringList({"buyer", "seller", "Buyer", ""}));
    d.setFieldValue("buyer", "Jones");
    EXPECT_EQ(d.fieldValue("buyer"), "Jones");
    // A second call replaces the whole list and its values: "buyer" is gone and "a" starts empty.
    d.SetFields({"a", "b", "a"});
    EXPECT_EQ(d.fieldNames(), QStringList({"a", "b"}));
    EXPECT_FALSE(d.hasField("buyer"));
    EXPECT_EQ(d.fieldValue("a"), "");
}
