/*
 * Carries out the file editor's rules as free functions over a clsDiravoXML document, the gstr
 * file-info globals and an EditorState. Each store writes one box's text into an element
 * attribute, copies it into the matching global, and rebuilds the values that depend on it, such
 * as the property's full address, the recording authority and the vested party texts. Page loading
 * fills in defaults and missing GFE nodes, and reads state settings from reference files. Most
 * functions end in SaveFile, which saves at once or, while an EditorSaveBatch lives, holds one
 * pending document until the outermost batch ends or FlushPendingSave runs.
 */
#include "modFileEditorRules.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "clsEditorContext.h"
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "grid/clsGridEngine.h"
#include "grid/modGridGlobals.h"
#include "modMortgageeClauses.h"
#include "modPartyNames.h"
#include "modStateData.h"
#include "platform/Prompts.h"

#include <QPointer>

namespace {

// Element names used throughout: G holds the property and recording data, Z the policy and sale
// data.
const QString G = QStringLiteral("G");
const QString Z = QStringLiteral("Z");

QString Q(const char* s) {
    return QString::fromLatin1(s);
}

// The missing marker is kept apart from an empty string: an attribute that exists but is empty is
// not missing, and several rules below treat the two cases differently.
bool IsMissing(const QString& v) {
    return v == kMissingNode;
}

void ShowFailure(const QString& text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
}

// The O element the comparison nodes go under; a file without one gets it first.
void EnsureO(clsDiravoXML& doc) {
    // A document without a root element is left alone, and an existing O is never duplicated, so
    // calling this repeatedly is harmless.
    pugi::xml_node root = doc.GetXMLDocument().document_element();
    if (!root || root.child("O")) return;
    doc.SetNodeParent(QString::fromUtf8(root.name()), Q("O"));
}

void CreateUnderO(clsDiravoXML& doc, const QString& name) {
    EnsureO(doc);
    doc.SetNodeParent(Q("O"), name);
}

// Step of a detail flag: the stored Boolean, or False written back over an empty value.
bool DetailFlag(clsDiravoXML& doc, const QString& element, const QString& attribute, bool createElement) {
    // The attribute is read without creating it, so a missing node can still be told apart from an
    // empty one. A value like "True" returns true and changes nothing. A missing, empty or
    // unparseable value returns false; only the missing and empty cases are overwritten with
    // "False".
    const QString v = doc.GetNodeValue(element, attribute, false);
    if (createElement && IsMissing(v) && IsMissing(doc.GetNodeValue(element, QString(), false)))
        CreateUnderO(doc, element);
    if (!IsMissing(v) && !v.isEmpty()) return ReadBoolean(v).value_or(false);
    doc.SetNodeValue(element, attribute, Q("False"), false);
    return false;
}

} // namespace

// --- saving -------------------------------------------------------------------------------------

namespace {
// Nesting depth of live EditorSaveBatch objects. g_pending is the one document whose save is held
// back; being a QPointer, it turns null if that document is destroyed first.
int g_batchDepth = 0;
QPointer<clsDiravoXML> g_pending;
} // namespace

void SaveFile(clsDiravoXML& doc) {
    // Inside a batch only one document waits at a time. Saving A, A and then B writes A once, when
    // B arrives, and B once, at the end.
    if (g_batchDepth > 0) {
        if (g_pending && g_pending != &doc) g_pending->Save();
        g_pending = &doc;
        return;
    }
    doc.Save();
}

void FlushPendingSave() {
    if (clsDiravoXML* doc = g_pending) {
        // The pointer is cleared before Save, so the document no longer counts as pending while it
        // saves. This runs even inside an open batch, and later SaveFile calls in that batch are
        // held again.
        g_pending = nullptr;
        doc->Save();
    }
}

EditorSaveBatch::EditorSaveBatch() {
    ++g_batchDepth;
}

EditorSaveBatch::~EditorSaveBatch() {
    // Only the outermost batch flushes; inner batches only lower the depth.
    if (--g_batchDepth == 0) FlushPendingSave();
}

// --- page loading -----------------------------------------------------------------------------

