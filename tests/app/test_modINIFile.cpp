#include "modGlobals.h"
#include "modINIFile.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A shared settings file in a temporary tree, with gstrINIFile pointing at it; every test
// also fails on any message box.
class SharedIni : public ::testing::Test {
protected:
    void SetUp() override {
        ini =
            tree.write("Rozuzoro.ini", "[Settings]\r\nDataLocation=/srv/rz\r\nShowDisbursementButton=\r\n\r\n"
                                       "; office\r\n[Agent]\r\nState=ma\r\n");
        gstrINIFile = ini;
    }
    void TearDown() override { gstrINIFile.clear(); }
    QByteArray bytes() const { return tree.read("Rozuzoro.ini"); }

    testsupport::TempTree tree;
    testsupport::ScriptedPrompts prompts;
    QString ini;
};

} // namespace

// A start-up reads every key with its default: only a missing key may be written, so the second
// start (and a key a user left empty) leaves the shared file alone.
TEST_F(SharedIni, ReadINIWritesADefaultOnlyWhenTheKeyIsMissing) {
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        const char* expected;
        bool writes;
    };
    const Case cases[] = {
        {"System", "FSize", "8", "8", true},                      // absent: written
        {"Settings", "ShowDisbursementButton", "0", "0", false},  // present but empty: read as the default
        {"Settings", "DataLocation", "/other", "/srv/rz", false}, // present: as read
        {"File", "Status", "", "", false},                        // empty default never writes
        {"agent", "STATE", "", "ma", false},
    };
    for (const Case& c : cases) {
        const QByteArray before = bytes();
        EXPECT_EQ(ReadINI(ini, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(bytes() != before, c.writes) << c.section << "/" << c.key;
        if (c.writes) {
            EXPECT_EQ(GetINIString(c.section, c.key, ini, "absent"), c.def) << c.key;
        }
    }
    const QByteArray after =
        QByteArray("[Settings]\r\nDataLocation=/srv/rz\r\nShowDisbursementButton=\r\n\r\n"
                   "; office\r\n[Agent]\r\nState=ma\r\n\r\n[System]\r\nFSize=8\r\n");
    EXPECT_EQ(bytes(), after);
    // Every save replaces the file by a new one: the same inode means nothing was written.
    const auto inode = [this] {
        struct stat st {};
        ::stat(QFile::encodeName(ini).constData(), &st);
        return st.st_ino;
    };
    const ino_t before = inode();
    for (const Case& c : cases)
        ReadINI(ini, c.section, c.key, c.def);
    EXPECT_EQ(inode(), before) << "a second round of reads rewrote the file";
    EXPECT_EQ(bytes(), after);
}

TEST_F(SharedIni, GetINISettingSubstitutesButNeverWrites) {
    const QByteArray before = bytes();
    EXPECT_EQ(GetINISetting("Settings", "ShowDisbursementButton", "0"), "0");
    EXPECT_EQ(GetINISetting("simultaneousrates", "MA", "175"), "175");
    EXPECT_EQ(GetINISetting("Settings", "DataLocation", "x"), "/srv/rz");
    EXPECT_EQ(GetINISetting("Plugins", "Plugin1"), QString());
    EXPECT_EQ(bytes(), before);
}

TEST_F(SharedIni, GetINIStringDefaultOnlyWhenAbsent) {
    EXPECT_EQ(GetINIString("Settings", "ShowDisbursementButton", ini, "dflt"), QString());
    EXPECT_EQ(GetINIString("Settings", "Missing", ini, "dflt"), "dflt");
    EXPECT_EQ(GetINIString("NoSection", "DataLocation", ini, "dflt"), "dflt");
    EXPECT_EQ(GetINIString("Settings", "DataLocation", tree.path("none.ini"), "dflt"), "dflt");
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

TEST_F(SharedIni, ValuesComeBackCutTo255Characters) {
    const QString longValue = QString(300, QLatin1Char('a')).replace(254, 1, QLatin1Char('Z'));
    ASSERT_TRUE(SaveINISetting("Adjustments", "Utility", longValue));
    EXPECT_EQ(GetINIString("Adjustments", "Utility", ini, ""), longValue.left(255));
    EXPECT_EQ(GetINISetting("Adjustments", "Utility").size(), 255);
    // The file keeps the whole value: only the read is limited.
    EXPECT_TRUE(bytes().contains(longValue.toUtf8()));
    EXPECT_EQ(GetINIString("Adjustments", "Missing", ini, QString(256, QLatin1Char('d'))).size(), 255);
}

TEST_F(SharedIni, PutINIStringKeepsOtherSectionsCommentsAndOrder) {
    ASSERT_TRUE(PutINIString("AGENT", "state", "CT", ini));
    ASSERT_TRUE(SaveINISetting("Agent", "Name", "Kim Title"));
    WriteINI(ini, "HUD", "Style", "2");
    EXPECT_EQ(bytes(),
              QByteArray("[Settings]\r\nDataLocation=/srv/rz\r\nShowDisbursementButton=\r\n\r\n"
                         "; office\r\n[Agent]\r\nState=CT\r\nName=Kim Title\r\n\r\n[HUD]\r\nStyle=2\r\n"));
    EXPECT_EQ(GetINISetting("agent", "name"), "Kim Title");
}

TEST_F(SharedIni, RefusedWriteReturnsFalseSilentlyAndKeepsTheFile) {
    // The local settings file in a program folder that is gone.
    EXPECT_FALSE(PutINIString("INIFile", "Path", ini, tree.path("gone/settings.ini")));
    EXPECT_EQ(ReadINI(tree.path("gone/settings.ini"), "System", "FSize", "8"), "8");
    EXPECT_FALSE(QFile::exists(tree.path("gone/settings.ini")));

    const QByteArray before = bytes();
    QFile::setPermissions(ini, QFileDevice::ReadOwner);
    EXPECT_FALSE(SaveINISetting("Agent", "State", "NH"));
    EXPECT_EQ(ReadINI(ini, "System", "FSize", "8"), "8");
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(prompts.prompts().isEmpty());
}
