// The file editor as a user drives it: opened from the main window, typed into, left with
// Save & Exit; the file on disk and the files index follow.
#include "EditorFixture.h"
#include "frmFile2.h"
#include "modFileEditorWindows.h"

#include "app/modAPI.h"
#include "grid/DiravoGrid.h"
#include "mainwindow/clsMainList.h"
#include "mainwindow/frmMain.h"
#include "platform/UserSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QtTest>

using namespace editortest;
using testsupport::ScriptedPrompts;

namespace {

// Shows the Active folder first so the rows searched are the active files, then looks for the row
// keyed "K_" plus the number, so "100" matches "K_100"; the form's ItemSelected flag is set as
// well as the list's own row selection.
void SelectFile(frmMain& frm, const QString& number) {
    ExecuteCommand(QStringLiteral("FILES:FOLDERS:ACTIVE"), false, frm);
    for (int i = 0; i < frm.lvMain->RowCount(); ++i)
        if (frm.lvMain->Rows()[size_t(i)].key == "K_" + number) {
            frm.lvMain->SelectRow(i);
            frm.ItemSelected = true;
            return;
        }
    QFAIL(qPrintable("no row for " + number));
}

// Types into a box as the user does: focus, keys, then Tab away.
void Type(QWidget* box, const QString& text) {
    // Focus is given and events are processed before any key, so the box's focus-in handling runs
    // first; the closing Tab makes it lose focus, which is the point at which the tests below find
    // the value written to the file on disk.
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

// The editor opened directly, as the main window's opener does.
std::unique_ptr<frmFile2> Open(const QString& path, bool isNew = false) {
    gstrOpenFilePath = path;
    DialogHandOver h;
    h.values.insert("FilePath", path);
    h.values.insert("blnOver", isNew);
    const DialogResult r = OpenFileEditor(h);
    if (!r.accepted) return nullptr;
    // The unique_ptr owns the editor from here, so leaving a test's inner block deletes the window
    // before the file on disk is checked.
    std::unique_ptr<frmFile2> ed(qobject_cast<frmFile2*>(r.values.value("window").value<QObject*>()));
    ed->show();
    ed->activateWindow();
    // Only a warning, so a display that never activates the window does not by itself fail a test.
    if (!QTest::qWaitForWindowActive(ed.get())) qWarning("the editor did not become active");
    return ed;
}

} // namespace

class tst_frmFile2 : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: whatever ScriptedPrompts reports as a failure becomes a
    // QFAIL of the test that is running.
    void init() {
        ScriptedPrompts::setFailureHandler([](const QString& what) { QFAIL(qPrintable(what)); });
    }
    void openTypeSaveAndExitFromTheMainWindow();
    void newFileDefaultsAndASecondOpeningChangesNothing();
    void eachFileReadsItsOwnStatesWording();
    void badFilesAreReportedAndNothingIsLost();
    void pickersWriteThroughTheDocument();
    void tabsOfLaterPagesSayTheyAreNotThereYet();
    void typeOfLoanStatusAndStateBoxes();
    void copyFromPropertyQuotesAndPlacement();
};

