// The file editor window: loading, activation, placement, tabs, Save Changes and Save & Exit.
#include "frmFile2.h"

#include "app/modColors.h"
#include "app/modDialogs.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "app/modStartup.h"
#include "app/ui/modComboWidth.h"
#include "clsBoxEvents.h"
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "grid/DiravoGrid.h"
#include "grid/modGridGlobals.h"
#include "mainwindow/clsFilesIndex.h"
#include "mainwindow/frmMain.h"
#include "modFileEditorRules.h"
#include "modStateData.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"
#include "platform/Xml.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace {

const QString kSettings = QStringLiteral("Settings");

// Twips per pixel from the global. 15 is used when the global is zero or negative.
int Tpp() {
    return glngTwipsPerPixel > 0 ? glngTwipsPerPixel : 15;
}

// At 15 twips per pixel, 800 pixels give "12000".
QString TwipsText(int pixels) {
    return QString::number(float(pixels * Tpp()));
}

// A missing or unparsable setting uses the fallback twips. The value is cut to an int, then
// divided by Tpp: at 15, a fallback of 12810 gives 854 pixels, and "13000.5" gives 13000 / 15 =
// 866.
int Pixels(const QString& twips, int fallback) {
    bool ok = false;
    const double v = twips.toDouble(&ok);
    return (ok ? int(v) : fallback) / Tpp();
}

// Shows the wait cursor for one scope and restores it on every return path, including Load's early
// returns after it is made.
struct CursorGuard {
    CursorGuard() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorGuard() { QApplication::restoreOverrideCursor(); }
};

} // namespace

bool frmFile2::HUD1a() {
    // False when no document is open. Because of the true argument, the query can create the
    // attribute.
    return m_doc &&
           m_doc->GetNodeValue(QStringLiteral("Z"), QStringLiteral("HUD1A"), true) == QLatin1String("1");
}

// --- loading ----------------------------------------------------------------------------------

bool frmFile2::Load(QString* error) {
    // Refuses while the previous window is still tearing down. Nothing is read or written then.
    if (gblnFileFormBusy) {
        if (error) *error = QStringLiteral("The previous file window is still closing.");
        return false;
    }
    // Checked quietly first, so that a file that does not parse is reported once and nothing is
    // written into it.
    {
        // The probe document is local and discarded. It only proves the file parses before any
        // step below writes to it.
        pugi::xml_document probe;
        const platform::XmlLoadResult r = platform::LoadXmlFile(probe, m_filePath);
        if (!r) {
            if (error) *error = r.message();
            return false;
        }
    }
    CursorGuard cursor;
    const EditorSaveBatch oneSave;
    EditorState& st = m_context->State();
    // The page flags of the previous file are not this file's.
    gblnFileInfoCurrent = false;
    gblnStateChanged = false;
    gblnInsuranceInfoCurrent = false;
    gblnPayoffsInfoCurrent = false;
    gblnHUDPage1Loaded = gblnHUDPage2Loaded = gblnHUDPage3Loaded = false;

    // Set before the template is loaded into the grid.
    ctlDiravoGrid->Engine().SetControlSize(13700, ctlDiravoGrid->height() * 15);
    ctlDiravoGrid->setTemplate(gstrTemplatesPath + QStringLiteral("/hud.tpl"));
    setFilePath(m_filePath);
    st.mblnTabStopsRead = false;
    // The order matters: the lists must exist before pages select into them. InitNewFileDefaults
    // creates m_doc, which PopulateFilePages and every later step dereference.
    FillFormLists();
    InitNewFileDefaults();
    PopulateFilePages();
    RestoreWindowPlacement();
    st.mblnFillingLists = false;
    // The state list is read once per editor context and kept for later openings.
    if (st.mvarStateList.isEmpty()) st.mvarStateList = LoadStateList();
    LoadRateTexts(st);
    LoadRatesEnabledAndCell();
    // Every opening reads its own state's mortgage wording.
    LoadStateMortgageStrings(*m_doc, st);
    // The state's office has just been read: the authority shown follows it.
    RefreshRecordingAuthority();
    SaveFile(*m_doc);
    // Each page hears the state, just as after a state change in ApplyPropertyState.
    for (clsEditorPage* p : m_context->Pages())
        p->PropertyStateApplied();
    ctlDiravoGrid->SetflexGrid(0, 0, glngColorHeading, glngColorHeading);
    // The tab order file is chosen by gstrHUD1A: "1" picks the HUD-1A list, anything else the HUD
    // list.
    ctlDiravoGrid->ResetCellTabIndexes(gstrTemplatesPath + (gstrHUD1A == QLatin1String("1")
                                                                ? QStringLiteral("/hud1a_tabs.txt")
                                                                : QStringLiteral("/hud_tabs.txt")));
    SelectStateEntries();
    RefreshTypeOfLoanChoice(true);
    // Centred; only the stored size and the maximized state are kept.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen(); s && !isMaximized()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    // Form_Activate does nothing until this is set, so show events during loading are ignored.
    m_loaded = true;
    return true;
}

