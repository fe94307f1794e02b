/*
 * Builds the explorer tree of the main window as a flat list of nodes, each naming its parent by
 * key, together with the large icon for a place. The fixed places Home, Files, Folders, Resources
 * and Documents are filled from the comma-separated lists in CommandInputs. A child's key is its
 * parent's key plus a level taken from the entry. Nodes come out in the order they are added,
 * parents before children; a later entry whose key is already taken is dropped.
 */
#include "modExplorerTree.h"

#include <QSet>

namespace {

// "Pending Review" gives "PENDING_REVIEW".
QString KeyLevel(const QString& text) {
    return text.toUpper().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// An empty list gives no entries rather than one empty entry.
QStringList Entries(const QString& list) {
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
}

} // namespace

std::vector<ExplorerNode> BuildExplorerNodes(const CommandInputs& in) {
    std::vector<ExplorerNode> nodes;
    QSet<QString> keys;
    // The first node with a key wins; a duplicate key is skipped, so a duplicate entry in a list
    // adds nothing.
    const auto add = [&](const QString& text, const QString& key, const QString& parent, int image,
                         int selected) {
        if (keys.contains(key)) return;
        keys.insert(key);
        nodes.push_back({text, key, parent, image, selected});
    };
    add("Home", "ROOT", QString(), 8, 8);
    add("Files", "FILES", "ROOT", 3, 3);
    for (const QString& s : Entries(in.fileStatusList))
        add(s, "FILES:" + KeyLevel(s), "FILES", 1, 2);
    add("Folders", "FILES:FOLDERS", "FILES", 7, 7);
    for (const QString& f : Entries(in.fileFolders)) {
        // The waste bin, named "deleted" in any case, gets its own image pair, 12 and 11.
        const bool deleted = f.compare(QLatin1String("deleted"), Qt::CaseInsensitive) == 0;
        add(f, "FILES:FOLDERS:" + KeyLevel(f), "FILES:FOLDERS", deleted ? 12 : 1, deleted ? 11 : 2);
    }
    add("Resources", "RESOURCES", "ROOT", 5, 5);
    for (const QString& r : Entries(in.resourceList)) {
        // "RATES|Title Rates" gives key RESOURCES:RATES with caption "Title Rates"; an entry
        // without a bar uses KeyLevel for the key and the whole entry as caption.
        const qsizetype bar = r.indexOf(QLatin1Char('|'));
        const QString level = bar >= 0 ? r.left(bar).toUpper() : KeyLevel(r);
        const QString caption = bar >= 0 ? r.mid(bar + 1) : r;
        // Only an entry that is just "autotext" in some case counts; "AUTOTEXT|Auto Text" gets no
        // children.
        const bool autotext = r.toUpper() == QLatin1String("AUTOTEXT");
        const QString key = "RESOURCES:" + level;
        add(caption, key, "RESOURCES", autotext ? 6 : 1, autotext ? 6 : 2);
        if (autotext)
            for (const char* child : {"Default", "Requirements", "Exceptions"})
                add(child, key + ":" + QString::fromLatin1(child).toUpper(), key, 1, 2);
    }
    add("Documents", "DOCUMENTS", "ROOT", 4, 4);
    // Unlike other levels, a document level is only upper-cased, with no spaces replaced:
    // "tx|Texas" gives DOCUMENTS:TX.
    for (const QString& d : Entries(in.stateDocFolders)) {
        const qsizetype bar = d.indexOf(QLatin1Char('|'));
        add(bar >= 0 ? d.mid(bar + 1) : d, "DOCUMENTS:" + (bar >= 0 ? d.left(bar) : d).toUpper(), "DOCUMENTS",
            1, 2);
    }
    return nodes;
}

// Any key not listed, including every leaf, gets the plain folder icon.
QString LargeIconOfPlace(const QString& key) {
    if (key == QLatin1String("FILES")) return QStringLiteral("editfolder");
    if (key == QLatin1String("FILES:FOLDERS")) return QStringLiteral("drive");
    if (key == QLatin1String("RESOURCES:AUTOTEXT")) return QStringLiteral("autotext");
    if (key == QLatin1String("RESOURCES")) return QStringLiteral("bookcase");
    if (key == QLatin1String("DOCUMENTS")) return QStringLiteral("documents");
    return QStringLiteral("folder");
}
