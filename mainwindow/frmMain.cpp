/*
 * The main window holds a date line, command buttons, and a frame with the tree of places and the
 * main list. Its menus and tool bars are built from a clsCommandTable. Every menu item, tool
 * button, list double click and tree click runs through ExecuteCommand with a command key. The
 * table records each item's checked and enabled state, and the QActions mirror it. Window geometry
 * is stored in twips and turned into pixels at 15 twips per pixel. The window closes only through
 * Unload; opening a file hides it, and Reload shows it again.
 */
#include "frmMain.h"

#include "app/modDialogs.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modMsgBox.h"
#include "clsFilesIndex.h"
#include "clsMainList.h"
#include "modExplorerTree.h"
#include "modFileOps.h"
#include "modPlaces.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Settings keep positions and sizes in twips, and dividing by this gives pixels: 12810 twips is
// 854 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kMinWidthTwips = 12810;
// 11050 / 15 is 736.67, which integer division makes 736 pixels.
constexpr int kMinHeightTwips = 11050;

QString Setting(const char* section, const char* key, const QString& def) {
    return platform::GetSetting(QLatin1String(kSettingsApp), QLatin1String(section), QLatin1String(key), def);
}

void SaveSettingText(const char* section, const char* key, const QString& value) {
    platform::SaveSetting(QLatin1String(kSettingsApp), QLatin1String(section), QLatin1String(key), value);
}

int SettingInt(const char* section, const char* key, int def) {
    bool ok = false;
    // The text is parsed as a number with a fraction and then truncated, so "13000.7" gives 13000.
    // Text that is not a number gives def.
    const double v = Setting(section, key, QString::number(def)).toDouble(&ok);
    return ok ? int(v) : def;
}

bool SettingBool(const char* section, const char* key, bool def) {
    const QString v = Setting(section, key, def ? "True" : "False");
    // Accepts "True" or "False" in any case, "1" or "-1" for true, and "0" for false. Any other
    // text gives def.
    if (v.compare("True", Qt::CaseInsensitive) == 0 || v == "1" || v == "-1") return true;
    if (v.compare("False", Qt::CaseInsensitive) == 0 || v == "0") return false;
    return def;
}

QString BoolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Pictures of the command icon list, by index: the desktop style's standard icons.
QIcon CommandIcon(int image) {
    QStyle* s = QApplication::style();
    // Indexes without a case give an empty icon.
    switch (image) {
    case 0:
        return s->standardIcon(QStyle::SP_FileIcon);
    case 1:
        return s->standardIcon(QStyle::SP_DialogOpenButton);
    case 3:
        return s->standardIcon(QStyle::SP_DialogSaveButton);
    case 4:
        return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case 5:
        return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    case 6:
        return s->standardIcon(QStyle::SP_DialogYesButton);
    case 8:
        return s->standardIcon(QStyle::SP_FileLinkIcon);
    case 22:
        return s->standardIcon(QStyle::SP_DialogHelpButton);
    case 23:
        return s->standardIcon(QStyle::SP_BrowserReload);
    case 24:
        return s->standardIcon(QStyle::SP_TrashIcon);
    case 25:
        return s->standardIcon(QStyle::SP_FileDialogListView);
    case 26:
        return s->standardIcon(QStyle::SP_FileDialogListView);
    case 27:
        return s->standardIcon(QStyle::SP_FileDialogListView);
    case 28:
        return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    default:
        return QIcon();
    }
}

// The tree's and the list's small images (TreeImages).
QIcon TreeImage(int index) {
    QStyle* s = QApplication::style();
    switch (index) {
    case 1:
        return s->standardIcon(QStyle::SP_DirClosedIcon);
    case 2:
        return s->standardIcon(QStyle::SP_DirOpenIcon);
    case 3:
        return s->standardIcon(QStyle::SP_DirIcon);
    case 4:
        return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case 5:
        return s->standardIcon(QStyle::SP_DirLinkIcon);
    case 6:
        return s->standardIcon(QStyle::SP_FileDialogInfoView);
    case 7:
        return s->standardIcon(QStyle::SP_DriveHDIcon);
    case 8:
        return s->standardIcon(QStyle::SP_DirHomeIcon);
    case 9:
        return s->standardIcon(QStyle::SP_MessageBoxWarning); // in use
    case 10:
        return s->standardIcon(QStyle::SP_FileIcon);
    case 11:
    case 12:
        return s->standardIcon(QStyle::SP_TrashIcon);
    // Index 0 and indexes without a case give no picture.
    default:
        return QIcon();
    }
}

