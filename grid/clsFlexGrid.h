#pragma once
// The flexible grid behind the field grid control, as plain data: texts, looks, row heights,
// column widths and the current cell. The widget draws it; the cell model and the commit
// rules work on it without any window, so they can be tested and timed headless.
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

struct FlexCell {
    QString text;
    int16_t alignment = 0; // 0 left, 4 centred, 7 right
    int32_t backColor = 0;
    int32_t foreColor = 0;
    bool bold = false;
    QString fontName;
    double fontSize = 8;
};

class clsFlexGrid {
public:
    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    void SetCols(int cols);
    void SetRows(int rows);
    void Clear();
    // Appends a row holding these texts (missing ones empty).
    void AddRow(const QStringList& texts);

    bool Valid(int row, int col) const { return row >= 0 && col >= 0 && row < m_rows && col < m_cols; }
    // A position outside the grid gives a scratch cell that no view shows, so a caller that
    // lost its place writes nowhere instead of past the cells.
    FlexCell& At(int row, int col);
    const FlexCell& At(int row, int col) const;
    QString TextMatrix(int row, int col) const { return Valid(row, col) ? At(row, col).text : QString(); }
    void SetTextMatrix(int row, int col, const QString& text);
    // Tells the view that the look of a cell changed.
    void Touch(int row, int col);

    int RowHeight(int row) const { return row >= 0 && row < m_rows ? m_rowHeights[row] : 0; }
    void SetRowHeight(int row, int twips);
    int ColWidth(int col) const { return col >= 0 && col < m_cols ? m_colWidths[col] : 0; }
    void SetColWidth(int col, int twips);

    int Row = 0;
    int Col = 0;
    // The view's current cell follows these; a move raises onCurrentChanged.
    void SetCurrent(int row, int col);

    bool WordWrap = false;
    int MergeCells = 0;

    // Listeners (the widget): a cell's text or look changed, a size changed, the grid was rebuilt.
    std::function<void(int, int)> onCellChanged;
    std::function<void()> onSizesChanged;
    std::function<void()> onReset;

private:
    int m_rows = 0;
    int m_cols = 0;
    QVector<FlexCell> m_cells;
    QVector<int> m_rowHeights;
    QVector<int> m_colWidths;
    FlexCell m_outside;
    qsizetype index(int row, int col) const { return qsizetype(row) * m_cols + col; }
};
