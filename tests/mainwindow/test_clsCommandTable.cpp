/*
 * Tests how the command table is built and read back. AddSubCommands turns a comma list into a
 * drop-down bar of generated items, and BuildCommandBar fills a table with the fixed menus plus
 * the lists in CommandInputs. The place helpers map item and tree keys back to titles, list views
 * and enabled file commands. Most tests build a full table from Inputs() and compare bars through
 * Shown, so the expected strings depend on both.
 */
#include "Fixtures.h"
#include "clsCommandTable.h"
#include "modExplorerTree.h"
#include "modPlaces.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Supplies the status, folder, resource and state-document lists used by every test that builds a
// full table. In the resource and state entries, text before '|' is the key and text after it is
// the caption.
CommandInputs Inputs() {
    CommandInputs in;
    in.fileStatusList = "Open,Closed,Cancelled";
    in.fileFolders = "active,Main Office,2010-2011,deleted";
    in.resourceList = "Autotext,CONV_TAX|Conveyance Tax,Elements,Lenders,Rates,TEMPLATES|HUD Templates";
    in.stateDocFolders = "MA|Massachusetts,ma2|Other";
    return in;
}

// Walks the bar's item keys in order, writing separators as "---" and other items as key=caption,
// joined by spaces. An empty bar gives "".
QString Shown(const clsCommandTable& t, const QString& barKey) {
    QStringList out;
    for (const QString& k : t.Bar(barKey)->items) {
        const CommandItem* i = t.Item(k);
        out << (i->style == ItemStyle::Separator ? QStringLiteral("---") : i->key + "=" + i->caption);
    }
    return out.join(" ");
}

} // namespace

// As the cases show, a '+' marks the entry checked and a '-' puts a separator after it, and both
// are dropped from key and caption; that is why "2010-2011" becomes 20102011. ";7" sets image 7,
// while ";b" stays part of the text. Generated keys are upper-cased with spaces as underscores, so
// a second entry with the same key is skipped. A key given before '|' is kept as written,
// backslashes and case included, and an empty entry still yields an item with an empty key part.
TEST(AddSubCommands, MarkersOfTheEntries) {
    const struct {
        const char* list;
        const char* shown; // items of the drop-down bar
        const char* checked;
        int image; // of the first item
    } cases[] = {
        {"Open+,Closed", "P:OPEN=Open P:CLOSED=Closed", "P:OPEN", -1},
        {"2010-2011,Main Office", "P:20102011=20102011 --- P:MAIN_OFFICE=Main Office", "", -1},
        {"CONV_TAX|Conveyance Tax", "P:CONV_TAX=Conveyance Tax", "", -1},
        {"Doc;7", "P:DOC=Doc", "", 7},
        {"A;b", "P:A;B=A;b", "", -1},
        {"Main Office,Main_Office", "P:MAIN_OFFICE=Main Office", "", -1},
        {",C:\\Tools\\export.exe|Export", "P:= P:C:\\Tools\\export.exe=Export", "", -1},
        {"", "", "", -1},
        {"x+-y", "P:XY=xy ---", "P:XY", -1},
    };
    for (const auto& c : cases) {
        clsCommandTable t;
        // The parent item must exist first; AddSubCommands points its subBar at the new "P_TMP"
        // bar.
        t.AddItem("P", -1, "Parent", ItemStyle::Normal);
        AddSubCommands(t, "P", c.list, ItemStyle::Option);
        ASSERT_TRUE(t.Bar("P_TMP")) << c.list;
        EXPECT_EQ(t.Item("P")->subBar, "P_TMP");
        EXPECT_EQ(Shown(t, "P_TMP"), QString::fromUtf8(c.shown)) << c.list;
        QStringList checked;
        for (const QString& k : t.ItemKeys())
            if (t.Checked(k)) checked << k;
        EXPECT_EQ(checked.join(","), QString(c.checked)) << c.list;
        // An empty list still creates the bar, but with no items, so there is no image to check.
        if (!t.Bar("P_TMP")->items.isEmpty()) {
            EXPECT_EQ(t.Item(t.Bar("P_TMP")->items.first())->image, c.image) << c.list;
        }
    }
    clsCommandTable t;
    t.AddItem("P", -1, "Parent", ItemStyle::Normal);
    AddSubCommands(t, "P", "Re&port", ItemStyle::Normal);
    // The '&' stays in the key while the tooltip drops it.
    EXPECT_EQ(t.Item("P:RE&PORT")->tooltip, "Report");
}