QIcon LargeImage(const QString& name) {
    QStyle* s = QApplication::style();
    // Names come from the rows' largeIcon field. An unknown name gives an empty icon.
    if (name == QLatin1String("hudbusy")) return s->standardIcon(QStyle::SP_MessageBoxWarning);
    if (name == QLatin1String("hud")) return s->standardIcon(QStyle::SP_FileIcon);
    if (name == QLatin1String("drive")) return s->standardIcon(QStyle::SP_DriveHDIcon);
    if (name == QLatin1String("editfolder") || name == QLatin1String("folder"))
        return s->standardIcon(QStyle::SP_DirIcon);
    if (name == QLatin1String("bookcase") || name == QLatin1String("autotext"))
        return s->standardIcon(QStyle::SP_FileDialogInfoView);
    if (name == QLatin1String("documents")) return s->standardIcon(QStyle::SP_FileDialogContentsView);
    return QIcon();
}

QKeySequence ShortcutOf(const CommandItem& item) {
    int key = 0;
    // Codes 65 to 90 map in order onto Qt::Key_A to Key_Z, so 67 gives Key_C. Codes 112 to 123 map
    // onto Key_F1 to Key_F12.
    if (item.shortcutKey >= 65 && item.shortcutKey <= 90)
        key = Qt::Key_A + (item.shortcutKey - 65);
    else if (item.shortcutKey >= 112 && item.shortcutKey <= 123)
        key = Qt::Key_F1 + (item.shortcutKey - 112);
    // Any other code means the item has no shortcut.
    if (key == 0) return QKeySequence();
    // Only the modifier bit of value 2 is read, and it means Control. Other bits are ignored.
    const Qt::KeyboardModifiers mods = item.shortcutModifier & 2 ? Qt::ControlModifier : Qt::NoModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    // No Close box and no Close item: the window closes only through Exit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    // The least size in pixels is 854 by 736.
    setMinimumSize(kMinWidthTwips / kTwipsPerPixel, kMinHeightTwips / kTwipsPerPixel);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    lblMainDate = new QLabel(central);
    lblMainDate->setObjectName("lblMainDate");
    cmdNew = new QPushButton(QStringLiteral("&Create a New File"), central);
    cmdNew->setObjectName("cmdNew");
    cmdSearchFile = new QPushButton(QStringLiteral("&Search for a File"), central);
    cmdSearchFile->setObjectName("cmdSearchFile");
    btnExit = new QPushButton(QStringLiteral("&Exit"), central);
    btnExit->setObjectName("btnExit");
    top->addWidget(lblMainDate, 1);
    top->addWidget(cmdNew);
    top->addWidget(cmdSearchFile);
    top->addWidget(btnExit);
    outer->addLayout(top);
    fraOpeningScreen = new QGroupBox(QStringLiteral("Double Click to open file"), central);
    fraOpeningScreen->setObjectName("fraOpeningScreen");
    outer->addWidget(fraOpeningScreen, 1);
    setCentralWidget(central);

    picSplitMain = new QWidget(fraOpeningScreen);
    picSplitMain->setObjectName("picSplitMain");
    tvMain = new QTreeWidget(picSplitMain);
    tvMain->setObjectName("tvMain");
    tvMain->setHeaderHidden(true);
    // The tree's starting width of 200 pixels becomes the splitter's least size and its position
    // below.
    tvMain->resize(200, 300);
    lvMain = new clsMainList(picSplitMain);
    lvMain->setObjectName("lvMain");
    lvMain->SetIconProviders(TreeImage, LargeImage);
    // Mouse and resize events of the split area go to eventFilter, which drives the splitter.
    picSplitMain->installEventFilter(this);

    // The splitter between the tree and the list: 3 pixels, outline drag, the tree's width
    // at load as its least width.
    m_cSplitMain.SetSplitterSize(3);
    m_cSplitMain.SetOrientation(cSplitter::kVertical);
    m_cSplitMain.SetFullDrag(false);
    m_cSplitMain.SetContainer(picSplitMain);
    m_cSplitMain.SetMinimumSize(1, tvMain->width());
    m_cSplitMain.SetPosition(tvMain->width());
    m_cSplitMain.Bind(tvMain, lvMain);

    // Grows the window to at least the least size in each direction. Because the test uses <=, a
    // window exactly at the least size is resized to the same size.
    if (height() <= kMinHeightTwips / kTwipsPerPixel || width() <= kMinWidthTwips / kTwipsPerPixel)
        resize(std::max(width(), kMinWidthTwips / kTwipsPerPixel),
               std::max(height(), kMinHeightTwips / kTwipsPerPixel));
    // Starts with the search button in its "Search for a File" state.
    SubSetofFiles = false;

    BuildCommandBars();
    BuildExplorerTree(false);

    // When the table changes an item, its QAction is brought in line.
    connect(&m_table, &clsCommandTable::ItemChanged, this, &frmMain::SyncAction);
    connect(cmdNew, &QPushButton::clicked, this, [this] { ExecuteCommand("FILE:NEW", false, *this); });
    connect(btnExit, &QPushButton::clicked, this, [this] {
        // Unload saves the settings and closes the other windows before the event loop quits.
        Unload();
        QCoreApplication::quit();
    });
    connect(cmdSearchFile, &QPushButton::clicked, this, &frmMain::OnSearchFile);
    connect(lvMain, &clsMainList::HeaderClicked, this, &frmMain::OnHeaderClicked);
    // Records that the user picked a row, which RefineMenus needs before it offers commands on the
    // selection.
    connect(lvMain, &clsMainList::ItemClicked, this, [this] { ItemSelected = true; });
    connect(lvMain, &clsMainList::ItemDoubleClicked, this, [this] {
        ItemSelected = true;
        // The row's key is itself the command to run.
        if (const ListRow* r = lvMain->SelectedItem()) ExecuteCommand(r->key, false, *this);
    });
    connect(lvMain, &clsMainList::RightButtonReleased, this, [this](const QPoint& at) {
        ItemSelected = true;
        RefineMenus();
        // RefineMenus sets the file menu's items, and then the menu pops up at the release's
        // screen position.
        Menu("FILEMENU")->popup(at);
    });
    connect(tvMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        // Tree clicks pass true as the second argument, unlike list and menu commands.
        if (node) ExecuteCommand(NodeKey(node), true, *this);
    });

    IsFilesView = true;
    // Settings are applied after the bars and the tree exist, because applying them runs commands.
    LoadMainSettings();
    UpdateDate();
}

