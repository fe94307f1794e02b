/*
 * Turns a command key from the menus, toolbar, explorer tree or list into its action.
 * ExecuteCommand first tests fixed keys: exit, the commands kept for later versions, customize,
 * release, the rate calculator, the help pages and template rename. It then tests key families in
 * a set order: FILE:CHANGE and FILE:NEW come before the general FILE: prefix, followed by K_ row
 * keys, ROOT and REFRESH. Any other key goes to PlaceProcedure, which treats it as a place of the
 * tree: it checks the matching items, sets caption and view, and loads that place's list. Keys
 * that are not places switch the list's view or load a resource list. frmMain's CurrentView
 * decides which part of the selected row names the item.
 */
#include "app/modDialogs.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "app/modMsgBox.h"
#include "app/modStrings.h"
#include "app/ui/frmCustomize.h"
#include "clsFilesIndex.h"
#include "clsMainList.h"
#include "frmMain.h"
#include "modFileOps.h"
#include "modPlaces.h"
#include "modResourceLists.h"
#include "platform/Processes.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

namespace {

// An information box with only an OK button and the application title.
void Message(const QString& text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
}

// Falls back to the key itself when the table has no such item. Accelerator marks and a trailing
// ellipsis are dropped, so "&Print..." gives "Print".
QString CaptionOf(frmMain& frm, const QString& key) {
    const CommandItem* i = frm.Table().Item(key);
    QString c = i ? i->caption : key;
    c.remove(QLatin1Char('&'));
    if (c.endsWith(QLatin1String("..."))) c.chop(3);
    return c;
}

// The web pages of the Help menu are addresses of the installation ([Help] of the shared
// settings file); the page goes to the desktop's browser, not waited for.
void OpenHelpAddress(const char* key, const QString& what) {
    // An empty address opens nothing; the message names the section and key to set up.
    const QString address = GetINISetting(QStringLiteral("Help"), QLatin1String(key));
    if (address.isEmpty()) {
        Message(QStringLiteral(
                    "The address of the %1 page is not set up (shared settings, section [Help], key %2).")
                    .arg(what, QLatin1String(key)));
        return;
    }
    QString error;
    // On success nothing waits for the browser; only a failure text from OpenUrl is shown.
    if (!platform::OpenUrl(QUrl(address), &error)) Message(error);
}

// A failed rebuild is reported, but the reload still runs so the list shows whatever the index now
// holds.
void RebuildAndReload(frmMain& frm, clsFilesIndex::Marks marks) {
    const IndexResult r = RebuildFilesIndex(marks);
    if (!r) ShowAppErrorText(r.message, QStringLiteral("RebuildFilesIndex"));
    frm.Reload();
}

// fromTree tells which side started the command. A tree click checks the command item; a menu
// command selects the tree node instead. Either way the two stay in step.
void PlaceProcedure(const QString& key, bool fromTree, frmMain& frm) {
    clsCommandTable& table = frm.Table();
    // node is null when the key is no tree key, e.g. a menu-only command such as VIEWS:LIST.
    QTreeWidgetItem* node = frm.Node(key);
    const QString level = key.section(QLatin1Char(':'), -1);
    // Second lookup for folder keys whose level does not match the tree's own key. The folder is
    // mapped back through the folder list and rebuilt the way the tree builds its keys.
    if (!node && key.startsWith(QLatin1String("FILES:FOLDERS:"))) {
        // A folder's item key drops the markers its tree key keeps ("2010-2011" gives 20102011).
        const QString folder = FolderFromKeyLevel(level, gstrFileFolders);
        if (!folder.isEmpty())
            node = frm.Node(QStringLiteral("FILES:FOLDERS:") + folder.toUpper().replace(' ', '_'));
    }
    // ResolvePlace also gets the node's visible text, or an empty string when no node was found.
    const PlaceInfo p = ResolvePlace(table, key, node ? node->text(0) : QString());
    if (p.isPlace) {
        if (fromTree)
            table.SetChecked(p.cmdKey, true);
        else
            frm.SelectNode(node);
        table.SetChecked(p.parentKey, true);
        if (!p.grandKey.isEmpty()) table.SetChecked(p.grandKey, true);
        SetWindowCaption(p.title, frm);
        // A zero currentView leaves both the view number and IsFilesView as they were.
        if (p.currentView) {
            frm.IsFilesView = p.top == QLatin1String("FILES");
            frm.CurrentView = p.currentView;
        }
        // The rename, copy, delete, send and e-mail commands are enabled or disabled according to
        // the view just set.
        EnableFileCommands(table, QStringLiteral("FILE:RENAME,FILE:COPY,FILE:DELETE,FILE:SEND,FILE:EMAIL"),
                           frm.CurrentView);
        // A node with children shows them as the list and ends here; only leaf places load their
        // own lists.
        if (node && node->childCount() > 0) {
            frm.ShowNodeChildren(node);
            return;
        }
        const CommandItem* cmd = table.Item(p.cmdKey);
        // The command's caption is preferred, then the node text; for a status place this text is
        // the filter.
        const QString caption = cmd ? cmd->caption : (node ? node->text(0) : QString());
        if (p.cmdKey.startsWith(QLatin1String("FILES:"))) {
            if (p.cmdKey.contains(QLatin1String("FOLDERS"))) {
                // The real folder, not its display key; the index keeps folders in lower case.
                QString folder = FolderFromKeyLevel(level, gstrFileFolders);
                // A folder that is not in gstrFileFolders is filtered by the caption as shown.
                if (folder.isEmpty()) folder = caption;
                frm.LoadFilesList(FilesFilter::Folder(folder));
            } else {
                frm.LoadFilesList(FilesFilter::Status(caption));
            }
            return;
        }
        if (p.cmdKey.startsWith(QLatin1String("DOCUMENTS:"))) {
            // The tree's key keeps the folder's own letter case.
            const QString nodeKey = node ? frm.NodeKey(node) : key;
            // The prefix is cut off, so a node key "DOCUMENTS:Texas" loads the set "Texas" in its
            // own case.
            LoadDocumentsList(frm, nodeKey.mid(int(qstrlen("DOCUMENTS:"))));
            return;
        }
    }
    // Keys that are not places are matched as they came in.
    const QString k = p.isPlace ? p.cmdKey : key;
    if (k == QLatin1String("TOOLBAR")) {
        // The toolbar is shown or hidden by the TOOLBAR item's check mark, then frm.Resize() runs.
        frm.Toolbar()->setVisible(table.Checked("TOOLBAR"));
        frm.Resize();
    } else if (k == QLatin1String("VIEWS:TILES")) {
        frm.lvMain->SetView(clsMainList::LargeIcons);
    } else if (k == QLatin1String("VIEWS:ICONS")) {
        frm.lvMain->SetView(clsMainList::SmallIcons);
    } else if (k == QLatin1String("VIEWS:LIST")) {
        frm.lvMain->SetView(clsMainList::List);
    } else if (k == QLatin1String("VIEWS:DETAIL")) {
        frm.lvMain->SetView(clsMainList::Report);
    } else if (k == QLatin1String("RESOURCES:ELEMENTS")) {
        LoadElementsList(frm);
    } else if (k == QLatin1String("RESOURCES:LENDERS")) {
        LoadLendersList(frm, false);
    } else if (k == QLatin1String("RESOURCES:AUTOTEXT:DEFAULT")) {
        LoadAutotextList(frm, QString());
    } else if (k == QLatin1String("RESOURCES:AUTOTEXT:REQUIREMENTS")) {
        LoadAutotextList(frm, QStringLiteral("requirements"));
    } else if (k == QLatin1String("RESOURCES:AUTOTEXT:EXCEPTIONS")) {
        LoadAutotextList(frm, QStringLiteral("exceptions"));
    } else if (k == QLatin1String("RESOURCES:RATES")) {
        // The same loader serves both lists: true gives the rates, false the conversion tax.
        LoadStatesList(frm, true);
    } else if (k == QLatin1String("RESOURCES:CONV_TAX")) {
        LoadStatesList(frm, false);
    } else if (k == QLatin1String("RESOURCES:TEMPLATES")) {
        LoadTemplatesList(frm);
    } else if (k == QLatin1String("PRINT") || k == QLatin1String("PRINTPREVIEW")) {
        // Print commands only report that they are not available, naming them by their cleaned
        // caption.
        NotAvailableYet(CaptionOf(frm, k));
    }
    // STATUSBAR, VIEWOPTION, the menu titles, VIEWS: nothing beyond their own marks.
}

} // namespace

