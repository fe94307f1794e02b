/*
 * Builds the main list's rows from the files index and orders them. FileListColumns turns the
 * column list into columns. LoadFilesRows keeps each entry that passes the filter, skipping any
 * number already seen, and fills its cells, with date texts and, for "_df" columns, a sortable
 * copy of the date before them. FilterRows and clsListSort then narrow and reorder those rows in
 * place. clsListSort keeps the last column and order between calls, so clicking the same header
 * again flips the direction.
 */
#include "clsFilesList.h"

#include "modDataNames.h"
#include "modIndexDates.h"
#include "platform/Xml.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>

// Two conditions: the status must equal status, and the folder must differ from the deleted
// folder's name.
FilesFilter FilesFilter::Status(const QString& status) {
    FilesFilter f;
    f.conditions << Condition{QStringLiteral("status"), status, true}
                 << Condition{QStringLiteral("folder"), QLatin1String(kDeletedFolderName), false};
    return f;
}

FilesFilter FilesFilter::Folder(const QString& folder) {
    FilesFilter f;
    f.conditions << Condition{QStringLiteral("folder"), folder.toLower(), true};
    return f;
}

// The list is comma-separated "attribute|Caption" items; an item without a bar gets no caption, so
// it keeps factor 0 and stays hidden.
QList<ListColumn> FileListColumns(const QString& columnList) {
    QList<ListColumn> cols;
    cols << ListColumn{QStringLiteral("File #"), QStringLiteral("number"), QStringLiteral("File Number"),
                       2.1};
    for (const QString& entry : columnList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        ListColumn c;
        c.attribute = bar >= 0 ? entry.left(bar) : entry;
        c.caption = bar >= 0 ? entry.mid(bar + 1) : QString();
        if (!c.caption.isEmpty()) {
            // Any caption that is a case-insensitive part of "closing_modified" counts as a date:
            // "Closing" gets measure "modified" and factor 1.3.
            const bool date = QStringLiteral("closing_modified").contains(c.caption, Qt::CaseInsensitive);
            c.measure = date ? QStringLiteral("modified") : c.caption;
            c.factor = date ? 1.3 : 2.0;
        }
        cols << c;
    }
    return cols;
}

namespace {

// value comes back unchanged when it did not parse as a date; on today's date only the time is
// shown.
QString ShownDate(const QString& value, const std::optional<IndexDateTime>& d, const QDate& today) {
    if (!d) return value;
    if (d->date == today) return LongTimeText(d->time);
    // mm/dd/yyyy, written by hand: the list writes one or two per row.
    char b[10];
    // Writes the last two decimal digits of v at b[at]: 2024-03-07 becomes two(0,3), two(3,7),
    // two(6,20), two(8,24), giving "03/07/2024".
    const auto two = [&b](int at, int v) {
        b[at] = char('0' + v / 10 % 10);
        b[at + 1] = char('0' + v % 10);
    };
    int y = 0, m = 0, day = 0;
    d->date.getDate(&y, &m, &day);
    two(0, m);
    b[2] = '/';
    two(3, day);
    b[5] = '/';
    two(6, y / 100);
    two(8, y % 100);
    return QString::fromLatin1(b, 10);
}

} // namespace

QString ShownDateText(const QString& value, const QDate& today) {
    return ShownDate(value, ParseIndexDate(value), today);
}

namespace {

// attrs and values are the UTF-8 forms of f.conditions at the same positions; a missing attribute
// compares as pugixml's empty text.
bool Matches(const pugi::xml_node& e, const QList<QByteArray>& attrs, const QList<QByteArray>& values,
             const FilesFilter& f) {
    for (qsizetype i = 0; i < f.conditions.size(); ++i) {
        const bool same = values[i] == e.attribute(attrs[i].constData()).value();
        if (same != f.conditions[i].equal) return false;
    }
    return true;
}

} // namespace