frmMain::~frmMain() {
    // Clears the global pointer only while it still points here.
    if (gobjMainForm == this) gobjMainForm = nullptr;
}

QAction* frmMain::MakeAction(const CommandItem& item) {
    auto* a = new QAction(this);
    a->setObjectName(item.key);
    a->setText(item.caption);
    // Without a tooltip the caption serves, with its '&' marks removed: "&Open" shows "Open".
    a->setToolTip(item.tooltip.isEmpty() ? QString(item.caption).remove('&') : item.tooltip);
    a->setIcon(CommandIcon(item.image));
    // Items with a negative image show no icon in menus.
    a->setIconVisibleInMenu(item.image >= 0);
    a->setShortcut(ShortcutOf(item));
    a->setCheckable(item.style == ItemStyle::Check || item.style == ItemStyle::Option);
    a->setChecked(item.checked);
    a->setEnabled(item.enabled);
    const QString key = item.key;
    // The key is copied into the lambda, so each action runs its own command.
    connect(a, &QAction::triggered, this, [this, key] { OnActionTriggered(key); });
    return a;
}

QMenu* frmMain::Menu(const QString& barKey) {
    // Menus are cached by bar key, so every use of a bar shares one QMenu.
    if (QMenu* m = m_menus.value(barKey)) return m;
    auto* m = new QMenu(this);
    m->setObjectName(barKey);
    // The menu is stored before it is filled. A bar that reaches itself again through its sub-bars
    // gets this same menu instead of recursing without end.
    m_menus.insert(barKey, m);
    if (const CommandBar* bar = m_table.Bar(barKey)) {
        for (const QString& k : bar->items) {
            const CommandItem* item = m_table.Item(k);
            if (item->style == ItemStyle::Separator) {
                m->addSeparator();
                continue;
            }
            if (!item->subBar.isEmpty()) {
                // A drop-down item in a menu opens its sub-menu.
                QMenu* sub = Menu(item->subBar);
                // This sub-menu holds the same QAction objects as the sub-bar's menu, so checks
                // and enabling show alike in both.
                QMenu* shown = m->addMenu(m_actions.value(k)->icon(), item->caption);
                shown->setObjectName(item->subBar + "@" + k);
                shown->addActions(sub->actions());
                connect(shown, &QMenu::aboutToShow, this, &frmMain::RefineMenus);
                continue;
            }
            m->addAction(m_actions.value(k));
        }
    }
    // Each opening refreshes which commands apply to the current selection.
    connect(m, &QMenu::aboutToShow, this, &frmMain::RefineMenus);
    return m;
}

