/*
 * Tests GetSetting, SaveSetting, DeleteSetting and GetAllSettings, which keep text values by
 * application name, section and key in a store under the configuration folder TempTree sets up.
 * Section and key names match regardless of case, and any text reads back as it was saved.
 */
#include "platform/UserSettings.h"

#include "TempTree.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
const QString kApp = QStringLiteral("Rozuzoro5");
}

TEST(UserSettings, AbsentReadsAsTheDefaultOrEmpty) {
    testsupport::TempTree t;
    // An absent key returns the given default.
    EXPECT_EQ(GetSetting(kApp, "Options", "CheckUpdate", "1"), "1");
    // No default: empty text, which the decimals readers take as 0.
    EXPECT_EQ(GetSetting(kApp, "Options", "GeneralDecimals"), QString());
    ASSERT_TRUE(SaveSetting(kApp, "Options", "GeneralDecimals", "2"));
    EXPECT_EQ(GetSetting(kApp, "Options", "GeneralDecimals"), "2");
    // An empty value that is there is not the default.
    ASSERT_TRUE(SaveSetting(kApp, "Options", "UpToDateScreen", ""));
    // A value that is present, even an empty one, is returned instead of the default.
    EXPECT_EQ(GetSetting(kApp, "Options", "UpToDateScreen", "x"), QString());
}

TEST(UserSettings, KeysAndSectionsIgnoreCase) {
    testsupport::TempTree t;
    ASSERT_TRUE(SaveSetting(kApp, "Options", "FileNameorder", "2,1"));
    EXPECT_EQ(GetSetting(kApp, "options", "FileNameOrder"), "2,1");
    // Saving under another case replaces the value but keeps the first spelling, so one entry
    // remains.
    ASSERT_TRUE(SaveSetting(kApp, "OPTIONS", "FILENAMEORDER", "1,2"));
    const auto all = GetAllSettings(kApp, "Options");
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].first, "FileNameorder");
    EXPECT_EQ(all[0].second, "1,2");
}

TEST(UserSettings, AnyTextReadsBackAsWritten) {
    testsupport::TempTree t;
    const QStringList values = {"C:\\Documents and Settings\\kim\\Desktop",
                                "  padded ",
                                "\"q\"",
                                "a\nb",
                                "50%",
                                "x=y;[z]",
                                QString::fromUtf8("Montréal")};
    int i = 0;
    for (const QString& v : values) {
        // Keys hold '=', '<', '>' and a number, characters an INI line would give meaning to.
        const QString key = QStringLiteral("<kind>-AddFee=%1").arg(i++);
        ASSERT_TRUE(SaveSetting(kApp, "801HUDline", key, v)) << v.toStdString();
        EXPECT_EQ(GetSetting(kApp, "801HUDline", key), v) << v.toStdString();
    }
    // Seven distinct keys give seven entries.
    EXPECT_EQ(GetAllSettings(kApp, "801HUDline").size(), values.size());
}

TEST(UserSettings, DeleteKeyOrSection) {
    testsupport::TempTree t;
    SaveSetting(kApp, "Settings", "MainLeft1", "1000");
    SaveSetting(kApp, "Settings", "MainTop1", "1000");
    SaveSetting(kApp, "LastCommand", "Style", "1");
    EXPECT_TRUE(DeleteSetting(kApp, "settings", "mainleft1"));
    EXPECT_EQ(GetSetting(kApp, "Settings", "MainLeft1", "none"), "none");
    EXPECT_EQ(GetSetting(kApp, "Settings", "MainTop1"), "1000");
    // With no key given, the whole section goes; other sections stay.
    EXPECT_TRUE(DeleteSetting(kApp, "Settings"));
    EXPECT_TRUE(GetAllSettings(kApp, "Settings").isEmpty());
    EXPECT_EQ(GetSetting(kApp, "LastCommand", "Style"), "1");
    // Another application's store is another file.
    EXPECT_EQ(GetSetting("../Other", "LastCommand", "Style", "d"), "d");
}

TEST(UserSettings, WriteThatCannotBeStoredFails) {
    testsupport::TempTree t;
    t.write("afile", "x");
    // The folder would sit under a regular file and cannot be made, so the save fails.
    qputenv("ROZUZORO_CONFIG_DIR", t.path("afile/config").toUtf8());
    EXPECT_FALSE(SaveSetting(kApp, "Options", "CheckUpdate", "0"));
}
