// The main window on a fixture data tree, driven through its command items, list and buttons.
#include "Fixtures.h"
#include "ScriptedPrompts.h"
#include "app/modGlobals.h"
#include "app/ui/frmCustomize.h"
#include "clsFilesIndex.h"
#include "clsMainList.h"
#include "frmMain.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using fixtures::Hud;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// Sets a file's modification time. The list's newest-change-first order in these tests follows
// these times.
void Touch(const QString& path, const QDateTime& when) {
    QFile f(path);
    // An ASSERT inside a void helper ends only this helper, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// The texts of one column across the list's rows, in the order shown.
QStringList Column(clsMainList* list, int column) {
    QStringList out;
    for (const ListRow& r : list->Rows())
        out << r.Cell(column);
    return out;
}

// Six files in four folders, each changed at 9:00 plus its minutes. The globals point the window
// at this tree, and before any window exists the index is rebuilt and 1002 is marked in use by
// WS9.
struct WindowTree {
    TempTree t;
    WindowTree() {
        const QDateTime base(QDate(2024, 3, 1), QTime(9, 0));
        const struct {
            const char* folder;
            const char* number;
            const char* status;
            const char* address;
            int minutes;
        } files[] = {
            {"Active", "1001", "Open", "1 Main St", 10},   {"Active", "1002", "Open", "9 Oak Ave", 30},
            {"Active", "1003", "Closed", "5 Main St", 20}, {"Main Office", "2001", "Open", "7 Elm Rd", 5},
            {"deleted", "3001", "Open", "2 Main St", 40},  {"O'Neil", "4001", "Open", "3 Pine Ln", 1}};
        for (const auto& f : files) {
            Hud h;
            h.status = f.status;
            h.fname1 = "Buyer", h.lname1 = f.number;
            h.address = f.address, h.city = "Boston", h.state = "MA", h.zip = "02110";
            Touch(fixtures::WriteHud(t, f.folder, f.number, h), base.addSecs(f.minutes * 60));
        }
        gstrDataPath = fixtures::DataPath(t);
        // The folder names include one with a blank and one with an apostrophe; the tests reach
        // them as FILES:FOLDERS:MAIN_OFFICE and FILES:FOLDERS:O'NEIL.
        gstrFileFolders = "Active,Main Office,deleted,O'Neil";
        gstrStateDocFolders = "MA|Massachusetts";
        gstrPlugin1.clear();
        clsFilesIndex index(gstrDataPath, "WS9");
        EXPECT_TRUE(bool(index.Rebuild()));
        // Because WS9 holds 1002, its row gets small icon 9, the in-use icon.
        EXPECT_EQ(index.MarkInUse("1002").outcome, clsFilesIndex::MarkOutcome::Marked);
    }
};

} // namespace

