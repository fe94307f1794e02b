/*
 * Tests how the index of closing files becomes list rows. LoadFilesRows reads an index.xml that
 * the helpers below write into a temporary tree, keeps the entries that match a status or folder
 * filter, and builds each row's cells, icons and key, plus the column headers. FilterRows,
 * SearchableColumns and clsListSort then narrow and order those rows. Each test writes its own
 * index, so the tests share only the fixed day kToday. LocalZone changes the process time zone
 * only while the one test that creates it runs.
 */
#include "Fixtures.h"
#include "app/modGlobals.h"
#include "clsFilesList.h"
#include "modIndexDates.h"

#include <gtest/gtest.h>

#include <ctime>
#include <iterator>

using testsupport::TempTree;

namespace {

// The day the loader treats as today. A modified date on this day shows its time of day (6/10/2024
// 3:04:05 PM shows as 3:04:05 PM), and any other day shows its date.
const QDate kToday(2024, 6, 10);

// Builds one index entry with fixed sellers, property, policy and closing attributes. The caller's
// texts are pasted in as they are, so quotes and ampersands must already be escaped for XML, as
// the tests do with &apos; and &amp;.
QByteArray Entry(const char* number, const char* folder, const char* status, const char* modified,
                 const char* inUse = "", const char* buyers = "") {
    return QByteArray("<file number=\"") + number + "\" folder=\"" + folder + "\" in_use=\"" + inUse +
           "\" read_only=\"0\" status=\"" + status + "\" buyers=\"" + buyers +
           "\" sellers=\"S\" property_info=\"1 Main St\" loan_pol=\"LP\" owner_pol=\"OP\" "
           "closing=\"3/7/2024\" "
           "modified=\"" +
           modified + "\"/>\r\n";
}

// Wraps the entries in a files root, writes them to the index's place in the tree, and returns the
// full path that the loader is given.
QString IndexWith(const TempTree& t, const QByteArray& entries) {
    return t.write("Data/Files/index.xml", "<files>\r\n" + entries + "</files>\r\n");
}

ListRow Row(const QString& key, const QStringList& cells) {
    ListRow r;
    r.key = key;
    r.cells = cells;
    return r;
}

// Collects the first cell of each row, which is the file number, so an expected order can be
// compared as one joined string.
QStringList Numbers(const std::vector<ListRow>& rows) {
    QStringList out;
    for (const auto& r : rows)
        out << r.Cell(0);
    return out;
}

} // namespace

TEST(LoadFilesRows, StatusAndFolderFiltersMatchTheirTextExactly) {
    TempTree t;
    // The folder texts differ only in case or quoting. Entry 1 appears twice, in active and in
    // closed, and the last line has no number. Per the expected lists, neither the second 1 nor
    // the numberless entry becomes a row under status Open.
    const QString path = IndexWith(
        t, Entry("1", "active", "Open", "6/1/2024 1:00:00 PM") +
               Entry("2", "deleted", "Open", "6/2/2024 1:00:00 PM") +
               Entry("3", "o&apos;neil", "Closed", "6/3/2024") +
               Entry("4", "both&apos;&quot;", "Open", "6/4/2024") +
               Entry("5", "o&apos;neil", "Open", "6/5/2024") + Entry("6", "Active", "Open", "6/6/2024") +
               Entry("1", "closed", "Open", "6/7/2024") + "<file folder=\"active\" status=\"Open\"/>\r\n");
    // Each case is a filter and the numbers expected, in index order, joined by commas. The cases
    // show that the folder text is matched against the stored folder as lower case: Active finds
    // entry 1 (stored active) but not entry 6 (stored Active), and O'Neil finds 3 and 5. A folder
    // text with quotes and an or-clause is plain text and matches nothing.
    const struct {
        const char* what;
        FilesFilter filter;
        const char* numbers;
    } cases[] = {
        {"status Open", FilesFilter::Status("Open"), "1,4,5,6"},
        {"status Closed", FilesFilter::Status("Closed"), "3"},
        {"folder deleted", FilesFilter::Folder("deleted"), "2"},
        {"folder O'Neil", FilesFilter::Folder("O'Neil"), "3,5"},
        {"both quotes", FilesFilter::Folder("Both'\""), "4"},
        {"folder Active", FilesFilter::Folder("Active"), "1"},
        {"nothing", FilesFilter::Folder("x' or '1'='1"), ""},
    };
    for (const auto& c : cases) {
        // gstrFileListColumns is the column list of the main window; it fixes the eleven cells of
        // every row.
        const FilesListResult r = LoadFilesRows(path, c.filter, gstrFileListColumns, kToday);
        ASSERT_TRUE(r.ok) << c.what;
        EXPECT_EQ(Numbers(r.rows).join(","), QString(c.numbers)) << c.what;
    }
}

