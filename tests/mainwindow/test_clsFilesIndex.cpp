#include "Fixtures.h"
#include "clsFilesIndex.h"
#include "clsHudFile.h"
#include "clsIndexLock.h"
#include "modDataNames.h"
#include "modIndexDates.h"
#include "platform/SharedFileLock.h"

#include <future>
#include <thread>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QElapsedTimer>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using fixtures::Hud;
using testsupport::TempTree;

namespace {

// pugixml gives an empty string for a missing attribute, so this returns "" rather than failing.
QString A(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

// A 60 ms wait makes the tests that expect a blocked lock fail quickly instead of waiting the
// default time.
clsIndexLock::Options FastLock() {
    clsIndexLock::Options o;
    o.waitMs = 60;
    return o;
}

// Nobody holds the index lock (the lock file itself stays: it is what the holders lock).
bool LockIsFree(const clsFilesIndex& index) {
    // Asked from another thread: the holding thread would take its own lock again.
    const QString path = index.IndexPath();
    // This is true only when a second lock on the index path can be taken with a wait of 0, that
    // is, when no other holder has it.
    return std::async(std::launch::async, [path] { return platform::SharedFileLock(path, 0).isLocked(); })
        .get();
}

// t is declared before index on purpose: members are built in declaration order, and the index is
// constructed from t's data path.
struct IndexTree {
    TempTree t;
    clsFilesIndex index{fixtures::DataPath(t), QStringLiteral("WS1")};
    IndexTree() {
        QDir().mkpath(t.path("Data/Files/Active"));
        index.SetLockOptions(FastLock());
    }
    void writeIndex(const QByteArray& text) const { t.write("Data/Files/index.xml", text); }
    QByteArray indexBytes() const { return t.read("Data/Files/index.xml"); }
    // A failed load is reported as a test failure, and the lookup then returns a null node.
    pugi::xml_node entry(pugi::xml_document& doc, const QString& number) const {
        EXPECT_TRUE(bool(index.Load(doc)));
        return clsFilesIndex::FindEntry(doc, number);
    }
};

} // namespace

// As the cases show, "file" is matched without case even inside a longer name, and only the final
// ".xml" is removed. "file.xml" therefore yields "".
TEST(FileNumberFromName, TakesTheTextBetweenFileAndXml) {
    const struct {
        const char* name;
        const char* number;
    } cases[] = {{"file2010-0042.xml", "2010-0042"},
                 {"File77.XML", "77"},
                 {"notes.txt", ""},
                 {"profile12.xml", "12"},
                 {"file.xml", ""},
                 {"fileA.xml.xml", "A.xml"}};
    for (const auto& c : cases)
        EXPECT_EQ(FileNumberFromName(c.name), QString(c.number)) << c.name;
}

// Checks the summary getters after each load. The third file is cut off in the middle of a tag, so
// it fails to load and must leave every summary empty.
TEST(clsHudFile, SummariesFollowTheFileAndStartEmptyForEachLoad) {
    TempTree t;
    Hud full;
    full.status = "Closed";
    full.fname1 = "John", full.lname1 = "Smith", full.fname2 = "Mary", full.lname2 = "Smith";
    full.sfname1 = "Ann", full.slname1 = "Lee";
    full.address = "1 Main St", full.city = "Boston", full.state = "MA", full.zip = "02110";
    full.loanPol = "L-1", full.ownerPol = "O-1", full.settlementDate = "3/7/2024";
    Hud blank;
    blank.fname2 = "Mary"; // no second last name: not listed
    const QString p1 = t.write("a.xml", fixtures::HudXml(full));
    const QString p2 = t.write("b.xml", fixtures::HudXml(blank));
    const QString p3 = t.write("c.xml", "<hud><B order-status='Closed'");

    clsHudFile r;
    EXPECT_TRUE(r.LoadHudFile(p1));
    EXPECT_EQ(r.Buyers(), "John Smith, Mary Smith");
    EXPECT_EQ(r.Sellers(), "Ann Lee");
    EXPECT_EQ(r.PropertySummary(), "1 Main St, Boston, MA. 02110");
    EXPECT_EQ(r.OrderStatus(), "Closed");
    EXPECT_EQ(r.LoanPolNum(), "L-1");
    EXPECT_EQ(r.OwnerPolNum(), "O-1");
    EXPECT_EQ(r.ClosingDate(), "3/7/2024");

    EXPECT_TRUE(r.LoadHudFile(p2));
    // The first buyer has no names, so joining first and last name gives " ". Mary has no last
    // name, so she is left out.
    EXPECT_EQ(r.Buyers(), " ");
    EXPECT_EQ(r.PropertySummary(), ", , . ");
    EXPECT_EQ(r.OrderStatus(), "Open") << "the status of the file read before must not carry over";
    EXPECT_EQ(r.LoanPolNum(), "");

    EXPECT_FALSE(r.LoadHudFile(p3));
    EXPECT_EQ(r.OrderStatus(), "Open");
    EXPECT_EQ(r.Buyers(), "");
}

// The expected bytes fix the exact output: CRLF line ends, single-quoted attributes in a fixed
// order, entity escapes for quotes, ampersands and angle brackets, and lower-cased folder names.
// The damaged file still gets an entry with default summaries. The text file, the ".lock" file,
// the subfolder and the file at the Files root all get none. Entries follow the folder order,
// Active before Main Office.
TEST(RebuildFilesIndex, EntriesFromAFixtureTree) {
    IndexTree x;
    Hud a;
    a.status = "Closed";
    a.fname1 = "Zoë", a.lname1 = "O'Neil & Sons", a.sfname1 = "\"Big\"", a.slname1 = "<Co>";
    a.address = "12 Rue Élysée", a.city = "Montréal", a.state = "QC", a.zip = "H2X";
    a.loanPol = "LP1", a.ownerPol = "OP1", a.settlementDate = "3/7/2024";
    fixtures::WriteHud(x.t, "Active", "2010-0042", a);
    Hud b;
    b.settlementDate = "13/45/2010";
    x.t.write("Data/Files/Main Office/File77.XML", fixtures::HudXml(b));
    x.t.write("Data/Files/Active/fileBAD.xml", "<hud><B order-status='Closed'"); // damaged
    x.t.write("Data/Files/Active/notes.txt", "not a closing file");
    x.t.write("Data/Files/Active/index.xml.lock", "WS9\n2024-01-01T00:00:00Z\n");
    x.t.write("Data/Files/Active/Sub/file999.xml", fixtures::HudXml(b)); // deeper: not visited
    x.t.write("Data/Files/stray5.xml", fixtures::HudXml(b));             // not in a file folder

    ASSERT_TRUE(bool(x.index.Rebuild()));

    const QByteArray bytes = x.indexBytes();
    EXPECT_TRUE(
        bytes.startsWith("<files>\r\n<file number='2010-0042' folder='active' in_use='' read_only='0' "
                         "status='Closed' buyers='Zoë O&apos;Neil &amp; Sons' sellers='&quot;Big&quot; "
                         "&lt;Co&gt;' property_info='12 Rue Élysée, Montréal, QC. H2X' loan_pol='LP1' "
                         "owner_pol='OP1' closing='3/7/2024' modified='"))
        << bytes.left(400).toStdString();
    EXPECT_TRUE(bytes.endsWith("/>\r\n</files>\r\n"));

    pugi::xml_document doc;
    ASSERT_TRUE(bool(x.index.Load(doc)));
    QStringList numbers;
    for (pugi::xml_node n = doc.document_element().child("file"); n; n = n.next_sibling("file"))
        numbers << A(n, "number") + "@" + A(n, "folder");
    EXPECT_EQ(numbers, QStringList({"2010-0042@active", "BAD@active", "77@main office"}));

    pugi::xml_node e = clsFilesIndex::FindEntry(doc, "2010-0042");
    EXPECT_EQ(A(e, "buyers"), "Zoë O'Neil & Sons");
    EXPECT_EQ(A(e, "sellers"), "\"Big\" <Co>");
    const std::optional<QDateTime> modified = ParseIndexDateTime(A(e, "modified"));
    ASSERT_TRUE(modified.has_value());
    const QDateTime onDisk = QFileInfo(x.t.path("Data/Files/Active/file2010-0042.xml")).lastModified();
    // A one-second tolerance is used because the index text stores whole seconds.
    EXPECT_LE(std::abs(modified->secsTo(onDisk)), 1);

    pugi::xml_node bad = clsFilesIndex::FindEntry(doc, "BAD");
    EXPECT_EQ(A(bad, "status"), "Open");
    EXPECT_EQ(A(bad, "buyers"), "");
    EXPECT_EQ(A(clsFilesIndex::FindEntry(doc, "77"), "closing"), "") << "13/45/2010 is no date";

    // A write through the document keeps the accents and the escapes.
    ASSERT_TRUE(bool(x.index.SetStatus("2010-0042", "Open")));
    pugi::xml_document again;
    e = x.entry(again, "2010-0042");
    EXPECT_EQ(A(e, "buyers"), "Zoë O'Neil & Sons");
    EXPECT_EQ(A(e, "property_info"), "12 Rue Élysée, Montréal, QC. H2X");
    EXPECT_EQ(A(e, "status"), "Open");
}

// An older closing file may hold a control character XML 1.0 cannot carry (a word processor's
// line break typed into a name); the index built from it must still be readable.
TEST(RebuildFilesIndex, AControlCharacterInAClosingFileLeavesTheIndexReadable) {
    // The character reference &#11; is written into the closing file, and the rebuilt summary
    // carries a space in its place: "Le e".
    IndexTree x;
    Hud h;
    h.fname1 = "Ann";
    h.lname1 = "Lee";
    QByteArray xml = fixtures::HudXml(h);
    xml.replace("lname1=\"Lee\"", "lname1=\"Le&#11;e\"");
    x.t.write("Data/Files/Active/file5.xml", xml);
    ASSERT_TRUE(bool(x.index.Rebuild()));
    pugi::xml_document doc;
    const pugi::xml_node e = x.entry(doc, "5");
    ASSERT_TRUE(e);
    EXPECT_EQ(A(e, "buyers"), "Ann Le e");
}

// File 1 is marked by this workstation and file 3 by WS2. File 2 is deleted before the second
// rebuild, which keeps both marks and drops the entry for the missing file. Marks::Clear then
// empties every mark.
TEST(RebuildFilesIndex, KeepsTheMarksOfFilesThatStillExistUnlessReleasingAll) {
    IndexTree x;
    fixtures::WriteHud(x.t, "Active", "1", Hud());
    fixtures::WriteHud(x.t, "Active", "2", Hud());
    fixtures::WriteHud(x.t, "Closed", "3", Hud());
    ASSERT_TRUE(bool(x.index.Rebuild()));
    clsFilesIndex other(fixtures::DataPath(x.t), "WS2");
    other.SetLockOptions(FastLock());
    ASSERT_EQ(x.index.MarkInUse("1").outcome, clsFilesIndex::MarkOutcome::Marked);
    ASSERT_EQ(other.MarkInUse("3").outcome, clsFilesIndex::MarkOutcome::Marked);
    ASSERT_TRUE(QFile::remove(x.t.path("Data/Files/Active/file2.xml")));

    ASSERT_TRUE(bool(x.index.Rebuild()));
    pugi::xml_document doc;
    EXPECT_EQ(A(x.entry(doc, "1"), "in_use"), "WS1");
    EXPECT_EQ(A(clsFilesIndex::FindEntry(doc, "3"), "in_use"), "WS2");
    EXPECT_FALSE(clsFilesIndex::FindEntry(doc, "2")) << "the entry of a removed file goes";

    ASSERT_TRUE(bool(x.index.Rebuild(clsFilesIndex::Marks::Clear)));
    pugi::xml_document cleared;
    EXPECT_EQ(A(x.entry(cleared, "1"), "in_use"), "");
    EXPECT_EQ(A(clsFilesIndex::FindEntry(cleared, "3"), "in_use"), "");
    EXPECT_TRUE(LockIsFree(x.index)) << "the lock is let go after the write";
}

// There is no Data/Files folder here, so the rebuild fails with a message naming it.
TEST(RebuildFilesIndex, WithoutTheFilesFolderReportsAndWritesNothing) {
    TempTree t;
    clsFilesIndex index(fixtures::DataPath(t), "WS1");
    const IndexResult r = index.Rebuild();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("Files")) << r.message.toStdString();
}