FilesListResult LoadFilesRows(const QString& indexPath, const FilesFilter& filter, const QString& columnList,
                              const QDate& today) {
    FilesListResult r;
    r.columns = FileListColumns(columnList);
    pugi::xml_document doc;
    const platform::XmlLoadResult loaded = platform::LoadXmlFile(doc, indexPath, pugi::parse_default);
    if (!loaded) {
        r.ok = false;
        r.message = loaded.message();
        return r;
    }
    // Each condition is converted to UTF-8 once, so every entry compares raw bytes without
    // converting.
    QList<QByteArray> attrs, values;
    for (const auto& c : filter.conditions) {
        attrs << c.attribute.toUtf8();
        values << c.value.toUtf8();
    }
    QList<QByteArray> names;
    for (const ListColumn& c : r.columns)
        names << c.attribute.toUtf8();
    const qsizetype n = names.size();
    QList<bool> isDate, isCopy;
    for (const QByteArray& a : names) {
        isDate << (a == "closing" || a == "modified");
        isCopy << (a == "_df");
    }
    // All file entries are counted, matching or not, so the reserve is an upper bound.
    qsizetype entries = 0;
    for (pugi::xml_node e = doc.document_element().child("file"); e; e = e.next_sibling("file"))
        ++entries;
    r.rows.reserve(size_t(entries));
    QSet<QString> seen;
    seen.reserve(entries);
    for (pugi::xml_node e = doc.document_element().child("file"); e; e = e.next_sibling("file")) {
        if (!Matches(e, attrs, values, filter)) continue;
        const pugi::xml_attribute num = e.attribute("number");
        if (!num) continue;
        ListRow row;
        const QString number = QString::fromUtf8(num.value());
        row.key = QStringLiteral("K_") + number;
        // A number listed twice shows once: the first entry is the one every lookup finds.
        if (seen.contains(row.key)) continue;
        seen.insert(row.key);
        row.cells.reserve(n);
        // pugixml's hinted lookup starts at hint and moves it past the match; attributes out of
        // column order are still found, only by a longer search.
        pugi::xml_attribute hint = e.first_attribute();
        row.cells << number;
        QString previous;
        std::optional<IndexDateTime> previousDate;
        for (qsizetype j = 1; j < n; ++j) {
            if (isCopy[j]) {
                // When the column before is a date, its parse is reused; otherwise its text is
                // parsed. A "_df" directly after "File #" gets an empty cell, because previous is
                // still empty there.
                if (!isDate[j - 1]) previousDate = ParseIndexDate(previous);
                row.cells << (previousDate ? SortableDateText(previousDate->date, previousDate->time)
                                           : QString());
                continue;
            }
            // The entries keep their attributes in one order: each search starts where the last ended.
            previous = QString::fromUtf8(e.attribute(names[j].constData(), hint).value());
            if (isDate[j]) {
                previousDate = ParseIndexDate(previous);
                row.cells << ShownDate(previous, previousDate, today);
            } else {
                row.cells << previous;
            }
        }
        // Any non-empty in_use value counts as busy, giving small icon 9 instead of 10.
        const bool busy = e.attribute("in_use").value()[0] != 0;
        row.largeIcon = busy ? QStringLiteral("hudbusy") : QStringLiteral("hud");
        row.smallIcon = busy ? 9 : 10;
        r.rows.push_back(std::move(row));
    }
    return r;
}

// Cell gives an empty text for a column the row lacks, so a non-empty text then removes that row.
void FilterRows(std::vector<ListRow>& rows, int column, const QString& text) {
    if (text.isEmpty()) return;
    std::erase_if(rows,
                  [&](const ListRow& r) { return !r.Cell(column).contains(text, Qt::CaseInsensitive); });
}

QList<QPair<QString, int>> SearchableColumns(const QList<ListColumn>& columns) {
    QList<QPair<QString, int>> out;
    for (int i = 0; i < columns.size(); ++i)
        if (!columns[i].caption.isEmpty()) out << qMakePair(columns[i].caption, i);
    return out;
}

// m_lastColumn starts at 0, so a first sort of column 0 without reset flips Ascending to
// Descending. With reset, the current order is kept.
void clsListSort::SortListView(std::vector<ListRow>& rows, int column, bool reset) {
    if (reset) m_lastColumn = -1;
    if (column == m_lastColumn) m_order = m_order == Descending ? Ascending : Descending;
    const bool desc = m_order == Descending;
    // Each text folded once: folded texts compared exactly are in the order of the
    // case-insensitive comparison, without folding twice per comparison.
    std::vector<QString> keys;
    keys.reserve(rows.size());
    for (const ListRow& r : rows)
        keys.push_back(r.Cell(column).toCaseFolded());
    // Sorting indices stably keeps rows with equal keys in index order; each row is moved exactly
    // once afterwards.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = QString::compare(keys[a], keys[b], Qt::CaseSensitive);
        return desc ? c > 0 : c < 0;
    });
    std::vector<ListRow> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
    m_lastColumn = column;
}

// Out of range, value() gives an empty caption, so clicked comes back as it is. A "Modified" or
// "Closing" header sorts by the next column.
int clsListSort::ColumnForHeaderClick(const QList<ListColumn>& columns, int clicked) {
    const QString caption = columns.value(clicked).caption;
    if ((caption == QLatin1String("Modified") || caption == QLatin1String("Closing")) &&
        clicked + 1 < columns.size())
        return clicked + 1;
    return clicked;
}
