// Operations on closing files from the main window, on a fixture data tree: the in-use gate,
// release, move, delete, status, open and return, new file and copy, and the resource lists.
#include "Fixtures.h"
#include "ScriptedPrompts.h"
#include "app/modAPI.h"
#include "app/modGlobals.h"
#include "clsCommandTable.h"
#include "clsFilesIndex.h"
#include "clsMainList.h"
#include "StandInFileWindow.h"
#include "frmMain.h"
#include "frmSelectTemplate.h"
#include "modFileOps.h"
#include "modResourceLists.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using fixtures::Hud;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// The other workstation, whose name is used for marks and rebuilds throughout these tests.
constexpr auto kOther = "WS9";

// Five files: 1001 and 1002 in Active, 1003 and 2002 in Closed, 3001 in Deleted. The constructor
// points the path globals at the tree, copies the blank file from the source data in as the
// template, registers the file window that the open tests use, and rebuilds the index as WS9.
struct OpsTree {
    TempTree t;
    OpsTree() {
        const struct {
            const char* folder;
            const char* number;
            const char* status;
        } files[] = {{"Active", "1001", "Open"},
                     {"Active", "1002", "Open"},
                     {"Closed", "1003", "Closed"},
                     {"Closed", "2002", "Closed"},
                     {"Deleted", "3001", "Open"}};
        for (const auto& f : files) {
            Hud h;
            h.status = f.status;
            h.fname1 = "Buyer", h.lname1 = f.number;
            h.address = "1 Main St", h.city = "Boston", h.state = "MA", h.zip = "02110";
            fixtures::WriteHud(t, f.folder, f.number, h);
        }
        // A second file numbered 2002, in Active, so that the number exists in two folders for the
        // refused move.
        t.write("Data/Files/Active/file2002.xml", "<hud><B order-status='Open'/></hud>");
        gstrDataPath = fixtures::DataPath(t);
        gstrFileFolders = "Active,Closed,Deleted";
        gstrStateDocFolders.clear();
        gstrPlugin1.clear();
        gstrTemplatesPath = t.path("Templates");
        gstrHudTemplatesPath = t.path("Templates/Hud");
        // The blank file that new files and copies start from is read from the source tree's data
        // folder.
        QFile blank(RZ_SOURCE_DIR "/data/hud.xml");
        EXPECT_TRUE(blank.open(QIODevice::ReadOnly));
        t.write("Templates/hud.xml", blank.readAll());
        gstrOpenFilePath.clear();
        RegisterStandInFileWindow();
        EXPECT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Rebuild()));
    }
    // The in_use attribute of a number's entry. A missing entry or attribute reads as an empty
    // text, the same as a free file.
    QString Mark(const QString& number) const {
        pugi::xml_document doc;
        EXPECT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Load(doc)));
        return QString::fromUtf8(clsFilesIndex::FindEntry(doc, number).attribute("in_use").value());
    }
    // Any attribute of a number's entry, read the same way. An empty number shows that the entry
    // is gone.
    QString EntryAttr(const QString& number, const char* attr) const {
        pugi::xml_document doc;
        EXPECT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Load(doc)));
        return QString::fromUtf8(clsFilesIndex::FindEntry(doc, number).attribute(attr).value());
    }
};

// Shows a place and selects the row of a number as the user's click does.
void SelectFile(frmMain& frm, const QString& place, const QString& number) {
    // The place command fills the list, and the row is then found by its K_ key.
    ExecuteCommand(place, false, frm);
    for (int i = 0; i < frm.lvMain->RowCount(); ++i)
        if (frm.lvMain->Rows()[size_t(i)].key == "K_" + number) {
            frm.lvMain->SelectRow(i);
            // Sets the flag that a user's click sets, which the file commands check before acting
            // on the selection.
            frm.ItemSelected = true;
            return;
        }
    // A missing row fails the test but lets it go on, so the later checks still report.
    ADD_FAILURE() << "no row for " << number.toStdString() << " in " << place.toStdString();
}

QStringList Numbers(const frmMain& frm) {
    QStringList out;
    for (const ListRow& r : frm.lvMain->Rows())
        out << r.Cell(0);
    return out;
}

} // namespace