void tst_frmFile2::openTypeSaveAndExitFromTheMainWindow() {
    EditorTree x;
    x.write("100", BlankWith({{"B", "order-status", "Open"}}));
    x.rebuildIndex();
    // The editor windows are registered so that executing a row's key from the main window can
    // open the editor.
    RegisterFileEditorWindows();
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    SelectFile(frm, "100");
    // Executing the row key opens the editor for file 100; the main window hides and the index
    // marks the file in use by this computer.
    ExecuteCommand("K_100", false, frm);
    auto* ed = qobject_cast<frmFile2*>(frm.FileForm());
    QVERIFY(ed);
    QVERIFY(ed->isVisible());
    QVERIFY(!frm.isVisible());
    QCOMPARE(x.entry("100", "in_use"), GetComputerNameUpper());
    ed->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ed));
    QCOMPARE(ed->windowTitle(), QStringLiteral("Rozuzoro File #: 100"));
    QCOMPARE(QApplication::focusWidget(), ed->txtPropAddr[0]); // the first box of the page

    Type(ed->txtPropAddr[0], "12 Main St");
    Type(ed->txtPropAddr[2], "Springfield");
    // The state box is an editable combo: its line edit is selected in full so that "MA" replaces
    // whatever it held.
    ed->cboRegState->setFocus(Qt::MouseFocusReason);
    ed->cboRegState->lineEdit()->selectAll();
    QTest::keyClicks(ed->cboRegState, "MA");
    QTest::keyClick(ed->cboRegState, Qt::Key_Tab);
    Type(ed->txtPropAddr[4], "01101");
    Type(ed->txtBuyerInfo[0], "John");
    Type(ed->txtBuyerInfo[2], "Smith");
    Type(ed->txtBuyerInfo[3], "Mary");
    // The last box is left by the click on Save & Exit itself.
    ed->txtBuyerInfo[5]->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(ed->txtBuyerInfo[5], "Smith");
    QTest::mouseClick(ed->cmdCloseScreen, Qt::LeftButton);
    // Delivers pending deferred deletes, so anything the close scheduled with deleteLater is gone
    // before the main window and the index are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString path = x.file("100");
    // The full address joins street, city, state and zip with ", ": "12 Main St" + "Springfield" +
    // "MA" + "01101".
    QCOMPARE(OnDisk(path, "G", "propertyfulladdress"), QStringLiteral("12 Main St, Springfield, MA, 01101"));
    QCOMPARE(OnDisk(path, "G", "state"), QStringLiteral("MA"));
    // Boxes 0 and 2 give the first buyer and boxes 3 and 5 the second; the file joins the two with
    // " and ".
    QCOMPARE(OnDisk(path, "D", "List"), QStringLiteral("John Smith and Mary Smith"));
    QCOMPARE(x.entry("100", "buyers"), QStringLiteral("John Smith, Mary Smith")); // the list's own summary
    QVERIFY(x.entry("100", "property_info").startsWith("12 Main St, Springfield"));
    // An empty in_use entry shows that Save & Exit released the file in the index.
    QCOMPARE(x.entry("100", "in_use"), QString());
    QVERIFY(frm.FileForm() == nullptr);
    QVERIFY(frm.isVisible());
    QVERIFY(gstrOpenFilePath.isEmpty());
    QVERIFY2(prompts.prompts().isEmpty(), qPrintable(prompts.texts().join(" | ")));
    frm.Unload();
}

void tst_frmFile2::newFileDefaultsAndASecondOpeningChangesNothing() {
    EditorTree x;
    const QString path = x.write("200", BlankWith({{"line101", "description", "From the template"}}));
    x.rebuildIndex();
    ScriptedPrompts prompts;
    {
        // Opened as a new file, so the defaults for agent, phone, states, rollups and policy
        // wording are filled in on this first close.
        auto ed = Open(path, true);
        QVERIFY(ed);
        ed->cmdCloseScreen->click();
    }
    QCOMPARE(OnDisk(path, "B", "file-number"), QStringLiteral("200"));
    QCOMPARE(OnDisk(path, "H", "settlement-agent"), QStringLiteral("Bay Title"));
    QCOMPARE(OnDisk(path, "H", "phone"), QStringLiteral("617-555-0100"));
    QCOMPARE(OnDisk(path, "H", "state"), QStringLiteral("MA"));
    QCOMPARE(OnDisk(path, "G", "state"), QStringLiteral("MA"));
    QCOMPARE(OnDisk(path, "line101", "description"), QStringLiteral("From the template"));
    QCOMPARE(OnDisk(path, "GFE1310", "rollup"), QStringLiteral("0"));
    QCOMPARE(OnDisk(path, "line1101", "fee-bucket"), QStringLiteral("10% tolerance category"));
    QCOMPARE(OnDisk(path, "Z", "policy-interest"), QStringLiteral("Fee Simple"));
    QCOMPARE(OnDisk(path, "Z", "MortgageeClause"),
             QStringLiteral("its successors and/or assigns, as their interests may appear"));
    // An existing file: the sales price line gets its text, and nothing else changes on a reopening.
    {
        auto ed = Open(path);
        QVERIFY(ed);
        ed->cmdCloseScreen->click();
    }
    QCOMPARE(OnDisk(path, "line101", "description"), QStringLiteral("Contract sales price"));
    // The file's bytes after the second opening; the third opening must leave them identical, so
    // no field, order or spacing may change.
    const QByteArray once = x.t.read("RZServer/Data/Files/Active/file200.xml");
    {
        auto ed = Open(path);
        QVERIFY(ed);
        ed->cmdCloseScreen->click();
    }
    QCOMPARE(x.t.read("RZServer/Data/Files/Active/file200.xml"), once);
    QVERIFY2(prompts.prompts().isEmpty(), qPrintable(prompts.texts().join(" | ")));
}

