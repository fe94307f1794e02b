// The file editor window: the property, buyer, seller and lender boxes, the dates, the status
// and the state boxes, and the pickers they open.
#include "frmFile2.h"

#include "app/modDialogs.h"
#include "app/modGlobals.h"
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "grid/DiravoGrid.h"
#include "grid/modGridGlobals.h"
#include "modFileEditorRules.h"
#include "modMortgageeClauses.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Party box indexes in the order FillPartiesPage sets them: 0 to 8, then 14 to 16, then 9 to 11
// and 13. Index 12 is never set as a box, because the party's state lives in a cboState combo
// (cmdPreFill_Click stores field 12 from that combo's text).
const int kPartyFillOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 9, 10, 11, 13};

} // namespace

// Copies the file's global fields into the page in a fixed order: the eight property boxes,
// buyers, lender, loan type, sellers, the two dates and the status. It then recomputes the
// recording authority from the document and saves.
void frmFile2::FillPartiesPage() {
    QString* const prop[] = {&gstrPropAddress, &gstrPropAddress2,    &gstrPropCity,   &gstrPropUnit,
                             &gstrPropZip,     &gstrPropCondominium, &gstrPropCounty, &gstrPropParcelID};
    for (int i = 0; i < 8; ++i)
        txtPropAddr[size_t(i)]->setText(*prop[i]);
    // Setting a party box counts as a change of it: each one changed is stored again.
    for (int i : kPartyFillOrder)
        txtBuyerInfo[size_t(i)]->setText(*PartyField(false, i));
    // The null at index 3 leaves txtLender[3] untouched; cmdLender_Click skips index 3 too, and
    // the lender's state is shown in cboState[2].
    QString* const lender[] = {&gstrLenderName, &gstrLenderAddress, &gstrLenderCity,     nullptr,
                               &gstrLenderZip,  &gstrLoanNumber,    &gstrLenderAddress2, &gstrMortInsCaseNo};
    for (int i = 0; i < 8; ++i)
        if (lender[i]) txtLender[size_t(i)]->setText(*lender[i]);
    // Forced with true, so the loan type is reselected from gstrTypeOfLoan on every fill.
    RefreshTypeOfLoanChoice(true);
    for (int i : kPartyFillOrder)
        txtSellerInfo[size_t(i)]->setText(*PartyField(true, i));
    txtdate[0]->setText(gstrSettlementDate);
    txtdate[1]->setText(gstrDisbursementDate);
    // A status that is not in the list leaves the combo as it is. mblnStatusLoaded is set before
    // the selection changes so that cboFileStatus_Click, if it fires for this programmatic choice,
    // clears the flag and returns without applying the status rule.
    if (!gstrOrderStatus.isEmpty()) {
        const int i = cboFileStatus->findText(gstrOrderStatus);
        if (i >= 0) {
            m_context->State().mblnStatusLoaded = true;
            cboFileStatus->setCurrentIndex(i);
        }
    }
    RefreshRecordingAuthority();
    // The composed authority reaches the disk now, not only with the next edit.
    if (m_doc) SaveFile(*m_doc);
}

// With false it does nothing. An empty loan type selects entry 0, the empty first entry that
// FillFormLists puts in the list. A type missing from the list gives -1 from findText, so the
// current choice stays.
void frmFile2::RefreshTypeOfLoanChoice(bool flag) {
    if (!flag) return;
    const int i = gstrTypeOfLoan.isEmpty() ? 0 : cboMortClause->findText(gstrTypeOfLoan);
    if (i >= 0) cboMortClause->setCurrentIndex(i);
}

// --- property ----------------------------------------------------------------------------------

void frmFile2::RefreshRecordingAuthority() {
    if (!m_doc) return;
    lblRecordingAuthority->setText(UpdateRecordingAuthority(*m_doc));
}

// Skipped once mblnClosing is set, so boxes that lose focus while the window is closing store
// nothing. The authority label's text goes into StorePropertyBox by reference, and whatever it
// leaves there is shown.
void frmFile2::txtPropAddr_LostFocus(int index) {
    if (!m_doc || m_context->State().mblnClosing) return;
    QString authority = lblRecordingAuthority->text();
    StorePropertyBox(*m_doc, m_context->State(), index, txtPropAddr[size_t(index)]->text(), authority);
    lblRecordingAuthority->setText(authority);
}

void frmFile2::cmdRecAuth_Click() {
    if (!m_doc) return;
    // The picker needs either Connecticut or a county. Afterwards the label is recomputed from the
    // document and the file is saved, so the new authority reaches the disk at once.
    if (gstrPropState == QLatin1String("CT") || !gstrPropCounty.isEmpty()) {
        ShowRecordingAuthorityPicker();
        RefreshRecordingAuthority();
        SaveFile(*m_doc);
    } else {
        platform::MsgBox(QStringLiteral("Please enter a valid County name."), platform::MsgButtons::OK,
                         platform::MsgIcon::None, platform::AppTitle());
    }
}

