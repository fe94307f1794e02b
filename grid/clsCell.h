#pragma once
// One cell of a laid-out grid template: a caption, a separator, an action cell or a field bound
// to an element and attribute of the open file. A cell spans the grid columns it continues into.
#include "clsCellProps.h"

#include <QString>
#include <QVector>

#include <cstdint>

class clsFlexGrid;

class clsCell {
public:
    QString attrName;  // bound attribute; empty for a caption
    QString BlankText; // blank tail that keeps neighbouring texts apart
    bool CanUpdate = false;
    int16_t col = 0;
    QString hashKey; // element "_" attribute
    int16_t InputType = 0;
    QString LineNo; // bound element name
    int16_t DownRow = 0, DownCol = 0, NextRow = 0, NextCol = 0, PrevRow = 0, PrevCol = 0, UpRow = 0,
            UpCol = 0;
    int16_t Row = 0;
    bool TabStop = false;
    // A press on the cell is reported to the host as a button (links, link line numbers, lookup
    // cells, the action cell). Kept here so that a user's colour choice cannot change it.
    bool IsAction = false;

    void AddCell(int16_t intCol) { m_cols.append(intCol); }
    const QVector<int16_t>& SpannedCols() const { return m_cols; }

    QString text() const;
    // The held value (trimmed); redraws once the cell is laid out.
    void setText(const QString& vIn);
    QString value() const { return m_value; }
    void SetValueRaw(const QString& v) { m_value = v.trimmed(); }

    void Init(clsFlexGrid* objFlexGrid, clsCellProps& udtCellProps);
    void RefreshGridFields();
    static QString GetBlank(int row, int col);
    // Rows whose redraw repeats the blank tail (comparison rows that sit beside look-alikes).
    static bool DoubleTailRow(int row);

private:
    // readOnly comes from the style prefix: a user's colour choice must not make fields editable
    // or read-only.
    void Bind(bool readOnly);

    QString m_value;
    QVector<int16_t> m_cols;
    clsFlexGrid* m_grid = nullptr;
    clsCellProps* m_props = nullptr;
    bool m_initialised = false;
};