void frmMain::BuildCommandBars() {
    // The table is filled first, because everything below reads it.
    BuildCommandBar(m_table, CurrentCommandInputs());
    for (const QString& k : m_table.ItemKeys()) {
        const CommandItem* item = m_table.Item(k);
        // One QAction is made per item key and shared by menus and tool bars. Separators get none.
        if (item->style != ItemStyle::Separator) m_actions.insert(k, MakeAction(*item));
    }
    // Menu bar: each title opens its drop-down bar.
    for (const QString& k : m_table.Bar("MENU")->items) {
        const CommandItem* item = m_table.Item(k);
        QMenu* m = menuBar()->addMenu(item->caption);
        m->setObjectName(item->subBar);
        // Each menu-bar menu takes the same actions as the cached bar menu.
        m->addActions(Menu(item->subBar)->actions());
        connect(m, &QMenu::aboutToShow, this, &frmMain::RefineMenus);
    }
    const auto fillBar = [this](QToolBar* tb, const QString& barKey, bool captions) {
        for (const QString& k : m_table.Bar(barKey)->items) {
            const CommandItem* item = m_table.Item(k);
            if (item->style == ItemStyle::Separator) {
                tb->addSeparator();
                continue;
            }
            QAction* a = m_actions.value(k);
            tb->addAction(a);
            auto* button = qobject_cast<QToolButton*>(tb->widgetForAction(a));
            if (button && !item->subBar.isEmpty()) {
                button->setMenu(Menu(item->subBar));
                // With a drop-down arrow, the whole button opens the menu. Otherwise the button
                // runs its own action and a side arrow opens the menu.
                button->setPopupMode(item->dropDownArrow ? QToolButton::InstantPopup
                                                         : QToolButton::MenuButtonPopup);
            }
            // Text only on the side menu, for items that ask for their caption, and for items
            // without an image.
            if (button)
                button->setToolButtonStyle(captions || item->captionOnBar || item->image < 0
                                               ? Qt::ToolButtonTextOnly
                                               : Qt::ToolButtonIconOnly);
        }
    };
    m_toolbar = addToolBar(QStringLiteral("Short Cut"));
    m_toolbar->setObjectName("SHORTCUT");
    fillBar(m_toolbar, "SHORTCUT", false);
    // The side menu is vertical, sits at the left and shows captions.
    m_sideMenu = new QToolBar(QStringLiteral("Side Menu"), this);
    m_sideMenu->setObjectName("SIDEMENU");
    m_sideMenu->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, m_sideMenu);
    fillBar(m_sideMenu, "SIDEMENU", true);
}

void frmMain::SyncAction(const QString& key) {
    QAction* a = m_actions.value(key);
    const CommandItem* item = m_table.Item(key);
    if (!a || !item) return;
    // While this flag is set, OnActionTriggered returns at once, so updating the action does not
    // run its command.
    m_syncing = true;
    a->setChecked(item->checked);
    a->setEnabled(item->enabled);
    m_syncing = false;
}

void frmMain::OnActionTriggered(const QString& key) {
    if (m_syncing) return;
    const CommandItem* item = m_table.Item(key);
    if (!item) return;
    // The user's click sets the mark: an option item is checked, a check item toggles.
    if (item->style == ItemStyle::Option)
        m_table.SetChecked(key, true);
    else if (item->style == ItemStyle::Check)
        m_table.SetChecked(key, !item->checked);
    // The table's mark, set above, is copied back onto the action, which Qt had already toggled on
    // the click. The command then runs with the new mark in place.
    SyncAction(key);
    ExecuteCommand(key, false, *this);
}