void frmFile2::FillFormLists() {
    // The property states: an empty entry and one per installed state document folder.
    cboRegState->clear();
    // The empty first entry lets the property state be blank. Folder names are added unsorted,
    // with underscores shown as spaces.
    cboRegState->addItem(QString());
    const QStringList folders =
        QDir(gstrDocumentsPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (QString f : folders)
        cboRegState->addItem(f.replace(QLatin1Char('_'), QLatin1Char(' ')));
    cboRegState->setCurrentIndex(0);

    // The party states: the entries of RatesEnabled.xml (a comment gives an empty entry).
    for (int i = 0; i < 3; ++i) {
        // Signals are blocked while the combos are cleared and refilled, so their handlers do not
        // run for the load.
        cboState[size_t(i)]->blockSignals(true);
        cboState[size_t(i)]->clear();
    }
    pugi::xml_document rates;
    const platform::XmlLoadResult r = platform::LoadXmlFile(rates, gstrRatesEnabledFile, kReferenceXml);
    if (!r) {
        platform::MsgBox(r.message() + QStringLiteral("\t53"), platform::MsgButtons::OK,
                         platform::MsgIcon::None, platform::AppTitle());
    } else {
        for (pugi::xml_node n = rates.document_element().first_child(); n; n = n.next_sibling()) {
            // Each child of the root adds one entry to each of the three combos: its element name,
            // or an empty text for a comment.
            const QString name = n.type() == pugi::node_comment ? QString() : QString::fromUtf8(n.name());
            for (int i = 0; i < 3; ++i)
                cboState[size_t(i)]->addItem(name);
        }
    }
    for (int i = 0; i < 3; ++i) {
        cboState[size_t(i)]->setCurrentIndex(-1);
        cboState[size_t(i)]->blockSignals(false);
    }

    cboFileStatus->blockSignals(true);
    cboFileStatus->clear();
    // The list is split on '|'. The built-in default gives four entries, the first of them empty.
    cboFileStatus->addItems(
        (gstrStatusComboList.isEmpty() ? QStringLiteral("|Open|Closed|Cancelled") : gstrStatusComboList)
            .split(QLatin1Char('|')));
    cboFileStatus->setCurrentIndex(-1);
    cboFileStatus->blockSignals(false);

    cboMortClause->blockSignals(true);
    // The leading '|' gives an empty entry 0. RefreshTypeOfLoanChoice selects it for an empty loan
    // type.
    cboMortClause->addItems(QStringLiteral("|ConvIns|ConvUnins|FHA|RHS|VA").split(QLatin1Char('|')));
    cboMortClause->setCurrentIndex(-1);
    cboMortClause->blockSignals(false);
    SetComboDropWidthByLength(cboMortClause);
    // The transaction type, autotext and HUD type lists belong to the pages that show them.
    m_context->State().mblnFillingLists = true;
}

void frmFile2::InitNewFileDefaults() {
    // A fresh document on every load, attached to the context before anything is written.
    m_doc = std::make_unique<clsDiravoXML>();
    m_doc->xmlfile(m_filePath);
    m_context->SetDocument(m_doc.get());
    m_doc->ClrALL();
    // A newly created file gets its defaults with its file number. An existing file only has
    // line101's description rewritten, each time it opens. GetALL and the GFE flags come after
    // either write.
    if (blnOver)
        WriteNewFileDefaults(*m_doc, m_fileNumber);
    else
        m_doc->SetNodeValue(QStringLiteral("line101"), QStringLiteral("description"),
                            QStringLiteral("Contract sales price"), false);
    m_doc->GetALL();
    LoadGFEDetailFlags(*m_doc);
}

void frmFile2::PopulateFilePages() {
    EditorState& st = m_context->State();
    // Both closing flags are cleared so the boxes' lost-focus rules and FileInfoTab_Switch work
    // again.
    st.mblnClosing = false;
    gblnFileClosing = false;
    ReloadDocument();
    FillPartiesPage();
    ApplyEstateDefault(*m_doc);
    WriteFeeBucketDefaults(*m_doc);
    // The returned values are unused; the calls are made for the attribute creation that the true
    // argument gives (see HUD1a), before the save below.
    m_doc->GetNodeValue(QStringLiteral("Z"), QStringLiteral("exceptions-omitted-chkbox"), true);
    m_doc->GetNodeValue(QStringLiteral("Z"), QStringLiteral("SigPageBreakYN"), true);
    SaveFile(*m_doc);
    CleanREFIData(*m_doc, st);
    LoadStateSettings(*m_doc, st);
    st.mintCurrentPage = 11;
    ctlDiravoGrid->setXDB(m_doc.get());
    // The pages of higher folders fill their controls from the file-info fields.
    for (const QString& name :
         {clsEditorContext::kInsurancePremium, clsEditorContext::kPayoffsInfo, clsEditorContext::kCommitment,
          clsEditorContext::kPolicy, clsEditorContext::kPrintableDocs})
        if (clsEditorPage* p = m_context->Page(name)) {
            // Premium and payoffs pages sit on FileInfoTab, the others on tabQDE. A tab whose
            // widget's object name starts with "page:" is swapped for the page's widget. Signals
            // are blocked so the swap does not run the switch handlers, and the old widget is
            // deleted later.
            QTabWidget* tabs =
                name == clsEditorContext::kInsurancePremium || name == clsEditorContext::kPayoffsInfo
                    ? FileInfoTab
                    : tabQDE;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == name &&
                    tabs->widget(i)->objectName().startsWith(QLatin1String("page:"))) {
                    QWidget* old = tabs->widget(i);
                    tabs->blockSignals(true);
                    tabs->removeTab(i);
                    tabs->insertTab(i, p->Widget(), name);
                    tabs->blockSignals(false);
                    old->deleteLater();
                }
            p->PagesLoaded();
        }
}