// Numbers holding both quote kinds must match their own entry exactly. When two entries share a
// number, only the first one in document order is marked. Marking it again reports InUse, and "O"
// is not a prefix match, so it is NotFound.
TEST(FilesIndexLookups, NumbersWithQuotesFindTheirOwnEntry) {
    IndexTree x;
    x.writeIndex("<files>\r\n"
                 "<file number='O&apos;Neil' folder='active' in_use=''/>\r\n"
                 "<file number='say &quot;hi&quot;' folder='active' in_use=''/>\r\n"
                 "<file number='both&apos;&quot;' folder='active' in_use=''/>\r\n"
                 "<file number='O&apos;Neil' folder='closed' in_use=''/>\r\n"
                 "</files>\r\n");
    const char* numbers[] = {"O'Neil", "say \"hi\"", "both'\""};
    for (const char* n : numbers) {
        EXPECT_EQ(x.index.MarkInUse(n).outcome, clsFilesIndex::MarkOutcome::Marked) << n;
    }
    pugi::xml_document doc;
    ASSERT_TRUE(bool(x.index.Load(doc)));
    int marked = 0;
    for (pugi::xml_node n = doc.document_element().child("file"); n; n = n.next_sibling("file"))
        marked += A(n, "in_use") == "WS1";
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(A(clsFilesIndex::FindEntry(doc, "O'Neil"), "folder"), "active") << "the first entry in order";
    EXPECT_EQ(A(doc.document_element().last_child().previous_sibling(), "in_use"), "")
        << "the second O'Neil is not touched";
    EXPECT_EQ(x.index.MarkInUse("O'Neil").outcome, clsFilesIndex::MarkOutcome::InUse);
    EXPECT_EQ(x.index.MarkInUse("O").outcome, clsFilesIndex::MarkOutcome::NotFound);
}

