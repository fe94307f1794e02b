#pragma once
// Grid templates (.tpl) and navigation lists as text: the first template line fixes the
// columns, every further line is one row of comma-separated cells.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// What a template may ask for. The cell model keeps rows and columns in 16 bits and builds a
// cell per position, so a file from outside is held well below that; the shipped statement
// has 388 rows of 13 columns.
inline constexpr int kMaxGridRows = 10000;
inline constexpr int kMaxGridCols = 100;
inline constexpr int kMaxColWidth = 100000; // twips, about 70 inches

struct GridTemplateData {
    QVector<int> colWidths;    // twips, one per column
    QVector<QStringList> rows; // each exactly colWidths.size() cells, untrimmed
    // Why the template was refused (then colWidths and rows are empty), ready for a message.
    QString problem;
};

// controlWidth (twips) sizes the columns of an "E_n" column line. Line ends CR LF or LF; the
// last line may lack one. Extra cells of a row are dropped, missing ones are empty. A template
// beyond the limits above is refused as a whole; name is the file named in the message.
GridTemplateData ParseGridTemplate(const QByteArray& bytes, int controlWidth,
                                   const QString& name = QString());
// The widths of one column line; an unreadable number counts as 0. Beyond the limits: no
// widths, and problem (when given) says why ("has N columns; at most 100 are allowed").
QVector<int> ParseColumnLine(const QString& line, int controlWidth, QString* problem = nullptr);

struct NavigationLine {
    QString key, prev, next, up, down;
};
// Trimmed lines of five keys; blank lines and lines with fewer than five fields are skipped.
QVector<NavigationLine> ParseNavigationList(const QByteArray& bytes);

// Element and attribute of a field address ("801_rate" -> "line801", "rate").
void SplitFieldAddress(const QString& address, QString& element, QString& attribute);
// The cell key of a field address: element, "_", attribute after the number rule.
QString CellKeyOf(const QString& address);