void frmFile2::ReloadDocument() {
    // A file that cannot be written keeps what the user entered in memory: reading it back from
    // disk would drop those entries without a word.
    FlushPendingSave();
    // A file the owner cannot write is not reread, so the in-memory document stays as it is.
    const QFileDevice::Permissions p = QFileInfo(m_filePath).permissions();
    if (!(p & QFileDevice::WriteOwner)) return;
    m_doc->xmlfile(m_filePath);
}

void frmFile2::SelectStateEntries() {
    // The item text is upper-cased and compared to the field as it stands, so "ct" in the list
    // matches "CT". No match leaves the combo's selection unchanged.
    const auto select = [](QComboBox* box, const QString& field) {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).toUpper() == field) {
                box->setCurrentIndex(i);
                return;
            }
    };
    select(cboRegState, gstrPropState);
    select(cboState[0], gstrBuyerState);
    select(cboState[1], gstrSellerState);
    select(cboState[2], gstrLenderState);
}

// --- activation and placement ------------------------------------------------------------------

void frmFile2::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Form_Activate();
}

void frmFile2::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Runs Form_Activate on each show and each time the window becomes active, not just once.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmFile2::Form_Activate() {
    if (!m_loaded || m_unloaded) return;
    if (!gstrOpenFilePath.isEmpty()) setFilePath(gstrOpenFilePath);
    EditorState& st = m_context->State();
    // Only the first activation after loading resets both tab sets to their first page.
    // m_switching keeps the switch handlers from running for it.
    if (!st.mblnActivated) {
        m_switching = true;
        tabQDE->setCurrentIndex(0);
        FileInfoTab->setCurrentIndex(0);
        m_switching = false;
        SetTabFocus(false);
    }
    setWindowTitle(QStringLiteral("Rozuzoro File #: ") + m_fileNumber);
    lblFileNumber[0]->setText(m_fileNumber);
    st.mblnActivated = true;
    // Shown only when the office keeps tax collectors; the setting is only read here.
    const bool taxColl =
        ParseBoolean(GetINISetting(QStringLiteral("System"), QStringLiteral("TaxColl"), QStringLiteral("0")))
            .value_or(false);
    cmdTaxCollector->setVisible(taxColl);
    cmdTaxCollector->setEnabled(taxColl);
}

