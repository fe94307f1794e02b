/*
 * Tests the system helpers in modAPI against the platform Registry wrapper and host information.
 * The product-value cases check the native key and its separate twin key, which stored types count
 * as readable, and that a refused write returns false. Other cases check the processor width taken
 * from the CPU identifier, control-character trimming, machine and logon names, the temp folder
 * and special folders. The tests that touch the registry create a testsupport::TempTree first and
 * expect to start with no product values stored.
 */
#include "modAPI.h"

#include "TempTree.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <gtest/gtest.h>

using platform::Registry;
using platform::RegRoot;
using platform::RegType;

TEST(modAPI, ProductValueEmptyIsNotAbsent) {
    testsupport::TempTree t;
    EXPECT_EQ(GetProductRegValue("INIFilePath", "dflt"), "dflt");
    // An empty string stored is still a value. The default "dflt" then no longer applies, and an
    // empty QString comes back.
    ASSERT_TRUE(SetProductRegValue("INIFilePath", ""));
    EXPECT_EQ(GetProductRegValue("INIFilePath", "dflt"), QString());
    // Start-up then looks in the twin, which is separate.
    EXPECT_EQ(GetProductRegValueWow("INIFilePath"), QString());
    ASSERT_TRUE(SetProductRegValueWow("INIFilePath", "/srv/rz/Rozuzoro.ini"));
    // Value names compare without case: "inifilepath" reads what "INIFilePath" wrote.
    EXPECT_EQ(GetProductRegValueWow("inifilepath"), "/srv/rz/Rozuzoro.ini");
    // The twin write does not reach the native key, which keeps its empty value.
    EXPECT_EQ(GetProductRegValue("INIFilePath", "dflt"), QString());
}

TEST(modAPI, OnlyPlainStringsAreRead) {
    testsupport::TempTree t;
    const QString key = QLatin1String(kProductKey);
    ASSERT_TRUE(
        Registry::write(RegRoot::LocalMachine, key, "INIFilePath", {RegType::ExpandString, "%DATA%\\r.ini"}));
    ASSERT_TRUE(Registry::write(RegRoot::LocalMachine, key, "NumOffice", {RegType::DWord, "1"}));
    ASSERT_TRUE(Registry::write(RegRoot::LocalMachine, key, "UserName",
                                {RegType::String, QString::fromLatin1("kim\0junk", 8)}));
    // Only plain string values are read. An expandable string falls back to the default as if
    // absent, and a DWord reads as empty.
    EXPECT_EQ(GetProductRegValue("INIFilePath", "dflt"), "dflt");
    EXPECT_EQ(GetProductRegValue("NumOffice"), QString());
    EXPECT_EQ(GetProductRegValue("UserName"), "kim"); // cut before the first NUL
}

TEST(modAPI, RefusedWriteIsReportedAsFailure) {
    testsupport::TempTree t;
    t.write("afile", "x");
    // The configuration directory is placed under an ordinary file, so no directory can be created
    // there. Each of the three write paths must then report false.
    qputenv("ROZUZORO_CONFIG_DIR", t.path("afile/config").toUtf8());
    EXPECT_FALSE(SetProductRegValue("NumOffice", "1"));
    EXPECT_FALSE(SetProductRegValueWow("INIFilePath", "/x"));
    EXPECT_FALSE(RegWriteString(RegRoot::LocalMachine, kProductKey, "NumStates", "3"));
}

TEST(modAPI, ProcessorWidthFromTheIdentifier) {
    testsupport::TempTree t;
    EXPECT_EQ(GetProcessorWidth(), "64"); // absent
    struct Case {
        const char* identifier;
        const char* width;
    };
    // Only the identifier with lower-case "x86" reads as 32-bit. Every other row, including an
    // empty identifier, gives 64.
    const Case cases[] = {{"x86 Family 6 Model 15 Stepping 6", "32"},
                          {"Intel64 Family 6 Model 158", "64"},
                          {"AMD64 Family 23", "64"},
                          {"X86 Family 6", "64"}, // the test is case-sensitive
                          {"", "64"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(RegWriteString(RegRoot::LocalMachine,
                                   "Hardware\\Description\\System\\CentralProcessor\\0", "Identifier",
                                   c.identifier));
        EXPECT_EQ(GetProcessorWidth(), c.width) << c.identifier;
    }
}

TEST(modAPI, TrimControlChars) {
    struct Case {
        QString in;
        QString out;
    };
    // Blanks, NULs, tabs, CR and LF and other characters below 0x20 are trimmed from both ends,
    // while inner blanks and the é stay. The length arguments to fromLatin1 keep the embedded NULs
    // in the input.
    const Case cases[] = {{QString(), QString()},
                          {QString::fromLatin1(" \0\0 \0", 5), QString()},
                          {QString::fromLatin1("\t/home/kim/Desktop\0\r\n", 21), "/home/kim/Desktop"},
                          {"  a  b  ", "a  b"},
                          {QString::fromUtf8("\x01é\x1f"), QString::fromUtf8("é")}};
    for (const Case& c : cases)
        EXPECT_EQ(TrimControlChars(c.in), c.out) << c.in.toStdString();
}

TEST(modAPI, SystemInformation) {
    EXPECT_EQ(GetComputerNameUpper(), QSysInfo::machineHostName().toUpper());
    // FitLogonUserName returns a name of up to 24 characters unchanged and an empty string for 25.
    EXPECT_EQ(FitLogonUserName("kim"), "kim");
    EXPECT_EQ(FitLogonUserName(QString(24, QLatin1Char('u'))), QString(24, QLatin1Char('u')));
    EXPECT_EQ(FitLogonUserName(QString(25, QLatin1Char('u'))), QString());
    EXPECT_FALSE(GetLogonUserName().isEmpty());
    // The temp folder ends with a separator, so a file name can be appended directly.
    EXPECT_TRUE(GetTempFolder().endsWith('/'));
    EXPECT_TRUE(QDir(GetTempFolder()).exists());
}

TEST(modAPI, SpecialFolders) {
    EXPECT_EQ(GetDesktopFolder(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_EQ(GetSpecialFolder(5), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(GetSpecialFolder(9999), "???");
    EXPECT_EQ(GetSpecialFolder(-1), "???");
}