void WriteNewFileDefaults(clsDiravoXML& doc, const QString& fileNumber) {
    doc.SetNodeValue(Q("B"), Q("file-number"), fileNumber, false);
    // Agent settings read from the INI "Agent" section. The agent's State goes both to H/state and
    // to G/state as the property state. Only the phone row creates its node when it is missing.
    const struct {
        const char* element;
        const char* attribute;
        const char* key;
        bool create;
    } rows[] = {{"H", "settlement-agent", "Name", false},
                {"H", "address", "Address", false},
                {"H", "city", "City", false},
                {"H", "state", "State", false},
                {"G", "state", "State", false},
                {"H", "zip", "Zip", false},
                {"H", "approved-attorney", "Appr", false},
                {"H", "phone", "Phone", true}};
    for (const auto& r : rows)
        doc.SetNodeValue(Q(r.element), Q(r.attribute), GetINISetting(Q("Agent"), Q(r.key)), r.create);
    SaveFile(doc);
}

void LoadGFEDetailFlags(clsDiravoXML& doc) {
    // Order matters: each DetailFlag may create its element under O before the global is set.
    gvarShowDetails1101 = DetailFlag(doc, Q("GFE1101"), Q("showDetails"), true);
    gvarShowDetails1201 = DetailFlag(doc, Q("GFE1201"), Q("showDetails"), true);
    if (IsMissing(doc.GetNodeValue(Q("GFE1202"), Q("B2-D-amountGFE"), false)) &&
        IsMissing(doc.GetNodeValue(Q("GFE1202"), QString(), false)))
        CreateUnderO(doc, Q("GFE1202"));
    // Elements GFE1206 to GFE1220, 15 in all, are seeded once. An existing rollup attribute marks
    // an element as done, so a second load leaves user data untouched.
    for (int n = 1206; n <= 1220; ++n) {
        const QString e = QStringLiteral("GFE%1").arg(n);
        if (!IsMissing(doc.GetNodeValue(e, Q("rollup"), false))) continue;
        if (IsMissing(doc.GetNodeValue(e, QString(), false))) CreateUnderO(doc, e);
        doc.SetNodeValue(e, Q("rollup"), Q("0"), true);
        for (const char* a : {"B2-description", "B2-amountGFE", "B2-amountHUD"})
            doc.SetNodeValue(e, Q(a), QString(), true);
    }
    gvarShowDetails21301 = DetailFlag(doc, Q("GFE21301"), Q("showDetails2"), true);
    gblnShowDetails1301 = DetailFlag(doc, Q("GFE1301"), Q("showDetails3"), true);
    // Each line comes as a pair. For n = 1305 these are GFE1305, which gets the B3 fields, and
    // GFE21305, which gets the B2 fields. Only the first element's rollup decides whether the pair
    // is seeded.
    for (int n = 1302; n <= 1321; ++n) {
        const QString e = QStringLiteral("GFE%1").arg(n);
        const QString e2 = QStringLiteral("GFE2%1").arg(n);
        if (!IsMissing(doc.GetNodeValue(e, Q("rollup"), false))) continue;
        for (const QString& name : {e, e2})
            if (IsMissing(doc.GetNodeValue(name, QString(), false))) CreateUnderO(doc, name);
        doc.SetNodeValue(e, Q("rollup"), Q("0"), true);
        doc.SetNodeValue(e2, Q("rollup"), Q("0"), true);
        for (const char* a : {"B2-description", "B2-amountGFE", "B2-amountHUD"})
            doc.SetNodeValue(e2, Q(a), QString(), true);
        for (const char* a : {"B3-description", "B3-amountGFE", "B3-amountHUD"})
            doc.SetNodeValue(e, Q(a), QString(), true);
    }
    SaveFile(doc);
}

void WriteFeeBucketDefaults(clsDiravoXML& doc) {
    for (const char* line : {"line1101", "line1103"}) {
        // A non-empty fee-bucket-value means the line already has buckets. Writes use the NoEvent
        // setter, and there is no SaveFile here, so the caller has to save.
        if (!doc.GetNodeValue(Q(line), Q("fee-bucket-value"), true).isEmpty()) continue;
        for (const char* a : {"fee-bucket-value", "fee-bucket2-value", "fee-bucket3-value"})
            doc.SetNodeValueNoEvent(Q(line), Q(a), Q("2"), true);
        for (const char* a : {"fee-bucket", "fee-bucket2", "fee-bucket3"})
            doc.SetNodeValueNoEvent(Q(line), Q(a), Q("10% tolerance category"), true);
    }
}

