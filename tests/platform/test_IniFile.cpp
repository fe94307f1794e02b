/*
 * Tests for IniFile's static read, keys, sections, write, addIfMissing, removeKey and
 * removeSection, each called with the file's path rather than a loaded object. The shared sample
 * mixes CRLF endings, padded and quoted values, a comment line and a key with a blank in its name.
 * The write tests compare whole file bytes to show that only the touched line changes. Two tests
 * fork processes that write the same file at once and check that no key is lost or doubled.
 */
#include "platform/IniFile.h"

#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using platform::IniFile;

namespace {

// Sample content in the manner of a file written by another program: CRLF line ends, blanks around
// "=", trailing blanks after a value, a ';' comment line and a blank line between sections.
const QByteArray kShared = "; written by the setup program\r\n"
                           "[Settings]\r\n"
                           "DataLocation = /srv/rz data  \r\n"
                           "Quoted=\"  spaced  \"\r\n"
                           "Single='x'\r\n"
                           "Half=\"abc\r\n"
                           "Empty=\r\n"
                           "Spaced Key = v\r\n"
                           ";Commented=1\r\n"
                           "\r\n"
                           "[system]\r\n"
                           "FSIZE=10\r\n";

} // namespace

TEST(IniFile, ReadsTheWayTheProfileFunctionsDo) {
    testsupport::TempTree t;
    const QString ini = t.write("Rozuzoro.ini", kShared);
    struct Case {
        const char* section;
        const char* key;
        std::optional<QString> expected;
    };
    // Section and key names match regardless of case. A value loses surrounding blanks and one
    // pair of matching quotes, so "  spaced  " keeps its inner blanks, while "\"abc", which has no
    // closing quote, keeps its quote. A present but empty value counts as a value; a ';' line or a
    // key found only in another section does not.
    const Case cases[] = {
        {"settings", "datalocation", QStringLiteral("/srv/rz data")},
        {"Settings", "Quoted", QStringLiteral("  spaced  ")},
        {"Settings", "Single", QStringLiteral("x")},
        {"Settings", "Half", QStringLiteral("\"abc")},
        {"Settings", "Empty", QString()},
        {"Settings", "spaced key", QStringLiteral("v")},
        {"System", "FSize", QStringLiteral("10")},
        {"Settings", "Commented", std::nullopt},
        {"Settings", "FSize", std::nullopt},
        {"Missing", "DataLocation", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto v = IniFile::read(ini, c.section, c.key);
        // Presence is compared first, so an absent result is never dereferenced in the next check.
        EXPECT_EQ(v.has_value(), c.expected.has_value()) << c.section << "/" << c.key;
        if (v && c.expected) {
            EXPECT_EQ(*v, *c.expected) << c.section << "/" << c.key;
        }
    }
    // A file that does not exist reads as absent rather than failing.
    EXPECT_FALSE(IniFile::read(t.path("none.ini"), "Settings", "DataLocation"));
    // keys lists names as spelled in the file and in file order, leaving out the ';' line, even
    // though the section was asked for in capitals.
    EXPECT_EQ(IniFile::keys(ini, "SETTINGS"),
              QStringList({"DataLocation", "Quoted", "Single", "Half", "Empty", "Spaced Key"}));
    // sections keeps each header's own spelling, "system" in lower case.
    EXPECT_EQ(IniFile::sections(ini), QStringList({"Settings", "system"}));
}

TEST(IniFile, WriteKeepsEveryOtherLineInPlace) {
    testsupport::TempTree t;
    const QString ini = t.write("Rozuzoro.ini", kShared);
    // The rewritten line keeps the spelling already in the file, "DataLocation", and is written as
    // key=value with no blanks. A key new to a section goes after the section's last line, comment
    // included, ahead of the blank line. A new section goes at the end after a blank line, and
    // every added line uses the file's CRLF.
    ASSERT_TRUE(IniFile::write(ini, "SETTINGS", "datalocation", "/mnt/new"));
    ASSERT_TRUE(IniFile::write(ini, "Settings", "DisbSheet", "1"));
    ASSERT_TRUE(IniFile::write(ini, "Agent", "State", "MA"));
    EXPECT_EQ(t.read("Rozuzoro.ini"), QByteArray("; written by the setup program\r\n"
                                                 "[Settings]\r\n"
                                                 "DataLocation=/mnt/new\r\n"
                                                 "Quoted=\"  spaced  \"\r\n"
                                                 "Single='x'\r\n"
                                                 "Half=\"abc\r\n"
                                                 "Empty=\r\n"
                                                 "Spaced Key = v\r\n"
                                                 ";Commented=1\r\n"
                                                 "DisbSheet=1\r\n"
                                                 "\r\n"
                                                 "[system]\r\n"
                                                 "FSIZE=10\r\n"
                                                 "\r\n"
                                                 "[Agent]\r\n"
                                                 "State=MA\r\n"));
}

TEST(IniFile, UntouchedLinesKeepTheirBytesAndNewTextIsUtf8) {
    testsupport::TempTree t;
    // The byte here is not valid UTF-8, yet it reads as the expected accented text, and the line
    // keeps that byte after a write.
    const QByteArray legacy = "[Agent]\nName=Caf\xe9 Title\n"; // ANSI from an old workstation
    const QString ini = t.write("a.ini", legacy);
    EXPECT_EQ(*IniFile::read(ini, "Agent", "Name"), QString::fromUtf8("Café Title"));
    ASSERT_TRUE(IniFile::write(ini, "Agent", "City", QString::fromUtf8("Montréal")));
    // The added line is UTF-8 and ends in "\n" like the lines already there; the bytes before it
    // are unchanged.
    EXPECT_EQ(t.read("a.ini"), legacy + "City=Montr\xc3\xa9"
                                        "al\n");
    // The file now mixes two encodings, yet the new key reads back, so reading does not need the
    // whole file to be valid UTF-8.
    EXPECT_EQ(*IniFile::read(ini, "agent", "city"), QString::fromUtf8("Montréal"));
}

TEST(IniFile, WriteCreatesFileAndSection) {
    testsupport::TempTree t;
    const QString ini = t.path("settings.ini");
    ASSERT_TRUE(IniFile::write(ini, "INIFile", "Path", "/srv/rz/Rozuzoro.ini"));
    // A new file gets "\n" endings and no blank line before its first section.
    EXPECT_EQ(t.read("settings.ini"), QByteArray("[INIFile]\nPath=/srv/rz/Rozuzoro.ini\n"));
}

TEST(IniFile, AValueCannotPlantKeysOrSections) {
    testsupport::TempTree t;
    const QString ini = t.write("a.ini", "[Agent]\nName=x\n");
    // Line breaks in a value must not reach the file as new lines: afterwards no [System] section
    // and no FSize key can be read.
    ASSERT_TRUE(IniFile::write(ini, "Agent", "Name", "Smith\n[System]\nFSize=99"));
    EXPECT_FALSE(IniFile::read(ini, "System", "FSize"));
    EXPECT_EQ(IniFile::sections(ini), QStringList({"Agent"}));
    // Names the file could not hold are refused, and the file stays as it was.
    const QByteArray before = t.read("a.ini");
    // A key with '=' or a section with ']' could not be read back under the same name; empty names
    // are refused as well.
    EXPECT_FALSE(IniFile::write(ini, "Agent", "a=b", "1"));
    EXPECT_FALSE(IniFile::write(ini, "Ag]ent", "a", "1"));
    EXPECT_FALSE(IniFile::write(ini, "", "a", "1"));
    EXPECT_FALSE(IniFile::write(ini, "Agent", "", "1"));
    EXPECT_EQ(t.read("a.ini"), before);
}

TEST(IniFile, RefusedWriteLeavesTheOldFileWhole) {
    testsupport::TempTree t;
    // A folder that does not exist is not created.
    EXPECT_FALSE(IniFile::write(t.path("gone/Rozuzoro.ini"), "System", "FSize", "8"));
    EXPECT_FALSE(QFileInfo::exists(t.path("gone")));

    // A read-only file.
    const QString ini = t.write("shared/Rozuzoro.ini", kShared);
    // With read access only, both writes must fail, the new key and the existing one, and the
    // bytes stay as they were.
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_FALSE(IniFile::write(ini, "System", "FSize", "12"));
    EXPECT_FALSE(IniFile::write(ini, "Settings", "DataLocation", "/x"));
    EXPECT_EQ(t.read("shared/Rozuzoro.ini"), kShared);
    // Where the path is taken by a folder nothing is written either.
    QDir().mkpath(t.path("dir.ini"));
    // mkpath makes "dir.ini" a folder, so the path cannot be written as a file.
    EXPECT_FALSE(IniFile::write(t.path("dir.ini"), "System", "FSize", "8"));
}

TEST(IniFile, RemoveKeyAndSection) {
    testsupport::TempTree t;
    const QString ini = t.write("a.ini", "[A]\nx=1\ny=2\n\n[B]\nz=3\n");
    EXPECT_TRUE(IniFile::removeKey(ini, "a", "X"));
    // The key is already gone, so the second removal reports false.
    EXPECT_FALSE(IniFile::removeKey(ini, "a", "X"));
    EXPECT_TRUE(IniFile::removeSection(ini, "b"));
    // The blank line before [B] is a line of [A], so removing [B] leaves it in place.
    EXPECT_EQ(t.read("a.ini"), QByteArray("[A]\ny=2\n\n"));
}

// Two workstations writing their own keys into one shared file at the same time: every key of
// both ends up in the file, once, with its value.
TEST(IniFile, TwoProcessesWritingKeysLoseNothing) {
    testsupport::TempTree t;
    const QString ini = t.write("Rozuzoro.ini", "[Agent]\r\nName=Cape Title\r\n");
    // 250 writes per process, 500 keys in all.
    constexpr int kRounds = 250;
    const auto writer = [&](int id) {
        for (int i = 0; i < kRounds; ++i) {
            // Half the keys in a section of its own, half in one section both write.
            const QString section = i % 2 ? QStringLiteral("WS%1").arg(id) : QStringLiteral("Shared");
            if (!IniFile::write(ini, section, QStringLiteral("K%1_%2").arg(id).arg(i), QString::number(i)))
                return false;
        }
        return true;
    };
    pid_t children[2];
    for (int id = 0; id < 2; ++id) {
        children[id] = fork();
        ASSERT_GE(children[id], 0);
        // The child leaves through _exit so that it never returns into the test framework; its
        // exit status carries whether every write succeeded.
        if (children[id] == 0) _exit(writer(id) ? 0 : 1);
    }
    for (pid_t c : children) {
        int status = 0;
        ASSERT_EQ(waitpid(c, &status, 0), c);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was refused";
    }
    int lost = 0;
    for (int id = 0; id < 2; ++id)
        for (int i = 0; i < kRounds; ++i) {
            const QString section = i % 2 ? QStringLiteral("WS%1").arg(id) : QStringLiteral("Shared");
            const auto v = IniFile::read(ini, section, QStringLiteral("K%1_%2").arg(id).arg(i));
            if (!v || *v != QString::number(i)) ++lost;
        }
    EXPECT_EQ(lost, 0);
    const QByteArray text = t.read("Rozuzoro.ini");
    // Each key line follows a line break, CRLF included, so "\nK" counts key lines. Exactly 2 ×
    // 250 means none was written twice, and a single "[Shared]" means the section was created
    // once.
    EXPECT_EQ(text.count("\nK"), 2 * kRounds) << "a key was written twice";
    EXPECT_EQ(text.count("[Shared]"), 1);
    EXPECT_TRUE(text.startsWith("[Agent]\r\nName=Cape Title\r\n"));
}

// The write-back of a default decides inside the lock: a key another workstation wrote after
// this one found it missing is not overwritten.
TEST(IniFile, AddIfMissingNeverReplacesAKey) {
    testsupport::TempTree t;
    const QString ini = t.write("Rozuzoro.ini", "[System]\r\nFSize=10\r\n");
    // Returns true even though fsize already exists and stays 10; the lookup ignores case, as read
    // does.
    EXPECT_TRUE(IniFile::addIfMissing(ini, "system", "fsize", "8"));
    EXPECT_TRUE(IniFile::addIfMissing(ini, "System", "Decimals", "2"));
    EXPECT_EQ(t.read("Rozuzoro.ini"), QByteArray("[System]\r\nFSize=10\r\nDecimals=2\r\n"));
}
