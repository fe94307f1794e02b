#pragma once
// The dispatcher's reading of a place key: which items it checks, the window caption it gives
// and what the list will show. Kept apart from the window so the titles and the enabled
// commands can be checked on the command table alone.
#include <QString>

#include "clsCommandTable.h"

// List kinds of the main list.
enum ListKind { kViewFiles = 1, kViewResource = 2, kViewDocuments = 3, kViewTemplates = 4 };

struct PlaceInfo {
    bool isPlace = false; // the key names a place of the tree
    QString cmdKey;       // the item of the key (may differ in letter case from the key)
    QString parentKey;
    QString grandKey;    // three-level keys only
    QString title;       // before "&" is removed
    QString top;         // FILES, RESOURCES, DOCUMENTS
    int currentView = 0; // 0: unchanged
};

// cmdCaption: used when the key has no item (a place that appeared after the items were made).
PlaceInfo ResolvePlace(const clsCommandTable& table, const QString& key,
                       const QString& cmdCaption = QString());
// Program title, " - " and the title without "&".
QString WindowCaptionFor(const QString& title);
inline constexpr auto kProgramTitle = "Vidizizozazu - Rozuzoro v5.1";

// Enables the listed file commands by the kind of list shown.
void EnableFileCommands(clsCommandTable& table, const QString& keyList, int currentView);
// The refinement when a drop-down menu opens: rename, e-mail, copy and release by the
// selected row.
void RefineFileCommands(clsCommandTable& table, int currentView, bool itemSelected, bool selectedInUse);