TEST(FileOps, TheInUseGateRefusesAnyMarkThisWorkstationsIncludedUntilReleased) {
    OpsTree x;
    // This workstation's name in upper case, the form in which its marks are stored.
    const QString me = GetComputerNameUpper();
    struct Case {
        const char* name;
        QString holder; // empty: free
        bool opens;
    };
    // holder is who marks 1001 before the check, and opens is whether CheckFileInUse lets the file
    // open. Any existing mark refuses, this computer's own included.
    const Case cases[] = {
        {"free", "", true}, {"another computer", kOther, false}, {"this computer", me, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        frmMain frm;
        if (!c.holder.isEmpty()) {
            ASSERT_EQ(clsFilesIndex(gstrDataPath, c.holder).MarkInUse("1001").outcome,
                      clsFilesIndex::MarkOutcome::Marked);
        }
        SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1001");
        // A refused open shows one message, answered OK; a free file opens without any message.
        if (!c.opens) prompts.answerMessage(platform::vbOK);
        EXPECT_EQ(CheckFileInUse(frm, "1001"), c.opens);
        // The check marks a free file for this workstation, and a held file keeps its holder;
        // either way, the row shows in-use icon 9.
        EXPECT_EQ(x.Mark("1001"), c.holder.isEmpty() ? me : c.holder);
        EXPECT_EQ(frm.lvMain->SelectedItem()->smallIcon, 9);
        if (!c.opens) {
            ASSERT_EQ(prompts.prompts().size(), 1);
            EXPECT_EQ(prompts.texts()[0],
                      QString("File '1001' is currently open at '%1'\nYou will have to release "
                              "it first in order to be able to open it")
                          .arg(c.holder));
        }
        // Released, the file opens (the user's release asks; Yes).
        prompts.answerMessage(platform::vbYes);
        // The release, confirmed with Yes, clears the mark whoever held it and sets the selected
        // row's icon back to 10.
        ReleaseFile(frm, "1001", true);
        EXPECT_EQ(x.Mark("1001"), "");
        EXPECT_EQ(frm.lvMain->SelectedItem()->smallIcon, 10);
        EXPECT_EQ(prompts.prompts().last().title, platform::AppTitle() + " - File Release");
        EXPECT_EQ(prompts.texts().last().contains("It is marked as open at 'WS9'"), c.holder == kOther)
            << "only another computer's mark is named";
        EXPECT_TRUE(CheckFileInUse(frm, "1001"));
        // Clears the mark that the successful check just made, so the next case starts with 1001
        // free.
        ASSERT_TRUE(bool(clsFilesIndex().Release("1001", true)));
        // While a file is open here no other one opens.
        frm.afileIsOpen = true;
        prompts.answerMessage(platform::vbOK);
        // afileIsOpen alone refuses any other file before the index is touched, so 1002 is never
        // marked.
        EXPECT_FALSE(CheckFileInUse(frm, "1002"));
        EXPECT_EQ(prompts.texts().last(), "Please close the current file before opening another one");
        EXPECT_EQ(x.Mark("1002"), "");
        frm.afileIsOpen = false;
        EXPECT_TRUE(prompts.allAnswered());
        frm.Unload();
    }
}

TEST(FileOps, ReleaseAnsweredNoKeepsTheMark) {
    OpsTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    ASSERT_EQ(clsFilesIndex(gstrDataPath, kOther).MarkInUse("1002").outcome,
              clsFilesIndex::MarkOutcome::Marked);
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1002");
    prompts.answerMessage(platform::vbNo);
    // The release asks Yes or No. No keeps WS9's mark, and no busy cursor is left behind.
    DoFileAction("1002", "RELEASE", frm);
    EXPECT_EQ(x.Mark("1002"), kOther);
    EXPECT_EQ(prompts.prompts()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    frm.Unload();
}

TEST(FileOps, MoveToAnotherFolderAndBackAndNeverOntoAnotherFileOfThatNumber) {
    OpsTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    const QByteArray original = x.t.read("Data/Files/Active/file1001.xml");
    // The move carries the file into the target folder unchanged and stores the entry's folder in
    // lower case.
    ASSERT_TRUE(MoveFile(frm, "1001", "active", "Closed"));
    EXPECT_FALSE(QFileInfo::exists(x.t.path("Data/Files/Active/file1001.xml")));
    EXPECT_EQ(x.t.read("Data/Files/Closed/file1001.xml"), original);
    EXPECT_EQ(x.EntryAttr("1001", "folder"), "closed");
    EXPECT_FALSE(MoveFile(frm, "1001", "closed", "CLOSED")) << "the same folder in another case: nothing";
    ASSERT_TRUE(MoveFile(frm, "1001", "closed", "active"));
    EXPECT_EQ(x.t.read("Data/Files/Active/file1001.xml"), original);
    EXPECT_EQ(x.EntryAttr("1001", "folder"), "active");

    // Closed holds a 2002 of its own: the move is refused and both files stay as they were.
    const QByteArray active2002 = x.t.read("Data/Files/Active/file2002.xml");
    const QByteArray closed2002 = x.t.read("Data/Files/Closed/file2002.xml");
    const QByteArray index = x.t.read("Data/Files/index.xml");
    prompts.answerMessage(platform::vbOK);
    // Closed already holds a file2002.xml, so the move is refused with a message and neither file
    // nor the index changes.
    EXPECT_FALSE(MoveFile(frm, "2002", "active", "Closed"));
    EXPECT_TRUE(prompts.texts()[0].contains("already holds a file numbered '2002'"))
        << prompts.texts()[0].toStdString();
    EXPECT_EQ(x.t.read("Data/Files/Active/file2002.xml"), active2002);
    EXPECT_EQ(x.t.read("Data/Files/Closed/file2002.xml"), closed2002);
    EXPECT_EQ(x.t.read("Data/Files/index.xml"), index);

    // A file the index does not know is put back where it was.
    x.t.write("Data/Files/Active/file7007.xml", "<hud/>");
    prompts.answerMessage(platform::vbOK);
    // 7007 has a file but no index entry, so the move fails after its message and the file is back
    // in Active.
    EXPECT_FALSE(MoveFile(frm, "7007", "Active", "Closed"));
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Active/file7007.xml")));
    EXPECT_FALSE(QFileInfo::exists(x.t.path("Data/Files/Closed/file7007.xml")));
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(FileOps, DeleteMovesToDeletedAndFromDeletedRemovesForGood) {
    OpsTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1001");
    prompts.answerMessage(platform::vbYes);
    // Outside Deleted, the delete asks first, then moves the file into Deleted and reloads the
    // list.
    ExecuteCommand("FILE:DELETE", false, frm);
    EXPECT_EQ(prompts.prompts()[0].title, "Delete File");
    EXPECT_EQ(prompts.texts()[0], "Are you sure you want to delete this file '1001'");
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Deleted/file1001.xml")));
    EXPECT_EQ(x.EntryAttr("1001", "folder"), "deleted");
    EXPECT_FALSE(Numbers(frm).contains("1001")) << "the list was reloaded";

    SelectFile(frm, "FILES:FOLDERS:DELETED", "1001");
    prompts.answerMessage(platform::vbNo);
    // Inside Deleted, the same command asks again: No keeps the file, and Yes removes both the
    // file and its index entry.
    ExecuteCommand("FILE:DELETE", false, frm);
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Deleted/file1001.xml"))) << "No keeps it";
    prompts.answerMessage(platform::vbYes);
    ExecuteCommand("FILE:DELETE", false, frm);
    EXPECT_EQ(prompts.prompts().last().title, platform::AppTitle() + " - Delete File");
    EXPECT_FALSE(QFileInfo::exists(x.t.path("Data/Files/Deleted/file1001.xml")));
    EXPECT_EQ(x.EntryAttr("1001", "number"), "") << "the entry is gone";
    EXPECT_FALSE(Numbers(frm).contains("1001"));
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(FileOps, StatusKeywordsStoreTheirWordInTheFileAndTheIndex) {
    OpsTree x;
    ScriptedPrompts prompts;
    // Each keyword maps to the word that is stored. Only upper-case CLOSED and CANCELLED are
    // recognised; PENDING, or closed in lower case, store Open. The word is written back to the
    // caller's string, the index entry and the order-status attribute of the file's B element.
    const struct {
        const char* keyword;
        const char* word;
    } cases[] = {{"CLOSED", "Closed"},
                 {"CANCELLED", "Cancelled"},
                 {"PENDING", "Open"},
                 {"closed", "Open"},
                 {"OPEN", "Open"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        QString status = c.keyword;
        ASSERT_TRUE(ChangeFileStatus(status, "1001"));
        EXPECT_EQ(status, c.word);
        EXPECT_EQ(x.EntryAttr("1001", "status"), c.word);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(x.t.path("Data/Files/Active/file1001.xml").toUtf8().constData()));
        EXPECT_STREQ(doc.child("hud").child("B").attribute("order-status").value(), c.word);
    }
    // Through the window: the rebuild keeps another workstation's mark.
    frmMain frm;
    ASSERT_EQ(clsFilesIndex(gstrDataPath, kOther).MarkInUse("1002").outcome,
              clsFilesIndex::MarkOutcome::Marked);
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1001");
    // The window takes the keyword after FILE:CHANGE: and applies it to the selected file without
    // showing any message.
    ExecuteCommand("FILE:CHANGE:CLOSED", false, frm);
    EXPECT_EQ(x.EntryAttr("1001", "status"), "Closed");
    EXPECT_EQ(x.Mark("1002"), kOther);
    EXPECT_TRUE(prompts.prompts().isEmpty());
    frm.Unload();
}

// Another workstation's editor holds the file: a move (its next save would recreate the file in
// the old folder), a delete or a status change (its next save would write the old status back)
// is refused, naming that computer. This computer's own mark does not stand in the way.
TEST(FileOps, MoveDeleteAndStatusAreRefusedWhileAnotherComputerHasTheFileOpen) {
    OpsTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    ASSERT_EQ(clsFilesIndex(gstrDataPath, kOther).MarkInUse("1001").outcome,
              clsFilesIndex::MarkOutcome::Marked);
    ASSERT_EQ(clsFilesIndex(gstrDataPath, kOther).MarkInUse("3001").outcome,
              clsFilesIndex::MarkOutcome::Marked);
    const QByteArray file = x.t.read("Data/Files/Active/file1001.xml");
    const QByteArray deleted = x.t.read("Data/Files/Deleted/file3001.xml");
    const QByteArray index = x.t.read("Data/Files/index.xml");
    // Each refusal starts with this line naming the holder, followed by a sentence that depends on
    // the command.
    const QString heldAt = "File '%1' is currently open at 'WS9'\n";
    struct Case {
        const char* name;
        const char* place;
        const char* number;
        const char* command;
        bool confirms; // asks "Are you sure" first
        const char* refusal;
    };
    // There are two deletes: from Active, which would move the file to Deleted, and from Deleted,
    // which would remove it. Both ask first, so a Yes is scripted ahead of the refusal's OK.
    const Case cases[] = {
        {"move", "FILES:FOLDERS:ACTIVE", "1001", "FILE:SEND:CLOSED", false,
         "It can be moved once it is closed there or released."},
        {"delete to the waste bin", "FILES:FOLDERS:ACTIVE", "1001", "FILE:DELETE", true,
         "It can be deleted once it is closed there or released."},
        {"status", "FILES:FOLDERS:ACTIVE", "1001", "FILE:CHANGE:CLOSED", false,
         "Its status can be changed once it is closed there or released."},
        {"delete for good", "FILES:FOLDERS:DELETED", "3001", "FILE:DELETE", true,
         "It can be deleted once it is closed there or released."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectFile(frm, c.place, c.number);
        if (c.confirms) prompts.answerMessage(platform::vbYes);
        prompts.answerMessage(platform::vbOK);
        ExecuteCommand(c.command, false, frm);
        EXPECT_EQ(prompts.texts().last(), heldAt.arg(c.number) + c.refusal);
        // After each refusal, the file in Active, the file in Deleted and the whole index are byte
        // for byte as they were.
        EXPECT_EQ(x.t.read("Data/Files/Active/file1001.xml"), file);
        EXPECT_EQ(x.t.read("Data/Files/Deleted/file3001.xml"), deleted);
        EXPECT_EQ(x.t.read("Data/Files/index.xml"), index) << "nothing changed, no mark lost";
    }
    QString status = "CLOSED";
    prompts.answerMessage(platform::vbOK);
    // ChangeFileStatus called directly is refused as well, and its message takes the scripted OK.
    EXPECT_FALSE(ChangeFileStatus(status, "1001"));

    // Released there, the same move goes ahead; this computer's own mark moves with the file.
    ASSERT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Release("1001", true)));
    // 1001 is now marked by this workstation; the move goes ahead, and the mark stays on the moved
    // entry.
    ASSERT_EQ(clsFilesIndex().MarkInUse("1001").outcome, clsFilesIndex::MarkOutcome::Marked);
    ASSERT_TRUE(MoveFile(frm, "1001", "active", "Closed"));
    EXPECT_EQ(x.t.read("Data/Files/Closed/file1001.xml"), file);
    EXPECT_EQ(x.EntryAttr("1001", "folder"), "closed");
    EXPECT_EQ(x.Mark("1001"), GetComputerNameUpper());
    status = "CANCELLED";
    EXPECT_TRUE(ChangeFileStatus(status, "1001"));
    EXPECT_EQ(x.EntryAttr("1001", "status"), "Cancelled");
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

// A closing file named File77.XML (copied from a Windows workstation) is listed as file 77, and
// everything the list offers works on it.
TEST(FileOps, AFileNamedFile77XMLIsListedAndOpenedCopiedMovedAndDeleted) {
    OpsTree x;
    Hud h;
    h.fname1 = "Ann", h.lname1 = "Upper";
    // The file name differs in case from the file<number>.xml form, yet the rebuild lists it as
    // number 77.
    x.t.write("Data/Files/Active/File77.XML", fixtures::HudXml(h));
    x.t.write("Data/Files/Active/myfile78.xml", fixtures::HudXml(h)); // not a closing file's name
    ASSERT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Rebuild()));
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "77");
    EXPECT_FALSE(Numbers(frm).contains("78")) << "listed only what can be opened";

    // The row key used as a command opens the file. The window records the path with its real
    // name, and 77 is marked for this workstation.
    ExecuteCommand("K_77", false, frm);
    ASSERT_NE(frm.FileForm(), nullptr);
    EXPECT_EQ(gstrOpenFilePath, x.t.path("Data/Files/Active/File77.XML"));
    EXPECT_EQ(x.Mark("77"), GetComputerNameUpper());
    StandIn(frm)->SaveAndExit();
    // The file window is deleted later. Delivering the posted deletes runs its closing, which
    // releases the mark and refreshes the entry from the file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(x.Mark("77"), "");
    EXPECT_EQ(x.EntryAttr("77", "buyers"), "Ann Upper");

    // A new file cannot take the number.
    prompts.answerMessage(platform::vbOK);
    QString number = "77";
    // 77 counts as taken even though the file on disk is File77.XML; the scripted OK answers its
    // message.
    EXPECT_TRUE(FileNumberExists(number));
    EXPECT_EQ(FindFileFolder("file77.xml"), "Active") << "an import of file77.xml finds it";

    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "77");
    // The copy asks for a new number; 7700 is written beside the source and then opened.
    prompts.answerInput(QString("7700"));
    ExecuteCommand("FILE:COPY", false, frm);
    ASSERT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Active/file7700.xml")));
    ASSERT_NE(frm.FileForm(), nullptr);
    StandIn(frm)->SaveAndExit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // After the move, the file sits in Closed under the lower-case name file77.xml.
    ASSERT_TRUE(MoveFile(frm, "77", "active", "Closed"));
    EXPECT_FALSE(QFileInfo::exists(x.t.path("Data/Files/Active/File77.XML")));
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Closed/file77.xml")));
    EXPECT_EQ(x.EntryAttr("77", "folder"), "closed");

    // After a rebuild, FILE79.xml in Deleted is removed for good by the delete, together with its
    // entry.
    x.t.write("Data/Files/Deleted/FILE79.xml", fixtures::HudXml(h));
    ASSERT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Rebuild()));
    SelectFile(frm, "FILES:FOLDERS:DELETED", "79");
    prompts.answerMessage(platform::vbYes);
    ExecuteCommand("FILE:DELETE", false, frm);
    EXPECT_FALSE(QFileInfo::exists(x.t.path("Data/Files/Deleted/FILE79.xml")));
    EXPECT_EQ(x.EntryAttr("79", "number"), "");
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