void frmFile2::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (clsEditorPage* p : m_context->Pages())
        p->WindowResized();
}

void frmFile2::RestoreWindowPlacement() {
    const QString app = QString::fromLatin1(kSettingsApp);
    // The minimum size is converted with the same Tpp used for the stored size.
    setMinimumSize(12990 / Tpp(), 11415 / Tpp());
    if (ParseBoolean(
            platform::GetSetting(app, kSettings, QStringLiteral("Maximized"), QStringLiteral("False")))
            .value_or(false)) {
        // When the window was last closed maximized, the stored width and height are not applied.
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    resize(Pixels(platform::GetSetting(app, kSettings, QStringLiteral("MainWidth2")), 12810),
           Pixels(platform::GetSetting(app, kSettings, QStringLiteral("MainHeight2")), 10815));
}

void frmFile2::SaveWindowPlacement() {
    const QString app = QString::fromLatin1(kSettingsApp);
    const bool maximized = isMaximized();
    // Position and size are written only from a normal window. A maximized or minimized close
    // keeps the last normal size stored.
    if (!maximized && !isMinimized()) {
        platform::SaveSetting(app, kSettings, QStringLiteral("MainLeft2"), TwipsText(x()));
        platform::SaveSetting(app, kSettings, QStringLiteral("MainTop2"), TwipsText(y()));
        platform::SaveSetting(app, kSettings, QStringLiteral("MainWidth2"), TwipsText(width()));
        platform::SaveSetting(app, kSettings, QStringLiteral("MainHeight2"), TwipsText(height()));
    }
    platform::SaveSetting(app, kSettings, QStringLiteral("Maximized"),
                          maximized ? QStringLiteral("True") : QStringLiteral("False"));
}

// --- Save Changes, the index entry and Save & Exit -------------------------------------------------

void frmFile2::CommitFocusedBox() {
    // Acts only when the focus is inside this window. It runs that box's lost-focus rule so its
    // text reaches the document.
    if (QWidget* w = QApplication::focusWidget(); w && w->window() == this) m_boxes->RunLostFocus(w);
}

void frmFile2::CommitActiveRichText() {
    QWidget* focused = QApplication::focusWidget();
    // Focus outside this window is passed to the pages as null.
    if (focused && focused->window() != this) focused = nullptr;
    for (clsEditorPage* p : m_context->Pages())
        p->CommitActiveRichText(focused, m_context->State().mintCurrentPage);
}

void frmFile2::UpdateFilesIndexEntry() {
    FlushPendingSave(); // the entry is read from the file on disk
    clsFilesIndex index;
    IndexResult r = index.UpdateEntryFromFile(m_fileNumber, m_filePath, false);
    // Only this workstation's mark: another one may hold the file by now.
    if (r && gblnFileClosing) r = index.Release(m_fileNumber, true);
    if (!r)
        platform::MsgBox(r.message, platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
}

void frmFile2::cmdSave_Click() {
    if (!m_doc) return;
    // The focused box and any active rich text are stored first, so the index entry read from disk
    // includes them. The document is then reloaded, the file number is rewritten and the file is
    // saved.
    CommitFocusedBox();
    CommitActiveRichText();
    UpdateFilesIndexEntry();
    ReloadDocument();
    m_doc->SetNodeValue(QStringLiteral("B"), QStringLiteral("file-number"), m_fileNumber, false);
    SaveFile(*m_doc);
}

void frmFile2::cmdCloseScreen_Click() {
    if (m_unloaded) return;
    CommitFocusedBox();
    // mblnClosing is set before Unload, so lost-focus rules fired by the teardown store nothing
    // and FileInfoTab_Switch stops early.
    m_context->State().mblnClosing = true;
    Unload();
    gblnFileClosing = true;
}

void frmFile2::closeEvent(QCloseEvent* e) {
    // The title bar's close takes the Save & Exit path, so the mark is never left behind.
    if (!m_unloaded) {
        e->ignore();
        cmdCloseScreen_Click();
        return;
    }
    QWidget::closeEvent(e);
}

void frmFile2::Unload() {
    // Runs only once. cmdCloseScreen_Click and closeEvent both check m_unloaded.
    if (m_unloaded) return;
    m_unloaded = true;
    ctlDiravoGrid->ReInit();
    if (m_doc) m_doc->ClrALL();
    SaveWindowPlacement();
    // The index entry is rewritten and released only when the file still exists. gblnFileClosing
    // is set first so UpdateFilesIndexEntry releases the mark.
    if (!m_filePath.isEmpty() && QFileInfo::exists(m_filePath)) {
        CommitActiveRichText();
        gblnFileClosing = true;
        UpdateFilesIndexEntry();
    }
    // The grid and the context are detached before the document is destroyed, so neither keeps a
    // pointer to it.
    ctlDiravoGrid->setXDB(nullptr);
    m_context->SetDocument(nullptr);
    m_doc.reset();
    gblnFileClosing = true;
    frmMain* main = MainForm ? MainForm : qobject_cast<frmMain*>(gobjMainForm);
    if (main) {
        main->Reload(); // hides and releases this window
        main->repaint();
    } else {
        hide();
    }
    // Cleared last so the next window's Form_Activate does not take this file's path.
    gstrOpenFilePath.clear();
}

// --- tabs ------------------------------------------------------------------------------------------

void frmFile2::LeaveUnavailableTab(QTabWidget* tabs, int& previous, const QString& name) {
    // After the message, the previous tab is restored. m_switching stops the handler from running
    // again for that change.
    modDialogs::NotAvailableYet(name);
    m_switching = true;
    tabs->setCurrentIndex(previous);
    m_switching = false;
}

void frmFile2::tabQDE_Switch() {
    if (m_switching || !m_doc) return;
    const EditorSaveBatch oneSave;
    EditorState& st = m_context->State();
    const int tab = tabQDE->currentIndex();
    // Tabs set mintCurrentPage: 11 to 13 for the file-info sub-pages, 21 commitment, 31 the
    // statement grid, 41 policy and 51 documents.
    switch (tab) {
    case 0:
        FileInfoTab_Switch();
        RefreshTypeOfLoanChoice(gblnLoanInfoChanged);
        if (gblnStateChanged) {
            SelectStateEntries();
            gblnStateChanged = false;
        }
        if (clsEditorPage* p = m_context->Page(clsEditorContext::kInsurancePremium)) p->Entered();
        break;
    case 1:
        if (clsEditorPage* p = m_context->Page(clsEditorContext::kCommitment)) {
            st.mintCurrentPage = 21;
            p->Entered();
        } else {
            LeaveUnavailableTab(tabQDE, m_prevMainTab, clsEditorContext::kCommitment);
        }
        break;
    case 2:
        // Until the HUD pages come, the one page is the whole statement template.
        st.mintCurrentPage = 31;
        ctlDiravoGrid->RefreshGrid();
        break;
    case 3:
        if (clsEditorPage* p = m_context->Page(clsEditorContext::kPolicy)) {
            st.mintCurrentPage = 41;
            p->Entered();
        } else {
            LeaveUnavailableTab(tabQDE, m_prevMainTab, clsEditorContext::kPolicy);
        }
        break;
    case 4:
        st.mintCurrentPage = 51;
        // Saves before the state check, so the file is written even when the switch is then
        // refused.
        cmdSave_Click();
        if (gstrPropState.isEmpty()) {
            platform::MsgBox(
                QStringLiteral("You must select the property's state before you can produce documents"),
                platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
            m_switching = true;
            tabQDE->setCurrentIndex(m_prevMainTab);
            m_switching = false;
        } else if (clsEditorPage* p = m_context->Page(clsEditorContext::kPrintableDocs)) {
            p->Entered();
        } else {
            LeaveUnavailableTab(tabQDE, m_prevMainTab, clsEditorContext::kPrintableDocs);
        }
        break;
    default:
        break;
    }
    // Read after any revert above, so a refused tab leaves the previous tab recorded.
    m_prevMainTab = tabQDE->currentIndex();
    if (m_prevMainTab == 0)
        st.mintCurrentPage = FileInfoTab->currentIndex() == 0   ? 11
                             : FileInfoTab->currentIndex() == 1 ? 12
                                                                : 13;
    SetTabFocus(false);
}

void frmFile2::FileInfoTab_Switch() {
    if (m_switching || !m_doc) return;
    const EditorSaveBatch oneSave;
    EditorState& st = m_context->State();
    const int sub = FileInfoTab->currentIndex();
    // On the first entry after Load, which cleared gblnFileInfoCurrent, the property state, status
    // and loan type are reselected. An empty status selects entry 0.
    if (!gblnFileInfoCurrent) {
        bool found = false;
        for (int i = 0; i < cboRegState->count() && !found; ++i)
            if (cboRegState->itemText(i).toUpper() == gstrPropState) {
                cboRegState->setCurrentIndex(i);
                found = true;
            }
        if (!found)
            platform::MsgBox(
                QStringLiteral("You do not have the documents installed for the property in this state"),
                platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
        if (!gstrOrderStatus.isEmpty()) {
            const int i = cboFileStatus->findText(gstrOrderStatus);
            if (i >= 0) cboFileStatus->setCurrentIndex(i);
        } else {
            cboFileStatus->setCurrentIndex(0);
        }
        RefreshTypeOfLoanChoice(true);
    }
    st.mintCurrentPage = sub == 0 ? 11 : sub == 1 ? 12 : 13;
    gblnFileInfoCurrent = true;
    // After closing has begun, only the page number is updated; nothing is reloaded or filled.
    if (st.mblnClosing) return;
    if (sub == 0) {
        // The reload-once flag for sub-page 0 is gblnStateChanged. tabQDE_Switch and SetTabFocus
        // clear it after SelectStateEntries, so a later entry reloads this part of the document
        // again.
        if (!gblnStateChanged) {
            ReloadDocument();
            m_doc->ClrFileInfo1();
            m_doc->GetFileInfo1();
            gblnStateChanged = true;
        }
        FillPartiesPage();
    } else if (sub == 1) {
        // Sub-pages 1 and 2 reload their part of the document once per Load; Load clears their
        // flags.
        if (!gblnInsuranceInfoCurrent) {
            ReloadDocument();
            m_doc->ClrFileInfo2();
            m_doc->GetFileInfo2();
            gblnInsuranceInfoCurrent = true;
        }
        if (clsEditorPage* p = m_context->Page(clsEditorContext::kInsurancePremium))
            p->Entered();
        else
            LeaveUnavailableTab(FileInfoTab, m_prevFileTab, clsEditorContext::kInsurancePremium);
    } else if (sub == 2) {
        if (!gblnPayoffsInfoCurrent) {
            ReloadDocument();
            m_doc->ClrFileInfo3();
            m_doc->GetFileInfo3();
            LoadStateMortgageStrings(*m_doc, st);
            gblnPayoffsInfoCurrent = true;
        }
        if (clsEditorPage* p = m_context->Page(clsEditorContext::kPayoffsInfo))
            p->Entered();
        else
            LeaveUnavailableTab(FileInfoTab, m_prevFileTab, clsEditorContext::kPayoffsInfo);
    }
    m_prevFileTab = FileInfoTab->currentIndex();
    st.mintCurrentPage = m_prevFileTab == 0 ? 11 : m_prevFileTab == 1 ? 12 : 13;
}

void frmFile2::SetTabFocus(bool blnLoan) {
    // Each page is asked for its first control on the current page. The last one that answers
    // wins.
    const int page = m_context->State().mintCurrentPage;
    QWidget* target = nullptr;
    for (clsEditorPage* p : m_context->Pages())
        if (QWidget* w = p->FirstControl(page, blnLoan)) target = w;
    if (!target && page == 11) {
        RefreshTypeOfLoanChoice(gblnLoanInfoChanged);
        if (gblnStateChanged) {
            SelectStateEntries();
            gblnStateChanged = false;
        }
        target = txtPropAddr[0];
    }
    if (!target && page >= 31 && page <= 36) target = ctlDiravoGrid;
    // A hidden target is not focused.
    if (target && target->isVisible()) target->setFocus(Qt::OtherFocusReason);
}