void frmMain::RefineMenus() {
    const ListRow* sel = lvMain->SelectedItem();
    // Selection commands apply only when the user picked a row and one is still selected.
    // smallIcon 9 is the in-use picture, so it is passed as whether the selected file is in use.
    RefineFileCommands(m_table, CurrentView, ItemSelected && sel, sel && sel->smallIcon == 9);
}

QTreeWidgetItem* frmMain::Node(const QString& key) const {
    // Tries the exact key first, then a case-insensitive scan, so "files:open" finds "FILES:OPEN".
    if (QTreeWidgetItem* n = m_nodes.value(key)) return n;
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) return it.value();
    return nullptr;
}

QTreeWidgetItem* frmMain::SelectedNode() const {
    return tvMain->currentItem();
}

void frmMain::SelectNode(QTreeWidgetItem* node) {
    // A null node leaves the current item as it is.
    if (node) tvMain->setCurrentItem(node);
}

QString frmMain::NodeKey(const QTreeWidgetItem* node) const {
    // The node's key is kept in its UserRole data.
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

void frmMain::BuildExplorerTree(bool blnClear) {
    if (blnClear) {
        tvMain->clear();
        m_nodes.clear();
    }
    for (const ExplorerNode& n : BuildExplorerNodes(CurrentCommandInputs())) {
        // A parent must come earlier in the list to be found. A node whose parent key is unknown
        // becomes a top-level item.
        QTreeWidgetItem* parent = m_nodes.value(n.parentKey);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvMain);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        item->setIcon(0, TreeImage(n.image));
        // The map is keyed by node key. A repeated key replaces the earlier entry, while the
        // earlier item stays in the tree.
        m_nodes.insert(n.key, item);
    }
}

void frmMain::ShowNodeChildren(QTreeWidgetItem* node) {
    if (!node) return;
    // With automatic view choice, the places are shown as tiles.
    if (m_autoChooseListViewStyle) ExecuteCommand("VIEWS:TILES", false, *this);
    ItemSelected = false;
    QList<ListColumn> cols;
    cols << ListColumn{node->text(0), QString(), node->text(0), 2.5};
    std::vector<ListRow> rows;
    for (int i = 0; i < node->childCount(); ++i) {
        const QTreeWidgetItem* c = node->child(i);
        ListRow r;
        r.key = NodeKey(c);
        r.cells << c->text(0);
        // The large picture comes from the place key. The small one is the child's image among the
        // explorer nodes, and the last node with that key wins.
        r.largeIcon = LargeIconOfPlace(r.key);
        for (const ExplorerNode& n : BuildExplorerNodes(CurrentCommandInputs()))
            if (n.key == r.key) r.smallIcon = n.image;
        rows.push_back(std::move(r));
    }
    // The single width is the node text's width times 2.5: text 80 pixels wide gives 200.
    lvMain->SetContent(cols, {int(fontMetrics().horizontalAdvance(node->text(0)) * 2.5)}, std::move(rows));
}