bool ApplyEstateDefault(clsDiravoXML& doc) {
    // True is returned for any stored value other than "Fee Simple" or empty. The empty case
    // writes the default to Z but neither updates gstrPolicyInterest nor saves.
    if (gstrPolicyInterest == QLatin1String("Fee Simple")) return false;
    if (gstrPolicyInterest.isEmpty()) {
        doc.SetNodeValue(Z, Q("policy-interest"), Q("Fee Simple"), true);
        return false;
    }
    return true;
}

void CleanREFIData(clsDiravoXML& doc, EditorState& state) {
    // Runs once per EditorState. After the first call, even for a state other than MA, the flag
    // stays set and later calls return at once.
    if (state.mblnRefinanceDone) return;
    // The state is compared in upper case, so "ma" also matches. Both spellings of the attribute
    // are handled. The capitalised one is emptied whenever it exists; the lower-case one only when
    // it holds a value.
    if (doc.HUDState().toUpper() == QLatin1String("MA")) {
        if (!IsMissing(doc.GetNodeValue(Z, Q("prior-loan-policy-Amount"), false)))
            doc.RemoveExtraChildNodesV51(Z, Q("prior-loan-policy-Amount"));
        const QString lower = doc.GetNodeValue(Z, Q("prior-loan-policy-amount"), false);
        if (!IsMissing(lower) && !lower.isEmpty())
            doc.RemoveExtraChildNodesV51(Z, Q("prior-loan-policy-amount"));
    }
    SaveFile(doc);
    state.mblnRefinanceDone = true;
}

// --- property -----------------------------------------------------------------------------------

QString UpdateRecordingAuthority(clsDiravoXML& doc) {
    // Without the alternate flag, Connecticut uses G/recauth with the fixed office "Land Records",
    // and other states use the county with G/recauthOffice. The alternate flag always uses recauth
    // with recauthOfficeAlt.
    const bool alternate = ReadBoolean(doc.GetNodeValue(G, Q("recauthalt"), true)).value_or(false);
    QString name, office;
    if (!alternate) {
        if (gstrPropState == QLatin1String("CT")) {
            name = doc.GetNodeValue(G, Q("recauth"), true);
            office = Q("Land Records");
        } else {
            name = doc.GetNodeValue(G, Q("county"), true);
            office = doc.GetNodeValue(G, Q("recauthOffice"), true);
        }
    } else {
        name = doc.GetNodeValue(G, Q("recauth"), true);
        office = doc.GetNodeValue(G, Q("recauthOfficeAlt"), true);
    }
    QString text;
    // An empty name gives empty text even when an office exists. Name "Essex" with office
    // "Registry of Deeds" gives "Essex Registry of Deeds".
    if (!name.isEmpty()) text = office.isEmpty() ? name : name + QLatin1Char(' ') + office;
    doc.SetNodeValue(G, Q("RecordingAuthority"), text, true);
    return text;
}

QString PropertyFullAddress() {
    QStringList kept;
    // Address 2 and unit are not included. The values "12 Main St", "", "MA", " 02101 " give "12
    // Main St, MA, 02101".
    for (const QString* p : {&gstrPropAddress, &gstrPropCity, &gstrPropState, &gstrPropZip})
        if (!p->trimmed().isEmpty()) kept << p->trimmed();
    return kept.join(QStringLiteral(", "));
}