TEST(LoadFilesRows, ColumnsDatesAndIcons) {
    TempTree t;
    // Entry 7 was modified on kToday and is marked in use by WS2. Entry 8 was modified long ago
    // and is free. Entry 9 carries only a few attributes, a closing text that is no date, and an
    // empty modified.
    const QString path =
        IndexWith(t, Entry("7", "active", "Open", "6/10/2024 3:04:05 PM", "WS2", "Ann &amp; Bo") +
                         Entry("8", "active", "Open", "1/2/2023 9:00:00 AM") +
                         "<file number=\"9\" folder=\"active\" status=\"Open\" closing=\"soon\" "
                         "modified=\"\"/>\r\n");
    const FilesListResult r = LoadFilesRows(path, FilesFilter::Status("Open"), gstrFileListColumns, kToday);
    ASSERT_TRUE(r.ok);
    QStringList captions;
    for (const auto& c : r.columns)
        captions << c.caption;
    // Eleven columns. The empty captions right after Closing and after Modified are the hidden
    // sortable copies of those dates, and the third empty one holds the folder.
    EXPECT_EQ(captions, QStringList({"File #", "Buyers/Borrowers", "Sellers/Owners", "Property Address",
                                     "Closing", "", "Modified", "", "", "Loan Policy #", "Owner Policy #"}));
    EXPECT_EQ(r.columns[4].measure, "modified");
    EXPECT_EQ(r.columns[5].factor, 0.0);
    ASSERT_EQ(r.rows.size(), 3u);
    // In row 7, &amp; is unescaped and the closing 3/7/2024 is padded to 03/07/2024 with a
    // sortable copy at midnight. Because it changed on kToday, its modified value is shown as a
    // time, while its copy keeps the full date and time.
    EXPECT_EQ(r.rows[0].cells,
              QStringList({"7", "Ann & Bo", "S", "1 Main St", "03/07/2024", "2024-03-07 00:00:00",
                           "3:04:05 PM", "2024-06-10 15:04:05", "active", "LP", "OP"}));
    // A row key is the number prefixed with K_. An entry that is in use gets the busy large icon
    // and small icon 9; a free one gets small icon 10.
    EXPECT_EQ(r.rows[0].key, "K_7");
    EXPECT_EQ(r.rows[0].largeIcon, "hudbusy");
    EXPECT_EQ(r.rows[0].smallIcon, 9);
    // Entry 8 changed on another day, so its Modified cell shows the zero-padded date instead of a
    // time.
    EXPECT_EQ(r.rows[1].Cell(6), "01/02/2023");
    EXPECT_EQ(r.rows[1].smallIcon, 10);
    EXPECT_EQ(r.rows[2].Cell(4), "soon") << "no date: shown unchanged, no sortable copy";
    EXPECT_EQ(r.rows[2].Cell(5), "");
    EXPECT_EQ(r.rows[2].Cell(1), "") << "a missing attribute is an empty cell";
    EXPECT_EQ(r.rows[2].Cell(10), "");
    // Row 9 still has all eleven cells, however many attributes its entry lacks.
    EXPECT_EQ(r.rows[2].cells.size(), 11);
}

TEST(LoadFilesRows, ABrokenIndexGivesItsReasonAndNoRows) {
    TempTree t;
    // The index stops inside an unclosed element, so it cannot be parsed.
    const QByteArray broken = "<files>\r\n<file number=\"1\" folder=\"active\"\r\n";
    const QString path = t.write("Data/Files/index.xml", broken);
    const FilesListResult r = LoadFilesRows(path, FilesFilter::Status("Open"), gstrFileListColumns, kToday);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("index.xml")) << r.message.toStdString();
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.columns.size(), 11) << "the headers stay";
    // Loading only reads: the broken index is left byte for byte as it was written.
    EXPECT_EQ(t.read("Data/Files/index.xml"), broken);
}