void tst_frmFile2::eachFileReadsItsOwnStatesWording() {
    EditorTree x;
    const QString ma = x.write("301", BlankWith({{"G", "state", "MA"}, {"G", "county", "Hampden"}}));
    const QString fl = x.write("302", BlankWith({{"G", "state", "FL"}, {"G", "county", "Dade"}}));
    const QString ct = x.write("303", BlankWith({{"G", "state", "CT"}, {"G", "city", "Glastonbury"}}));
    x.rebuildIndex();
    ScriptedPrompts prompts;
    {
        auto ed = Open(ma);
        QVERIFY(ed);
        // The state wording global is loaded per file: one entry for the Massachusetts file, and
        // the Florida file below must find it empty again.
        QCOMPARE(gstrStateMortgageStrings.size(), 1);
        QVERIFY(ed->Context().State().mblnStateOfficeOn);
        // In Massachusetts the label is the county followed by " Registry of Deeds".
        QCOMPARE(ed->lblRecordingAuthority->text(), QStringLiteral("Hampden Registry of Deeds"));
        QCOMPARE(ed->Context().State().mstrRateCalcTitle,
                 QStringLiteral("Commonwealth of Massachusetts Rate Calculator"));
        ed->cmdCloseScreen->click();
    }
    {
        auto ed = Open(fl);
        QVERIFY(ed);
        QVERIFY2(gstrStateMortgageStrings.isEmpty(), "Massachusetts wording on a Florida file");
        QVERIFY(!ed->Context().State().mblnStateOfficeOn);
        // Outside MA and CT no recording office is stored, and the label shows the county name
        // alone.
        QCOMPARE(OnDisk(fl, "G", "recauthOffice"), QString());
        QCOMPARE(ed->lblRecordingAuthority->text(), QStringLiteral("Dade"));
        ed->cmdCloseScreen->click();
    }
    {
        auto ed = Open(ct);
        QVERIFY(ed);
        // For CT the office is "Land Records" and the wording starts with "Mortgage-".
        QCOMPARE(OnDisk(ct, "G", "recauthOffice"), QStringLiteral("Land Records"));
        QVERIFY(gstrStateMortgageStrings.value(0).startsWith("Mortgage-"));
        ed->cmdCloseScreen->click();
    }
    QVERIFY2(prompts.prompts().isEmpty(), qPrintable(prompts.texts().join(" | ")));
}