void frmMain::LoadFilesList(const FilesFilter& filter) {
    ItemSelected = false;
    CurrentView = 1;
    // With automatic view choice, the files list is shown in the detail view.
    if (m_autoChooseListViewStyle) ExecuteCommand("VIEWS:DETAIL", false, *this);
    FilesListResult r = LoadFilesRows(clsFilesIndex().IndexPath(), filter, gstrFileListColumns);
    QList<int> widths;
    // A factor of 0 or less hides the column. Otherwise the width is the measure text's width
    // times the factor, rounded: 60 pixels at 1.5 gives 90.
    for (const ListColumn& c : r.columns)
        widths << (c.factor > 0 ? int(fontMetrics().horizontalAdvance(c.measure) * c.factor + 0.5) : 0);
    if (!r.ok) {
        // Shows the columns with no rows while the user is asked about the rebuild.
        lvMain->SetContent(r.columns, widths, {});
        // The repair is a rebuild from the file folders that keeps every in-use mark still
        // readable; "Release all files" would clear the marks of files open elsewhere.
        if (platform::MsgBox(r.message + QStringLiteral("\n\n") + BrokenIndexRepairText(),
                             platform::MsgButtons::YesNo, platform::MsgIcon::Critical,
                             QStringLiteral("Could not load file index")) != platform::vbYes)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Marks::Keep keeps the in-use marks that the damaged index still yields.
        const IndexResult rebuilt = clsFilesIndex().Rebuild(clsFilesIndex::Marks::Keep);
        QApplication::restoreOverrideCursor();
        if (!rebuilt) {
            ShowAppErrorText(rebuilt.message, QStringLiteral("RebuildFilesIndex"));
            return;
        }
        // The index is loaded again after the rebuild, and a second failure ends with its message.
        r = LoadFilesRows(clsFilesIndex().IndexPath(), filter, gstrFileListColumns);
        if (!r.ok) {
            ShowAppErrorText(r.message, QStringLiteral("RebuildFilesIndex"));
            return;
        }
    }
    lvMain->SetContent(r.columns, widths, std::move(r.rows));
    m_sort.SetOrder(clsListSort::Descending);
    // Sorts descending on column 7 with the sort state reset. SortListView then selects the first
    // row.
    SortListView(7, true);
}

void frmMain::FilterListView(int column, const QString& text) {
    FilterCol = column;
    FilterText = text;
    // The filter works on the rows in place. The column and text are kept in the fields above.
    FilterRows(lvMain->Rows(), column, text);
    lvMain->RowsChanged();
}

void frmMain::SortListView(int intColumnIndex, bool blnReset) {
    m_sort.SortListView(lvMain->Rows(), intColumnIndex, blnReset);
    lvMain->RowsChanged();
    // After each sort, the first row is selected and scrolled into view.
    if (lvMain->RowCount() > 0) lvMain->SelectRow(0);
}

void frmMain::OnHeaderClicked(int column) {
    // Maps the clicked header column to the column the sort works on.
    SortListView(clsListSort::ColumnForHeaderClick(lvMain->Columns(), column), false);
}

void frmMain::OnSearchFile() {
    // The button toggles. The first click runs the search and offers "Refresh Screen"; the second
    // reloads the open files and restores the caption.
    if (!SubSetofFiles) {
        cmdSearchFile->setText(QStringLiteral("Refresh Screen"));
        ExecuteCommand("FILE:FIND", false, *this);
        SubSetofFiles = true;
    } else {
        LoadFilesList(FilesFilter::Status(QStringLiteral("Open")));
        cmdSearchFile->setText(QStringLiteral("Search for a File"));
        SubSetofFiles = false;
    }
}

void frmMain::ApplyListRowStyle() {
    // Odd settings turn the grid on: 1 and -1 turn it on, while 0 and 2 turn it off. A missing
    // setting counts as 1.
    lvMain->SetGridLines(SettingInt("Settings", "GridLines", 1) % 2 != 0);
}

void frmMain::Resize() {
    if (isMinimized()) return;
    // The tree's pane lies left of the frame's visible area, so the list fills the frame.
    const QRect inner = fraOpeningScreen->contentsRect();
    // With position 200 and a splitter of 3, the split area starts 203 pixels left of the frame's
    // contents and is 203 pixels wider. The list therefore fills the frame.
    const int hidden = m_cSplitMain.Position() + m_cSplitMain.SplitterSize();
    tvMain->hide();
    picSplitMain->setGeometry(inner.left() - hidden, inner.top(), inner.width() + hidden, inner.height());
    m_cSplitMain.Resize();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Resize();
}

void frmMain::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Refreshes the date whenever the window becomes active, so a session kept open past midnight
    // shows the new day.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !isMinimized()) UpdateDate();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picSplitMain) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            // The splitter works in screen coordinates.
            m_cSplitMain.MouseDown(me->button(), me->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseMove:
            m_cSplitMain.MouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            m_cSplitMain.MouseUp(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            break;
        case QEvent::Resize:
            m_cSplitMain.Resize();
            break;
        default:
            break;
        }
    }
    // A resize of the frame lays out the split area again. The filter on the frame is installed in
    // LoadMainSettings.
    if (watched == fraOpeningScreen && event->type() == QEvent::Resize) Resize();
    // No event is consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::UpdateDate() {
    lblMainDate->setText(QStringLiteral("Today's Date: ") +
                         FormatDate(QDate::currentDate(), "dddd, mmmm d, yyyy"));
}

