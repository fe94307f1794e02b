/*
 * Carries out the main window's file and template operations: locating, creating, copying,
 * opening, releasing, moving, deleting and changing the status of closing files, and starting the
 * plug-in. Paths come from CheckedFileLocation, which checks the number, finds the folder's name
 * as it is on disk, finds the file in any letter case, and refuses a path that leaves the data
 * folder. A move, delete or status change goes through
 * clsFilesIndex::ChangeFileUnlessOpenElsewhere, which gets a change callback and an optional undo
 * callback; GuardedChangeDone turns its outcome into a message and a result. DoFileAction
 * dispatches by the selected tree node: files, HUD templates, or other resources and documents.
 */
#include "modFileOps.h"

#include "app/modGlobals.h"
#include "app/modMsgBox.h"
#include "app/modStrings.h"
#include "clsCommandTable.h"
#include "clsFilesIndex.h"
#include "clsMainList.h"
#include "frmMain.h"
#include "frmSelectTemplate.h"
#include "modDataNames.h"
#include "platform/AtomicFile.h"
#include "platform/Processes.h"
#include "platform/Prompts.h"
#include "platform/Xml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidgetItem>

#include <cstring>

namespace {

// An empty title means the application title.
void Notice(const QString& text, const QString& title = QString()) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None,
                     title.isEmpty() ? platform::AppTitle() : title);
}

// True only for Yes.
bool AskYesNo(const QString& text, const QString& title) {
    return platform::MsgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Question, title) ==
           platform::vbYes;
}

