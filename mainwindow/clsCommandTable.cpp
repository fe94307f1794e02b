/*
 * Holds command items and the bars that list them, both found by key through a linear scan in
 * creation order, and builds the main window's whole set. Items and bars are owned through
 * unique_ptr, so the pointers that AddItem and AddBar return stay valid as more are added. Bars
 * hold item keys rather than pointers, and SetSubBar links an item to the bar that drops down from
 * it. Changes to the checked state, the enabled state and the sub-bar emit ItemChanged. Sub-items
 * are generated from comma lists whose markers ParseEntry reads. Items must exist before a bar
 * lists them, because AppendToBar drops unknown keys.
 */
#include "clsCommandTable.h"

#include "app/modGlobals.h"

#include <QDir>

CommandItem* clsCommandTable::AddItem(const QString& key, int image, const QString& caption, ItemStyle style,
                                      const QString& tooltip, int shortcutKey, int shortcutModifier) {
    // A duplicate key returns nullptr and leaves the existing item as it was, so a caller that
    // dereferences the result relies on the key being new.
    if (Item(key)) return nullptr;
    auto item = std::make_unique<CommandItem>();
    item->key = key;
    item->image = image;
    item->caption = caption;
    item->style = style;
    item->tooltip = tooltip;
    item->shortcutKey = shortcutKey;
    item->shortcutModifier = shortcutModifier;
    // The vector's order is the creation order that ItemKeys reports.
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

CommandItem* clsCommandTable::Item(const QString& key) {
    for (auto& i : m_items)
        if (i->key == key) return i.get();
    return nullptr;
}

const CommandItem* clsCommandTable::Item(const QString& key) const {
    // The const lookup reuses the non-const scan, which only reads.
    return const_cast<clsCommandTable*>(this)->Item(key);
}

CommandBar* clsCommandTable::AddBar(const QString& key, const QString& title) {
    // Unlike AddItem, an existing key returns the existing bar, and its title is left unchanged.
    if (CommandBar* b = Bar(key)) return b;
    auto bar = std::make_unique<CommandBar>();
    bar->key = key;
    bar->title = title;
    m_bars.push_back(std::move(bar));
    return m_bars.back().get();
}

CommandBar* clsCommandTable::Bar(const QString& key) {
    for (auto& b : m_bars)
        if (b->key == key) return b.get();
    return nullptr;
}

const CommandBar* clsCommandTable::Bar(const QString& key) const {
    return const_cast<clsCommandTable*>(this)->Bar(key);
}

void clsCommandTable::AppendToBar(const QString& barKey, const QString& itemKey) {
    // Nothing is appended when the bar or the item is unknown; the same key can be appended twice,
    // since items is a plain list.
    if (CommandBar* b = Bar(barKey); b && Item(itemKey)) b->items << itemKey;
}

void clsCommandTable::SetSubBar(const QString& itemKey, const QString& barKey) {
    if (CommandItem* i = Item(itemKey)) {
        // Only the item must exist; the bar key is stored as given.
        i->subBar = barKey;
        emit ItemChanged(itemKey);
    }
}

bool clsCommandTable::Checked(const QString& key) const {
    const CommandItem* i = Item(key);
    return i && i->checked;
}

bool clsCommandTable::Enabled(const QString& key) const {
    const CommandItem* i = Item(key);
    return i && i->enabled;
}

void clsCommandTable::SetChecked(const QString& key, bool checked) {
    CommandItem* item = Item(key);
    if (!item) return;
    // Option items work as a radio group on each bar. Checking one clears every other checked
    // option on each bar that lists it, e.g. checking VIEWS:ICONS clears VIEWS:DETAIL on
    // VIEWSMENU. Unchecking clears nothing, and items of other styles are left alone.
    if (checked && item->style == ItemStyle::Option) {
        for (const QString& bar : BarsOf(key))
            for (const QString& other : Bar(bar)->items) {
                CommandItem* o = Item(other);
                if (o != item && o->style == ItemStyle::Option && o->checked) {
                    o->checked = false;
                    emit ItemChanged(other);
                }
            }
    }
    // The signals for cleared siblings come first; this one is emitted only on a real change.
    if (item->checked != checked) {
        item->checked = checked;
        emit ItemChanged(key);
    }
}

void clsCommandTable::SetEnabled(const QString& key, bool enabled) {
    CommandItem* item = Item(key);
    if (!item || item->enabled == enabled) return;
    item->enabled = enabled;
    emit ItemChanged(key);
}

QStringList clsCommandTable::ItemKeys() const {
    QStringList keys;
    for (const auto& i : m_items)
        keys << i->key;
    return keys;
}

QStringList clsCommandTable::BarKeys() const {
    QStringList keys;
    for (const auto& b : m_bars)
        keys << b->key;
    return keys;
}

QStringList clsCommandTable::BarsOf(const QString& itemKey) const {
    QStringList bars;
    for (const auto& b : m_bars)
        if (b->items.contains(itemKey)) bars << b->key;
    return bars;
}

namespace {

struct ParsedEntry {
    QString level;
    QString caption;
    int image = -1;
    bool marked = false;
    bool separatorAfter = false;
};

// Markers are removed wherever they stand. E.g. "In Escrow;2-" loses "-" (separator after), then
// ";2" gives image 2, leaving caption "In Escrow" and level "IN_ESCROW". A "-" inside a name also
// sets the separator flag and disappears from it.
ParsedEntry ParseEntry(QString entry) {
    ParsedEntry p;
    if (entry.contains(QLatin1Char('+'))) {
        p.marked = true;
        entry.remove(QLatin1Char('+'));
    }
    if (entry.contains(QLatin1Char('-'))) {
        p.separatorAfter = true;
        entry.remove(QLatin1Char('-'));
    }
    if (const qsizetype semi = entry.indexOf(QLatin1Char(';')); semi >= 0) {
        // Only a whole number behind ";" is an image; any other text stays part of the name.
        bool ok = false;
        const int image = entry.mid(semi + 1).trimmed().toInt(&ok);
        if (ok) {
            p.image = image;
            entry.truncate(semi);
        }
    }
    if (const qsizetype bar = entry.indexOf(QLatin1Char('|')); bar >= 0) {
        // With "|" the level is taken as written, not upper-cased, and the caption is everything
        // after the first "|".
        p.level = entry.left(bar);
        p.caption = entry.mid(bar + 1);
    } else {
        p.caption = entry;
        p.level = entry.toUpper().replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    return p;
}

} // namespace

QString KeyLevelOfEntry(const QString& entry) {
    return ParseEntry(entry).level;
}

QString FolderFromKeyLevel(const QString& level, const QString& folderList) {
    // An empty list gives empty text without splitting.
    if (folderList.isEmpty()) return QString();
    const QStringList folders = folderList.split(QLatin1Char(','));
    for (const QString& f : folders)
        if (KeyLevelOfEntry(f) == level) return f;
    // The tree writes a folder's key level without the item markers.
    for (const QString& f : folders)
        if (f.toUpper().replace(QLatin1Char(' '), QLatin1Char('_')) == level) return f;
    return QString();
}

void AddSubCommands(clsCommandTable& table, const QString& parentKey, const QString& list, ItemStyle style) {
    QStringList keys;
    if (!list.isEmpty()) {
        for (const QString& raw : list.split(QLatin1Char(','))) {
            const ParsedEntry e = ParseEntry(raw);
            // E.g. parent FILE:CHANGE with entry "Open+" gives the key FILE:CHANGE:OPEN.
            const QString key = parentKey + QLatin1Char(':') + e.level;
            QString tip = e.caption;
            // The tooltip is the caption without its "&" mnemonic marks, so "&Closed" shows as
            // "Closed".
            tip.remove(QLatin1Char('&'));
            // Two entries giving one key: the first keeps it.
            CommandItem* item = table.AddItem(key, e.image, e.caption, style, tip, 0, 2);
            if (!item) continue;
            keys << key;
            // The new item stands on no bar yet, so SetChecked clears no sibling; two "+" entries
            // in one list both stay checked.
            if (e.marked) table.SetChecked(key, true);
            if (e.separatorAfter) {
                // The separator's key is the entry's key plus ":_BR", and it goes on the bar right
                // after its entry.
                const QString br = key + QStringLiteral(":_BR");
                if (table.AddItem(br, -1, QString(), ItemStyle::Separator)) keys << br;
            }
        }
    }
    // The bar is made even for an empty list. AddBar returns an existing bar, so a second call for
    // the same parent reuses it and appends only keys that were new.
    const QString barKey = parentKey + QStringLiteral("_TMP");
    table.AddBar(barKey, QString());
    for (const QString& k : keys)
        table.AppendToBar(barKey, k);
    // SetSubBar does nothing when the parent item does not exist.
    table.SetSubBar(parentKey, barKey);
}

CommandInputs CurrentCommandInputs() {
    CommandInputs in;
    // BuildCommandBar reads only this struct, never the globals, so the build works on one set of
    // lists.
    in.fileStatusList = gstrFileStatusList;
    in.fileFolders = gstrFileFolders;
    in.resourceList = gstrResourceList;
    in.stateDocFolders = gstrStateDocFolders;
    in.plugin1 = gstrPlugin1;
    // The program has a rate calculator of its own; an outside one, when installed, is started instead.
    in.rateCalculator = true;
    return in;
}

void BuildCommandBar(clsCommandTable& t, const CommandInputs& in) {
    using S = ItemStyle;
    // Separators have no image, caption or shortcut; their keys only need to be unique so that
    // bars can list them.
    const auto sep = [&](const char* key) { t.AddItem(QLatin1String(key), -1, QString(), S::Separator); };
    // Key codes as the command bar registers them: letters, F5 = 116, F1 = 112.
    t.AddItem("FILE:NEW", 0, "&New...", S::Normal, "New", 78);
    t.AddItem("FILE:OPEN", 1, "&Open...", S::Normal, "Open", 79);
    t.AddItem("FILE:COPY", 8, "&Copy", S::Normal, "Copy", 67);
    t.AddItem("FILE:DELETE", 24, "&Delete", S::Normal, "Delete", 68);
    // Ctrl+N belongs to New; a second item on the same keys would make both unreachable.
    t.AddItem("FILE:RENAME", -1, "&Rename", S::Normal, "Rename template", 0);
    t.AddItem("FILE:EMAIL", 6, "&Email", S::Normal, "Email this file", 69);
    t.AddItem("FILE:FIND", 5, "&Find...", S::Normal, "Find", 70);
    sep("FILE:SEND:SEPARATOR");
    t.AddItem("FILE:SEND", -1, "Move to", S::Normal, "Move to a different folder");
    t.AddItem("FILE:CHANGE", -1, "Change Status", S::Normal, "from Open, Closed, Cancelled");
    // The comma is added only when a plugin list is set, so no empty entry is generated.
    AddSubCommands(t, "FILE:SEND",
                   in.plugin1.isEmpty() ? in.fileFolders : in.fileFolders + QLatin1Char(',') + in.plugin1,
                   S::Normal);
    // Open starts checked through its "+" marker.
    AddSubCommands(t, "FILE:CHANGE", "Open+,Closed,Cancelled", S::Option);
    t.AddItem("FILE:RELEASE", -1, "Release file", S::Normal, "Release file");
    sep("FILE:IMPORT:SEPARATOR");
    t.AddItem("FILE:IMPORT", -1, "&Import", S::Normal, "Import");
    AddSubCommands(t, "FILE:IMPORT", "File,Folder", S::Normal);
    sep("FILE:PRINT:SEPARATOR");
    t.AddItem("PRINT", 3, "&Print...", S::Normal, "Print", 80);
    t.AddItem("PRINTPREVIEW", 4, "Print Pre&view", S::Normal, "Print Preview");
    sep("FILE:EXIT:SEPARATOR");
    t.AddItem("FILE:EXIT", -1, "E&xit", S::Normal);
    t.AddItem("VIEWS", -1, "&Views", S::Normal);
    t.AddItem("VIEWS:TILES", 25, "&Large Icons", S::Option);
    t.AddItem("VIEWS:ICONS", 26, "&Small Icons", S::Option);
    t.AddItem("VIEWS:LIST", 27, "&List", S::Option);
    // Writing checked directly skips SetChecked, so no signal is sent and no other option is
    // cleared. Chaining on AddItem relies on these keys being new, that is, on one build into an
    // empty table.
    t.AddItem("VIEWS:DETAIL", 28, "&Detail", S::Option)->checked = true;
    sep("VIEW:TOOLBAR:SEPARATOR");
    t.AddItem("TOOLBAR", -1, "&Toolbar", S::Check)->checked = true;
    t.AddItem("STATUSBAR", -1, "&Status Bar", S::Check)->checked = true;
    sep("VIEW:FILES:SEPARATOR");
    CommandItem* files = t.AddItem("FILES", -1, "&Files", S::Option);
    files->captionOnBar = true;
    files->checked = true;
    t.AddItem("RESOURCES", -1, "&Resources", S::Option)->captionOnBar = true;
    t.AddItem("DOCUMENTS", -1, "&Documents", S::Option)->captionOnBar = true;
    // The added "Folders" entry creates FILES:FOLDERS, which must exist before the next line so
    // that SetSubBar there finds it.
    AddSubCommands(t, "FILES", in.fileStatusList + QStringLiteral(",Folders"), S::Option);
    AddSubCommands(t, "FILES:FOLDERS", in.fileFolders, S::Option);
    AddSubCommands(t, "RESOURCES", in.resourceList, S::Option);
    // RESOURCES:AUTOTEXT gets its drop-down only when the resource list holds an entry whose level
    // is AUTOTEXT.
    AddSubCommands(t, "RESOURCES:AUTOTEXT", "Default,Requirements,Exceptions", S::Option);
    AddSubCommands(t, "DOCUMENTS", in.stateDocFolders, S::Option);
    sep("VIEW:REFRESH:SEPARATOR");
    t.AddItem("REFRESH", 23, "&Refresh...", S::Normal, "Refresh", 116);
    // RATECALC exists only when the flag is set; the tools menu tests the same flag before listing
    // it.
    if (in.rateCalculator) t.AddItem("RATECALC", -1, "Rate &Calculator...", S::Normal, "Rate Calculator");
    sep("TOOLS:OPTIONS:SEPARATOR");
    t.AddItem("BACKUP", -1, "&Backup Data...", S::Normal);
    t.AddItem("OPTIONS", -1, "&Options...", S::Normal);
    sep("TOOLS:INSTALLDOCS:SEPARATOR");
    t.AddItem("RELEASEFILES", -1, "&Release all files", S::Normal);
    t.AddItem("HELPTOPICS", 22, "&User Manual", S::Normal, QString(), 112);
    t.AddItem("RELNOTES", -1, "&Release Notes", S::Normal);
    t.AddItem("HELP:VIEW", -1, "&License Agreement", S::Normal);
    sep("HELP:VIEW:SEPARATOR");
    t.AddItem("HELP:FEEDBACK", -1, "&Feedback or Bug Report", S::Normal);
    sep("HELP:FEEDBACK:SEPARATOR");
    t.AddItem("HELP:SUPPORT", -1, "&Share Screen with Technician", S::Normal);
    sep("HELP:SEPARATOR");
    t.AddItem("HELP:ABOUT", -1, "&About Rozuzoro", S::Normal);
    // The top-level menu items are created after their contents; creation order only sets
    // ItemKeys, while bars set the order shown.
    const std::pair<const char*, const char*> menus[] = {
        {"FILE", "&File"}, {"VIEW", "&View"}, {"TOOLS", "&Tools"}, {"HELP", "&Help"}};
    for (const auto& [key, caption] : menus)
        t.AddItem(key, -1, caption, S::Normal)->captionOnBar = true;
    CommandItem* viewOption = t.AddItem("VIEWOPTION", -1, "&View", S::Normal, "Set Viewing Options");
    viewOption->captionOnBar = true;
    viewOption->dropDownArrow = true;

    // Every key must already be an item, or AppendToBar drops it without notice.
    const auto bar = [&](const char* key, const char* title, std::initializer_list<const char*> items) {
        t.AddBar(QLatin1String(key), QLatin1String(title));
        for (const char* i : items)
            t.AppendToBar(QLatin1String(key), QLatin1String(i));
    };
    // The shortcut bar reuses separator keys from the menus, since a bar lists keys and one item
    // may stand on many bars.
    bar("SHORTCUT", "Short Cut",
        {"FILE:NEW", "FILE:OPEN", "FILE:DELETE", "FILE:SEND:SEPARATOR", "PRINT", "PRINTPREVIEW",
         "FILE:PRINT:SEPARATOR", "VIEWOPTION", "FILE:EXIT:SEPARATOR", "REFRESH", "FILE:FIND", "HELPTOPICS",
         "VIEW:TOOLBAR:SEPARATOR"});
    bar("MENU", "Menu", {"FILE", "VIEW", "TOOLS", "HELP"});
    bar("FILEMENU", "",
        {"FILE:NEW", "FILE:OPEN", "FILE:COPY", "FILE:DELETE", "FILE:RENAME", "FILE:EMAIL",
         "FILE:SEND:SEPARATOR", "FILE:RELEASE", "FILE:SEND", "FILE:CHANGE", "FILE:IMPORT:SEPARATOR",
         "FILE:IMPORT", "FILE:PRINT:SEPARATOR", "PRINT", "PRINTPREVIEW", "FILE:EXIT:SEPARATOR", "FILE:EXIT"});
    t.SetSubBar("FILE", "FILEMENU");
    bar("VIEWMENU", "",
        {"VIEWS", "VIEW:TOOLBAR:SEPARATOR", "TOOLBAR", "STATUSBAR", "VIEW:FILES:SEPARATOR", "FILES",
         "RESOURCES", "DOCUMENTS", "VIEW:REFRESH:SEPARATOR", "REFRESH"});
    t.SetSubBar("VIEW", "VIEWMENU");
    bar("VIEWSMENU", "", {"VIEWS:TILES", "VIEWS:ICONS", "VIEWS:LIST", "VIEWS:DETAIL"});
    t.SetSubBar("VIEWS", "VIEWSMENU");
    // VIEWS and VIEWOPTION drop down the same bar, so both show one set of view options and one
    // checked state.
    t.SetSubBar("VIEWOPTION", "VIEWSMENU");
    // Filled by hand because its first two entries depend on the rate calculator flag.
    t.AddBar("TOOLSMENU", QString());
    if (in.rateCalculator) {
        t.AppendToBar("TOOLSMENU", "RATECALC");
        t.AppendToBar("TOOLSMENU", "TOOLS:OPTIONS:SEPARATOR");
    }
    for (const char* i : {"BACKUP", "OPTIONS", "TOOLS:INSTALLDOCS:SEPARATOR", "RELEASEFILES"})
        t.AppendToBar("TOOLSMENU", QLatin1String(i));
    t.SetSubBar("TOOLS", "TOOLSMENU");
    bar("HELPMENU", "",
        {"HELPTOPICS", "RELNOTES", "HELP:VIEW", "HELP:VIEW:SEPARATOR", "HELP:FEEDBACK",
         "HELP:FEEDBACK:SEPARATOR", "HELP:SUPPORT", "HELP:SEPARATOR", "HELP:ABOUT"});
    t.SetSubBar("HELP", "HELPMENU");
    // FILES, RESOURCES and DOCUMENTS are options on this bar and on VIEWMENU, so SetChecked on one
    // clears the other two on both bars.
    bar("SIDEMENU", "Side Menu", {"FILES", "RESOURCES", "DOCUMENTS"});
}
