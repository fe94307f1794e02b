/*
 * Holds the grid's cells row-major in one vector, with row heights and column widths beside it,
 * and reports changes to the listener callbacks: text and look to onCellChanged, sizes to
 * onSizesChanged, rebuilds to onReset. The text and size setters return early on unchanged values,
 * so those listeners fire only on real changes; SetCols, SetRows and Clear always fire onReset.
 */
#include "clsFlexGrid.h"

#include <QStringList>

FlexCell& clsFlexGrid::At(int row, int col) {
    // Each outside access resets the scratch cell, so a write there never shows up in a later
    // read.
    if (!Valid(row, col)) {
        m_outside = FlexCell();
        return m_outside;
    }
    return m_cells[index(row, col)];
}

const FlexCell& clsFlexGrid::At(int row, int col) const {
    static const FlexCell kOutside;
    return Valid(row, col) ? m_cells[index(row, col)] : kOutside;
}

// A new column count changes every row's stride, so cells are copied one by one; columns past the
// new count are lost and new ones start empty.
void clsFlexGrid::SetCols(int cols) {
    cols = qMax(0, cols);
    QVector<FlexCell> cells(qsizetype(m_rows) * cols);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < qMin(cols, m_cols); ++c)
            cells[qsizetype(r) * cols + c] = m_cells[index(r, c)];
    m_cells = std::move(cells);
    m_colWidths.resize(cols);
    m_cols = cols;
    if (onReset) onReset();
}

void clsFlexGrid::SetRows(int rows) {
    rows = qMax(0, rows);
    // Rows are whole runs at the end of the row-major vector, so a plain resize keeps every
    // surviving cell.
    m_cells.resize(qsizetype(rows) * m_cols);
    m_rowHeights.resize(rows);
    m_rows = rows;
    if (onReset) onReset();
}

void clsFlexGrid::Clear() {
    m_cells.clear();
    m_rowHeights.clear();
    m_colWidths.clear();
    m_rows = m_cols = 0;
    Row = Col = 0;
    if (onReset) onReset();
}

// The new row takes row 0's height, or 240 twips when it is the first row; no listener is told.
void clsFlexGrid::AddRow(const QStringList& texts) {
    const int r = m_rows;
    m_cells.resize(qsizetype(m_rows + 1) * m_cols);
    m_rowHeights.append(m_rows > 0 ? m_rowHeights[0] : 240);
    ++m_rows;
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        m_cells[index(r, c)].text = texts[c];
}

void clsFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (!Valid(row, col)) return;
    FlexCell& cell = At(row, col);
    // Unchanged text raises no change, so redundant redraws never reach the view.
    if (cell.text == text) return;
    cell.text = text;
    if (onCellChanged) onCellChanged(row, col);
}

void clsFlexGrid::Touch(int row, int col) {
    if (Valid(row, col) && onCellChanged) onCellChanged(row, col);
}

void clsFlexGrid::SetRowHeight(int row, int twips) {
    if (row < 0 || row >= m_rows || m_rowHeights[row] == twips) return;
    m_rowHeights[row] = twips;
    if (onSizesChanged) onSizesChanged();
}

void clsFlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= m_cols || m_colWidths[col] == twips) return;
    m_colWidths[col] = twips;
    if (onSizesChanged) onSizesChanged();
}

void clsFlexGrid::SetCurrent(int row, int col) {
    Row = row;
    Col = col;
}