// A file that does not open (damaged, or gone since it was listed) must not stay marked as open
// at this workstation, where only a release by hand would free it.
TEST(FileOps, AFailedOpenReleasesTheMark) {
    OpsTree x;
    // An unclosed document: the file exists but cannot be parsed.
    x.t.write("Data/Files/Active/file4004.xml", "<hud><B order-status='Open'");
    ASSERT_TRUE(bool(clsFilesIndex(gstrDataPath, kOther).Rebuild()));
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    for (const char* number : {"4004", "1002"}) {
        SCOPED_TRACE(number);
        // For 1002, the file is removed after being listed, so the open fails on a missing file.
        if (QString(number) == "1002") QFile::remove(x.t.path("Data/Files/Active/file1002.xml"));
        SelectFile(frm, "FILES:FOLDERS:ACTIVE", number);
        prompts.answerMessage(platform::vbOK);
        // Each failed open shows a message beginning File could not be opened. It leaves no mark,
        // no file window and no open path, the main window stays visible, and the row shows the
        // free icon.
        ExecuteCommand(QString("K_") + number, false, frm);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(prompts.texts().last().startsWith("File could not be opened\n"))
            << prompts.texts().last().toStdString();
        EXPECT_EQ(x.Mark(number), "");
        EXPECT_EQ(frm.FileForm(), nullptr);
        EXPECT_FALSE(frm.afileIsOpen);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_TRUE(gstrOpenFilePath.isEmpty());
        EXPECT_EQ(frm.lvMain->SelectedItem()->smallIcon, 10);
    }
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(FileOps, OpenThenReturnReloadsAndReleasesOnlyThisWorkstationsMark) {
    OpsTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    const QString me = GetComputerNameUpper();
    // Run twice: once plainly, and once with the mark handed to WS9 while the file is open, to
    // show that the return clears only a mark that belongs to this workstation.
    for (const bool takenMeanwhile : {false, true}) {
        SCOPED_TRACE(takenMeanwhile ? "another computer took the file meanwhile" : "plain");
        SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1001");
        ExecuteCommand("K_1001", false, frm);
        ASSERT_NE(frm.FileForm(), nullptr);
        EXPECT_TRUE(frm.afileIsOpen);
        // Opening a file hides the main window and shows the file window.
        EXPECT_FALSE(frm.isVisible());
        EXPECT_TRUE(frm.FileForm()->isVisible());
        EXPECT_EQ(gstrOpenFilePath, x.t.path("Data/Files/Active/file1001.xml"));
        EXPECT_EQ(x.Mark("1001"), me);
        if (takenMeanwhile) {
            ASSERT_TRUE(bool(clsFilesIndex().Release("1001", true)));
            ASSERT_EQ(clsFilesIndex(gstrDataPath, kOther).MarkInUse("1001").outcome,
                      clsFilesIndex::MarkOutcome::Marked);
        }
        // Save and exit, followed by the delivered deletes, brings the main window back and
        // reloads its list.
        StandIn(frm)->cmdSaveExit->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frm.FileForm(), nullptr);
        EXPECT_FALSE(frm.afileIsOpen);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_TRUE(gstrOpenFilePath.isEmpty());
        EXPECT_EQ(x.Mark("1001"), takenMeanwhile ? QString(kOther) : QString());
        EXPECT_TRUE(Numbers(frm).contains("1001")) << "listed again";
        EXPECT_EQ(x.EntryAttr("1001", "buyers"), "Buyer 1001") << "entry rewritten from the file";
    }
    EXPECT_TRUE(prompts.prompts().isEmpty());
    frm.Unload();
}