void tst_frmFile2::badFilesAreReportedAndNothingIsLost() {
    EditorTree x;
    x.write("400", BlankWith({}));
    // The B element is never closed, so the parser fails at the third line, where </hud> is met.
    const QString bad = x.write("401", "<hud>\r\n<B file-number='401'>\r\n</hud>\r\n");
    const QString ro = x.write("402", BlankWith({{"D", "fname1", "Ann"}}));
    x.rebuildIndex();
    RegisterFileEditorWindows();
    ScriptedPrompts prompts;
    frmMain frm;
    frm.show();
    // A file that does not parse: named with its line, not opened, not written.
    SelectFile(frm, "401");
    const QByteArray before = x.t.read("RZServer/Data/Files/Active/file401.xml");
    // One OK is queued for the single message that the parse error raises.
    prompts.answerMessage(platform::vbOK);
    ExecuteCommand("K_401", false, frm);
    QVERIFY(frm.FileForm() == nullptr);
    QVERIFY(frm.isVisible());
    QCOMPARE(prompts.prompts().size(), 1);
    QVERIFY2(prompts.texts()[0].contains("file401.xml") && prompts.texts()[0].contains("line 3"),
             qPrintable(prompts.texts()[0]));
    // The byte comparison proves the failed opening wrote nothing to the file.
    QCOMPARE(x.t.read("RZServer/Data/Files/Active/file401.xml"), before);
    frm.Reload();
    QCOMPARE(x.entry("401", "in_use"), QString()); // the main window's reload releases it
    frm.Unload();

    // A read-only file: the save is refused once, the file stays whole, the editor still closes.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QByteArray roBefore = x.t.read("RZServer/Data/Files/Active/file402.xml");
    prompts.answerMessage(platform::vbOK);
    {
        auto ed = Open(ro);
        QVERIFY(ed);
        ed->txtBuyerInfo[2]->setText("Lee");
        // Setting box 2 leaves box 0 with the value loaded from the file.
        QCOMPARE(ed->txtBuyerInfo[0]->text(), QStringLiteral("Ann")); // what the user sees is kept
        ed->cmdCloseScreen->click();
    }
    QCOMPARE(x.t.read("RZServer/Data/Files/Active/file402.xml"), roBefore);
    // The single queued OK was used by the refused save.
    QVERIFY(prompts.allAnswered());
    QVERIFY(prompts.texts().last().contains("file402.xml"));

    // A file with no index entry: reported, the file itself keeps what was typed.
    const QString lone = x.write("403", BlankWith({}));
    // The prompt count before this opening, so exactly one new message can be checked after it.
    const int seen = int(prompts.prompts().size());
    prompts.answerMessage(platform::vbOK);
    {
        auto ed = Open(lone);
        QVERIFY(ed);
        Type(ed->txtPropAddr[0], "9 Elm St");
        ed->cmdCloseScreen->click();
    }
    QCOMPARE(OnDisk(lone, "G", "address"), QStringLiteral("9 Elm St"));
    QCOMPARE(int(prompts.prompts().size()), seen + 1);
    QVERIFY(prompts.texts().last().contains("403"));
}

void tst_frmFile2::pickersWriteThroughTheDocument() {
    EditorTree x;
    const QString path = x.write(
        "500", BlankWith({{"G", "state", "MA"}, {"G", "county", "Suffolk"}, {"F", "address2", "Suite 9"}}));
    x.rebuildIndex();
    // Stand-ins of the list windows, writing what theirs write.
    modDialogs::Register("frmRecordingAuth", [](DialogHandOver& h) {
        clsDiravoXML& d = *h.objXDB;
        d.SetNodeValue("G", "recauth", "Land Court", true);
        d.SetNodeValue("G", "recauthalt", "True");
        d.SetNodeValue("G", "recauthOfficeAlt", "Registered Land", true);
        d.SetNodeValue("G", "RecordingAuthority", "Land Court Registered Land", true);
        d.Save();
        DialogResult r;
        r.accepted = true;
        return r;
    });
    int lenderCalls = 0;
    // Counts its calls, expects RequestFromHud to be set, writes the lender fields under F and
    // saves; its returned result is default-built.
    modDialogs::Register("frmLender", [&](DialogHandOver& h) {
        ++lenderCalls;
        EXPECT_TRUE(h.RequestFromHud);
        for (const auto& [a, v] : {std::pair{"lender", "First Bank"},
                                   {"address", "1 Bank Pl"},
                                   {"city", "Worcester"},
                                   {"state", "MA"},
                                   {"zip", "01608"}})
            h.objXDB->SetNodeValue("F", a, v);
        h.objXDB->Save();
        return DialogResult{};
    });
    ScriptedPrompts prompts;
    auto ed = Open(path);
    QVERIFY(ed);
    // Before the picker the label is built from the county, "Suffolk" plus " Registry of Deeds".
    QCOMPARE(ed->lblRecordingAuthority->text(), QStringLiteral("Suffolk Registry of Deeds"));
    ed->cmdRecAuth->click();
    // After the picker the label shows the stored RecordingAuthority value.
    QCOMPARE(ed->lblRecordingAuthority->text(), QStringLiteral("Land Court Registered Land"));
    ed->cmdLender->click();
    QCOMPARE(lenderCalls, 1);
    QCOMPARE(ed->txtLender[0]->text(), QStringLiteral("First Bank"));
    QCOMPARE(ed->txtLender[4]->text(), QStringLiteral("01608"));
    // The third state combo belongs to the lender and shows the state the picker wrote.
    QCOMPARE(ed->cboState[2]->currentText(), QStringLiteral("MA"));
    QCOMPARE(ed->txtLender[6]->text(), QStringLiteral("Suite 9")); // the picker never writes address 2
    // Outside CT the Edit button needs a county; the tax collector is not there yet.
    ed->txtPropAddr[6]->setFocus(Qt::MouseFocusReason);
    // Clearing the county and tabbing away writes an empty county to the file at once.
    ed->txtPropAddr[6]->clear();
    QTest::keyClick(ed->txtPropAddr[6], Qt::Key_Tab);
    QCOMPARE(OnDisk(path, "G", "county"), QString());
    // Two OKs are queued in order: the first for the county message, the second for the tax
    // collector message.
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    ed->cmdRecAuth->click();
    ed->ShowTaxCollectorPicker(1);
    QCOMPARE(prompts.texts()[0], QStringLiteral("Please enter a valid County name."));
    QCOMPARE(prompts.texts()[1], QStringLiteral("Tax Collector: this function is not available yet."));
    ed->cmdCloseScreen->click();
    QCOMPARE(OnDisk(path, "F", "lender"), QStringLiteral("First Bank"));
}