void StorePropertyBox(clsDiravoXML& doc, EditorState& state, int index, const QString& text,
                      QString& authority) {
    const struct {
        int index;
        const char* attribute;
        QString* field;
    } plain[] = {{0, "address", &gstrPropAddress},
                 {1, "address2", &gstrPropAddress2},
                 {3, "unit", &gstrPropUnit},
                 {4, "zip", &gstrPropZip},
                 {5, "condominium", &gstrPropCondominium},
                 {7, "ParcelID", &gstrPropParcelID}};
    for (const auto& p : plain)
        if (p.index == index) {
            doc.SetNodeValue(G, Q(p.attribute), text, false);
            *p.field = text;
        }
    const bool ct = gstrPropState == QLatin1String("CT");
    if (index == 2) {
        doc.SetNodeValue(G, Q("city"), text, false);
        gstrPropCity = text;
        // In Connecticut the city fills G/recauth, but only while recauth is empty, so an
        // authority the user already set is kept.
        if (ct) {
            SetRecordingOffice(doc, state);
            if (doc.GetNodeValue(G, Q("recauth"), true).isEmpty()) {
                doc.SetNodeValue(G, Q("recauth"), text, false);
                doc.SetNodeValue(G, Q("recauthalt"), Q("False"), true);
                authority = UpdateRecordingAuthority(doc);
            }
        }
    } else if (index == 6) {
        // Connecticut always stores an empty county, whatever was typed. With an empty county,
        // only other states clear the authority label; in Connecticut the label keeps the
        // city-based text.
        gstrPropCounty = ct ? QString() : text;
        doc.SetNodeValue(G, Q("county"), gstrPropCounty, false);
        if (gstrPropCounty.isEmpty()) {
            if (!ct) authority.clear();
        } else {
            // An empty label means no authority yet. The county becomes recauth, non-alternate,
            // before the text is rebuilt.
            if (authority.isEmpty()) {
                SetRecordingOffice(doc, state);
                doc.SetNodeValue(G, Q("recauth"), gstrPropCounty, true);
                doc.SetNodeValue(G, Q("recauthalt"), Q("False"), true);
            }
            authority = UpdateRecordingAuthority(doc);
        }
    }
    // Only address, city and zip boxes change the full address here; the state box is stored
    // through StorePartyState and StoredStateText.
    if (index == 0 || index == 2 || index == 4) {
        gstrPropFullAddress = PropertyFullAddress();
        doc.SetNodeValue(G, Q("propertyfulladdress"), gstrPropFullAddress, true);
    }
    SaveFile(doc);
}

// --- parties and lender -------------------------------------------------------------------------

QString PartyAttribute(int index) {
    // Indexes 0 to 16 follow the party frame's boxes. Index 12, the state, has no attribute here,
    // so StorePartyText ignores it; D/state and E/state are written by StorePartyState and
    // WritePartyAddress.
    static const char* const names[] = {"fname1", "mi1", "lname1", "fname2",  "mi2",      "lname2",
                                        "fname3", "mi3", "lname3", "address", "address2", "city",
                                        nullptr,  "zip", "fname4", "mi4",     "lname4"};
    if (index < 0 || index > 16 || !names[index]) return QString();
    return Q(names[index]);
}

QString* PartyField(bool sellers, int index) {
    // Same 17 positions as PartyAttribute, but index 12 points at the state field, which
    // WritePartyAddress reads.
    QString* const buyer[] = {&gstrBuyerFName1, &gstrBuyerMI1,     &gstrBuyerLName1,   &gstrBuyerFName2,
                              &gstrBuyerMI2,    &gstrBuyerLName2,  &gstrBuyerFName3,   &gstrBuyerMI3,
                              &gstrBuyerLName3, &gstrBuyerAddress, &gstrBuyerAddress2, &gstrBuyerCity,
                              &gstrBuyerState,  &gstrBuyerZip,     &gstrBuyerFName4,   &gstrBuyerMI4,
                              &gstrBuyerLName4};
    QString* const seller[] = {&gstrSellerFName1, &gstrSellerMI1,     &gstrSellerLName1,   &gstrSellerFName2,
                               &gstrSellerMI2,    &gstrSellerLName2,  &gstrSellerFName3,   &gstrSellerMI3,
                               &gstrSellerLName3, &gstrSellerAddress, &gstrSellerAddress2, &gstrSellerCity,
                               &gstrSellerState,  &gstrSellerZip,     &gstrSellerFName4,   &gstrSellerMI4,
                               &gstrSellerLName4};
    if (index < 0 || index > 16) return nullptr;
    return sellers ? seller[index] : buyer[index];
}