TEST(FileOps, PathsFromTheIndexAreCheckedBeforeAnythingIsTouched) {
    OpsTree x;
    // Each number and folder taken from an entry is checked before a path is built. The folder
    // must be one of the file folders, in any case. Parent or current-folder parts, separators, an
    // unknown folder, a blank inside the number and an empty number are all refused.
    const struct {
        const char* number;
        const char* folder;
        bool ok;
    } cases[] = {{"1001", "active", true},   {"1001", "Active", true},   {"../../x", "active", false},
                 {"1001", "..", false},      {"1001", ".", false},       {"1001", "Active/../Closed", false},
                 {"1001", "nowhere", false}, {"10 01", "active", false}, {"", "active", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " in " + c.folder);
        const FileLocation loc = CheckedFileLocation(c.number, c.folder, false);
        EXPECT_EQ(loc.ok, c.ok) << loc.message.toStdString();
        if (c.ok) {
            // A good location is the full path of file1001.xml in the folder as it is named on
            // disk, with Active's capital.
            EXPECT_EQ(loc.path, x.t.path("Data/Files/Active/file1001.xml"));
        }
    }

    // A crafted entry is listed but neither opened, marked nor moved.
    QByteArray index = x.t.read("Data/Files/index.xml");
    // An entry whose number would lead out of the folder; x.xml is written where that path would
    // point.
    index.replace("</files>", "<file number='../../x' folder='active' in_use='' status='Open'/>\r\n</files>");
    x.t.write("Data/Files/index.xml", index);
    x.t.write("x.xml", "<hud/>");
    ScriptedPrompts prompts;
    frmMain frm;
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "../../x");
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    // Both the open and the move stop at the check with a not-valid message, and neither the index
    // nor x.xml changes.
    ExecuteCommand("K_../../x", false, frm);
    ExecuteCommand("FILE:SEND:CLOSED", false, frm);
    EXPECT_EQ(frm.FileForm(), nullptr);
    EXPECT_EQ(x.t.read("Data/Files/index.xml"), index);
    EXPECT_TRUE(QFileInfo::exists(x.t.path("x.xml")));
    EXPECT_TRUE(prompts.texts()[0].contains("is not valid"));
    frm.Unload();
}

