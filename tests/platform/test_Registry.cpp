/*
 * Tests the Registry functions, which keep typed values under a root, a backslash key path and a
 * value name, in files below ConfigDir. TempTree sets the configuration folder for each test. The
 * first test changes ROZUZORO_CONFIG_DIR and XDG_CONFIG_HOME to show where ConfigDir looks.
 */
#include "platform/Registry.h"

#include "TempTree.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {
const QString kKey = QStringLiteral("Software\\Vidizizozazu\\RozuzoroV\\");
}

TEST(Registry, ConfigDirFollowsTheEnvironment) {
    testsupport::TempTree t;
    // Under TempTree, ConfigDir is the tree's configuration folder.
    EXPECT_EQ(ConfigDir(), t.configDir());
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("ROZUZORO_CONFIG_DIR");
    // With ROZUZORO_CONFIG_DIR unset, ConfigDir is a folder under XDG_CONFIG_HOME, and it is
    // created as it is looked up.
    qputenv("XDG_CONFIG_HOME", t.path("xdg").toUtf8());
    EXPECT_EQ(ConfigDir(), t.path("xdg/Vidizizozazu"));
    EXPECT_TRUE(QDir(t.path("xdg/Vidizizozazu")).exists());
    // Both variables are put back, ROZUZORO_CONFIG_DIR to the tree's folder that ConfigDir
    // returned at the start.
    qputenv("XDG_CONFIG_HOME", old);
    qputenv("ROZUZORO_CONFIG_DIR", t.configDir().toUtf8());
}

TEST(Registry, ValuesReadBackExactlyWithTheirType) {
    testsupport::TempTree t;
    struct Case {
        const char* name;
        RegType type;
        QString data;
    };
    // The names and texts hold characters an INI file gives meaning to, line breaks, an empty name
    // and padding. Each must read back with the same type and text.
    const Case cases[] = {
        {"INIFilePath", RegType::String, QStringLiteral("/srv/rz data/Rozuzoro.ini")},
        {"Empty", RegType::String, QString()},
        {"Blanks", RegType::String, QStringLiteral("  both ends  ")},
        {"Quotes", RegType::String, QStringLiteral("\"quoted\"")},
        {"Lines", RegType::String, QStringLiteral("a\nb\r\nc%41;=[x]")},
        {"Expand", RegType::ExpandString, QStringLiteral("%TEMP%\\x")},
        {"Count", RegType::DWord, QStringLiteral("3")},
        {"", RegType::String, QStringLiteral("default value")},
        {"odd = name]", RegType::String, QStringLiteral("v")},
        {"@lead", RegType::String, QStringLiteral("w")},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(Registry::write(RegRoot::LocalMachine, kKey, c.name, {c.type, c.data}));
    for (const Case& c : cases) {
        const auto v = Registry::read(RegRoot::LocalMachine, kKey, c.name);
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->type, c.type) << c.name;
        EXPECT_EQ(v->data, c.data) << c.name;
    }
    EXPECT_FALSE(Registry::read(RegRoot::LocalMachine, kKey, "Absent"));
    // The same key under CurrentUser is a separate store, so nothing is found there.
    EXPECT_FALSE(Registry::read(RegRoot::CurrentUser, kKey, "INIFilePath"));
}

TEST(Registry, KeyPathsAndNamesIgnoreCaseAndSeparators) {
    testsupport::TempTree t;
    ASSERT_TRUE(Registry::write(RegRoot::LocalMachine, kKey, "NumOffice", {RegType::String, "1"}));
    // The key path and value name differ only in case, so this write replaces the one before it.
    ASSERT_TRUE(Registry::write(RegRoot::LocalMachine, "software\\VIDIZIZOZAZU\\rozuzorov", "numoffice",
                                {RegType::String, "2"}));
    const auto v =
        Registry::read(RegRoot::LocalMachine, "\\Software\\\\Vidizizozazu\\RozuzoroV", "NUMOFFICE");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->data, "2");
    // The twin is a key of its own.
    EXPECT_FALSE(
        Registry::read(RegRoot::LocalMachine, "Software\\Wow6432Node\\Vidizizozazu\\RozuzoroV", "NumOffice"));
    EXPECT_TRUE(Registry::remove(RegRoot::LocalMachine, kKey, "NumOffice"));
    EXPECT_FALSE(Registry::read(RegRoot::LocalMachine, kKey, "NumOffice"));
}

TEST(Registry, HandTypedValueIsAPlainString) {
    testsupport::TempTree t;
    // A file typed by hand for the LocalMachine root, with a section named by the key path.
    t.write("config/registry-machine.ini",
            "[Software\\Vidizizozazu\\RozuzoroV]\nINIFilePath=/srv/Rozuzoro.ini\n");
    const auto v = Registry::read(RegRoot::LocalMachine, kKey, "INIFilePath");
    ASSERT_TRUE(v);
    // A value with no type information reads as String.
    EXPECT_EQ(v->type, RegType::String);
    EXPECT_EQ(v->data, "/srv/Rozuzoro.ini");
}

TEST(Registry, WriteThatCannotBeStoredFails) {
    testsupport::TempTree t;
    t.write("afile", "x");
    // The config folder would sit beneath a regular file and cannot be created, so the write must
    // fail.
    qputenv("ROZUZORO_CONFIG_DIR", t.path("afile/config").toUtf8());
    EXPECT_FALSE(Registry::write(RegRoot::LocalMachine, kKey, "NumOffice", {RegType::String, "1"}));
    // A key path made only of a separator fails as well.
    EXPECT_FALSE(Registry::write(RegRoot::LocalMachine, "\\", "NumOffice", {RegType::String, "1"}));
}
