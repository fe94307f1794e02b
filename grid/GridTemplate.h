#pragma once
// Grid templates (.tpl) and navigation lists as text: the first template line fixes the
// columns, every further line is one row of comma-separated cells.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct GridTemplateData {
    QVector<int> colWidths;    // twips, one per column
    QVector<QStringList> rows; // each exactly colWidths.size() cells, untrimmed
};

// controlWidth (twips) sizes the columns of an "E_n" column line. Line ends CR LF or LF; the
// last line may lack one. Extra cells of a row are dropped, missing ones are empty.
GridTemplateData ParseGridTemplate(const QByteArray& bytes, int controlWidth);
// The widths of one column line; an unreadable number counts as 0.
QVector<int> ParseColumnLine(const QString& line, int controlWidth);

struct NavigationLine {
    QString key, prev, next, up, down;
};
// Trimmed lines of five keys; blank lines and lines with fewer than five fields are skipped.
QVector<NavigationLine> ParseNavigationList(const QByteArray& bytes);

// Element and attribute of a field address ("801_rate" -> "line801", "rate").
void SplitFieldAddress(const QString& address, QString& element, QString& attribute);
// The cell key of a field address: element, "_", attribute after the number rule.
QString CellKeyOf(const QString& address);