TEST(FilterRows, KeepsRowsContainingTheTextInTheChosenColumn) {
    std::vector<ListRow> rows;
    const char* addresses[] = {"1 Main St", "2 Oak Ave", "3 Elm Rd", "4 MAIN ST", ""};
    for (int i = 0; i < 5; ++i)
        rows.push_back(Row("K_" + QString::number(i), {QString::number(i), "b", "s", addresses[i]}));
    std::vector<ListRow> all = rows;
    // Column 3 is the address. The match is a substring test that ignores case, so main st keeps 1
    // Main St and 4 MAIN ST but not the empty address.
    FilterRows(rows, 3, "main st");
    EXPECT_EQ(Numbers(rows), QStringList({"0", "3"}));
    rows = all;
    FilterRows(rows, 3, "");
    EXPECT_EQ(rows.size(), 5u) << "an empty search keeps every row";
    rows = all;
    FilterRows(rows, 0, "4");
    EXPECT_EQ(Numbers(rows), QStringList({"4"}));
    rows = all;
    // Every row's cells end before column 12, and no cell there contains x, so no row remains.
    FilterRows(rows, 12, "x");
    EXPECT_TRUE(rows.empty());
}

TEST(SearchableColumns, CarryTheRealColumnIndex) {
    // Eight of the eleven columns can be searched. Each pair holds the caption and that column's
    // index in the full row, so Modified at place 5 points to cell 6 and Loan Policy # to cell 9,
    // skipping the hidden columns.
    const auto cols = SearchableColumns(FileListColumns(gstrFileListColumns));
    ASSERT_EQ(cols.size(), 8);
    EXPECT_EQ(cols[5].first, "Modified");
    EXPECT_EQ(cols[5].second, 6);
    EXPECT_EQ(cols[6].first, "Loan Policy #");
    EXPECT_EQ(cols[6].second, 9);
    EXPECT_EQ(cols[7].second, 10);
}

TEST(clsListSort, SameColumnTogglesOtherColumnKeepsTheOrder) {
    std::vector<ListRow> rows;
    for (const char* n : {"b", "C", "a"})
        rows.push_back(Row(QString("K_") + n, {n, QString(n) + "x"}));
    clsListSort s;
    s.SetOrder(clsListSort::Descending);
    s.SortListView(rows, 0, true); // the loader's sort: descending, reset
    EXPECT_EQ(Numbers(rows), QStringList({"C", "b", "a"}));
    // A second sort of the same column without reset flips to ascending; a third flips back.
    s.SortListView(rows, 0, false);
    EXPECT_EQ(Numbers(rows), QStringList({"a", "b", "C"}));
    s.SortListView(rows, 0, false);
    EXPECT_EQ(Numbers(rows), QStringList({"C", "b", "a"}));
    // Sorting another column keeps the current descending order, and the x cells give the same
    // order as the numbers.
    s.SortListView(rows, 1, false);
    EXPECT_EQ(s.CurrentOrder(), clsListSort::Descending) << "another column keeps the order";
    EXPECT_EQ(Numbers(rows), QStringList({"C", "b", "a"}));

    const auto cols = FileListColumns(gstrFileListColumns);
    // A click on a shown date column maps to the hidden sortable column right after it; any other
    // column maps to itself.
    EXPECT_EQ(clsListSort::ColumnForHeaderClick(cols, 6), 7) << "Modified sorts by its hidden copy";
    EXPECT_EQ(clsListSort::ColumnForHeaderClick(cols, 4), 5);
    EXPECT_EQ(clsListSort::ColumnForHeaderClick(cols, 1), 1);
}

