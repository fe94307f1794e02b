#pragma once
// The places of the main window: Home, the files by status and folder, the resource lists and
// the state document sets. Each node carries the command key of the item that shows it.
#include <QString>
#include <QStringList>

#include <vector>

#include "clsCommandTable.h"

struct ExplorerNode {
    QString text;
    QString key;
    QString parentKey; // empty for the root
    int image = 0;
    int selectedImage = 0;
};

// Nodes in the order they are added; a second entry that gives a key already taken is skipped.
std::vector<ExplorerNode> BuildExplorerNodes(const CommandInputs& in);
// Large icon of a place shown among its siblings.
QString LargeIconOfPlace(const QString& key);