// Both threads spin on go so that their MarkInUse calls start together, and this is repeated over
// ten rounds. Exactly one wins, and the loser reports the winner's name as the holder.
TEST(FilesIndexChanges, TwoWorkstationsMarkingTheSameFileOnlyOneWins) {
    IndexTree x;
    x.writeIndex("<files>\r\n<file number='1001' folder='active' in_use=''/>\r\n</files>\r\n");
    clsIndexLock::Options o;
    for (int round = 0; round < 10; ++round) {
        clsFilesIndex ws1(fixtures::DataPath(x.t), "WS1"), ws2(fixtures::DataPath(x.t), "WS2");
        ws1.SetLockOptions(o);
        ws2.SetLockOptions(o);
        std::atomic<bool> go{false};
        clsFilesIndex::MarkResult r1, r2;
        std::thread t1([&] {
            while (!go) {
            }
            r1 = ws1.MarkInUse("1001");
        });
        std::thread t2([&] {
            while (!go) {
            }
            r2 = ws2.MarkInUse("1001");
        });
        go = true;
        t1.join();
        t2.join();
        const bool firstWon = r1.outcome == clsFilesIndex::MarkOutcome::Marked;
        const auto& winner = firstWon ? r1 : r2;
        const auto& loser = firstWon ? r2 : r1;
        ASSERT_EQ(winner.outcome, clsFilesIndex::MarkOutcome::Marked) << "round " << round;
        ASSERT_EQ(loser.outcome, clsFilesIndex::MarkOutcome::InUse) << "round " << round;
        EXPECT_EQ(loser.holder, firstWon ? "WS1" : "WS2");
        pugi::xml_document doc;
        EXPECT_EQ(A(x.entry(doc, "1001"), "in_use"), firstWon ? "WS1" : "WS2");
        // Only the holder's release clears the mark.
        (firstWon ? ws2 : ws1).Release("1001", true);
        pugi::xml_document still;
        EXPECT_EQ(A(x.entry(still, "1001"), "in_use"), firstWon ? "WS1" : "WS2");
        ASSERT_TRUE(bool((firstWon ? ws1 : ws2).Release("1001", true)));
    }
    EXPECT_TRUE(LockIsFree(x.index));
}

