/*
 * Tests atomic saving: which names count as a save's temporary leftovers, how a save sweeps aged
 * leftovers from its own folder, and that a failed save keeps the old content. The Aged helper
 * backdates files so they land on either side of the one-minute cutoff.
 */
#include "platform/AtomicFile.h"

#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <ctime>
#include <sys/time.h>

using platform::WriteFileAtomic;

namespace {

// Writes the file and moves its times back by the given seconds, so 90 lands past a minute and 10
// inside it.
QString Aged(const testsupport::TempTree& t, const QString& rel, int seconds) {
    const QString path = t.write(rel, "<hud>half");
    const time_t then = time(nullptr) - seconds;
    // utimes takes access time then modification time, and both are set to the same past moment.
    const struct timeval times[2] = {{then, 0}, {then, 0}};
    EXPECT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
    return path;
}

} // namespace

TEST(AtomicFile, LeftoverNamesAreTheTemporaryNamesOfSavedFiles) {
    struct Case {
        const char* name;
        bool leftover;
    };
    // Leftovers here have a six-letter-or-digit suffix after a stem with an .xml, .INI or .tpl
    // extension. Three or seven characters, a hyphen, a .jpg extension, an empty stem or "lock" do
    // not count.
    const Case cases[] = {
        {"file1001.xml.a1B2c3", true},   {"index.xml.ZZZZZZ", true},     {"Rozuzoro.INI.000000", true},
        {"hud.tpl.abcdef", true},        {"file1001.xml", false},        {"file1001.xml.abc", false},
        {"file1001.xml.abcdefg", false}, {"file1001.xml.ab-def", false}, {"notes.backup", false},
        {"photo.jpg.abcdef", false},     {".xml.abcdef", false},         {"index.xml.lock", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsSaveLeftoverName(c.name), c.leftover) << c.name;
}

// The first save into a folder clears what killed saves left there a minute ago or longer.
TEST(AtomicFile, ASaveRemovesOldLeftoversOfKilledSavesInItsFolder) {
    testsupport::TempTree t;
    // Ages of 90 and 7200 seconds exceed the minute, 10 does not. notes.backup is not a leftover
    // name, and Closed is another folder.
    const QString old1 = Aged(t, "Files/Active/file1001.xml.Ab12Cd", 90);
    const QString old2 = Aged(t, "Files/Active/file2002.xml.xY98zW", 7200);
    const QString young = Aged(t, "Files/Active/file1003.xml.Qq11Rr", 10);
    const QString mine = Aged(t, "Files/Active/notes.backup", 7200);
    const QString elsewhere = Aged(t, "Files/Closed/file1004.xml.Mm22Nn", 7200);

    ASSERT_TRUE(bool(WriteFileAtomic(t.path("Files/Active/file1001.xml"), "<hud/>")));
    EXPECT_EQ(t.read("Files/Active/file1001.xml"), "<hud/>");
    EXPECT_FALSE(QFileInfo::exists(old1));
    EXPECT_FALSE(QFileInfo::exists(old2));
    EXPECT_TRUE(QFileInfo::exists(young)) << "may be a save in progress elsewhere";
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_TRUE(QFileInfo::exists(elsewhere)) << "another folder";
    EXPECT_EQ(QDir(t.path("Files/Active")).entryList(QDir::Files),
              QStringList({"file1001.xml", "file1003.xml.Qq11Rr", "notes.backup"}));

    // The return value is the removal count: one aged leftover sits in Closed.
    EXPECT_EQ(platform::RemoveSaveLeftovers(t.path("Files/Closed")), 1);
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

TEST(AtomicFile, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    testsupport::TempTree t;
    const QString path = t.write("shared/index.xml", "<files/>");
    // With the file left owner-read-only, the test expects the save to fail.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const platform::WriteResult r = WriteFileAtomic(path, "<files><file/></files>");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("index.xml")) << r.message.toStdString();
    EXPECT_EQ(t.read("shared/index.xml"), "<files/>");
    EXPECT_EQ(QDir(t.path("shared")).entryList(QDir::Files), QStringList({"index.xml"}));
}