QString Quoted(const QString& s) {
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// One plain path component: no separators, no "." or "..".
bool IsPlainComponent(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Strict: the root itself is not under the root. The appended "/" keeps "/data/filesx" from
// passing as under "/data/files". Only the cleaned text is compared; links are not resolved here.
bool IsUnder(const QString& path, const QString& root) {
    const QString r = QDir::cleanPath(root);
    return !r.isEmpty() && QDir::cleanPath(path).startsWith(r + QLatin1Char('/'));
}

// Removes a file even when it is read-only.
bool RemoveForced(const QString& path, QString* error) {
    // Write permission is added first so that a read-only file can be removed; the result of
    // setPermissions is not checked.
    QFile f(path);
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (f.remove()) return true;
    if (error) *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + f.errorString();
    return false;
}

// The row of the main list that shows the file, when it is the selected one.
int SelectedRowOf(frmMain& frm, const QString& number) {
    const ListRow* sel = frm.lvMain->SelectedItem();
    return sel && sel->key == QStringLiteral("K_") + number ? frm.lvMain->SelectedRow() : -1;
}

// The folder cell of the selected closing-file row (the list's hidden folder column).
QString SelectedFolder(frmMain& frm) {
    const ListRow* sel = frm.lvMain->SelectedItem();
    if (!sel) return QString();
    const QList<ListColumn>& cols = frm.lvMain->Columns();
    for (qsizetype i = 0; i < cols.size(); ++i)
        if (cols[i].attribute == QLatin1String("folder")) return sel->Cell(int(i));
    return sel->Cell(8);
}

QString SelectedNodeKey(frmMain& frm) {
    return frm.NodeKey(frm.SelectedNode());
}

QString FirstSubItem(frmMain& frm) {
    const ListRow* sel = frm.lvMain->SelectedItem();
    return sel ? sel->Cell(1) : QString();
}

// The HUD template file a list row names: <base>.xml, else a file whose part before ".xml"
// matches without regard to letter case (the File menu passes the row's lower-case text).
QString TemplateFilePath(const QString& base) {
    if (!IsPlainComponent(base)) return QString();
    const QString exact = gstrHudTemplatesPath + QLatin1Char('/') + base + QStringLiteral(".xml");
    if (QFileInfo::exists(exact)) return exact;
    const QDir dir(gstrHudTemplatesPath);
    for (const QString& name : dir.entryList(QDir::Files)) {
        // The part before the first ".xml" in any case is compared: "Loan.XML" matches "loan".
        const qsizetype at = name.indexOf(QLatin1String(".xml"), 0, Qt::CaseInsensitive);
        if (at >= 0 && name.left(at).compare(base, Qt::CaseInsensitive) == 0) return dir.filePath(name);
    }
    return exact;
}

QString BlankFilePath() {
    return gstrTemplatesPath + QStringLiteral("/hud.xml");
}

// error must be non-null. An existing target is never overwritten, so a number taken meanwhile is
// refused.
bool CopyNewFile(const QString& source, const QString& target, QString* error) {
    if (QFileInfo::exists(target)) {
        *error = QDir::toNativeSeparators(target) + QStringLiteral(": the file exists already");
        return false;
    }
    QFile src(source);
    if (!src.copy(target)) {
        *error = QDir::toNativeSeparators(source) + QStringLiteral(": ") + src.errorString();
        return false;
    }
    // A read-only template must not give a read-only closing file.
    QFile t(target);
    // Done after the copy, since the copy keeps the template's permissions; the result is not
    // checked.
    t.setPermissions(t.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return true;
}

// Updates the attribute when present and appends it otherwise; the value is written as UTF-8.
void SetEntryAttr(pugi::xml_node e, const char* name, const QString& value) {
    pugi::xml_attribute a = e.attribute(name);
    if (!a) a = e.append_attribute(name);
    a.set_value(value.toUtf8().constData());
}

// The outcome of a guarded change told to the user; True when it was done. what: "moved",
// "deleted", or empty for a status change.
bool GuardedChangeDone(const clsFilesIndex::GuardedResult& r, const QString& number, const QString& what,
                       const QString& label) {
    // Only Done returns true; every other outcome is reported here, so callers need only the bool.
    switch (r.outcome) {
    case clsFilesIndex::GuardedResult::Done:
        return true;
    case clsFilesIndex::GuardedResult::OpenElsewhere:
        Notice(QStringLiteral("File '%1' is currently open at '%2'\n").arg(number, r.holder) +
               (what.isEmpty()
                    ? QStringLiteral("Its status can be changed once it is closed there or released.")
                    : QStringLiteral("It can be %1 once it is closed there or released.").arg(what)));
        return false;
    case clsFilesIndex::GuardedResult::NotFound:
        ShowAppErrorText(QStringLiteral("File %1 is not in the files index").arg(Quoted(number)), label);
        return false;
    case clsFilesIndex::GuardedResult::Failed:
        ShowAppErrorText(r.message, label);
        return false;
    }
    // Reached only by an outcome outside the four cases.
    return false;
}

void TemplateEditorNotAvailable() {
    NotAvailableYet(QStringLiteral("The HUD template editor"));
}

void ResourceEditorNotAvailable() {
    NotAvailableYet(QStringLiteral("The resource list editor"));
}

} // namespace

// Builds the path only; no checks and no case lookup, unlike CheckedFileLocation.
QString GetFilePath(const QString& number, const QString& folder) {
    return ClosingFilePath(gstrDataPath, folder, number);
}

// The exact name wins; otherwise the first directory that matches without regard to case in the
// listing's order. "Active" finds a directory "active". Empty for an unusable name or when no
// directory matches.
QString RealFileFolder(const QString& folder) {
    if (!IsPlainComponent(folder)) return QString();
    const QDir files(FilesFolderPath(gstrDataPath));
    const QStringList dirs = files.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (dirs.contains(folder)) return folder;
    for (const QString& d : dirs)
        if (d.compare(folder, Qt::CaseInsensitive) == 0) return d;
    return QString();
}

// loc.ok stays false and loc.message says why at the first failed check, in this order: number,
// folder, containment, existence.
FileLocation CheckedFileLocation(const QString& number, const QString& folder, bool mustExist) {
    FileLocation loc;
    if (!IsValidName(number, true)) {
        loc.message = QStringLiteral("The file number %1 is not valid.").arg(Quoted(number));
        return loc;
    }
    loc.folder = RealFileFolder(folder);
    if (loc.folder.isEmpty()) {
        loc.message = QStringLiteral("The file folder %1 of file %2 does not exist.")
                          .arg(Quoted(folder), Quoted(number));
        return loc;
    }
    // The file as it is on disk (File77.XML is file 77), else the name a new file gets.
    loc.path = FindClosingFile(FilesFolderPath(gstrDataPath) + QLatin1Char('/') + loc.folder, number);
    if (loc.path.isEmpty()) loc.path = ClosingFilePath(gstrDataPath, loc.folder, number);
    // A folder that is a link elsewhere is no folder of the files.
    const QString canonicalFolder =
        QFileInfo(FilesFolderPath(gstrDataPath) + QLatin1Char('/') + loc.folder).canonicalFilePath();
    const QString canonicalRoot = QFileInfo(gstrDataPath).canonicalFilePath();
    if (!IsUnder(loc.path, gstrDataPath) || !IsUnder(canonicalFolder, canonicalRoot)) {
        loc.message = QStringLiteral("The file %1 lies outside the data folder.").arg(Quoted(number));
        return loc;
    }
    // Only operations that read the file demand it; a new file's target need not exist.
    if (mustExist && !QFileInfo(loc.path).isFile()) {
        loc.message = QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(loc.path));
        return loc;
    }
    loc.ok = true;
    return loc;
}

// True only when this workstation has just marked the file in use, so the caller may open it. Only
// one file may be open in the window at a time.
bool CheckFileInUse(frmMain& frm, const QString& number) {
    if (frm.afileIsOpen) {
        Notice(QStringLiteral("Please close the current file before opening another one"));
        return false;
    }
    const clsFilesIndex::MarkResult r = clsFilesIndex().MarkInUse(number);
    switch (r.outcome) {
    case clsFilesIndex::MarkOutcome::Failed:
        ShowAppErrorText(r.message, QStringLiteral("CheckFileInUse"));
        return false;
    case clsFilesIndex::MarkOutcome::NotFound:
        ShowAppErrorText(QStringLiteral("File %1 is not in the files index").arg(Quoted(number)),
                         QStringLiteral("CheckFileInUse"));
        return false;
    case clsFilesIndex::MarkOutcome::InUse:
        Notice(
            QStringLiteral("File '%1' is currently open at '%2'\nYou will have to release it first in order "
                           "to be able to open it")
                .arg(number, r.holder));
        // No return here: an InUse file falls through to the busy icon like a Marked one, because
        // either way it is open somewhere, but the result stays false.
        break;
    case clsFilesIndex::MarkOutcome::Marked:
        break;
    }
    // Row -1 when the selected row shows another file.
    frm.lvMain->SetRowIcons(SelectedRowOf(frm, number), QStringLiteral("hudbusy"), 9);
    return r.outcome == clsFilesIndex::MarkOutcome::Marked;
}

// With ask false, the release runs without any prompt.
void ReleaseFile(frmMain& frm, const QString& number, bool ask) {
    clsFilesIndex index;
    if (ask) {
        QString text =
            QStringLiteral("Releasing a file that is currently open might cause data input errors\n"
                           "Are you sure want to continue unlocking this file '%1'?")
                .arg(number);
        // The user should know whose open file the release takes away.
        pugi::xml_document doc;
        // The holder lookup is best effort: an index that fails to load only leaves the line out.
        if (index.Load(doc)) {
            const QString holder =
                QString::fromUtf8(clsFilesIndex::FindEntry(doc, number).attribute("in_use").value());
            // A holder equal to this computer's name is not mentioned.
            if (!holder.isEmpty() && holder != index.ComputerName())
                text += QStringLiteral("\nIt is marked as open at '%1'.").arg(holder);
        }
        if (!AskYesNo(text, platform::AppTitle() + QStringLiteral(" - File Release"))) return;
    }
    // The wait cursor covers only the index release and is restored before any error is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const IndexResult r = index.Release(number, !ask);
    QApplication::restoreOverrideCursor();
    if (!r) {
        ShowAppErrorText(r.message, QStringLiteral("modMainFormExt.ReleaseFile"));
        return;
    }
    // The row gets the normal icon, "hud" at 10, again.
    frm.lvMain->SetRowIcons(SelectedRowOf(frm, number), QStringLiteral("hud"), 10);
}

// True only when the file moved and the list was reloaded. Moving to the folder it is already in
// returns false without a message.
bool MoveFile(frmMain& frm, const QString& number, const QString& folder, const QString& target) {
    const FileLocation from = CheckedFileLocation(number, folder, true);
    if (!from) {
        Notice(from.message + QStringLiteral("\nThe file was not moved."));
        return false;
    }
    QString targetFolder = RealFileFolder(target);
    // Only the waste bin is created when missing; any other unknown target is refused below.
    if (targetFolder.isEmpty() &&
        target.compare(QLatin1String(kDeletedFolderName), Qt::CaseInsensitive) == 0) {
        // The waste bin is made on first use.
        targetFolder = QLatin1String(rzname::kDeletedFolder);
        // The mkdir result is not checked; the second RealFileFolder call decides whether the bin
        // now exists.
        QDir(FilesFolderPath(gstrDataPath)).mkdir(targetFolder);
        targetFolder = RealFileFolder(targetFolder);
    }
    if (targetFolder.isEmpty()) {
        Notice(QStringLiteral("The file folder %1 does not exist.\nThe file was not moved.")
                   .arg(Quoted(target)));
        return false;
    }
    if (targetFolder.compare(from.folder, Qt::CaseInsensitive) == 0) return false;
    const FileLocation to = CheckedFileLocation(number, targetFolder, false);
    if (!to) {
        Notice(to.message + QStringLiteral("\nThe file was not moved."));
        return false;
    }
    // Never over another closing file: the two would be one number in two places.
    if (!FindClosingFile(FilesFolderPath(gstrDataPath) + QLatin1Char('/') + targetFolder, number).isEmpty()) {
        Notice(QStringLiteral("The folder %1 already holds a file numbered %2.\nThe file was not moved.")
                   .arg(Quoted(targetFolder), Quoted(number)));
        return false;
    }
    // The file and its entry move together inside the index lock, and never while the file is
    // open at another workstation: its next save would bring the file back in its old folder.
    const clsFilesIndex::GuardedResult r = clsFilesIndex().ChangeFileUnlessOpenElsewhere(
        number,
        [&](pugi::xml_node e, QString* error) {
            QFile file(from.path);
            if (!file.rename(to.path)) {
                *error = QDir::toNativeSeparators(from.path) + QStringLiteral(": ") + file.errorString();
                return false;
            }
            // Stored in lower case, matching how the index keeps folders.
            SetEntryAttr(e, "folder", targetFolder.toLower());
            SetEntryAttr(e, "modified", clsFilesIndex::NowText());
            return true;
        },
        [&] { QFile(to.path).rename(from.path); });
    // A move into the bin is reported as "deleted" in the message about a file open elsewhere.
    if (!GuardedChangeDone(r, number,
                           targetFolder.toLower() == QLatin1String(kDeletedFolderName)
                               ? QStringLiteral("deleted")
                               : QStringLiteral("moved"),
                           QStringLiteral("MoveFile")))
        return false;
    frm.Reload();
    return true;
}

// Removes for good only files of the deleted folder; files elsewhere get a message and stay.
void DeleteFile(frmMain& frm, const QString& number, const QString& folder) {
    if (!AskYesNo(QStringLiteral("Are you sure you want to delete this file '%1'?").arg(number),
                  platform::AppTitle() + QStringLiteral(" - Delete File")))
        return;
    // mustExist is false, so an entry whose file is already gone can still be removed.
    const FileLocation loc = CheckedFileLocation(number, folder, false);
    if (!loc || loc.folder.toLower() != QLatin1String(kDeletedFolderName)) {
        Notice(
            (loc ? QStringLiteral("Only files of the folder deleted are removed for good.") : loc.message) +
            QStringLiteral("\nThe file was not deleted."));
        return;
    }
    // The file first: when it cannot be removed the entry stays and nothing is lost.
    const clsFilesIndex::GuardedResult r = clsFilesIndex().ChangeFileUnlessOpenElsewhere(
        number,
        [&](pugi::xml_node e, QString* error) {
            // A missing file skips the removal and the entry still goes; a null entry leaves only
            // the file removal.
            if (QFileInfo::exists(loc.path) && !RemoveForced(loc.path, error)) return false;
            if (e) clsFilesIndex::RemoveEntryNode(e);
            return true;
        },
        {}, true);
    if (!GuardedChangeDone(r, number, QStringLiteral("deleted"), QStringLiteral("DeleteFile"))) return;
    // The row goes only when it is the selected one showing this file.
    frm.lvMain->RemoveRow(SelectedRowOf(frm, number));
}

// "CANCELLED" gives "Cancelled"; any keyword other than CLOSED or CANCELLED, e.g. "ACTIVE", gives
// "Open".
QString StatusWordOf(const QString& keyword) {
    if (keyword == QLatin1String("CLOSED")) return QStringLiteral("Closed");
    if (keyword == QLatin1String("CANCELLED")) return QStringLiteral("Cancelled");
    return QStringLiteral("Open");
}

// status is rewritten to its word before use, so the caller sees the stored spelling.
bool ChangeFileStatus(QString& status, const QString& number) {
    status = StatusWordOf(status);
    // The file and its entry change inside the index lock, and never while another workstation
    // has the file open: its next save would write the old status back.
    QString path;
    // The file's bytes before the save, kept for the undo callback.
    QByteArray before;
    const clsFilesIndex::GuardedResult r = clsFilesIndex().ChangeFileUnlessOpenElsewhere(
        number,
        [&](pugi::xml_node e, QString* error) {
            const FileLocation loc =
                CheckedFileLocation(number, QString::fromUtf8(e.attribute("folder").value()), true);
            if (!loc) {
                *error = loc.message;
                return false;
            }
            pugi::xml_document doc;
            const platform::XmlLoadResult lf = platform::LoadXmlFile(doc, loc.path);
            pugi::xml_node b = doc.document_element().child("B");
            // The root must be <hud> with a <B> child, which holds the order-status attribute.
            if (!lf || std::strcmp(doc.document_element().name(), "hud") != 0 || !b) {
                *error =
                    lf ? QDir::toNativeSeparators(loc.path) + QStringLiteral(": no <hud> with a <B> section")
                       : lf.message();
                return false;
            }
            QFile old(loc.path);
            // An unreadable file leaves before empty, and the undo then does nothing.
            if (old.open(QIODevice::ReadOnly)) before = old.readAll();
            pugi::xml_attribute a = b.attribute("order-status");
            if (!a) a = b.append_attribute("order-status");
            a.set_value(status.toUtf8().constData());
            const platform::WriteResult w = platform::SaveXmlFile(doc, loc.path);
            if (!w) {
                *error = w.message;
                return false;
            }
            path = loc.path;
            SetEntryAttr(e, "status", status);
            return true;
        },
        [&] {
            // Old bytes are written back only once the new save happened and the old content was
            // read.
            if (!path.isEmpty() && !before.isEmpty()) platform::WriteFileAtomic(path, before);
        });
    return GuardedChangeDone(r, number, QString(), QStringLiteral("ChangeFileStatus"));
}

QString PluginProgramPath() {
    return TextBefore(gstrPlugin1, QStringLiteral("|")).trimmed();
}

// Requires an absolute path to an executable file. The closing file's path is the one argument,
// and the program is not waited for.
bool StartPlugin(const QString& filePath) {
    const QString program = PluginProgramPath();
    const QFileInfo fi(program);
    if (program.isEmpty() || !fi.isAbsolute() || !fi.isFile() || !fi.isExecutable()) {
        Notice(
            QStringLiteral("The plug-in program %1 cannot be started: it must be the full path of a program "
                           "(shared settings, section [Plugins], key Plugin1).")
                .arg(Quoted(program)));
        return false;
    }
    QString error;
    if (!platform::StartDetached(fi.absoluteFilePath(), {filePath}, &error)) {
        ShowAppErrorText(error, QStringLiteral("MoveFile"));
        return false;
    }
    return true;
}

bool IsValidFileNumber(const QString& number) {
    return IsValidName(number, true);
}

// Trims number in place. An empty number counts as existing, with no message, so the caller stops.
// True also when a file of that number is in any folder, listed or only on disk.
bool FileNumberExists(QString& number) {
    number = number.trimmed();
    if (number.isEmpty()) return true;
    QStringList folders = gstrFileFolders.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Any other folder on disk counts too: a number is one file in the whole tree.
    const QDir files(FilesFolderPath(gstrDataPath));
    // Directories missing from the list are added once, compared without regard to case.
    for (const QString& d : files.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!folders.contains(d, Qt::CaseInsensitive)) folders << d;
    for (const QString& folder : folders) {
        const QString real = RealFileFolder(folder);
        if (real.isEmpty()) continue;
        if (!FindClosingFile(FilesFolderPath(gstrDataPath) + QLatin1Char('/') + real, number).isEmpty()) {
            Notice(
                QStringLiteral("This file number \"%1\" is already associated with a file in the %2 folder")
                    .arg(number, folder),
                platform::AppTitle() + QStringLiteral(" - New File Creation"));
            return true;
        }
    }
    return false;
}

// Returns the folder as spelled in gstrFileFolders and searches only those folders. A closing-file
// name is matched by number in any case; any other name must exist exactly.
QString FindFileFolder(const QString& fileName) {
    if (!IsPlainComponent(fileName)) return QString();
    // A closing file's name by its number, as every file operation matches it (File77.XML holds 77).
    const QString number = ClosingFileNumber(fileName);
    for (const QString& folder : gstrFileFolders.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString real = RealFileFolder(folder);
        if (real.isEmpty()) continue;
        const QString path = FilesFolderPath(gstrDataPath) + QLatin1Char('/') + real;
        if (number.isEmpty() ? QFileInfo::exists(path + QLatin1Char('/') + fileName)
                             : !FindClosingFile(path, number).isEmpty())
            return folder;
    }
    return QString();
}

// Empty when the prompt is cancelled or the number is invalid or taken. The last two get a
// message; a cancel does not.
QString GetNewFileNumber() {
    const std::optional<QString> answer =
        platform::InputBox(QStringLiteral("Enter a new file number"),
                           platform::AppTitle() + QStringLiteral(" - New File Creation"), QString());
    QString number = answer.value_or(QString()).trimmed();
    if (number.isEmpty()) return QString();
    if (!IsValidFileNumber(number)) {
        Notice(InvalidFileNumberText(number), platform::AppTitle() + QStringLiteral(" - New File Number"));
        return QString();
    }
    if (FileNumberExists(number)) return QString();
    return number;
}

bool LoadHudFile(const QString& sourcePath, const QString& targetPath) {
    const auto loadError = [](const platform::XmlLoadResult& r, const QString& path) {
        platform::MsgBox(r.reason + QStringLiteral("\nFile load error: ") + QDir::toNativeSeparators(path),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         QStringLiteral("Could not load file"));
    };
    pugi::xml_document source;
    const platform::XmlLoadResult ls = platform::LoadXmlFile(source, sourcePath, pugi::parse_default);
    if (!ls) {
        loadError(ls, sourcePath);
        return false;
    }
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("hud");
    const auto take = [&root](const pugi::xml_document& from, const char* name) {
        const pugi::xml_node n =
            from.find_node([name](const pugi::xml_node& x) { return std::strcmp(x.name(), name) == 0; });
        if (n) root.append_copy(n);
    };
    for (const char* s : {"Z", "A", "B", "D", "E", "F", "G", "H", "I"})
        take(source, s);
    pugi::xml_document blank;
    const platform::XmlLoadResult lb = platform::LoadXmlFile(blank, BlankFilePath(), pugi::parse_default);
    if (!lb) {
        loadError(lb, BlankFilePath());
        return false;
    }
    for (const char* s : {"J", "K", "L", "M", "N", "O"})
        take(blank, s);
    const platform::WriteResult w =
        platform::SaveXmlFile(out, targetPath, pugi::format_indent | pugi::format_no_declaration, "\t");
    if (!w) {
        ShowAppErrorText(w.message, QStringLiteral("LoadHudFile"));
        return false;
    }
    return true;
}

QString InvalidFileNumberText(const QString& number) {
    return QStringLiteral("This file number \"%1\" is not valid \nOnly alpha-numeric characters "
                          "(0-9,Aa-Zz,\"_\") are allowed.")
        .arg(number);
}

// A selected folder node gives its folder; "FILES:FOLDERS:20102011" maps back through the list to
// "2010-2011", or stays as the level when the list has no match. Any other node gives "active".
QString NewFileFolder(frmMain& frm) {
    const QString t = SelectedNodeKey(frm);
    if (t.startsWith(QLatin1String("FILES:FOLDERS:"))) {
        const QString level = t.section(QLatin1Char(':'), -1);
        const QString folder = FolderFromKeyLevel(level, gstrFileFolders);
        return folder.isEmpty() ? level : folder;
    }
    return QStringLiteral("active");
}

// The file is copied before the index entry is added. When the index refuses, the copy is removed
// again so no file is left without an entry.
bool CreateNewFile(frmMain& frm, const QString& number, const QString& folder, const QString& hudTemplate) {
    const FileLocation loc = CheckedFileLocation(number, folder, false);
    if (!loc) {
        Notice(loc.message + QStringLiteral("\nNo file was created."),
               platform::AppTitle() + QStringLiteral(" - New File Creation"));
        return false;
    }
    QString source = BlankFilePath();
    if (!hudTemplate.isEmpty()) {
        // The template path may name a missing file; the copy then fails with its own message.
        source = TemplateFilePath(hudTemplate);
        if (source.isEmpty()) {
            Notice(QStringLiteral("The HUD template %1 is not valid.").arg(Quoted(hudTemplate)));
            return false;
        }
    }
    QString error;
    if (!CopyNewFile(source, loc.path, &error)) {
        ShowAppErrorText(error, QStringLiteral("NewFileFromTemplate"));
        return false;
    }
    const IndexResult r = clsFilesIndex().AddFileToIndex(number, loc.folder);
    if (!r) {
        // Removal errors are not reported; the index error below is the one shown.
        RemoveForced(loc.path, nullptr);
        ShowAppErrorText(r.message, QStringLiteral("NewFileFromTemplate"));
        return false;
    }
    frm.OpenFile(number, loc.folder, true, true, false);
    return true;
}

void NewFileFromTemplate(frmMain& frm) {
    // Read before the dialog opens, from the node selected at that moment.
    const QString folder = NewFileFolder(frm);
    frmSelectTemplate dialog(&frm);
    dialog.exec();
    if (!dialog.Ok) return;
    const QString number = dialog.FileNumber().trimmed();
    const QString hudTemplate = dialog.HudTemplate();
    // An empty number after a confirmed dialog creates nothing.
    if (!number.isEmpty()) CreateNewFile(frm, number, folder, hudTemplate);
}

// item is a file number under FILES: places and a template name under RESOURCES:TEMPLATES. action
// is a word such as OPEN, COPY, NEW, RELEASE, DELETE or EMAIL, or SEND:<level>.
void DoFileAction(const QString& item, const QString& action, frmMain& frm) {
    const QString t = SelectedNodeKey(frm);
    if (t.startsWith(QLatin1String("FILES:"))) {
        QString number;
        QString folder;
        FileLocation source;
        if (action == QLatin1String("NEW")) {
            folder = NewFileFolder(frm);
        } else {
            // Both the window's ItemSelected flag and a selected row are needed.
            if (!frm.ItemSelected || !frm.lvMain->SelectedItem()) {
                Notice(QStringLiteral("You must first select a file"));
                return;
            }
            number = item;
            folder = SelectedFolder(frm);
            // RELEASE skips the location check, so the mark of a file whose file or folder is gone
            // can still be released.
            if (action != QLatin1String("RELEASE")) {
                // Only COPY requires the source file to exist; OPEN relies on the in-use mark
                // below.
                source = CheckedFileLocation(number, folder, action == QLatin1String("COPY"));
                if (!source) {
                    Notice(source.message);
                    return;
                }
                folder = source.folder;
            }
        }
        if (action == QLatin1String("OPEN") || action == QLatin1String("COPY") ||
            action == QLatin1String("NEW")) {
            // COPY and NEW ask for a new number, check its target, write the file and add it to
            // the index. The file is removed again when the index add fails.
            if (action != QLatin1String("OPEN")) {
                number = GetNewFileNumber();
                if (number.isEmpty()) return;
                const FileLocation target = CheckedFileLocation(number, folder, false);
                if (!target) {
                    Notice(target.message);
                    return;
                }
                folder = target.folder;
                if (action == QLatin1String("COPY")) {
                    if (!LoadHudFile(source.path, target.path)) return;
                } else {
                    QString error;
                    if (!CopyNewFile(BlankFilePath(), target.path, &error)) {
                        ShowAppErrorText(error, QStringLiteral("DoFileAction"));
                        return;
                    }
                }
                const IndexResult r = clsFilesIndex().AddFileToIndex(number, folder);
                if (!r) {
                    RemoveForced(target.path, nullptr);
                    ShowAppErrorText(r.message, QStringLiteral("DoFileAction"));
                    return;
                }
            } else if (!CheckFileInUse(frm, number)) {
                return;
            }
            // A new file from here is not opened; the reload shows it in the list.
            if (action != QLatin1String("NEW"))
                frm.OpenFile(number, folder, false, false, false);
            else
                frm.Reload();
        } else if (action == QLatin1String("RELEASE")) {
            ReleaseFile(frm, number, true);
        } else if (action == QLatin1String("DELETE")) {
            // Delete from the bin removes for good. From any other folder, after a Yes, it moves
            // to the bin instead.
            if (folder.toLower() == QLatin1String(kDeletedFolderName)) {
                DeleteFile(frm, number, folder);
            } else if (AskYesNo(QStringLiteral("Are you sure you want to delete this file '%1'").arg(number),
                                QStringLiteral("Delete File"))) {
                MoveFile(frm, number, folder, QLatin1String(kDeletedFolderName));
            }
        } else if (action == QLatin1String("EMAIL")) {
            NotAvailableYet(QStringLiteral("E-mail of a closing file"));
        } else if (action.startsWith(QLatin1String("SEND:"))) {
            const QString level = action.mid(5);
            // A folder of the list first; the plug-in only by its own entry, never by a name.
            const QString target = FolderFromKeyLevel(level, gstrFileFolders);
            if (!target.isEmpty())
                MoveFile(frm, number, folder, target);
            else if (!gstrPlugin1.isEmpty() && level == KeyLevelOfEntry(gstrPlugin1))
                StartPlugin(source.path);
            else
                Notice(QStringLiteral("There is no file folder %1.").arg(Quoted(level)));
        }
        return;
    }
    if (t == QLatin1String("RESOURCES:TEMPLATES")) {
        if (action == QLatin1String("DELETE")) {
            // The prompt shows the row's second cell, while item names the file to remove.
            if (!AskYesNo(QStringLiteral("Are you sure you want to delete this template '%1'")
                              .arg(FirstSubItem(frm)),
                          platform::AppTitle()))
                return;
            const QString path = TemplateFilePath(item);
            QString error;
            // With no error text, the failure was an unusable name or a path outside the template
            // folder, and the generic text is shown.
            if (path.isEmpty() || !IsUnder(path, gstrHudTemplatesPath) || !RemoveForced(path, &error)) {
                ShowAppErrorText(error.isEmpty()
                                     ? QStringLiteral("The template %1 is not valid").arg(Quoted(item))
                                     : error,
                                 QStringLiteral("DoFileAction"));
                return;
            }
            frm.Reload();
        } else if (action == QLatin1String("NEW")) {
            const std::optional<QString> name =
                platform::InputBox(QStringLiteral("Enter a new template name"),
                                   platform::AppTitle() + QStringLiteral(" - New HUD Template"), QString());
            // SafeFileName is applied first; a cancelled or unusable name ends quietly.
            const QString base = SafeFileName(name.value_or(QString()));
            if (base.isEmpty() || !IsPlainComponent(base)) return;
            const QString path = gstrHudTemplatesPath + QLatin1Char('/') + base + QStringLiteral(".xml");
            if (QFileInfo::exists(path)) {
                Notice(QStringLiteral("This template already exists '%1'").arg(*name));
                return;
            }
            // The template folder is created when missing.
            QDir().mkpath(gstrHudTemplatesPath);
            QString error;
            if (!CopyNewFile(BlankFilePath(), path, &error)) {
                ShowAppErrorText(error, QStringLiteral("DoFileAction"));
                return;
            }
            // The new template is a copy of the blank hud.xml; the editor is reported as not
            // available, then the list reloads to show the new file.
            TemplateEditorNotAvailable();
            frm.Reload();
        } else {
            TemplateEditorNotAvailable();
        }
        return;
    }
    if (t.startsWith(QLatin1String("RESOURCES:")) || t.startsWith(QLatin1String("DOCUMENTS:"))) {
        // E-mail of a document reports only when a row is selected; without one nothing happens.
        if (t.startsWith(QLatin1String("DOCUMENTS:")) && action == QLatin1String("EMAIL")) {
            if (frm.lvMain->SelectedItem()) NotAvailableYet(QStringLiteral("E-mail of a state document"));
            return;
        }
        // Every other action on a resource list or document set only reports that the editor is
        // not available.
        ResourceEditorNotAvailable();
    }
}