TEST(FileOps, ThePluginStartsOnlyFromItsOwnEntry) {
    OpsTree x;
    ScriptedPrompts prompts;
    // A folder whose name ends in ".exe" is a folder: the file moves into it.
    x.t.write("Data/Files/tool.exe/keep", "");
    // tool.exe is both on disk and in the folder list, so SEND:TOOL.EXE moves the file into it.
    gstrFileFolders = "Active,Closed,Deleted,tool.exe";
    // A plug-in path that does not start at the root is refused before anything is run.
    gstrPlugin1 = "relative/plugin.sh";
    frmMain frm;
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1001");
    DoFileAction("1001", "SEND:TOOL.EXE", frm);
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/tool.exe/file1001.xml")));
    // A plug-in given without a full path is refused, and the file stays.
    SelectFile(frm, "FILES:FOLDERS:ACTIVE", "1002");
    prompts.answerMessage(platform::vbOK);
    DoFileAction("1002", "SEND:RELATIVE/PLUGIN.SH", frm);
    EXPECT_TRUE(prompts.texts()[0].contains("cannot be started"));
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Active/file1002.xml")));
    // A plug-in: started with the file's path as its one argument.
    const QString out = x.t.path("args.txt");
    const QString plugin =
        x.t.write("plugin.sh", "#!/bin/sh\nprintf '%s|' \"$#\" \"$1\" > '" + out.toUtf8() + "'\n");
    QFile::setPermissions(plugin, QFile::permissions(plugin) | QFileDevice::ExeOwner);
    gstrPlugin1 = plugin;
    // KeyLevelOfEntry gives the command key that the plug-in's entry has, so the action goes to
    // the plug-in and not to a folder.
    DoFileAction("1002", "SEND:" + KeyLevelOfEntry(plugin), frm); // the key its entry has
    // The plug-in runs on its own, so the loop checks every 10 ms, up to 300 times, for its
    // output.
    for (int i = 0; i < 300 && !x.t.read("args.txt").endsWith(".xml|"); ++i)
        QThread::msleep(10);
    // Exactly one argument, the file's full path, is passed, and the file stays where it was.
    EXPECT_EQ(x.t.read("args.txt"), "1|" + x.t.path("Data/Files/Active/file1002.xml").toUtf8() + "|");
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Active/file1002.xml")));
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(FileOps, NewFileNumbersAreCheckedAndNewFilesComeFromTheBlankFileOrATemplate) {
    OpsTree x;
    ScriptedPrompts prompts;
    const QString newTitle = platform::AppTitle() + " - New File Creation";
    // The prompt: blanks trimmed; a bad number and a taken one refused; an empty one silent.
    prompts.answerInput(QString("  2010-0042 ")).answerInput(QString("10/42")).answerMessage(platform::vbOK);
    prompts.answerInput(QString("1003")).answerMessage(platform::vbOK).answerInput(QString("  "));
    EXPECT_EQ(GetNewFileNumber(), "2010-0042");
    EXPECT_EQ(GetNewFileNumber(), "");
    EXPECT_EQ(prompts.texts()[2], "This file number \"10/42\" is not valid \nOnly alpha-numeric characters "
                                  "(0-9,Aa-Zz,\"_\") are allowed.");
    EXPECT_EQ(GetNewFileNumber(), "");
    EXPECT_EQ(prompts.texts()[4],
              "This file number \"1003\" is already associated with a file in the Closed folder");
    // The taken-number message is the fifth prompt, shown under the new-file title.
    EXPECT_EQ(prompts.prompts()[4].title, newTitle);
    EXPECT_EQ(GetNewFileNumber(), "");
    EXPECT_EQ(prompts.prompts().size(), 6);
    // A folder outside the folder list counts too.
    x.t.write("Data/Files/Archive/file8008.xml", "<hud/>");
    QString n = "8008";
    prompts.answerMessage(platform::vbOK);
    // Archive is not in gstrFileFolders, yet its file8008.xml makes 8008 taken, and the message
    // names that folder.
    EXPECT_TRUE(FileNumberExists(n));
    EXPECT_TRUE(prompts.texts().last().endsWith("in the Archive folder"));

    frmMain frm;
    frm.show();
    // An empty template name copies the blank file unchanged, enters it in the index as active,
    // marks it for this workstation and opens it with blnOver set.
    ASSERT_TRUE(CreateNewFile(frm, "5001", "active", ""));
    EXPECT_EQ(x.t.read("Data/Files/Active/file5001.xml"), x.t.read("Templates/hud.xml"));
    EXPECT_EQ(x.EntryAttr("5001", "folder"), "active");
    EXPECT_EQ(x.Mark("5001"), GetComputerNameUpper());
    ASSERT_NE(frm.FileForm(), nullptr);
    EXPECT_TRUE(StandIn(frm)->blnOver);
    StandIn(frm)->SaveAndExit();

    // A named template is read from the Hud templates folder and copied unchanged into the chosen
    // folder.
    x.t.write("Templates/Hud/Purchase_Standard.xml", "<hud><B order-status='Open' file-number='t'/></hud>");
    ASSERT_TRUE(CreateNewFile(frm, "5002", "closed", "Purchase_Standard"));
    EXPECT_EQ(x.t.read("Data/Files/Closed/file5002.xml"), x.t.read("Templates/Hud/Purchase_Standard.xml"));
    EXPECT_EQ(x.EntryAttr("5002", "folder"), "closed");
    StandIn(frm)->SaveAndExit();
    // Save and exit releases the new file's mark.
    EXPECT_EQ(x.Mark("5002"), "");
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(FileOps, ACopyTakesTheFileSectionsOfTheSourceAndTheStatementOfTheBlankFile) {
    OpsTree x;
    ScriptedPrompts prompts;
    // The source has sections Z through K, plus an O and a GFE1101 that the blank file lacks.
    const QString source = x.t.write(
        "src.xml", "<hud><Z z='src'/><A a='src'/><B file-number='9' order-status='Closed'/><D d='src'/>"
                   "<E/><F/><G g='src'/><H/><I settlement-date='1/2/2024'/><J j='src'/><K k='src'/>"
                   "<O o='src'/><GFE1101 x='1'/></hud>");
    const QString target = x.t.path("Data/Files/Active/file6001.xml");
    ASSERT_TRUE(LoadHudFile(source, target));
    pugi::xml_document out, blank;
    ASSERT_TRUE(out.load_file(target.toUtf8().constData()));
    ASSERT_TRUE(blank.load_file(x.t.path("Templates/hud.xml").toUtf8().constData()));
    QStringList names;
    for (pugi::xml_node n = out.child("hud").first_child(); n; n = n.next_sibling())
        names << n.name();
    EXPECT_EQ(names, QStringList({"Z", "A", "B", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"}))
        << "no O: the blank file has none; nothing else of the source";
    // Per section, the copy takes either the source or the blank file: B keeps the source's Closed
    // status and G keeps its attribute, while J and K are the blank file's.
    EXPECT_STREQ(out.child("hud").child("B").attribute("order-status").value(), "Closed");
    EXPECT_STREQ(out.child("hud").child("G").attribute("g").value(), "src");
    EXPECT_FALSE(out.child("hud").child("J").attribute("j")) << "J comes from the blank file";
    EXPECT_EQ(QString::fromUtf8(platform::XmlToBytes(out.child("hud").child("K"))),
              QString::fromUtf8(platform::XmlToBytes(blank.child("hud").child("K"))));

    // A source that does not parse: the message and nothing written.
    const QString bad = x.t.write("bad.xml", "<hud><Z>");
    prompts.answerMessage(platform::vbOK);
    // A source that does not parse gives a Could not load file message with the load error, and no
    // target file is created.
    EXPECT_FALSE(LoadHudFile(bad, x.t.path("Data/Files/Active/file6002.xml")));
    EXPECT_EQ(prompts.prompts()[0].title, "Could not load file");
    EXPECT_TRUE(prompts.texts()[0].contains("\nFile load error: "));
    EXPECT_FALSE(QFileInfo::exists(x.t.path("Data/Files/Active/file6002.xml")));

    // Through the list: the copy lands beside its source, is listed and opened.
    frmMain frm;
    SelectFile(frm, "FILES:FOLDERS:CLOSED", "1003");
    prompts.answerInput(QString("6003"));
    // The copy asks for its number and is written into the source's Closed folder, and its entry
    // takes that folder and the source's Closed status.
    ExecuteCommand("FILE:COPY", false, frm);
    ASSERT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Closed/file6003.xml")));
    EXPECT_EQ(x.EntryAttr("6003", "folder"), "closed");
    ASSERT_NE(frm.FileForm(), nullptr);
    StandIn(frm)->SaveAndExit();
    EXPECT_EQ(x.Mark("6003"), "");
    EXPECT_EQ(x.EntryAttr("6003", "status"), "Closed");
    EXPECT_TRUE(prompts.allAnswered());
    frm.Unload();
}

TEST(FileOps, ResourceListRows) {
    TempTree t;
    // Each resource list reads one XML file under Res, or a given path, and returns rows, columns,
    // an ok flag and a message.
    t.write("Res/autotext.xml", "<autotext><Hello>Hi there</Hello><Bye>So long</Bye></autotext>");
    t.write("Res/requirements-autotext.xml", "<autotext><Req1>Deed</Req1></autotext>");
    t.write("Res/lenders.xml",
            "<lenders><lender3 name='First Bank' address='1 A St' city='Boston' state='MA' "
            "zip='02110'/></lenders>");
    t.write("Res/rates.xml", "<rates><MA name='Massachusetts'/></rates>");
    t.write("Res/conv_tax.xml", "<taxes><MA name='Massachusetts'/></taxes>");
    t.write("Res/elements.xml", "<elements><buyer caption='Buyer' src='D'/></elements>");
    t.write("Res/empty.xml", "<x/>");
    t.write("Docs/documents.xml", "<index><documents><MA><d description='Deed' name='deed.rtf'/>"
                                  "<d description='Note' name='note.rtf'/></MA></documents></index>");
    for (const char* f : {"My_Template.xml", "Old.XML", "notes.xml.bak", "readme.txt"})
        t.write(QString("Hud/") + f, "<hud/>");
    const QString res = t.path("Res");

    // Flattens each row to key=cells@large icon plus small icon, then sorts them so that the
    // comparison does not depend on row order.
    const auto rowText = [](const ResourceRows& r) {
        QStringList out;
        for (const ListRow& row : r.rows)
            out << row.key + "=" + row.cells.join("|") + "@" + row.largeIcon + QString::number(row.smallIcon);
        std::sort(out.begin(), out.end());
        return out.join(" ");
    };
    // expected holds the flattened rows separated by blanks, and columns is the expected column
    // count, which holds even for a list with no rows. In the templates case, the key is the name
    // before the first dot, the first cell is its lower case, the second has underscores turned
    // into blanks, and readme.txt gives no row.
    const struct {
        const char* name;
        ResourceRows rows;
        const char* expected;
        int columns;
    } cases[] = {
        {"autotext", AutotextRows(res, ""), "K_Bye=Bye|So long@autotext26 K_Hello=Hello|Hi there@autotext26",
         2},
        {"requirements", AutotextRows(res, "requirements"), "K_Req1=Req1|Deed@autotext26", 2},
        {"lenders", LendersRows(res, false), "K_lender3=First Bank|1 A St|Boston|MA|02110@home13", 5},
        {"rates", StatesRows(res, true), "K_MA=MA|Massachusetts@code17", 2},
        {"conveyance taxes", StatesRows(res, false), "K_MA=MA|Massachusetts@code16", 2},
        {"elements", ElementsRows(res), "K_buyer=buyer|Buyer|D|@element15", 4},
        {"documents", DocumentsRows(t.path("Docs/documents.xml"), "MA"),
         "K_D0=Deed|deed.rtf@document14 K_D1=Note|note.rtf@document14", 2},
        {"a state without documents", DocumentsRows(t.path("Docs/documents.xml"), "NH"), "", 2},
        {"a state name that is no element name", DocumentsRows(t.path("Docs/documents.xml"), "M A']"), "", 2},
        {"templates", TemplatesRows(t.path("Hud")),
         "K_My_Template=my_template|My Template@hud10 K_Old=old|Old@hud10 K_notes=notes|notes@hud10", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.rows.ok) << c.rows.message.toStdString();
        EXPECT_EQ(rowText(c.rows), c.expected);
        EXPECT_EQ(c.rows.columns.size(), c.columns);
    }
    // The lenders list has its name column first.
    EXPECT_EQ(LendersRows(res, false).columns[0].caption, "Name");
    // A missing documents file is not ok, and its message ends with the advice to reinstall.
    EXPECT_FALSE(DocumentsRows(t.path("Docs/missing.xml"), "MA").ok);
    EXPECT_TRUE(DocumentsRows(t.path("Docs/missing.xml"), "MA").message.endsWith("\nReinstall documents"));
}

TEST(FileOps, ANewFileFromTheDialogIsOpenedClosedAndListedWithItsStatusAndFolder) {
    OpsTree x;
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    // The folder place Closed is selected: the new file goes there.
    ExecuteCommand("FILES:FOLDERS:CLOSED", false, frm);
    bool filled = false;
    // The dialog runs modally inside FILE:NEW. The zero timer fires within its loop, checks that
    // the default template is offered, types a number with blanks and presses OK.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmSelectTemplate*>(w); d && d->isVisible()) {
                EXPECT_EQ(d->Combo1->currentText(), "--DEFAULT--");
                d->Text1->setText(" 7001 ");
                d->cmdOK->click();
                filled = true;
            }
    });
    ExecuteCommand("FILE:NEW", false, frm);
    ASSERT_TRUE(filled);
    ASSERT_NE(frm.FileForm(), nullptr);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(x.Mark("7001"), GetComputerNameUpper());
    frm.FileForm()->close(); // the window's close box takes the save-and-exit path
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frm.FileForm(), nullptr);
    EXPECT_TRUE(frm.isVisible());
    // Closing released the mark and listed the trimmed number 7001 in Closed with status Open.
    EXPECT_EQ(x.Mark("7001"), "");
    EXPECT_EQ(x.EntryAttr("7001", "folder"), "closed");
    EXPECT_EQ(x.EntryAttr("7001", "status"), "Open");
    EXPECT_TRUE(Numbers(frm).contains("7001")) << "listed in its folder";
    EXPECT_TRUE(QFileInfo::exists(x.t.path("Data/Files/Closed/file7001.xml")));
    EXPECT_TRUE(prompts.prompts().isEmpty());
    frm.Unload();
}