TEST(frmMain, StartsOnTheOpenFilesSwitchesFoldersSortsAndFilters) {
    WindowTree x;
    ScriptedPrompts prompts;
    // ScriptedPrompts records each message shown and answers it from the script; this test expects
    // none at all.
    frmMain frm;
    frm.show();

    EXPECT_EQ(frm.windowTitle(), "Vidizizozazu - Rozuzoro v5.1 - Open Orders");
    EXPECT_EQ(frm.CurrentView, 1);
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1002", "1001", "2001", "4001"}))
        << "open files outside deleted, newest change first";
    EXPECT_EQ(frm.lvMain->Rows()[0].smallIcon, 9) << "1002 is in use";
    EXPECT_EQ(frm.lvMain->Rows()[1].smallIcon, 10);
    EXPECT_EQ(frm.lvMain->SelectedRow(), 0);
    EXPECT_TRUE(frm.lvMain->GridLines());
    EXPECT_EQ(frm.lvMain->CurrentView(), clsMainList::Report);
    EXPECT_FALSE(frm.close()) << "only Exit closes the window";

    // The side menu's Files shows its sub-places.
    frm.Action("FILES")->trigger();
    EXPECT_EQ(frm.windowTitle(), "Vidizizozazu - Rozuzoro v5.1 - Files");
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"Open", "Closed", "Cancelled", "Folders"}));

    // Choosing a folder checks that folder's item and its parent item in the command table, and
    // unchecks the Open place.
    frm.Action("FILES:FOLDERS:MAIN_OFFICE")->trigger();
    EXPECT_EQ(frm.windowTitle(), "Vidizizozazu - Rozuzoro v5.1 - Main Office Files");
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"2001"}));
    EXPECT_TRUE(frm.Table().Checked("FILES:FOLDERS:MAIN_OFFICE"));
    EXPECT_TRUE(frm.Table().Checked("FILES:FOLDERS"));
    EXPECT_FALSE(frm.Table().Checked("FILES:OPEN"));

    frm.Action("FILES:FOLDERS:O'NEIL")->trigger();
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"4001"}));
    frm.Action("FILES:FOLDERS:DELETED")->trigger();
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"3001"}));
    frm.Action("FILES:FOLDERS:ACTIVE")->trigger();
    // Active lists all its files, Closed 1003 included, newest change first: 1002 at 9:30, 1003 at
    // 9:20, 1001 at 9:10.
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1002", "1003", "1001"}));

    // Header clicks: Modified sorts by its hidden copy and flips on the second click.
    QHeaderView* header = frm.lvMain->ReportView()->horizontalHeader();
    // Header 6 is Modified; clicking it sorts hidden column 7 ascending, the reverse of the
    // loader's descending order.
    emit header->sectionClicked(6);
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1001", "1003", "1002"}));
    // The first click on File # sorts by number and keeps ascending; the second click flips to
    // descending.
    emit header->sectionClicked(0);
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1001", "1002", "1003"}))
        << "another column keeps the order";
    emit header->sectionClicked(0);
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1003", "1002", "1001"}));

    // Column 3 is the address. MAIN st keeps 1 Main St and 5 Main St whatever their case, and the
    // window records the column in FilterCol.
    frm.FilterListView(3, "MAIN st");
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1003", "1001"}));
    EXPECT_EQ(frm.FilterCol, 3);
    frm.FilterListView(3, "");
    // Two rows remain because the empty search works on the rows already filtered and does not
    // reload the list.
    EXPECT_EQ(frm.lvMain->RowCount(), 2) << "an empty search keeps every row";

    // The window state restore replays through the dispatcher; views change the list.
    frm.Action("VIEWS:LIST")->trigger();
    // The view command changes the list's view and unchecks the detail view item.
    EXPECT_EQ(frm.lvMain->CurrentView(), clsMainList::List);
    EXPECT_FALSE(frm.Table().Checked("VIEWS:DETAIL"));
    frm.Action("TOOLBAR")->trigger();
    // The toolbar command switches the toolbar off.
    EXPECT_FALSE(frm.Toolbar()->isVisible());
    EXPECT_TRUE(prompts.prompts().isEmpty());

    // Unload stores the last command chosen in each group: VIEWS:LIST for the views, and False for
    // the toolbar.
    frm.Unload();
    EXPECT_EQ(platform::GetSetting(kSettingsApp, "LastCommand", "VIEWS"), "VIEWS:LIST");
    EXPECT_EQ(platform::GetSetting(kSettingsApp, "LastCommand", "TOOLBAR"), "False");
}

