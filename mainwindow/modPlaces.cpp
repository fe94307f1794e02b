/*
 * Reads colon-separated place keys of the command table into a place's parent, grandparent, title
 * and list kind, and enables the file commands for the list kind shown. Keys are looked up exactly
 * first, then without regard to letter case.
 */
#include "modPlaces.h"

namespace {

QString BeforeLastColon(const QString& s) {
    const qsizetype at = s.lastIndexOf(QLatin1Char(':'));
    return at < 0 ? s : s.left(at);
}

const CommandItem* FindItem(const clsCommandTable& table, const QString& key) {
    if (const CommandItem* i = table.Item(key)) return i;
    // State folders may be written in lower case in the item keys; the tree writes them upper.
    for (const QString& k : table.ItemKeys())
        if (k.compare(key, Qt::CaseInsensitive) == 0) return table.Item(k);
    return nullptr;
}

} // namespace

PlaceInfo ResolvePlace(const clsCommandTable& table, const QString& key, const QString& cmdCaption) {
    PlaceInfo p;
    const CommandItem* cmd = FindItem(table, key);
    const QString cmdK = cmd ? cmd->key : key;
    QString P = BeforeLastColon(cmdK);
    // The key's part before its last two levels plus ":" must be a known group. For "FILES:A" this
    // is "FILES:", and for "FILES:A:b" it is also "FILES:". For a four-level key it is "FILES:A:",
    // which is refused as no place.
    const QString G = BeforeLastColon(P) + QLatin1Char(':');
    if (G != QLatin1String("RESOURCES:") && G != QLatin1String("FILES:") && G != QLatin1String("DOCUMENTS:"))
        return p;
    const CommandItem* parent = FindItem(table, P);
    p.isPlace = true;
    p.cmdKey = cmdK;
    p.parentKey = parent ? parent->key : P;
    const QString caption = cmd ? cmd->caption : cmdCaption;
    QString t = parent ? parent->caption : QString();
    if (P.contains(QLatin1Char(':'))) {
        P = BeforeLastColon(P);
        const CommandItem* grand = FindItem(table, P);
        p.grandKey = grand ? grand->key : P;
        // For a three-level key, a parent captioned "Folders" reads as "Files". Any other parent
        // caption gets the grandparent's caption appended.
        if (t == QLatin1String("Folders"))
            t = QStringLiteral("Files");
        else
            t = t + QLatin1Char(' ') + (grand ? grand->caption : QString());
    }
    // The first matching rule wins. A caption "Active" under a parent captioned "&Files" gives
    // "Active Orders"; a caption "Active" under a parent captioned "Folders" gives "Active Files".
    if (caption == t)
        p.title = t;
    else if (caption == QLatin1String("Folders"))
        p.title = QStringLiteral("File Folders");
    else if (t == QLatin1String("&Documents"))
        p.title = caption + QStringLiteral(" State Documents");
    else if (t == QLatin1String("Files"))
        p.title = caption + QStringLiteral(" Files");
    else if (t == QLatin1String("&Files"))
        p.title = caption + QStringLiteral(" Orders");
    else if (caption.left(4) == QLatin1String("HUD "))
        p.title = caption;
    else
        p.title = caption + QStringLiteral(" (") + t + QLatin1Char(')');
    // After the three-level step, P is the group name, so the list kind depends only on the group.
    // Templates is the one resource item with its own kind.
    p.top = P;
    if (P == QLatin1String("FILES"))
        p.currentView = kViewFiles;
    else if (P == QLatin1String("RESOURCES"))
        p.currentView = cmdK == QLatin1String("RESOURCES:TEMPLATES") ? kViewTemplates : kViewResource;
    else if (P == QLatin1String("DOCUMENTS"))
        p.currentView = kViewDocuments;
    return p;
}

QString WindowCaptionFor(const QString& title) {
    QString t = title;
    t.remove(QLatin1Char('&'));
    return QLatin1String(kProgramTitle) + QStringLiteral(" - ") + t;
}

void EnableFileCommands(clsCommandTable& table, const QString& keyList, int v) {
    for (const QString& key : keyList.split(QLatin1Char(','))) {
        bool on;
        // In the files list every listed command is on except rename. In other lists e-mail is on
        // only for documents, and rename and delete only for templates; the rest are off.
        if (v == kViewFiles)
            on = key != QLatin1String("FILE:RENAME");
        else if (key == QLatin1String("FILE:EMAIL"))
            on = v == kViewDocuments;
        else if (key == QLatin1String("FILE:RENAME") || key == QLatin1String("FILE:DELETE"))
            on = v == kViewTemplates;
        else
            on = false;
        table.SetEnabled(key, on);
    }
}

void RefineFileCommands(clsCommandTable& table, int v, bool itemSelected, bool selectedInUse) {
    table.SetEnabled("FILE:RENAME", v == kViewTemplates && itemSelected);
    table.SetEnabled("FILE:EMAIL", (v == kViewFiles || v == kViewDocuments) && itemSelected);
    const bool files = v == kViewFiles && itemSelected;
    table.SetEnabled("FILE:COPY", files);
    // Release additionally needs the selected row to be marked in use.
    table.SetEnabled("FILE:RELEASE", files && selectedInUse);
}
