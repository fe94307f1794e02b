#pragma once
// The rows of the main list: the closing files of one status or folder from the files index,
// the column filter and the column sort. No widgets: the window shows what these produce.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

struct ListColumn {
    QString caption;   // empty: a hidden column
    QString attribute; // index attribute; "_df" the sortable copy of the date before it
    QString measure;   // text whose width, times factor, is the column width
    double factor = 0; // 0: hidden
};

struct ListRow {
    QString key;        // "K_" + number
    QStringList cells;  // column 0 is the row's own text
    QString largeIcon;  // key of the large icon list
    int smallIcon = -1; // index of the small icon list
    QString Cell(int column) const { return cells.value(column); }
};

// Which index entries a place lists: every condition must hold. Values are compared as plain
// text, so a caption never becomes part of a query.
struct FilesFilter {
    struct Condition {
        QString attribute;
        QString value;
        bool equal = true; // false: must differ
    };
    QList<Condition> conditions;
    // Entries of one status outside the folder deleted.
    static FilesFilter Status(const QString& status);
    // Entries of one folder (compared with the folder name in lower case).
    static FilesFilter Folder(const QString& folder);
};

struct FilesListResult {
    bool ok = true;
    QString message; // the index did not load: why
    QList<ListColumn> columns;
    std::vector<ListRow> rows; // in index order
};

// Column 0 ("File #") and the columns of the column list.
QList<ListColumn> FileListColumns(const QString& columnList);
// Reads the index and builds a row per matching entry (the first entry of a number only).
FilesListResult LoadFilesRows(const QString& indexPath, const FilesFilter& filter, const QString& columnList,
                              const QDate& today = QDate::currentDate());
// The text of a date column: the time on today's date, mm/dd/yyyy otherwise, unchanged when no date.
QString ShownDateText(const QString& value, const QDate& today);

// Keeps the rows whose value in column contains text (letter case ignored); an empty text
// keeps every row.
void FilterRows(std::vector<ListRow>& rows, int column, const QString& text);

// The captioned columns with their real positions, for choosing a column to search.
QList<QPair<QString, int>> SearchableColumns(const QList<ListColumn>& columns);

// Sort state of the main list across refills.
class clsListSort {
public:
    enum Order { Ascending = 0, Descending = 1 };
    // Sorts by column; the same column as last time flips the order, another keeps it.
    void SortListView(std::vector<ListRow>& rows, int column, bool reset);
    void SetOrder(Order o) { m_order = o; }
    Order CurrentOrder() const { return m_order; }
    int LastColumn() const { return m_lastColumn; }
    // The column a header click sorts by: a date column sorts by its hidden copy beside it.
    static int ColumnForHeaderClick(const QList<ListColumn>& columns, int clicked);

private:
    int m_lastColumn = 0;
    Order m_order = Ascending;
};