TEST(frmMain, CommandsOfLaterVersionsSaySoAndFileCommandsNeedASelection) {
    WindowTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    // Three OK answers, in the order the messages come: two for commands not yet available and one
    // for the missing selection.
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    frm.Action("FILE:IMPORT:FILE")->trigger();
    // With no row selected, the delete command stops at its message and does nothing else.
    frm.lvMain->ReportView()->clearSelection();
    frm.Action("FILE:DELETE")->trigger();
    frm.lvMain->SelectRow(0);
    frm.ItemSelected = true; // the user's click
    frm.Action("FILE:EMAIL")->trigger();
    ASSERT_EQ(prompts.prompts().size(), 3);
    EXPECT_TRUE(prompts.texts()[0].contains("not available yet")) << prompts.texts()[0].toStdString();
    EXPECT_EQ(prompts.texts()[1], "No item has been selected");
    EXPECT_TRUE(prompts.texts()[2].contains("not available yet"));
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

// A damaged index is reported with its repair: a rebuild from the file folders that keeps the
// marks of files open elsewhere ("Release all files" is the rebuild that clears them all).
TEST(frmMain, ReleaseAllFilesClearsEveryMarkAndABrokenIndexIsRepairedKeepingTheMarks) {
    WindowTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    // The release command rebuilds the index without any marks, so 1002 loses WS9's mark and shows
    // the free icon.
    frm.Action("RELEASEFILES")->trigger();
    EXPECT_EQ(frm.lvMain->Rows()[0].Cell(0), "1002");
    EXPECT_EQ(frm.lvMain->Rows()[0].smallIcon, 10) << "released";

    // One entry marked by WS9, then a second that is never closed, so the index cannot be parsed.
    const QByteArray broken = "<files>\r\n<file number='1002' folder='active' in_use='WS9'/>\r\n"
                              "<file number='1001'\r\n";
    x.t.write("Data/Files/index.xml", broken);
    // Answering No to the repair leaves the list empty with its eleven headers kept, and leaves
    // the broken file untouched.
    prompts.answerMessage(platform::vbNo);
    frm.Action("REFRESH")->trigger();
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(prompts.prompts()[0].title, "Could not load file index");
    EXPECT_EQ(prompts.prompts()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(prompts.texts()[0].contains("index.xml")) << prompts.texts()[0].toStdString();
    EXPECT_TRUE(prompts.texts()[0].endsWith("\n\n" + BrokenIndexRepairText()));
    EXPECT_TRUE(prompts.texts()[0].contains("rebuilt from the file folders"));
    EXPECT_EQ(frm.lvMain->RowCount(), 0);
    EXPECT_EQ(frm.lvMain->Columns().size(), 11);
    EXPECT_EQ(x.t.read("Data/Files/index.xml"), broken) << "No leaves it as it is";

    // Answering Yes rebuilds from the file folders. WS9's mark, which was readable in the damaged
    // index, survives, and the files that had no mark stay free.
    prompts.answerMessage(platform::vbYes);
    frm.Action("REFRESH")->trigger();
    ASSERT_EQ(prompts.prompts().size(), 2);
    EXPECT_EQ(Column(frm.lvMain, 0), QStringList({"1002", "1001", "2001", "4001"}));
    EXPECT_EQ(frm.lvMain->Rows()[0].smallIcon, 9) << "WS9 still has 1002 open";
    pugi::xml_document doc;
    // The index is read as another workstation, WS1, to show that the marks are stored in the file
    // and not only shown.
    ASSERT_TRUE(bool(clsFilesIndex(gstrDataPath, "WS1").Load(doc)));
    EXPECT_STREQ(clsFilesIndex::FindEntry(doc, "1002").attribute("in_use").value(), "WS9");
    EXPECT_STREQ(clsFilesIndex::FindEntry(doc, "2001").attribute("in_use").value(), "");
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(frmMain, CustomizeOpensTheColourWindowModalOverTheMainWindow) {
    WindowTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    // What was shown, read while it is open: the window is gone once the command returns.
    QString shownClass;
    QWidget* owner = nullptr;
    bool modal = false;
    bool isCustomize = false;
    QTimer closer;
    // The timer polls every 10 ms for the modal window that the command opens. It records what
    // that window is, then closes it so that the command's modal loop returns.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        closer.stop();
        shownClass = shown->metaObject()->className();
        isCustomize = qobject_cast<frmCustomize*>(shown) != nullptr;
        owner = shown->parentWidget();
        modal = shown->isModal();
        shown->close();
    });
    closer.start(10);
    ExecuteCommand("CUSTOMIZE", false, frm); // no bar item carries the key
    EXPECT_TRUE(isCustomize) << shownClass.toStdString();
    EXPECT_EQ(owner, &frm);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(prompts.prompts().isEmpty()) << "no \"not available yet\"";
    frm.Unload();
}

TEST(frmMain, ReloadReleasesOnlyThisWorkstationsMarkOfTheFileItOpened) {
    WindowTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    // A clsFilesIndex built without arguments marks files as this workstation; WS9 already holds
    // 1002 from the tree.
    clsFilesIndex mine;
    ASSERT_EQ(mine.MarkInUse("1001").outcome, clsFilesIndex::MarkOutcome::Marked);
    gstrOpenFilePath = x.t.path("Data/Files/Active/file1001.xml");
    frm.afileIsOpen = true;
    // With a file open, Reload clears the open path and the flag, and releases this workstation's
    // mark on that file.
    frm.Reload();
    EXPECT_TRUE(gstrOpenFilePath.isEmpty());
    EXPECT_FALSE(frm.afileIsOpen);
    pugi::xml_document doc;
    ASSERT_TRUE(bool(mine.Load(doc)));
    EXPECT_STREQ(clsFilesIndex::FindEntry(doc, "1001").attribute("in_use").value(), "");
    gstrOpenFilePath = x.t.path("Data/Files/Active/file1002.xml"); // marked by WS9
    // The open path now names 1002, which WS9 holds, and Reload leaves that mark as it is.
    frm.Reload();
    pugi::xml_document after;
    ASSERT_TRUE(bool(mine.Load(after)));
    EXPECT_STREQ(clsFilesIndex::FindEntry(after, "1002").attribute("in_use").value(), "WS9");
    frm.Unload();
}