// The promises order the steps: the holder thread has the lock before MarkInUse runs and keeps it
// until done is set. With the 60 ms wait the mark fails, names WS9 and leaves the file byte for
// byte unchanged.
TEST(FilesIndexChanges, ALiveHolderBlocksNamingItselfAndADeadOneBlocksNobody) {
    IndexTree x;
    const QByteArray original = "<files>\r\n<file number='7' folder='active' in_use=''/>\r\n</files>\r\n";
    x.writeIndex(original);
    {
        // Another workstation's holder: a thread of its own, since the holding thread would
        // take its own lock again.
        std::promise<bool> acquired;
        std::promise<void> done;
        std::thread holder([&] {
            clsIndexLock held(x.index.IndexPath(), "WS9");
            acquired.set_value(held.Acquire());
            done.get_future().wait();
        });
        const bool got = acquired.get_future().get();
        const clsFilesIndex::MarkResult blocked = x.index.MarkInUse("7");
        done.set_value();
        holder.join();
        ASSERT_TRUE(got);
        EXPECT_EQ(blocked.outcome, clsFilesIndex::MarkOutcome::Failed);
        EXPECT_TRUE(blocked.message.contains("WS9")) << blocked.message.toStdString();
        EXPECT_EQ(x.indexBytes(), original);
    }
    // A workstation that dies in the middle of a change (killed, power cut) holds nothing: the
    // next change goes ahead at once, with no stale lock to wait for.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child kills itself only once it holds the lock, so a signalled exit proves the lock was
    // taken. _exit keeps the child from running the parent's exit handlers.
    if (child == 0) {
        clsIndexLock dying(x.index.IndexPath(), "WS8");
        if (dying.Acquire()) raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child did not get the lock";
    clsFilesIndex next(fixtures::DataPath(x.t), "WS1");
    clsIndexLock::Options o;
    o.waitMs = 1500;
    next.SetLockOptions(o);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(next.MarkInUse("7").outcome, clsFilesIndex::MarkOutcome::Marked);
    // The wait allowed is 1500 ms. Finishing under 1000 ms shows the next change did not wait out
    // a stale lock.
    EXPECT_LT(t.elapsed(), 1000);
}

// Each change fails while the index cannot be parsed, the file keeps its broken bytes and the lock
// is let go. Only the rebuild writes it again.
TEST(FilesIndexChanges, ABrokenIndexIsReportedAndNeverOverwritten) {
    IndexTree x;
    const QByteArray broken = "<files>\r\n<file number='7' folder='active' in_use=''\r\n";
    x.writeIndex(broken);
    fixtures::WriteHud(x.t, "Active", "7", Hud());
    const clsFilesIndex::MarkResult m = x.index.MarkInUse("7");
    EXPECT_EQ(m.outcome, clsFilesIndex::MarkOutcome::Failed);
    EXPECT_TRUE(m.message.contains("index.xml")) << m.message.toStdString();
    EXPECT_FALSE(x.index.AddFileToIndex("8", "Active").ok);
    EXPECT_FALSE(x.index.Release("7", false).ok);
    EXPECT_FALSE(x.index.SetStatus("7", "Closed").ok);
    EXPECT_FALSE(x.index.RemoveEntry("7").ok);
    EXPECT_EQ(x.indexBytes(), broken);
    EXPECT_TRUE(LockIsFree(x.index));

    // The rebuild is the repair.
    ASSERT_TRUE(bool(x.index.Rebuild()));
    pugi::xml_document doc;
    EXPECT_TRUE(bool(x.entry(doc, "7")));
}

// An added entry carries this workstation's mark, read_only 0 and status Open, and writes
// double-quoted attributes.
TEST(FilesIndexChanges, AddMoveAndRemoveKeepOneEntryALine) {
    IndexTree x;
    x.writeIndex("<files>\r\n</files>\r\n");
    ASSERT_TRUE(bool(x.index.AddFileToIndex("1", "Main Office")));
    ASSERT_TRUE(bool(x.index.AddFileToIndex("2", "Active")));
    // Splitting on '\n' gives the opening tag, two entries, the closing tag and the empty piece
    // after the last CRLF: 5 parts. After the removal below there are 4.
    QList<QByteArray> lines = x.indexBytes().split('\n');
    ASSERT_EQ(lines.size(), 5) << x.indexBytes().toStdString();
    EXPECT_TRUE(
        lines[1].startsWith("<file number=\"1\" folder=\"main office\" in_use=\"WS1\" read_only=\"0\" "
                            "status=\"Open\" buyers=\"\""))
        << lines[1].toStdString();
    pugi::xml_document doc;
    EXPECT_TRUE(ParseIndexDateTime(A(x.entry(doc, "2"), "modified")).has_value());

    ASSERT_TRUE(bool(x.index.SetFolder("1", "Closed")));
    ASSERT_TRUE(bool(x.index.RemoveEntry("2")));
    EXPECT_FALSE(x.index.SetFolder("2", "Closed").ok) << "no entry to move";
    lines = x.indexBytes().split('\n');
    ASSERT_EQ(lines.size(), 4) << x.indexBytes().toStdString();
    pugi::xml_document after;
    EXPECT_EQ(A(x.entry(after, "1"), "folder"), "closed");
}

// Passing true here clears the mark, as the empty in_use shows. The summaries are read again from
// the file, the closing date loses its leading zero and the folder is kept.
TEST(FilesIndexChanges, TheEditorsUpdateRewritesTheSummariesAndClearsTheMark) {
    IndexTree x;
    Hud h;
    h.fname1 = "A", h.lname1 = "B", h.status = "Cancelled", h.settlementDate = "02/29/2024";
    const QString path = fixtures::WriteHud(x.t, "Active", "5", h);
    x.writeIndex("<files>\r\n<file number='5' folder='active' in_use='WS1' read_only='0' status='Open'/>\r\n"
                 "</files>\r\n");
    ASSERT_TRUE(bool(x.index.UpdateEntryFromFile("5", path, true)));
    pugi::xml_document doc;
    pugi::xml_node e = x.entry(doc, "5");
    EXPECT_EQ(A(e, "buyers"), "A B");
    EXPECT_EQ(A(e, "status"), "Cancelled");
    EXPECT_EQ(A(e, "closing"), "2/29/2024");
    EXPECT_EQ(A(e, "in_use"), "");
    EXPECT_EQ(A(e, "folder"), "active");
}

// Runs each body in a process of its own (workstations on one data folder) and waits for all;
// the exit codes in order, 128 + the signal for a process that was killed.
std::vector<int> RunProcesses(const std::vector<std::function<int()>>& bodies) {
    // All children are forked before any is waited for, so the bodies run at the same time. Each
    // child leaves through _exit with the body's result, and exit codes reach the parent only as 0
    // to 255.
    std::vector<pid_t> pids;
    for (const auto& body : bodies) {
        const pid_t p = fork();
        if (p == 0) _exit(body());
        pids.push_back(p);
    }
    std::vector<int> codes;
    for (pid_t p : pids) {
        int status = 0;
        waitpid(p, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    return codes;
}

// The entries of the index: number -> marks, one per entry of that number.
QHash<QString, QStringList> EntriesOf(const clsFilesIndex& index) {
    QHash<QString, QStringList> out;
    pugi::xml_document doc;
    EXPECT_TRUE(bool(index.Load(doc)));
    for (pugi::xml_node n = doc.document_element().child("file"); n; n = n.next_sibling("file"))
        out[A(n, "number")] << A(n, "in_use");
    return out;
}

// Three workstations take the index lock in turn while a fourth keeps crashing while it holds
// it: never two holders at once, and nobody is kept waiting by the dead.
TEST(IndexLockRaces, ThreeWorkstationsAndACrashingOneNeverHoldItTogether) {
    IndexTree x;
    x.writeIndex("<files>\r\n</files>\r\n");
    const QString indexPath = x.index.IndexPath();
    const QByteArray owner = QFile::encodeName(x.t.path("owner"));
    // Each worker takes and drops the lock 200 times, with a new lock object each turn. The
    // generous 10-second wait means a return of 3 shows it was kept waiting.
    const auto worker = [&](const char* name) {
        return [&, name]() -> int {
            clsIndexLock::Options o;
            o.waitMs = 10000;
            for (int i = 0; i < 200; ++i) {
                clsIndexLock lock(indexPath, name, o);
                if (!lock.Acquire()) return 3;
                // Only the holder may create the owner file; a second holder finds it there.
                const int fd = ::open(owner.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0) return 2;
                ::close(fd);
                ::unlink(owner.constData());
            }
            return 0;
        };
    };
    // Each of the 40 children dies holding the lock. A child that exits normally never got the
    // lock, and the crasher then returns 4.
    const auto crasher = [&]() -> int {
        for (int i = 0; i < 40; ++i) {
            const pid_t p = fork();
            if (p == 0) {
                clsIndexLock lock(indexPath, "WS9");
                if (lock.Acquire()) raise(SIGKILL); // dies holding the lock
                _exit(1);
            }
            int status = 0;
            waitpid(p, &status, 0);
            if (!WIFSIGNALED(status)) return 4;
        }
        return 0;
    };
    const std::vector<int> codes = RunProcesses({worker("WS1"), worker("WS2"), worker("WS3"), crasher});
    EXPECT_EQ(codes, std::vector<int>({0, 0, 0, 0})) << "2: two holders at once, 3: kept waiting, 4: no lock";
    EXPECT_TRUE(LockIsFree(x.index));
}

// Three workstations create files and open and release them at the same time: every entry
// arrives once, with the mark its workstation left.
TEST(IndexLockRaces, ThreeWorkstationsAddingAndReleasingLoseNothing) {
    IndexTree x;
    x.writeIndex("<files>\r\n</files>\r\n");
    constexpr int kFiles = 60;
    const auto workstation = [&](int id) {
        return [&, id]() -> int {
            clsFilesIndex ws(fixtures::DataPath(x.t), QStringLiteral("WS%1").arg(id));
            for (int i = 0; i < kFiles; ++i) {
                const QString number = QStringLiteral("W%1-%2").arg(id).arg(i);
                fixtures::WriteHud(x.t, "Active", number, Hud());
                if (!ws.AddFileToIndex(number, "Active")) return 3;
                if (i % 2 && !ws.Release(number, true)) return 4;
            }
            return 0;
        };
    };
    EXPECT_EQ(RunProcesses({workstation(1), workstation(2), workstation(3)}), std::vector<int>({0, 0, 0}));
    const QHash<QString, QStringList> entries = EntriesOf(x.index);
    EXPECT_EQ(entries.size(), 3 * kFiles);
    for (int id = 1; id <= 3; ++id)
        for (int i = 0; i < kFiles; ++i) {
            const QString number = QStringLiteral("W%1-%2").arg(id).arg(i);
            EXPECT_EQ(entries.value(number),
                      QStringList({i % 2 ? QString() : QStringLiteral("WS%1").arg(id)}))
                << number.toStdString();
        }
}

// One workstation rebuilds the index over and over (every start-up without an index does) while
// another creates files: no entry and no in-use mark of a new file is lost, none is doubled.
TEST(IndexLockRaces, ARebuildKeepsTheFilesAddedDuringItsScan) {
    IndexTree x;
    for (int i = 0; i < 40; ++i)
        fixtures::WriteHud(x.t, "Active", QStringLiteral("OLD%1").arg(i), Hud());
    ASSERT_TRUE(bool(x.index.Rebuild()));
    constexpr int kFiles = 150;
    const QString done = x.t.path("done");
    const auto rebuilder = [&]() -> int {
        clsFilesIndex ws(fixtures::DataPath(x.t), "WS1");
        int rounds = 0;
        while (!QFileInfo::exists(done) || rounds < 5) {
            if (!ws.Rebuild()) return 3;
            ++rounds;
        }
        return 0;
    };
    const auto creator = [&]() -> int {
        clsFilesIndex ws(fixtures::DataPath(x.t), "WS2");
        for (int i = 0; i < kFiles; ++i) {
            const QString number = QStringLiteral("NEW%1").arg(i);
            fixtures::WriteHud(x.t, i % 3 ? "Active" : "Closed", number, Hud());
            if (!ws.AddFileToIndex(number, i % 3 ? "Active" : "Closed")) return 4;
        }
        x.t.write("done", "");
        return 0;
    };
    EXPECT_EQ(RunProcesses({rebuilder, creator}), std::vector<int>({0, 0}));
    const QHash<QString, QStringList> entries = EntriesOf(x.index);
    EXPECT_EQ(entries.size(), 40 + kFiles);
    int lost = 0;
    for (int i = 0; i < kFiles; ++i)
        if (entries.value(QStringLiteral("NEW%1").arg(i)) != QStringList({"WS2"})) ++lost;
    EXPECT_EQ(lost, 0) << "entries or marks of new files lost or doubled";
    EXPECT_EQ(entries.value("OLD7"), QStringList({""}));
}

// A rebuild lists the folders again inside its lock: a file moved or removed meanwhile is listed
// where it is, and a mark follows its file to the new folder.
TEST(RebuildFilesIndex, MarksFollowAFileMovedBeforeTheIndexSaysSo) {
    IndexTree x;
    fixtures::WriteHud(x.t, "Closed", "5", Hud());
    fixtures::WriteHud(x.t, "Active", "6", Hud());
    fixtures::WriteHud(x.t, "Closed", "6", Hud()); // one number in two folders: each keeps its own
    x.writeIndex("<files>\r\n<file number='5' folder='active' in_use='WS9'/>\r\n"
                 "<file number='6' folder='active' in_use='WS8'/>\r\n"
                 "<file number='6' folder='closed' in_use='WS7'/>\r\n</files>\r\n");
    ASSERT_TRUE(bool(x.index.Rebuild()));
    pugi::xml_document doc;
    ASSERT_TRUE(bool(x.index.Load(doc)));
    QStringList got;
    for (pugi::xml_node n = doc.document_element().child("file"); n; n = n.next_sibling("file"))
        got << A(n, "number") + "@" + A(n, "folder") + "=" + A(n, "in_use");
    EXPECT_EQ(got, QStringList({"6@active=WS8", "5@closed=WS9", "6@closed=WS7"}));
}

// The repair of a damaged index keeps the marks of files open at other workstations, as far as
// they can be read: before the damage, after it, in either quote form, escaped.
TEST(RebuildFilesIndex, ABrokenIndexIsRepairedKeepingEveryReadableMark) {
    IndexTree x;
    for (const char* n : {"1", "2", "3", "4", "5"})
        fixtures::WriteHud(x.t, "Active", n, Hud());
    x.writeIndex("<files>\r\n"
                 "<file number='1' folder='active' in_use='WS9' status='Open'/>\r\n"
                 "<file number='2' folder='active' in_use=''/>\r\n"
                 "<file number='3' folder='active' in_use='WS&amp;8' st\xfftus=<<</>\r\n"
                 "garbage <<<< &bogus;\r\n"
                 "<file in_use=\"WS7\" folder=\"ACTIVE\" number=\"4\"/>\r\n"
                 "<file number='5' folder='active' in_use='WS6");
    pugi::xml_document probe;
    // This makes sure the fixture really fails to parse, so the rebuild below is a repair.
    ASSERT_FALSE(bool(x.index.Load(probe))) << "the fixture must be a broken index";
    ASSERT_TRUE(bool(x.index.Rebuild()));
    const QHash<QString, QStringList> entries = EntriesOf(x.index);
    EXPECT_EQ(entries.value("1"), QStringList({"WS9"}));
    EXPECT_EQ(entries.value("2"), QStringList({""}));
    EXPECT_EQ(entries.value("3"), QStringList({"WS&8"}));
    EXPECT_EQ(entries.value("4"), QStringList({"WS7"}));
    EXPECT_EQ(entries.value("5"), QStringList({""})) << "a mark cut off in the middle is not a mark";

    // Releasing all files is the other rebuild: it keeps none.
    x.writeIndex("<files>\r\n<file number='1' folder='active' in_use='WS9'/>\r\n<file");
    ASSERT_TRUE(bool(x.index.Rebuild(clsFilesIndex::Marks::Clear)));
    EXPECT_EQ(EntriesOf(x.index).value("1"), QStringList({""}));
}

// A file the rebuild listed before its creator added its entry gets one entry, with the mark.
TEST(FilesIndexChanges, AddingAFileTheRebuildListedAlreadyMarksItsEntry) {
    IndexTree x;
    fixtures::WriteHud(x.t, "Active", "9", Hud());
    ASSERT_TRUE(bool(x.index.Rebuild()));
    ASSERT_TRUE(bool(x.index.AddFileToIndex("9", "Active")));
    EXPECT_EQ(EntriesOf(x.index).value("9"), QStringList({"WS1"}));
    ASSERT_TRUE(bool(x.index.AddFileToIndex("9", "Closed"))) << "another folder is another entry";
    EXPECT_EQ(EntriesOf(x.index).value("9"), QStringList({"WS1", "WS1"}));
}

// Dates are written month/day/year with a 12-hour clock and no leading zeros, and midnight is 12
// AM. A date without a time reads as midnight, and impossible dates or empty text read as no
// value. The sortable form uses a 24-hour clock with zero-padded fields.
TEST(IndexDates, TextFormsReadBack) {
    const QDateTime t(QDate(2024, 1, 5), QTime(15, 4, 5));
    EXPECT_EQ(IndexDateTimeText(t), "1/5/2024 3:04:05 PM");
    EXPECT_EQ(IndexDateTimeText(QDateTime(QDate(2024, 12, 25), QTime(0, 0, 9))), "12/25/2024 12:00:09 AM");
    EXPECT_EQ(ParseIndexDateTime("1/5/2024 3:04:05 PM"), t);
    EXPECT_EQ(ParseIndexDateTime("1/5/2024 12:30:00 AM"), QDateTime(QDate(2024, 1, 5), QTime(0, 30)));
    EXPECT_EQ(ParseIndexDateTime("1/5/2024"), QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    EXPECT_FALSE(ParseIndexDateTime("13/45/2010").has_value());
    EXPECT_FALSE(ParseIndexDateTime("").has_value());
    EXPECT_EQ(SortableDateText(t), "2024-01-05 15:04:05");
}