namespace {

bool SalesAmountEmpty(clsDiravoXML& doc) {
    return doc.GetNodeValue(Z, Q("sales-amount"), true).isEmpty();
}

void StorePartyText(clsDiravoXML& doc, bool sellers, int index, const QString& text) {
    const QString attribute = PartyAttribute(index);
    // Index 12 and out-of-range indexes change neither the file nor any global.
    if (attribute.isEmpty()) return;
    doc.SetNodeValue(sellers ? Q("E") : Q("D"), attribute, text, false);
    if (QString* f = PartyField(sellers, index)) *f = text;
}

} // namespace

void StoreBuyerBox(clsDiravoXML& doc, int index, const QString& text) {
    const QString D = Q("D");
    StorePartyText(doc, false, index, text);
    // Clearing the second or third buyer's last name also clears that buyer's vesting text
    // (vesting1 for index 5, vesting2 for index 8).
    if (index == 5 && doc.GetNodeValue(D, Q("lname2"), true).isEmpty())
        doc.SetNodeValue(D, Q("vesting1"), QString());
    if (index == 8 && doc.GetNodeValue(D, Q("lname3"), true).isEmpty())
        doc.SetNodeValue(D, Q("vesting2"), QString());
    const QString list = JoinPartyNames(doc, D);
    doc.SetNodeValue(D, Q("List"), list, true);
    QString policy = list;
    // With no sales amount the buyer's vesting text becomes the commitment's vesting and the
    // policy's. Otherwise the policy gets the plain name list and CommitVested is left to
    // StoreSellerBox.
    if (SalesAmountEmpty(doc)) {
        policy = BuildVestingText(doc, D);
        doc.SetNodeValue(Z, Q("CommitVested"), policy, true);
        doc.SetNodeValue(D, Q("ListVested"), policy, true);
        gstrCommitVested = policy;
    }
    doc.SetNodeValue(D, Q("PolicyVested"), policy, true);
    gstrPolicyVested = policy;
    SaveFile(doc);
    // A file without a first seller last name keeps no seller list texts. The second SaveFile
    // covers these writes; inside a batch both calls end in one save.
    if (doc.GetNodeValue(Q("E"), Q("lname1"), true).isEmpty()) {
        doc.SetNodeValue(Q("E"), Q("List"), QString(), true);
        doc.SetNodeValue(Q("E"), Q("ListVested"), QString(), true);
    }
    SaveFile(doc);
}

void StoreSellerBox(clsDiravoXML& doc, int index, const QString& text) {
    const QString E = Q("E");
    StorePartyText(doc, true, index, text);
    doc.SetNodeValue(E, Q("List"), JoinPartyNames(doc, E), true);
    // The mirror of the buyer rule: only a file with a sales amount vests the commitment in the
    // sellers.
    if (!SalesAmountEmpty(doc)) {
        const QString vested = BuildVestingText(doc, E);
        doc.SetNodeValue(Z, Q("CommitVested"), vested, true);
        doc.SetNodeValue(E, Q("ListVested"), vested, true);
        gstrCommitVested = vested;
    }
    SaveFile(doc);
}

void WritePartyAddress(clsDiravoXML& doc, bool sellers) {
    const QString element = sellers ? Q("E") : Q("D");
    const struct {
        int index;
        const char* attribute;
    } rows[] = {{9, "address"}, {10, "address2"}, {11, "city"}, {12, "state"}, {13, "zip"}};
    // Indexes 9 to 13 are always in range, so PartyField never returns null here. The state, index
    // 12, is included even though the party boxes never store it.
    for (const auto& r : rows)
        doc.SetNodeValue(element, Q(r.attribute), *PartyField(sellers, r.index), false);
    SaveFile(doc);
}