void frmFile2::ShowRecordingAuthorityPicker() {
    DialogHandOver h;
    h.objXDB = m_doc.get();
    h.parentWindow = this;
    modDialogs::Open(QStringLiteral("frmRecordingAuth"), h, QStringLiteral("Recording Authority"));
}

// --- buyers and sellers ----------------------------------------------------------------------------

void frmFile2::txtParty_Change(bool sellers, int index) {
    // Any party edit clears the commitment and policy page flags named here. Only a buyer edit
    // also clears mblnPolicyAmountsChanged. The batch object is held for the whole call, as in the
    // other multi-step handlers.
    if (!m_doc) return;
    EditorState& st = m_context->State();
    st.mblnCommitPageLoaded = false;
    st.mblnCommitVestingChanged = false;
    st.mblnPolicyPageLoaded = false;
    if (!sellers) st.mblnPolicyAmountsChanged = false;
    const EditorSaveBatch oneSave;
    const QString text = (sellers ? txtSellerInfo : txtBuyerInfo)[size_t(index)]->text();
    if (sellers)
        StoreSellerBox(*m_doc, index, text);
    else
        StoreBuyerBox(*m_doc, index, text);
}

void frmFile2::cmdPreFill_Click(int index) {
    if (!m_doc) return;
    const EditorSaveBatch oneSave;
    const bool sellers = index == 1;
    auto& boxes = sellers ? txtSellerInfo : txtBuyerInfo;
    QComboBox* state = cboState[size_t(index)];
    const bool undo = boxes[9]->text() == txtPropAddr[0]->text();
    if (undo) {
        for (int i : {9, 10, 11, 13})
            boxes[size_t(i)]->clear();
        state->setCurrentIndex(-1);
        for (int i : {9, 10, 11, 12, 13})
            PartyField(sellers, i)->clear();
    } else {
        // Property boxes 0, 1, 2 and 4 go to party boxes 9, 10, 11 and 13. Property box 3 is
        // skipped. The state is matched on the property state's upper-cased text; no match gives
        // index -1, so the combo is blanked and field 12 stores an empty text.
        boxes[9]->setText(txtPropAddr[0]->text());
        boxes[10]->setText(txtPropAddr[1]->text());
        boxes[11]->setText(txtPropAddr[2]->text());
        boxes[13]->setText(txtPropAddr[4]->text());
        const int s = state->findText(cboRegState->currentText().toUpper());
        state->setCurrentIndex(s);
        const int fields[] = {9, 10, 11, 13};
        const int props[] = {0, 1, 2, 4};
        for (int k = 0; k < 4; ++k)
            *PartyField(sellers, fields[k]) = txtPropAddr[size_t(props[k])]->text();
        *PartyField(sellers, 12) = state->currentText();
    }
    // Runs on both branches, so the document always receives the party fields as just set or
    // cleared.
    WritePartyAddress(*m_doc, sellers);
}

// --- lender ------------------------------------------------------------------------------------------

void frmFile2::txtLender_LostFocus(int index) {
    if (!m_doc) return;
    StoreLenderBox(*m_doc, index, txtLender[size_t(index)]->text());
}

// Only a payoff picker gets an index; the new-lender picker leaves h.Index as DialogHandOver sets
// it.
void frmFile2::ShowLenderPicker(bool IsPayOff, int LenderIndex) {
    if (!m_doc) return;
    DialogHandOver h;
    h.objXDB = m_doc.get();
    h.parentWindow = this;
    h.RequestFromHud = true;
    if (IsPayOff) h.Index = LenderIndex;
    modDialogs::Open(IsPayOff ? QStringLiteral("frmLender:payoff") : QStringLiteral("frmLender"), h,
                     IsPayOff ? QStringLiteral("Payoff Lender") : QStringLiteral("Lender"));
    // The payoffs page puts the focus into its payoff's first box.
}

void frmFile2::cmdLender_Click() {
    if (!m_doc) return;
    ShowLenderPicker(false, 0);
    const QString F = QStringLiteral("F");
    // After the picker call returns, boxes 0, 1, 2 and 4 are reread from node F. The state is
    // selected only when node F's text is in the list.
    txtLender[0]->setText(m_doc->GetNodeValue(F, QStringLiteral("lender"), true));
    txtLender[1]->setText(m_doc->GetNodeValue(F, QStringLiteral("address"), true));
    txtLender[2]->setText(m_doc->GetNodeValue(F, QStringLiteral("city"), true));
    txtLender[4]->setText(m_doc->GetNodeValue(F, QStringLiteral("zip"), true));
    const int s = cboState[2]->findText(m_doc->GetNodeValue(F, QStringLiteral("state"), true));
    if (s >= 0) cboState[2]->setCurrentIndex(s);
}

