#pragma once
// What the file editor's boxes and its page loading do to the file, as plain functions over the
// open document, the file-info fields and the window state; the window only wires its controls
// to them. Every store writes through the document and saves where the rule says so.
#include <QString>

class clsDiravoXML;
struct EditorState;

// --- saving -------------------------------------------------------------------------------
// Saves the document, or, inside an EditorSaveBatch, once when the outermost batch ends: one
// action of the user (opening the file, filling a page) writes the file once.
void SaveFile(clsDiravoXML& doc);
// Writes a save the open batch holds back now (before the file is read from disk again).
void FlushPendingSave();
class EditorSaveBatch {
public:
    EditorSaveBatch();
    ~EditorSaveBatch();
    EditorSaveBatch(const EditorSaveBatch&) = delete;
    EditorSaveBatch& operator=(const EditorSaveBatch&) = delete;
};

// --- page loading -------------------------------------------------------------------------
// The defaults of a file just created: B/file-number, the agent's block in H and his state in G.
void WriteNewFileDefaults(clsDiravoXML& doc, const QString& fileNumber);
// GFE comparison nodes of the current layout (created under O, O first when the file has none)
// and the detail flags read from them. Saves.
void LoadGFEDetailFlags(clsDiravoXML& doc);
// Title fee buckets of lines 1101 and 1103 for a file that has none (no recalculation).
void WriteFeeBucketDefaults(clsDiravoXML& doc);
// Estate: an empty Z/policy-interest becomes "Fee Simple". True for a leasehold estate.
bool ApplyEstateDefault(clsDiravoXML& doc);
// Massachusetts has no prior loan policy amount: emptied once per window. Saves.
void CleanREFIData(clsDiravoXML& doc, EditorState& state);

// --- property -----------------------------------------------------------------------------
// The text shown as the recording authority, also written into G/RecordingAuthority (no save).
QString UpdateRecordingAuthority(clsDiravoXML& doc);
// Stores property box txtPropAddr(index); authority is the label's text, updated in place. Saves.
void StorePropertyBox(clsDiravoXML& doc, EditorState& state, int index, const QString& text,
                      QString& authority);
// Address, city, state and ZIP of the property joined by ", " (empty parts left out).
QString PropertyFullAddress();

// --- parties and lender ---------------------------------------------------------------------
// The attribute of box index of a party frame (empty for an index that has none).
QString PartyAttribute(int index);
// Stores buyer box txtBuyerInfo(index) / seller box txtSellerInfo(index) and rebuilds the
// composed texts. Saves.
void StoreBuyerBox(clsDiravoXML& doc, int index, const QString& text);
void StoreSellerBox(clsDiravoXML& doc, int index, const QString& text);
// The party's file-info address fields (address, address 2, city, state, ZIP) written into its
// element after "Copy From Property Address". Saves.
void WritePartyAddress(clsDiravoXML& doc, bool sellers);
QString* PartyField(bool sellers, int index);
// Stores lender box txtLender(index). Saves.
void StoreLenderBox(clsDiravoXML& doc, int index, const QString& text);
// Stores the type of loan and its mortgagee clause. Saves.
void StoreTypeOfLoan(clsDiravoXML& doc, const QString& type);

// --- dates --------------------------------------------------------------------------------
// The closing (0) and disbursement (1) date boxes. Returns false when the text is refused (the
// message is shown); otherwise the date is stored as m/d/yyyy and shown gets the normalised text.
bool StoreDateBox(clsDiravoXML& doc, int index, const QString& text, QString& shown);

// --- status ---------------------------------------------------------------------------------
struct StatusOutcome {
    QString reselect;         // the entry to show again when the choice was declined
    bool updateIndex = false; // a closing or cancelling was stored
};
// cboFileStatus_LostFocus: applies the chosen status, asking before a close or cancel.
StatusOutcome ApplyFileStatus(clsDiravoXML& doc, const QString& chosen);

// --- property state ---------------------------------------------------------------------------
// The state written to the file: the box's text in upper case.
QString StoredStateText(const QString& typed);
// mblnStateRatesOn from RatesEnabled.xml for the property (or agent's) state.
void LoadRatesEnabled(EditorState& state);
// mblnStateOfficeOn and G/recauthOffice from StateMortgageStrings.xml. Saves.
void SetRecordingOffice(clsDiravoXML& doc, EditorState& state);
// gstrStateMortgageStrings for the state, then SetRecordingOffice. Saves.
void LoadStateMortgageStrings(clsDiravoXML& doc, EditorState& state);
// mblnStateEndorsementsOn from StateEndorsements.xml. Saves the agent's state fallback.
void LoadStateSettings(clsDiravoXML& doc, EditorState& state);
// The premium page texts for the property state.
void LoadRateTexts(EditorState& state);
// Party state box cboState(index) stored. Saves.
void StorePartyState(clsDiravoXML& doc, int index, const QString& text);
