#pragma once
// The cell model of one loaded grid template: every grid position maps to its cell, bound cells
// are indexed by their key, and document changes reach the cell they concern.
#include "clsCell.h"
#include "clsCellProps.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class clsFlexGrid;
class clsDiravoXML;

class clsGrid {
public:
    // The bound cell of the key; an empty key gives the cell at the grid's current position.
    // A key that no cell binds gives nullptr.
    clsCell* Cell(const QString& hashKey = QString()) const;
    clsCell* Cells(int row, int col) const;
    // Key -> "row,col", and the keys in the order they were bound.
    const QHash<QString, QString>& Hash() const { return m_hash; }
    const QStringList& HashKeys() const { return m_keys; }
    void setXDB(clsDiravoXML* doc) { m_doc = doc; }
    clsDiravoXML* XDB() const { return m_doc; }

    // Builds the model from the rows already in the grid. A key bound a second time keeps its
    // first cell; the later one stays an unbound caption.
    void Init(clsFlexGrid* objFlexGrid);
    void HandleEvent(const QString& nodeName, const QString& AttributeName, const QString& AttributeValue);

private:
    clsFlexGrid* m_grid = nullptr;
    clsDiravoXML* m_doc = nullptr;
    std::vector<std::unique_ptr<clsCell>> m_owned;
    std::vector<clsCell*> m_table; // rows * cols
    int m_cols = 0;
    QHash<QString, QString> m_hash;
    QHash<QString, clsCell*> m_bound;
    QStringList m_keys;
    clsCellProps m_props;
};