void frmFile2::ShowTaxCollectorPicker(int TaxCollectorIndex) {
    if (!m_doc) return;
    DialogHandOver h;
    h.objXDB = m_doc.get();
    h.parentWindow = this;
    h.RequestFromHud = true;
    h.Index = TaxCollectorIndex;
    modDialogs::Open(QStringLiteral("frmTaxCollector"), h, QStringLiteral("Tax Collector"));
}

void frmFile2::cboMortClause_LostFocus() {
    // An empty combo (index -1) stores nothing.
    if (!m_doc || cboMortClause->currentIndex() < 0) return;
    StoreTypeOfLoan(*m_doc, cboMortClause->currentText());
}

void frmFile2::cboMortgageeClauseSetup() {
    if (m_doc) SetupMortgageeClause(*m_doc);
}

// --- dates and status ----------------------------------------------------------------------------------

void frmFile2::txtdate_LostFocus(int index) {
    if (!m_doc) return;
    QLineEdit* box = txtdate[size_t(index)];
    QString shown;
    // StoreDateBox supplies the text to show whether or not the date was stored. On failure the
    // focus goes back to the box so the entry can be corrected.
    const bool stored = StoreDateBox(*m_doc, index, box->text(), shown);
    box->setText(shown);
    if (!stored) box->setFocus(Qt::OtherFocusReason);
}

void frmFile2::cboFileStatus_Click() {
    EditorState& st = m_context->State();
    // Swallows exactly one click after FillPartiesPage selected the loaded status. The next click
    // applies the rule.
    if (st.mblnStatusLoaded) {
        st.mblnStatusLoaded = false;
        return;
    }
    cboFileStatus_LostFocus();
}

void frmFile2::cboFileStatus_LostFocus() {
    if (!m_doc || cboFileStatus->currentIndex() < 0) return;
    // The outcome can ask for the files index entry to be rewritten. It can also name another
    // status to select, matched here without regard to case.
    const StatusOutcome out = ApplyFileStatus(*m_doc, cboFileStatus->currentText());
    if (out.updateIndex) UpdateFilesIndexEntry();
    if (!out.reselect.isEmpty()) {
        for (int i = 0; i < cboFileStatus->count(); ++i)
            if (cboFileStatus->itemText(i).compare(out.reselect, Qt::CaseInsensitive) == 0) {
                // A changed selection is a choice of that entry and runs the status rule again.
                cboFileStatus->setCurrentIndex(i);
                break;
            }
    }
    // Page 11 is the first file-info sub-page, the same number FileInfoTab_Switch gives its tab 0.
    m_context->State().mintCurrentPage = 11;
    txtPropAddr[0]->setFocus(Qt::OtherFocusReason);
}

// --- state boxes ------------------------------------------------------------------------------------------

void frmFile2::ApplyPropertyState() {
    if (!m_doc) return;
    EditorState& st = m_context->State();
    // The state is stored in G and saved before the rate flags, the grid cell, the mortgage
    // wording and the pages run. Those steps therefore see the new state both in gstrPropState and
    // in the file.
    gstrPropState = StoredStateText(cboRegState->currentText());
    m_doc->SetNodeValue(QStringLiteral("G"), QStringLiteral("state"), gstrPropState, false);
    SaveFile(*m_doc);
    LoadRatesEnabledAndCell();
    LoadStateMortgageStrings(*m_doc, st);
    for (clsEditorPage* p : m_context->Pages())
        p->PropertyStateApplied();
}

void frmFile2::cboRegState_LostFocus() {
    if (!m_doc) return;
    // The rate-type lists are the premium page's: it refills them when the state is applied.
    ApplyPropertyState();
}

void frmFile2::LoadRatesEnabledAndCell() {
    LoadRatesEnabled(m_context->State());
    // Only Connecticut gets the grid's action cell; every other state, including none, blanks it.
    if (gstrPropState == QLatin1String("CT"))
        ctlDiravoGrid->SetCell();
    else
        ctlDiravoGrid->BlankCell();
}

// Index 0 is the buyers' state, 1 the sellers' and 2 the lender's, as in SelectStateEntries.
void frmFile2::cboState_LostFocus(int index) {
    if (!m_doc) return;
    StorePartyState(*m_doc, index, cboState[size_t(index)]->currentText());
}