void tst_frmFile2::tabsOfLaterPagesSayTheyAreNotThereYet() {
    EditorTree x("");
    const QString path = x.write("600", BlankWith({}));
    x.rebuildIndex();
    ScriptedPrompts prompts;
    auto ed = Open(path);
    QVERIFY(ed);
    ed->show();
    // Three OKs, one for each message the tab changes below raise.
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    // The second page is refused: the tab stays on the first page and the "Commitment" message is
    // shown.
    ed->tabQDE->setCurrentIndex(1);
    QCOMPARE(ed->tabQDE->currentIndex(), 0);
    ed->tabQDE->setCurrentIndex(2);
    QVERIFY(ed->ctlDiravoGrid->isVisible());
    // Printable Docs saves first, then refuses without a property state.
    ed->tabQDE->setCurrentIndex(4);
    QCOMPARE(OnDisk(path, "B", "file-number"), QStringLiteral("600"));
    QCOMPARE(ed->tabQDE->currentIndex(), 2);
    // The second file-info tab shows the "Insurance Premium" message and falls back to the first
    // tab.
    ed->FileInfoTab->setCurrentIndex(1);
    ed->tabQDE->setCurrentIndex(0);
    QCOMPARE(prompts.texts()[0], QStringLiteral("Commitment: this function is not available yet."));
    QCOMPARE(prompts.texts()[1],
             QStringLiteral("You must select the property's state before you can produce documents"));
    QCOMPARE(prompts.texts()[2], QStringLiteral("Insurance Premium: this function is not available yet."));
    QCOMPARE(ed->FileInfoTab->currentIndex(), 0);
    QVERIFY(prompts.allAnswered());
    ed->cmdCloseScreen->click();
}

void tst_frmFile2::typeOfLoanStatusAndStateBoxes() {
    EditorTree x;
    const QString path = x.write("700", BlankWith({{"B", "order-status", "Open"}}));
    x.rebuildIndex();
    ScriptedPrompts prompts;
    {
        auto ed = Open(path);
        QVERIFY(ed);
        // Picking FHA writes the HUD clause wording and sets the type of loan to FHA straight
        // away.
        ed->cboMortClause->setCurrentIndex(ed->cboMortClause->findText("FHA"));
        QVERIFY(OnDisk(path, "Z", "MortgageeClause").contains("Housing and Urban Development"));
        QCOMPARE(OnDisk(path, "B", "type-of-loan"), QStringLiteral("FHA"));
        // Closing asks; the index shows it while the editor is still open. Declining puts Open back.
        prompts.answerMessage(platform::vbNo).answerMessage(platform::vbYes);
        ed->cboFileStatus->setCurrentIndex(ed->cboFileStatus->findText("Cancelled"));
        QCOMPARE(ed->cboFileStatus->currentText(), QStringLiteral("Open"));
        QCOMPARE(OnDisk(path, "B", "order-status"), QStringLiteral("Open"));
        ed->cboFileStatus->setCurrentIndex(ed->cboFileStatus->findText("Closed"));
        QCOMPARE(OnDisk(path, "B", "order-status"), QStringLiteral("Closed"));
        // The index status already reads Closed while the editor is still open.
        QCOMPARE(x.entry("700", "status"), QStringLiteral("Closed"));
        // A state typed in lower case is stored in upper case and gets that state's rules.
        ed->cboRegState->setEditText("ct");
        QCOMPARE(OnDisk(path, "G", "state"), QStringLiteral("CT"));
        QCOMPARE(OnDisk(path, "G", "recauthOffice"), QStringLiteral("Land Records"));
        Type(ed->txtPropAddr[6], "Hartford County");
        // With the state set to CT, the county typed is not stored, so the file keeps an empty
        // county.
        QCOMPARE(OnDisk(path, "G", "county"), QString());
        ed->cmdCloseScreen->click();
    }
    {
        // Reopening proves the state, clause and status were saved and are read back into their
        // boxes.
        auto ed = Open(path);
        QVERIFY(ed);
        QCOMPARE(ed->cboRegState->currentText(), QStringLiteral("CT"));
        QCOMPARE(ed->cboMortClause->currentText(), QStringLiteral("FHA"));
        QCOMPARE(ed->cboFileStatus->currentText(), QStringLiteral("Closed"));
        ed->cmdCloseScreen->click();
    }
    QVERIFY(prompts.allAnswered());
}

