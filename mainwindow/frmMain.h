#pragma once
// The main window: command bars built from the command table, the hidden tree of places, the
// list of the current place and the opening screen's buttons. Every user action becomes a
// command key for ExecuteCommand. It closes only through Exit.
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "cSplitter.h"
#include "clsCommandTable.h"
#include "clsFilesList.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class clsMainList;

inline constexpr auto kSettingsApp = "Rozuzoro5"; // application name in the per-user store

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Shared state of the command and file operations.
    bool IsFilesView = true;
    int CurrentView = 1;
    bool ItemSelected = false;
    int FilterCol = 0;
    QString FilterText;
    bool afileIsOpen = false;
    bool SubSetofFiles = false;

    bool AutoChooseListViewStyle() const { return m_autoChooseListViewStyle; }
    void SetAutoChooseListViewStyle(bool on) { m_autoChooseListViewStyle = on; }
    int SplitterPosition() const { return m_cSplitMain.Position(); }
    void SetSplitterPosition(int p) { m_cSplitMain.SetPosition(p); }

    void SortListView(int intColumnIndex, bool blnReset);
    void Resize();
    // Shows the selected place again, releases the file this window opened and shows the window.
    void Reload();
    // Hands the file to a new file window, hides this one and shows that one.
    void OpenFile(const QString& strFileNumber, const QString& strFileFolder, bool blnIsNew,
                  bool blnFromTemplate, bool blnOpenHud);
    // The file editor window OpenFile showed; null when none is open.
    QWidget* FileForm() const;

    // The list loaders and the tree (used by the dispatcher).
    void LoadFilesList(const FilesFilter& filter);
    void FilterListView(int column, const QString& text);
    void ShowNodeChildren(QTreeWidgetItem* node);
    void BuildExplorerTree(bool blnClear);
    void ApplyListRowStyle();
    // Ends the window the way Exit does: settings saved, other windows closed.
    void Unload();

    clsCommandTable& Table() { return m_table; }
    QAction* Action(const QString& key) const { return m_actions.value(key); }
    QTreeWidgetItem* Node(const QString& key) const;
    QTreeWidgetItem* SelectedNode() const;
    void SelectNode(QTreeWidgetItem* node);
    QString NodeKey(const QTreeWidgetItem* node) const;
    QToolBar* Toolbar() const { return m_toolbar; }
    QMenu* Menu(const QString& barKey);

    // Controls, named as the program names them.
    QTreeWidget* tvMain = nullptr;
    clsMainList* lvMain = nullptr;
    QWidget* picSplitMain = nullptr;
    QGroupBox* fraOpeningScreen = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSearchFile = nullptr;
    QLabel* lblMainDate = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildCommandBars();
    QAction* MakeAction(const CommandItem& item);
    void SyncAction(const QString& key);
    void OnActionTriggered(const QString& key);
    void RefineMenus();
    void LoadMainSettings();
    void SaveMainSettings();
    void OnHeaderClicked(int column);
    void OnSearchFile();
    void UpdateDate();

    clsCommandTable m_table;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    QToolBar* m_toolbar = nullptr;
    QToolBar* m_sideMenu = nullptr;
    cSplitter m_cSplitMain;
    clsListSort m_sort;
    bool m_autoChooseListViewStyle = false;
    bool m_syncing = false;
    bool m_unloading = false;
    int m_barStyle = 1;
    QPointer<QWidget> fFileForm; // the file editor OpenFile made
};

// The one place where a command key becomes an action (menus, toolbar, side menu, tree, list,
// buttons and the window state restore all come here).
void ExecuteCommand(const QString& key, bool fromTree, frmMain& frm);
// "Vidizizozazu - Rozuzoro v5.1 - " and title without "&".
void SetWindowCaption(const QString& title, frmMain& frm);
// Command targets.
void StartRateCalculator(frmMain& frm);
void OpenHelpPage(frmMain& frm, int page); // 0 manual, 1 release notes, 2 feedback
bool RenameHudTemplate(frmMain& frm);
// What the message about a files index that does not load offers: the rebuild that repairs it.
QString BrokenIndexRepairText();
// The functions of later versions: says so, plainly.
void NotAvailableYet(const QString& what);