// The outside program is used only when RateCalc.exe under the application path is an executable
// file. Otherwise the program's own frmRateCalc dialog opens with the main window as parent.
void StartRateCalculator(frmMain& frm) {
    const QString program = gstrAppPath + QStringLiteral("/Rate Calculator/RateCalc.exe");
    const QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) {
        // No outside calculator: the program's own.
        DialogHandOver handOver;
        handOver.parentWindow = &frm;
        modDialogs::Open(QStringLiteral("frmRateCalc"), handOver, QStringLiteral("Rate Calculator"));
        return;
    }
    QString error;
    // Started detached with the rates file as its one argument; only a start failure is shown.
    if (!platform::StartDetached(fi.absoluteFilePath(), {gstrRatesFile}, &error)) Message(error);
}

// Page 0 is the manual, 1 the release notes and 2 feedback; any other number does nothing.
void OpenHelpPage(frmMain&, int page) {
    if (page == 0)
        OpenHelpAddress("Manual", QStringLiteral("user manual"));
    else if (page == 1)
        OpenHelpAddress("ReleaseNotes", QStringLiteral("release notes"));
    else if (page == 2)
        OpenHelpAddress("Feedback", QStringLiteral("feedback"));
}

// Returns true only when the file was renamed, which is the caller's cue to reload. A cancelled
// prompt, an unusable name, a taken name or a failed rename all return false.
bool RenameHudTemplate(frmMain& frm) {
    const ListRow* sel = frm.lvMain->SelectedItem();
    const QString oldName = sel ? sel->Cell(1) : QString();
    const QString title = platform::AppTitle() + QStringLiteral(" - Rename HUD Template");
    // A cancelled prompt gives an empty name, which ends here quietly.
    const QString name =
        platform::InputBox(QStringLiteral("Enter a new template name"), title, oldName).value_or(QString());
    if (name.isEmpty()) return false;
    // Both names pass through SafeFileName; an empty result or ".." ends without a message.
    const QString oldBase = SafeFileName(oldName);
    const QString newBase = SafeFileName(name);
    if (oldBase.isEmpty() || newBase.isEmpty() || oldBase == QLatin1String("..") ||
        newBase == QLatin1String(".."))
        return false;
    const QString oldPath = gstrHudTemplatesPath + QLatin1Char('/') + oldBase + QStringLiteral(".xml");
    const QString newPath = gstrHudTemplatesPath + QLatin1Char('/') + newBase + QStringLiteral(".xml");
    // A name that differs only in letter case counts as taken, as it always has.
    bool taken = QFileInfo::exists(newPath);
    // The directory scan makes the check independent of the file system's case rules. With
    // "Loan.xml" present, the name "loan" counts as taken.
    for (const QString& f : QDir(gstrHudTemplatesPath).entryList(QDir::Files))
        if (f.compare(newBase + QStringLiteral(".xml"), Qt::CaseInsensitive) == 0) taken = true;
    if (!taken) {
        QFile file(oldPath);
        if (!file.rename(newPath)) {
            ShowAppErrorText(QDir::toNativeSeparators(oldPath) + QStringLiteral(": ") + file.errorString(),
                             QStringLiteral("RenameHudTemplate"));
            return false;
        }
        return true;
    }
    // Entering the old name unchanged makes both paths equal and ends quietly. A change in letter
    // case only still counts as taken, because the scan matches the old file itself, so it gets
    // the message.
    if (oldPath != newPath)
        platform::MsgBox(QStringLiteral("This template already exists '%1'").arg(name),
                         platform::MsgButtons::OK, platform::MsgIcon::None, title);
    return false;
}