void StoreLenderBox(clsDiravoXML& doc, int index, const QString& text) {
    const struct {
        int index;
        const char* element;
        const char* attribute;
        QString* field;
        bool create;
    } rows[] = {{0, "F", "lender", &gstrLenderName, false},
                {1, "F", "address", &gstrLenderAddress, false},
                {2, "F", "city", &gstrLenderCity, false},
                {4, "F", "zip", &gstrLenderZip, false},
                {5, "B", "loan-number", &gstrLoanNumber, false},
                {6, "F", "address2", &gstrLenderAddress2, true},
                {7, "B", "mortgage-ins-case-no", &gstrMortInsCaseNo, false}};
    for (const auto& r : rows)
        if (r.index == index) {
            doc.SetNodeValue(Q(r.element), Q(r.attribute), text, r.create);
            *r.field = text;
        }
    SaveFile(doc);
}

void StoreTypeOfLoan(clsDiravoXML& doc, const QString& type) {
    doc.SetNodeValue(Q("B"), Q("type-of-loan"), type, false);
    gstrTypeOfLoan = type;
    // SaveFile follows SetupMortgageeClause, so anything the clause setup writes to doc is part of
    // the same save.
    SetupMortgageeClause(doc);
    SaveFile(doc);
}

// --- dates --------------------------------------------------------------------------------------