void frmMain::LoadMainSettings() {
    fraOpeningScreen->installEventFilter(this);
    // A maximized window skips the stored geometry.
    if (SettingBool("Settings", "Maximized1", false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // Twips become pixels, and width and height are at least the least size. The defaults give
        // 66 for left and top and 866 for the width.
        setGeometry(SettingInt("Settings", "MainLeft1", 1000) / kTwipsPerPixel,
                    SettingInt("Settings", "MainTop1", 1000) / kTwipsPerPixel,
                    std::max(SettingInt("Settings", "MainWidth1", 13000), kMinWidthTwips) / kTwipsPerPixel,
                    std::max(SettingInt("Settings", "MainHeight1", 11050), kMinHeightTwips) / kTwipsPerPixel);
    }
    m_barStyle = SettingInt("LastCommand", "Style", 1);
    // Style 1 draws the split area with the base colour, and any other style with the button
    // colour.
    picSplitMain->setBackgroundRole(m_barStyle == 1 ? QPalette::Base : QPalette::Button);
    SetSplitterPosition(SettingInt("LastCommand", "SplitterPosition", SplitterPosition()));
    m_autoChooseListViewStyle = SettingBool("LastCommand", "AutoChooseListViewStyle", false);
    m_table.SetChecked("TOOLBAR", SettingBool("LastCommand", "TOOLBAR", true));
    ExecuteCommand("TOOLBAR", false, *this);
    QString view = Setting("LastCommand", "VIEWS", "VIEWS:DETAIL");
    // A stored view that is not on the views menu falls back to the detail view.
    if (!m_table.BarsOf(view).contains("VIEWSMENU")) view = QStringLiteral("VIEWS:DETAIL");
    m_table.SetChecked(view, true);
    // Each of these commands runs with its mark already set, so it applies the checked state.
    ExecuteCommand(view, false, *this);
    m_table.SetChecked("FILES:OPEN", true);
    ExecuteCommand("FILES:OPEN", false, *this);
    // The grid setting is applied last.
    ApplyListRowStyle();
}

void frmMain::SaveMainSettings() {
    const bool maximized = isMaximized();
    if (!maximized && !isMinimized()) {
        // The normal geometry keeps the restored size. Geometry is the fallback when the normal
        // geometry is not valid.
        const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
        // Pixels go back to twips, so 854 pixels is saved as 12810.
        SaveSettingText("Settings", "MainLeft1", QString::number(g.left() * kTwipsPerPixel));
        SaveSettingText("Settings", "MainTop1", QString::number(g.top() * kTwipsPerPixel));
        SaveSettingText("Settings", "MainWidth1", QString::number(g.width() * kTwipsPerPixel));
        SaveSettingText("Settings", "MainHeight1", QString::number(g.height() * kTwipsPerPixel));
    }
    SaveSettingText("Settings", "Maximized1", BoolText(maximized));
    SaveSettingText("LastCommand", "Style", QString::number(m_barStyle));
    SaveSettingText("LastCommand", "SplitterPosition", QString::number(SplitterPosition()));
    SaveSettingText("LastCommand", "AutoChooseListViewStyle", BoolText(m_autoChooseListViewStyle));
    SaveSettingText("LastCommand", "TOOLBAR", BoolText(m_table.Checked("TOOLBAR")));
    // The first checked view in this order is saved. With none checked, the stored view stays as
    // it was.
    for (const char* k : {"VIEWS:TILES", "VIEWS:ICONS", "VIEWS:LIST", "VIEWS:DETAIL"})
        if (m_table.Checked(k)) {
            SaveSettingText("LastCommand", "VIEWS", k);
            break;
        }
}

void frmMain::Unload() {
    // Only the first call saves the settings and closes the windows.
    if (m_unloading) return;
    m_unloading = true;
    SaveMainSettings();
    // Each closed window runs its own close handling; a file window, for example, goes through its
    // save path.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow() && w->isVisible()) w->close();
    // closeEvent now lets this close through, because m_unloading is set.
    close();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Only Exit closes the window.
    if (!m_unloading) {
        // A refused close leaves the window open.
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void frmMain::Reload() {
    // Reruns the selected place's command, so the list shows current data.
    if (QTreeWidgetItem* node = SelectedNode()) ExecuteCommand(NodeKey(node), true, *this);
    if (!gstrOpenFilePath.isEmpty()) {
        // <data>/Files/<folder>/file<number>.xml
        const qsizetype at = gstrOpenFilePath.lastIndexOf(QStringLiteral("/file"), -1, Qt::CaseInsensitive);
        QString number = at >= 0 ? gstrOpenFilePath.mid(at + 1) : QString();
        // "…/file123.xml" gives "file123.xml" after the slash. Dropping four characters in front
        // and four behind leaves "123". A path without "/file" gives an empty number.
        number = number.mid(4, number.size() - 8);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Only this workstation's mark: another one may have opened the file since.
        const IndexResult r = clsFilesIndex().Release(number, true);
        QApplication::restoreOverrideCursor();
        // On failure the error is shown. On success, the selected row's pictures go back to "hud"
        // and 10 only when its key is "K_" followed by the released number.
        if (!r)
            ShowAppErrorText(r.message, QStringLiteral("modMainFormExt.ReleaseFile"));
        else if (const ListRow* sel = lvMain->SelectedItem();
                 sel && sel->key == QStringLiteral("K_") + number)
            lvMain->SetRowIcons(lvMain->SelectedRow(), QStringLiteral("hud"), 10);
        gstrOpenFilePath.clear();
    }
    if (fFileForm) {
        // Hidden now, so the window leaves the screen at once.
        fFileForm->hide();
        fFileForm->deleteLater(); // Reload may run inside that window's own handler
    }
    fFileForm = nullptr;
    // A later Reload with no file open only reruns the place and shows the window.
    afileIsOpen = false;
    show();
}

QString BrokenIndexRepairText() {
    return QStringLiteral("The files index can be rebuilt from the file folders. Every file that is "
                          "marked as open and can still be read from the damaged index stays marked.\n"
                          "Rebuild the files index now?");
}

QWidget* frmMain::FileForm() const {
    return fFileForm.data();
}

void frmMain::OpenFile(const QString& strFileNumber, const QString& strFileFolder, bool blnIsNew,
                       bool /*blnFromTemplate*/, bool /*blnOpenHud*/) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FileLocation loc = CheckedFileLocation(strFileNumber, strFileFolder, false);
    // The path is kept only when the location checks out.
    gstrOpenFilePath = loc ? loc.path : QString();
    QString error = loc.message;
    bool loaded = false;
    bool told = false;
    if (loc) {
        // The file editor belongs to a higher folder: the program's main registers it.
        DialogHandOver handOver;
        handOver.parentWindow = this;
        handOver.values.insert(QStringLiteral("FilePath"), gstrOpenFilePath);
        handOver.values.insert(QStringLiteral("blnOver"), blnIsNew);
        handOver.values.insert(QStringLiteral("blnIsOpen"), true);
        QApplication::restoreOverrideCursor();
        // The cursor is normal while the editor opens and busy again afterwards.
        const DialogResult r =
            modDialogs::Open(QStringLiteral("frmFile2"), handOver, QStringLiteral("The file editor"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // When the dialog could not open, it has already told the user, so no second message
        // follows.
        told = !r.opened; // said "not available yet" itself
        fFileForm = qobject_cast<QWidget*>(r.values.value(QStringLiteral("window")).value<QObject*>());
        // The open counts only when the dialog accepted and handed back its window.
        loaded = r.accepted && fFileForm;
        if (!loaded) error = r.values.value(QStringLiteral("error")).toString();
    }
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        if (!told)
            platform::MsgBox(QStringLiteral("File could not be opened\n") + error, platform::MsgButtons::OK,
                             platform::MsgIcon::None, platform::AppTitle());
        // A file that did not open must not stay marked as open here.
        if (fFileForm) fFileForm->deleteLater();
        fFileForm = nullptr;
        gstrOpenFilePath.clear();
        // Releases the file's mark through ReleaseFile, so a file that failed to open does not
        // stay marked as open.
        ReleaseFile(*this, strFileNumber, false);
        return;
    }
    // The main window hides while the file window is shown, and Reload shows it again.
    hide();
    fFileForm->show();
    afileIsOpen = true;
}