TEST(clsListSort, DatesSortByTheirSortableCopy) {
    TempTree t;
    const QString path = IndexWith(t, Entry("1", "a", "Open", "12/1/2023 1:00:00 PM") +
                                          Entry("2", "a", "Open", "2/1/2024 9:00:00 AM") +
                                          Entry("3", "a", "Open", "2/1/2024 10:00:00 AM"));
    FilesListResult r = LoadFilesRows(path, FilesFilter::Status("Open"), gstrFileListColumns, kToday);
    clsListSort s;
    s.SetOrder(clsListSort::Descending);
    // Sorting on hidden column 7 compares the full date and time, so the two changes on 2/1/2024
    // are ordered by their hour.
    s.SortListView(r.rows, 7, true);
    EXPECT_EQ(Numbers(r.rows), QStringList({"3", "2", "1"})) << "newest change first";
    // The Modified header click leads to column 7 again, so without reset the order flips to
    // ascending.
    s.SortListView(r.rows, clsListSort::ColumnForHeaderClick(r.columns, 6), false);
    EXPECT_EQ(Numbers(r.rows), QStringList({"1", "2", "3"}));
}

namespace {

// A time zone with summer time for the length of a test.
struct LocalZone {
    // The TZ value before the change and whether TZ was set at all, so that the destructor can put
    // it back or remove it.
    QByteArray old;
    bool had;
    explicit LocalZone(const char* zone) : old(qgetenv("TZ")), had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        // tzset makes the C library reread TZ; without it, local time conversions would keep the
        // old zone.
        tzset();
    }
    ~LocalZone() {
        if (had)
            qputenv("TZ", old);
        else
            qunsetenv("TZ");
        // Rereads the restored TZ so that later tests convert times in the zone they started with.
        tzset();
    }
};

} // namespace

TEST(LoadFilesRows, DatesShowTheTextsOfTheIndexAcrossAChangeOfSummerTime) {
    // New York moves its clocks forward on 3/10/2024 and back on 11/3/2024, so the cases straddle
    // both changes.
    const LocalZone newYork("America/New_York");
    // stored is the modified text written to the index, shown is the expected Modified cell, and
    // sortable is its hidden copy. The texts come out as stored, even for the skipped 2:30 AM and
    // the repeated 1:30 AM.
    const struct {
        const char* stored;
        const char* shown;
        const char* sortable;
    } cases[] = {
        {"3/9/2024 11:30:00 PM", "03/09/2024", "2024-03-09 23:30:00"},
        {"3/10/2024 1:59:59 AM", "03/10/2024", "2024-03-10 01:59:59"},
        {"3/10/2024 3:00:00 AM", "03/10/2024", "2024-03-10 03:00:00"},
        {"3/10/2024", "03/10/2024", "2024-03-10 00:00:00"},
        {"11/3/2024 12:59:00 AM", "11/03/2024", "2024-11-03 00:59:00"},
        {"11/3/2024 1:30:00 AM", "11/03/2024", "2024-11-03 01:30:00"}, // the hour that comes twice
        {"11/3/2024 2:00:00 AM", "11/03/2024", "2024-11-03 02:00:00"},
        {"6/10/2024 2:30:00 AM", "2:30:00 AM", "2024-06-10 02:30:00"}, // today: the time
        {"12/31/2024 12:00:09 AM", "12/31/2024", "2024-12-31 00:00:09"},
        {"2024-03-10 14:05", "03/10/2024", "2024-03-10 14:05:00"}, // another form the reader takes
        {"not a date", "not a date", ""},
        // The half hour the clocks skip: shown as the index says it.
        {"3/10/2024 2:30:00 AM", "03/10/2024", "2024-03-10 02:30:00"},
    };
    TempTree t;
    QByteArray entries;
    int number = 0;
    // Entries are numbered from 1 in case order, so row i matches case i as long as the loader
    // keeps index order.
    for (const auto& c : cases)
        entries += Entry(QByteArray::number(++number).constData(), "active", "Open", c.stored);
    const FilesListResult r =
        LoadFilesRows(IndexWith(t, entries), FilesFilter::Status("Open"), gstrFileListColumns, kToday);
    ASSERT_EQ(r.rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(r.rows[i].Cell(6), c.shown) << c.stored;
        EXPECT_EQ(r.rows[i].Cell(7), c.sortable) << c.stored;
        // The shown text and the parsed-then-formatted sortable text are also checked outside the
        // loader. A text that does not parse gives no value, and so an empty sortable copy.
        EXPECT_EQ(ShownDateText(c.stored, kToday), c.shown) << c.stored;
        // The same texts as reading it as a local date and time gave.
        const std::optional<QDateTime> local = ParseIndexDateTime(c.stored);
        EXPECT_EQ(local ? SortableDateText(*local) : QString(), c.sortable) << c.stored;
    }
}