bool StoreDateBox(clsDiravoXML& doc, int index, const QString& text, QString& shown) {
    // Index 0 is the settlement date; any other index is treated as the disbursement date.
    const char* attribute = index == 0 ? "settlement-date" : "disbursement-date";
    QString* field = index == 0 ? &gstrSettlementDate : &gstrDisbursementDate;
    const QString normalised = clsGridEngine::NormaliseDateText(text);
    if (!clsGridEngine::AcceptDateText(normalised)) {
        platform::MsgBox(
            QStringLiteral("Not a valid date format.\r\nmm between 01 and 12\r\ndd between 01 and 31\r\n"
                           "yyyy between 2000 and 2100\r\n"
                           "Please enter mm/dd/yyyy, (or mm:dd:yyyy or mm-dd-yyyy)"),
            platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
        // The file keeps its date, and the box shows it again.
        const QString stored = doc.GetNodeValue(Q("I"), Q(attribute), false);
        // A missing stored value shows as an empty box rather than the missing marker. Nothing is
        // written and nothing is saved.
        shown = IsMissing(stored) ? QString() : stored;
        return false;
    }
    const std::optional<QDate> d = ParseDateText(normalised);
    // If accepted text still fails to parse, an empty date is stored. The box shows the normalised
    // text, not the stored m/d/yyyy form.
    const QString value = d ? FormatDate(*d, u"m/d/yyyy") : QString();
    shown = normalised;
    doc.SetNodeValue(Q("I"), Q(attribute), value, true);
    *field = value;
    SaveFile(doc);
    return true;
}

// --- status ---------------------------------------------------------------------------------------

StatusOutcome ApplyFileStatus(clsDiravoXML& doc, const QString& chosen) {
    StatusOutcome out;
    const QString B = Q("B");
    const QString old = doc.GetNodeValue(B, Q("order-status"), true);
    // "Open" is stored without a question and leaves updateIndex false.
    if (chosen == QLatin1String("Open")) {
        doc.SetNodeValue(B, Q("order-status"), chosen, false);
        gstrOrderStatus = chosen;
        SaveFile(doc);
        return out;
    }
    const bool closing = chosen == QLatin1String("Closed");
    // Any choice other than Open, Closed or Cancelled changes nothing and returns an empty
    // outcome.
    if (!closing && chosen != QLatin1String("Cancelled")) return out;
    bool yes = false;
    // No question is asked when the file already has this status. yes then stays false, so the
    // stored status is reselected and nothing is written. Of Yes, No and Cancel, only Yes stores
    // the new status.
    if (old != chosen)
        yes = platform::MsgBox(closing ? Q("Are you sure that you want to CLOSE this file")
                                       : Q("Are you sure that you want to CANCEL this file"),
                               platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question,
                               closing ? Q("Close File") : Q("Cancel File")) == platform::vbYes;
    if (yes) {
        doc.SetNodeValue(B, Q("order-status"), chosen, false);
        gstrOrderStatus = chosen;
        SaveFile(doc);
        out.updateIndex = true;
    } else {
        // An empty stored status reads as "Open", so declining on a new file shows Open again.
        out.reselect = old.isEmpty() ? Q("Open") : old;
        gstrOrderStatus = out.reselect;
    }
    return out;
}

// --- property state ---------------------------------------------------------------------------------

QString StoredStateText(const QString& typed) {
    // For example, "ma" is stored as "MA".
    return typed.toUpper();
}

void LoadRatesEnabled(EditorState& state) {
    const StateFlag f = ReadFirstChildOn(gstrRatesEnabledFile, ReferenceState(gstrPropState));
    // With no setting for the state, the previous value of mblnStateRatesOn is kept.
    if (f.on) state.mblnStateRatesOn = *f.on;
}

void SetRecordingOffice(clsDiravoXML& doc, EditorState& state) {
    const StateOffice o = ReadStateOffice(gstrStateMortgageStringsFile, ReferenceState(gstrPropState));
    // With no setting for the state, the flag and G/recauthOffice are left as they were and
    // nothing is saved. A setting that is off empties the office.
    if (!o.on) return;
    state.mblnStateOfficeOn = *o.on;
    doc.SetNodeValue(G, Q("recauthOffice"), *o.on ? o.office : QString(), true);
    SaveFile(doc);
}

namespace {
// The reference state; a file without a property state gets the agent's.
QString StateWithFallback(clsDiravoXML& doc) {
    const QString st = ReferenceState(gstrPropState);
    // G/state is written only when the file has no state and a reference state exists, so a stored
    // state is never overwritten.
    if (!st.isEmpty() && doc.HUDState().isEmpty()) {
        doc.SetNodeValue(G, Q("state"), st, false);
        SaveFile(doc);
    }
    return st;
}
} // namespace

void LoadStateMortgageStrings(clsDiravoXML& doc, EditorState& state) {
    const QString st = StateWithFallback(doc);
    // Cleared first, so an error leaves the strings empty. Only a parsed file that reports an
    // error stops here and skips SetRecordingOffice; an unparsed one continues with whatever
    // strings were returned.
    gstrStateMortgageStrings.clear();
    const StateMortgageStrings m = ReadStateMortgageStrings(gstrStateMortgageStringsFile, st);
    if (m.parsed && !m.error.isEmpty()) {
        ShowFailure(m.error);
        return;
    }
    gstrStateMortgageStrings = m.strings;
    SetRecordingOffice(doc, state);
}

void LoadStateSettings(clsDiravoXML& doc, EditorState& state) {
    const StateFlag f = ReadFirstChildOn(gstrStateEndorsementsFile, StateWithFallback(doc));
    // An unread file leaves mblnStateEndorsementsOn as it was.
    if (!f.parsed) return;
    if (!f.error.isEmpty()) {
        ShowFailure(f.error);
        return;
    }
    state.mblnStateEndorsementsOn = *f.on;
}

void LoadRateTexts(EditorState& state) {
    state.mstrRateState =
        gstrPropState.isEmpty() ? GetINISetting(Q("Agent"), Q("State")).toUpper() : gstrPropState;
    state.mstrRateCalcTitle = RateCalcTitle(state.mvarStateList, state.mstrRateState);
    state.mstrUWOfficeLabel = Q("Local Divarava Office's Legal Underwriting");
    state.mstrUWOfficePhone = UnderwritingPhone(state.mstrRateState);
}

void StorePartyState(clsDiravoXML& doc, int index, const QString& text) {
    const struct {
        const char* element;
        const char* attribute;
        QString* field;
    } rows[] = {{"D", "state", &gstrBuyerState},
                {"E", "state", &gstrSellerState},
                {"F", "state", &gstrLenderState},
                {"F", "payoff-lender-state1", &gstrPayoffLenderState1},
                {"F", "payoff-lender-state2", &gstrPayoffLenderState2}};
    // Indexes: 0 buyer, 1 seller, 2 lender, 3 and 4 the two payoff lenders. Other indexes store
    // nothing but still save.
    if (index >= 0 && index < 5) {
        doc.SetNodeValue(Q(rows[index].element), Q(rows[index].attribute), text, false);
        *rows[index].field = text;
    }
    SaveFile(doc);
}