void NotAvailableYet(const QString& what) { modDialogs::NotAvailableYet(what); }

void SetWindowCaption(const QString& title, frmMain& frm) {
    frm.setWindowTitle(WindowCaptionFor(title));
}

void ExecuteCommand(const QString& key, bool fromTree, frmMain& frm) {
    // Each entry pairs a command key with the phrase shown by NotAvailableYet.
    struct Later {
        const char* key;
        const char* what;
    };
    // Commands whose operations come with later versions.
    static const Later later[] = {
        {"FILE:IMPORT:FILE", "Import of closing files"},
        {"FILE:IMPORT:FOLDER", "Import of a folder of closing files"},
        {"HUDSETUP", "HUD set-up"},
        {"INSTALLDOCS", "Installation of state documents"},
        {"HELP:ABOUT", "About Rozuzoro"},
        {"TIPOFDAY", "Tip of the day"},
        {"FILE:FIND", "Find"},
        {"OPTIONS", "Options"},
        {"BACKUP", "Data backup"},
    };
    // Exit is tested before every other key.
    if (key == QLatin1String("FILE:EXIT")) {
        frm.Unload();
        return;
    }
    for (const Later& l : later)
        if (key == QLatin1String(l.key)) {
            NotAvailableYet(QLatin1String(l.what));
            return;
        }
    if (key == QLatin1String("CUSTOMIZE")) {
        // The dialog lives on the stack and is modal to the main window; nothing is read back from
        // it.
        frmCustomize dialog(&frm);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.exec();
        return;
    }
    if (key == QLatin1String("RELEASEFILES")) {
        // Unlike a status change, this rebuild clears the marks (Marks::Clear).
        RebuildAndReload(frm, clsFilesIndex::Marks::Clear);
        return;
    }
    if (key == QLatin1String("RATECALC")) {
        StartRateCalculator(frm);
        return;
    }
    if (key == QLatin1String("HELPTOPICS")) {
        OpenHelpPage(frm, 0);
        return;
    }
    if (key == QLatin1String("RELNOTES")) {
        OpenHelpPage(frm, 1);
        return;
    }
    if (key == QLatin1String("FILE:RENAME")) {
        if (RenameHudTemplate(frm)) frm.Reload();
        return;
    }
    if (key == QLatin1String("HELP:VIEW")) {
        OpenHelpAddress("LicenseAgreement", QStringLiteral("license agreement"));
        return;
    }
    if (key == QLatin1String("HELP:SUPPORT")) {
        OpenHelpAddress("RemoteSupport", QStringLiteral("remote support"));
        return;
    }
    if (key == QLatin1String("HELP:FEEDBACK")) {
        OpenHelpAddress("Feedback", QStringLiteral("feedback"));
        return;
    }
    // The row may be null; only the FILE: branches below need it and report its absence.
    const ListRow* selected = frm.lvMain->SelectedItem();
    // Must come before the general FILE: test. "FILE:CHANGE:CLOSED" gives the status "CLOSED",
    // which ChangeFileStatus turns into "Closed".
    if (key.startsWith(QLatin1String("FILE:CHANGE"))) {
        if (!selected) {
            Message(QStringLiteral("No item has been selected"));
            return;
        }
        QString status = key.section(QLatin1Char(':'), -1);
        // Other workstations' marks stay: a status change does not release files open elsewhere.
        if (ChangeFileStatus(status, selected->key.mid(2))) RebuildAndReload(frm, clsFilesIndex::Marks::Keep);
        return;
    }
    if (key == QLatin1String("FILE:NEW")) {
        // In view 1 a new file starts from the template dialog; in every other view DoFileAction
        // creates it.
        if (frm.CurrentView == 1)
            NewFileFromTemplate(frm);
        else
            DoFileAction(QString(), QStringLiteral("NEW"), frm);
        return;
    }
    if (key.startsWith(QLatin1String("FILE:"))) {
        if (!selected) {
            Message(QStringLiteral("No item has been selected"));
            return;
        }
        // In view 3 the number comes from the row key; in other views it comes from the first
        // cell.
        const QString item = frm.CurrentView == 3 ? selected->key.mid(2) : selected->Cell(0);
        // The "FILE:" prefix is dropped, so "FILE:SEND:ARCHIVE" becomes the action "SEND:ARCHIVE".
        DoFileAction(item, key.mid(5), frm);
        return;
    }
    // K_ keys are list rows; activating one opens that file.
    if (key.startsWith(QLatin1String("K_"))) {
        DoFileAction(key.mid(2), QStringLiteral("OPEN"), frm);
        return;
    }
    if (key == QLatin1String("ROOT")) {
        frm.ShowNodeChildren(frm.SelectedNode());
        return;
    }
    if (key == QLatin1String("REFRESH")) {
        frm.Reload();
        return;
    }
    // Every key not matched above is handled as a place or a view command.
    PlaceProcedure(key, fromTree, frm);
}