TEST(BuildCommandBar, BarsAndGeneratedItems) {
    clsCommandTable t;
    // The pattern keeps only keys made wholly of capitals, which drops the generated "_TMP" bars.
    // The comparison also fixes the order in which the menus are created.
    BuildCommandBar(t, Inputs());
    EXPECT_EQ(t.BarKeys().filter(QRegularExpression("^[A-Z]+$")),
              QStringList({"SHORTCUT", "MENU", "FILEMENU", "VIEWMENU", "VIEWSMENU", "TOOLSMENU", "HELPMENU",
                           "SIDEMENU"}));
    EXPECT_EQ(Shown(t, "TOOLSMENU"),
              "BACKUP=&Backup Data... OPTIONS=&Options... --- RELEASEFILES=&Release all files");
    EXPECT_EQ(Shown(t, "SIDEMENU"), "FILES=&Files RESOURCES=&Resources DOCUMENTS=&Documents");
    EXPECT_EQ(Shown(t, "FILES_TMP"),
              "FILES:OPEN=Open FILES:CLOSED=Closed FILES:CANCELLED=Cancelled FILES:FOLDERS=Folders");
    // The folder "2010-2011" puts a separator into the send menu, because its '-' is read as the
    // separator marker.
    EXPECT_EQ(Shown(t, "FILE:SEND_TMP"), "FILE:SEND:ACTIVE=active FILE:SEND:MAIN_OFFICE=Main Office "
                                         "FILE:SEND:20102011=20102011 --- FILE:SEND:DELETED=deleted");
    EXPECT_EQ(Shown(t, "DOCUMENTS_TMP"), "DOCUMENTS:MA=Massachusetts DOCUMENTS:ma2=Other");
    // VIEWSMENU is a bar shared by two items, not an item itself.
    EXPECT_EQ(t.Item("VIEWSMENU") ? 1 : 0, 0);
    EXPECT_EQ(t.Item("VIEWS")->subBar, "VIEWSMENU");
    EXPECT_EQ(t.Item("VIEWOPTION")->subBar, "VIEWSMENU");
    EXPECT_TRUE(t.Checked("VIEWS:DETAIL"));
    EXPECT_TRUE(t.Checked("FILES"));
    EXPECT_TRUE(t.Checked("FILE:CHANGE:OPEN"));
    EXPECT_TRUE(t.Checked("TOOLBAR"));
    EXPECT_EQ(t.Item("REFRESH")->shortcutKey, 116);
    EXPECT_TRUE(t.BarsOf("FILE:FIND") == QStringList({"SHORTCUT"}));
    EXPECT_TRUE(t.BarsOf("FILE:COPY") == QStringList({"FILEMENU"}));

    CommandInputs with = Inputs();
    with.rateCalculator = true;
    // With no folders, the send list starts with an empty entry before the plugin entry, as in the
    // leading-comma case of AddSubCommands, and the folders bar stays empty.
    with.fileFolders.clear();
    with.plugin1 = "/opt/export.exe|Export";
    clsCommandTable r;
    BuildCommandBar(r, with);
    EXPECT_TRUE(Shown(r, "TOOLSMENU").startsWith("RATECALC="));
    EXPECT_EQ(Shown(r, "FILE:SEND_TMP"), "FILE:SEND:= FILE:SEND:/opt/export.exe=Export");
    EXPECT_EQ(Shown(r, "FILES:FOLDERS_TMP"), "");
}

