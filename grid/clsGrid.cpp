/*
 * Builds the cell model over a filled clsFlexGrid. Init walks every position row by row, making a
 * clsCell for each text and letting an empty position join the cell to its left, so many m_table
 * entries share one cell owned by m_owned. The first field of each key is registered in m_hash
 * (position as "row,col"), m_bound and m_keys, in reading order, and chained to the previous field
 * through its Prev, Next, Up and Down fields. Cell and Cells look cells up by key or position;
 * HandleEvent pushes a changed attribute value into its field.
 */
#include "clsGrid.h"

#include "GridTemplate.h"
#include "VbNumbers.h"
#include "clsFlexGrid.h"
#include "modGridGlobals.h"

#include <algorithm>
#include <cstdio>

clsCell* clsGrid::Cell(const QString& hashKey) const {
    // An empty key means the grid's current cell.
    if (hashKey.isEmpty()) return m_grid ? Cells(m_grid->Row, m_grid->Col) : nullptr;
    return m_bound.value(hashKey, nullptr);
}

clsCell* clsGrid::Cells(int row, int col) const {
    // A row past the table is caught by the size check below.
    if (!m_grid || row < 0 || col < 0 || col >= m_cols) return nullptr;
    const size_t i = size_t(row) * size_t(m_cols) + size_t(col);
    return i < m_table.size() ? m_table[i] : nullptr;
}

// Clearing m_owned frees the old cells, so pointers taken before a new Init are no longer valid.
void clsGrid::Init(clsFlexGrid* objFlexGrid) {
    m_grid = objFlexGrid;
    m_owned.clear();
    m_hash.clear();
    m_bound.clear();
    m_keys.clear();
    // Cells keep their place in 16 bits: a grid beyond the template limits is modelled only
    // up to them (the template reader refuses such a file before it gets here).
    m_cols = std::min(m_grid->Cols(), kMaxGridCols);
    const int rows = std::min(m_grid->Rows(), kMaxGridRows);
    m_table.assign(size_t(rows) * size_t(m_cols), nullptr);
    // About one field in five cells of a template.
    m_hash.reserve(rows * m_cols / 5);
    m_bound.reserve(rows * m_cols / 5);
    int prevRow = 0, prevCol = 0;
    clsCell* prev = nullptr;
    // Row height in twips: a glngFSize of 8 gives 800 / 3 = 266.67, rounded to 267.
    const int rowHeight = int(RoundHalfAway(double(glngFSize) * 100.0 / 3.0, 0));
    for (int r = 0; r < rows; ++r) {
        m_grid->SetRowHeight(r, rowHeight);
        for (int c = 0; c < m_cols; ++c) {
            m_grid->SetCurrent(r, c);
            FlexCell& fc = m_grid->At(r, c);
            const QString raw = fc.text.trimmed();
            // An empty position after column 0 continues the cell to its left: the pointer is
            // shared, the column joins that cell's span and the look comes from m_props, set by
            // the last cell laid out. A blank column 0 still makes a cell of its own.
            if (raw.isEmpty() && c > 0) {
                clsCell* left = m_table[size_t(r) * m_cols + c - 1];
                m_table[size_t(r) * m_cols + c] = left;
                if (left) left->AddCell(int16_t(c));
                fc.alignment = m_props.Alignment;
                fc.backColor = m_props.BackColor;
                fc.bold = m_props.FontBold;
                fc.foreColor = m_props.ForeColor;
                fc.text = m_props.text;
                continue;
            }
            auto cell = std::make_unique<clsCell>();
            cell->AddCell(int16_t(c));
            cell->Row = int16_t(r);
            cell->col = int16_t(c);
            cell->SetValueRaw(raw);
            cell->Init(m_grid, m_props);
            // A key seen before leaves the later cell a plain read-only one; only the first cell
            // of a key is registered and chained.
            if (cell->CanUpdate) {
                if (m_hash.contains(cell->hashKey)) {
                    cell->CanUpdate = false;
                    cell->TabStop = false;
                } else {
                    char position[24];
                    const int length = std::snprintf(position, sizeof position, "%d,%d", r, c);
                    m_hash.insert(cell->hashKey, QString::fromLatin1(position, length));
                    m_bound.insert(cell->hashKey, cell.get());
                    m_keys.append(cell->hashKey);
                    // The first field links back to (0, 0) through the initial zeros; the last
                    // field keeps Next and Down at their defaults.
                    cell->PrevRow = cell->UpRow = int16_t(prevRow);
                    cell->PrevCol = cell->UpCol = int16_t(prevCol);
                    if (prev) {
                        prev->NextRow = prev->DownRow = int16_t(r);
                        prev->NextCol = prev->DownCol = int16_t(c);
                    }
                    prev = cell.get();
                    prevRow = r;
                    prevCol = c;
                }
            }
            m_table[size_t(r) * m_cols + c] = cell.get();
            m_owned.push_back(std::move(cell));
        }
    }
    // The cell at (0, 0) leads to the first bound cell.
    if (!m_owned.empty() && m_table[0] && !m_keys.isEmpty()) {
        // When the cell at (0, 0) is itself the first field, its links stay as they are.
        clsCell* first = m_bound.value(m_keys.first());
        if (m_table[0] != first) {
            m_table[0]->NextRow = m_table[0]->DownRow = first->Row;
            m_table[0]->NextCol = m_table[0]->DownCol = first->col;
        }
    }
    m_grid->WordWrap = true;
    m_grid->MergeCells = 2;
    // The view is rebuilt once after the whole walk rather than for each cell.
    m_grid->SetCurrent(0, 0);
    if (m_grid->onReset) m_grid->onReset();
}

void clsGrid::HandleEvent(const QString& nodeName, const QString& AttributeName,
                          const QString& AttributeValue) {
    // Changes without an attribute, on node "Z", or to keys with no field are ignored. The node
    // name is used as given: "line801" with "rate" finds "line801_rate", but "801" does not.
    if (AttributeName.isEmpty() || nodeName == QLatin1String("Z")) return;
    clsCell* cell = m_bound.value(nodeName + QLatin1Char('_') + AttributeName, nullptr);
    if (cell) cell->setText(AttributeValue);
}
