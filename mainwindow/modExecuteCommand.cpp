#include "app/modINIFile.h"
#include "app/modMsgBox.h"
#include "clsFilesIndex.h"
#include "clsMainList.h"
#include "frmMain.h"
#include "app/modGlobals.h"
#include "modPlaces.h"
#include "platform/Processes.h"
#include "platform/Prompts.h"

#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

namespace {

void Message(const QString& text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
}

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
    const QString address = GetINISetting(QStringLiteral("Help"), QLatin1String(key));
    if (address.isEmpty()) {
        Message(QStringLiteral(
                    "The address of the %1 page is not set up (shared settings, section [Help], key %2).")
                    .arg(what, QLatin1String(key)));
        return;
    }
    QString error;
    if (!platform::OpenUrl(QUrl(address), &error)) Message(error);
}

void RebuildAndReload(frmMain& frm, clsFilesIndex::Marks marks) {
    const IndexResult r = RebuildFilesIndex(marks);
    if (!r) ShowAppErrorText(r.message, QStringLiteral("RebuildFilesIndex"));
    frm.Reload();
}

void PlaceProcedure(const QString& key, bool fromTree, frmMain& frm) {
    clsCommandTable& table = frm.Table();
    QTreeWidgetItem* node = frm.Node(key);
    const QString level = key.section(QLatin1Char(':'), -1);
    if (!node && key.startsWith(QLatin1String("FILES:FOLDERS:"))) {
        // A folder's item key drops the markers its tree key keeps ("2010-2011" gives 20102011).
        const QString folder = FolderFromKeyLevel(level, gstrFileFolders);
        if (!folder.isEmpty())
            node = frm.Node(QStringLiteral("FILES:FOLDERS:") + folder.toUpper().replace(' ', '_'));
    }
    const PlaceInfo p = ResolvePlace(table, key, node ? node->text(0) : QString());
    if (p.isPlace) {
        if (fromTree)
            table.SetChecked(p.cmdKey, true);
        else
            frm.SelectNode(node);
        table.SetChecked(p.parentKey, true);
        if (!p.grandKey.isEmpty()) table.SetChecked(p.grandKey, true);
        SetWindowCaption(p.title, frm);
        if (p.currentView) {
            frm.IsFilesView = p.top == QLatin1String("FILES");
            frm.CurrentView = p.currentView;
        }
        EnableFileCommands(table, QStringLiteral("FILE:RENAME,FILE:COPY,FILE:DELETE,FILE:SEND,FILE:EMAIL"),
                           frm.CurrentView);
        if (node && node->childCount() > 0) {
            frm.ShowNodeChildren(node);
            return;
        }
        const CommandItem* cmd = table.Item(p.cmdKey);
        const QString caption = cmd ? cmd->caption : (node ? node->text(0) : QString());
        if (p.cmdKey.startsWith(QLatin1String("FILES:"))) {
            if (p.cmdKey.contains(QLatin1String("FOLDERS"))) {
                // The real folder, not its display key; the index keeps folders in lower case.
                QString folder = FolderFromKeyLevel(level, gstrFileFolders);
                if (folder.isEmpty()) folder = caption;
                frm.LoadFilesList(FilesFilter::Folder(folder));
            } else {
                frm.LoadFilesList(FilesFilter::Status(caption));
            }
            return;
        }
        if (p.cmdKey.startsWith(QLatin1String("DOCUMENTS:"))) {
            NotAvailableYet(QStringLiteral("The list of state documents"));
            return;
        }
    }
    const QString k = p.isPlace ? p.cmdKey : key;
    if (k == QLatin1String("TOOLBAR")) {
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
    } else if (k.startsWith(QLatin1String("RESOURCES:"))) {
        NotAvailableYet(QStringLiteral("The resource list \"%1\"").arg(CaptionOf(frm, k)));
    } else if (k == QLatin1String("PRINT") || k == QLatin1String("PRINTPREVIEW")) {
        NotAvailableYet(CaptionOf(frm, k));
    }
    // STATUSBAR, VIEWOPTION, the menu titles, VIEWS: nothing beyond their own marks.
}

} // namespace

void NotAvailableYet(const QString& what) {
    platform::MsgBox(QStringLiteral("%1: this function is not available yet.").arg(what),
                     platform::MsgButtons::OK, platform::MsgIcon::Information, platform::AppTitle());
}

void SetWindowCaption(const QString& title, frmMain& frm) {
    frm.setWindowTitle(WindowCaptionFor(title));
}

void ExecuteCommand(const QString& key, bool fromTree, frmMain& frm) {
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
        {"RATECALC", "Rate calculator"},
        {"HELP:ABOUT", "About Rozuzoro"},
        {"TIPOFDAY", "Tip of the day"},
        {"HELPTOPICS", "User manual"},
        {"RELNOTES", "Release notes"},
        {"FILE:FIND", "Find"},
        {"FILE:RENAME", "Rename of a HUD template"},
        {"OPTIONS", "Options"},
        {"BACKUP", "Data backup"},
        {"CUSTOMIZE", "Interface colours"},
    };
    if (key == QLatin1String("FILE:EXIT")) {
        frm.Unload();
        return;
    }
    for (const Later& l : later)
        if (key == QLatin1String(l.key)) {
            NotAvailableYet(QLatin1String(l.what));
            return;
        }
    if (key == QLatin1String("RELEASEFILES")) {
        RebuildAndReload(frm, clsFilesIndex::Marks::Clear);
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
    const ListRow* selected = frm.lvMain->SelectedItem();
    if (key.startsWith(QLatin1String("FILE:CHANGE"))) {
        if (!selected) {
            Message(QStringLiteral("No item has been selected"));
            return;
        }
        NotAvailableYet(QStringLiteral("Change of a file's status"));
        return;
    }
    if (key == QLatin1String("FILE:NEW")) {
        NotAvailableYet(frm.CurrentView == 1 ? QStringLiteral("New file from a HUD template")
                                             : QStringLiteral("New entry"));
        return;
    }
    if (key.startsWith(QLatin1String("FILE:"))) {
        if (!selected) {
            Message(QStringLiteral("No item has been selected"));
            return;
        }
        NotAvailableYet(CaptionOf(frm, key.section(QLatin1Char(':'), 0, 1)));
        return;
    }
    if (key.startsWith(QLatin1String("K_"))) {
        NotAvailableYet(QStringLiteral("Opening a file"));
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
    PlaceProcedure(key, fromTree, frm);
}