// Checking an option item clears the other options in the bars that hold it. Items of the check
// style are left alone.
TEST(CommandTable, AnOptionCheckClearsTheOtherOptionsOfItsBars) {
    clsCommandTable t;
    BuildCommandBar(t, Inputs());
    t.SetChecked("VIEWS:LIST", true);
    EXPECT_FALSE(t.Checked("VIEWS:DETAIL"));
    t.SetChecked("RESOURCES", true);
    EXPECT_FALSE(t.Checked("FILES"));
    EXPECT_TRUE(t.Checked("VIEWS:LIST")) << "other bars keep their marks";
    t.SetChecked("TOOLBAR", false);
    t.SetChecked("STATUSBAR", true);
    EXPECT_FALSE(t.Checked("TOOLBAR")) << "check items are independent";
}

// A key level matches either its generated form (upper case, underscores, '-' dropped) or the
// folder name as written. The folder is returned as spelled in the list; no match gives "".
TEST(FolderFromKeyLevel, KeyLevelsMapBackToTheRealFolders) {
    const QString folders = "active,Main Office,2010-2011,O'Neil";
    const struct {
        const char* level;
        const char* folder;
    } cases[] = {{"ACTIVE", "active"},       {"MAIN_OFFICE", "Main Office"}, {"20102011", "2010-2011"},
                 {"2010-2011", "2010-2011"}, {"O'NEIL", "O'Neil"},           {"NOPE", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FolderFromKeyLevel(c.level, folders), QString(c.folder)) << c.level;
}

// Status keys are compared without case, so the second "open" is dropped. Autotext gets three
// fixed children, and tree keys are upper-cased even where the command key kept "ma2". The index
// checks below refer to positions in the key list: 5 is FILES:FOLDERS:DELETED, 8
// RESOURCES:AUTOTEXT, 16 RESOURCES:TEMPLATES and 18 DOCUMENTS:MA.
TEST(ExplorerTree, NodesKeysAndImages) {
    CommandInputs in = Inputs();
    in.fileStatusList = "Open,On Hold,open";
    in.fileFolders = "Deleted,Archive 2010";
    std::vector<ExplorerNode> nodes = BuildExplorerNodes(in);
    QStringList keys;
    for (const auto& n : nodes)
        keys << n.key;
    EXPECT_EQ(keys, QStringList({"ROOT",
                                 "FILES",
                                 "FILES:OPEN",
                                 "FILES:ON_HOLD",
                                 "FILES:FOLDERS",
                                 "FILES:FOLDERS:DELETED",
                                 "FILES:FOLDERS:ARCHIVE_2010",
                                 "RESOURCES",
                                 "RESOURCES:AUTOTEXT",
                                 "RESOURCES:AUTOTEXT:DEFAULT",
                                 "RESOURCES:AUTOTEXT:REQUIREMENTS",
                                 "RESOURCES:AUTOTEXT:EXCEPTIONS",
                                 "RESOURCES:CONV_TAX",
                                 "RESOURCES:ELEMENTS",
                                 "RESOURCES:LENDERS",
                                 "RESOURCES:RATES",
                                 "RESOURCES:TEMPLATES",
                                 "DOCUMENTS",
                                 "DOCUMENTS:MA",
                                 "DOCUMENTS:MA2"}))
        << "the second 'open' is skipped";
    EXPECT_EQ(nodes[5].image, 12);
    EXPECT_EQ(nodes[5].selectedImage, 11);
    EXPECT_EQ(nodes[8].image, 6);
    EXPECT_EQ(nodes[16].text, "HUD Templates");
    EXPECT_EQ(nodes[18].text, "Massachusetts");
    EXPECT_EQ(LargeIconOfPlace("FILES"), "editfolder");
    EXPECT_EQ(LargeIconOfPlace("RESOURCES"), "bookcase");
    EXPECT_EQ(LargeIconOfPlace("FILES:OPEN"), "folder");
}

// Files keys resolve to view 1, resources to 2, state documents to 3 and the templates resource to
// 4. Titles are made from the item captions, with "Orders", "Files", "(&Resources)" or "State
// Documents" added as the cases show.
TEST(Places, TitlesAndViewsOfThePlaceKeys) {
    clsCommandTable t;
    BuildCommandBar(t, Inputs());
    const struct {
        const char* key;
        const char* title;
        int view;
    } cases[] = {
        {"FILES", "&Files", 1},
        {"FILES:OPEN", "Open Orders", 1},
        {"FILES:FOLDERS", "File Folders", 1},
        {"FILES:FOLDERS:ACTIVE", "active Files", 1},
        {"RESOURCES:LENDERS", "Lenders (&Resources)", 2},
        {"RESOURCES:TEMPLATES", "HUD Templates", 4},
        {"RESOURCES:AUTOTEXT:DEFAULT", "Default (Autotext &Resources)", 2},
        {"DOCUMENTS:MA", "Massachusetts State Documents", 3},
        {"DOCUMENTS", "&Documents", 3},
        {"DOCUMENTS:MA2", "Other State Documents", 3}, // tree key of an item written "ma2"
    };
    for (const auto& c : cases) {
        const PlaceInfo p = ResolvePlace(t, c.key);
        EXPECT_TRUE(p.isPlace) << c.key;
        EXPECT_EQ(p.title, QString(c.title)) << c.key;
        EXPECT_EQ(p.currentView, c.view) << c.key;
    }
    // The window caption is a fixed prefix, " - ", and then the place title.
    EXPECT_EQ(WindowCaptionFor(ResolvePlace(t, "FILES:OPEN").title),
              "Vidizizozazu - Rozuzoro v5.1 - Open Orders");
    for (const char* k : {"TOOLBAR", "VIEWS:TILES", "PRINT", "STATUSBAR", "VIEWOPTION"})
        EXPECT_FALSE(ResolvePlace(t, k).isPlace) << k;
    // The third argument supplies the folder name when no item exists for that key level.
    EXPECT_EQ(ResolvePlace(t, "FILES:FOLDERS:NEWONE", "NewOne").title, "NewOne Files")
        << "a folder that appeared after the items were made";
}

// EnableFileCommands sets the five file commands by list kind. RefineFileCommands then narrows
// them by view, by whether a file is selected and by whether it is in use. With nothing selected,
// no command stays on.
TEST(Places, EnabledFileCommandsByListKind) {
    clsCommandTable t;
    BuildCommandBar(t, Inputs());
    const char* keys = "FILE:RENAME,FILE:COPY,FILE:DELETE,FILE:SEND,FILE:EMAIL";
    const struct {
        int view;
        const char* enabled;
    } cases[] = {{1, "FILE:COPY,FILE:DELETE,FILE:SEND,FILE:EMAIL"},
                 {2, ""},
                 {3, "FILE:EMAIL"},
                 {4, "FILE:RENAME,FILE:DELETE"}};
    for (const auto& c : cases) {
        EnableFileCommands(t, keys, c.view);
        QStringList on;
        for (const QString& k : QString(keys).split(','))
            if (t.Enabled(k)) on << k;
        EXPECT_EQ(on.join(","), QString(c.enabled)) << "view " << c.view;
    }
    const struct {
        int view;
        bool selected, inUse;
        const char* enabled;
    } menu[] = {{1, true, true, "FILE:EMAIL,FILE:COPY,FILE:RELEASE"},
                {1, true, false, "FILE:EMAIL,FILE:COPY"},
                {1, false, true, ""},
                {3, true, false, "FILE:EMAIL"},
                {4, true, false, "FILE:RENAME"},
                {4, false, false, ""},
                {2, true, false, ""}};
    for (const auto& c : menu) {
        RefineFileCommands(t, c.view, c.selected, c.inUse);
        QStringList on;
        for (const char* k : {"FILE:RENAME", "FILE:EMAIL", "FILE:COPY", "FILE:RELEASE"})
            if (t.Enabled(k)) on << k;
        EXPECT_EQ(on.join(","), QString(c.enabled)) << "view " << c.view << " selected " << c.selected;
    }
}