void tst_frmFile2::copyFromPropertyQuotesAndPlacement() {
    EditorTree x;
    const QString path = x.write("800", BlankWith({{"G", "state", "MA"},
                                                   {"G", "address", "5 Oak Rd"},
                                                   {"G", "city", "Salem"},
                                                   {"G", "zip", "01970"},
                                                   {"D", "fname1", "Jo \"JJ\""}}));
    x.rebuildIndex();
    ScriptedPrompts prompts;
    {
        auto ed = Open(path);
        QVERIFY(ed);
        // A double quote in a box is gone once the box is entered, and the file follows.
        ed->txtBuyerInfo[0]->setFocus(Qt::MouseFocusReason);
        QCOMPARE(ed->txtBuyerInfo[0]->text(), QStringLiteral("Jo JJ"));
        QCOMPARE(OnDisk(path, "D", "fname1"), QStringLiteral("Jo JJ"));
        // Copy, then the same button again takes the address back out, state included.
        ed->cmdPreFill[0]->click();
        QCOMPARE(OnDisk(path, "D", "address"), QStringLiteral("5 Oak Rd"));
        QCOMPARE(OnDisk(path, "D", "zip"), QStringLiteral("01970"));
        QCOMPARE(OnDisk(path, "D", "state"), QStringLiteral("MA"));
        // A second click on the same button clears the copied fields again, the state included,
        // and the shown box 11 empties too.
        ed->cmdPreFill[0]->click();
        QCOMPARE(OnDisk(path, "D", "address"), QString());
        QCOMPARE(OnDisk(path, "D", "state"), QString());
        QCOMPARE(ed->txtBuyerInfo[11]->text(), QString());
        ed->showMaximized();
        // The window state changes asynchronously, so the check polls until the editor reports
        // itself maximized.
        QTRY_VERIFY(ed->isMaximized());
        ed->cmdCloseScreen->click();
    }
    // The close stores "True" under Maximized, and the next opening of this file starts maximized.
    QCOMPARE(platform::GetSetting("Rozuzoro5", "Settings", "Maximized"), QStringLiteral("True"));
    {
        auto ed = Open(path);
        QVERIFY(ed);
        QVERIFY(ed->isMaximized());
        ed->showNormal();
        QTRY_VERIFY(!ed->isMaximized());
        ed->cmdCloseScreen->click();
    }
    // After a normal-sized close the setting reads "False", and a MainWidth2 value has been
    // stored.
    QCOMPARE(platform::GetSetting("Rozuzoro5", "Settings", "Maximized"), QStringLiteral("False"));
    QVERIFY(!platform::GetSetting("Rozuzoro5", "Settings", "MainWidth2").isEmpty());
    QVERIFY2(prompts.prompts().isEmpty(), qPrintable(prompts.texts().join(" | ")));
}

QTEST_MAIN(tst_frmFile2)
#include "tst_frmFile2.moc"
