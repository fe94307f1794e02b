// The readers and clearing members of the file-info fields (modFileInfo.h).
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "app/modOther.h"

namespace {

// Pairs a global string with the element and attribute it is read from, so that a table of these
// drives both ReadTable and ClearTable, and each global's source is listed in one place.
struct FileInfoField {
    QString* field;
    const char* element;
    const char* attribute;
};

QString Q(const char* s) {
    return QString::fromLatin1(s);
}

// "" or a text whose leading number is 0.
bool IsZeroText(const QString& s) {
    // Callers use this to normalise flags, so that a missing flag and a stored "0" both end up as
    // "0".
    return s.isEmpty() || ToNumber(s) == 0;
}

// "True", or a number other than 0; anything else (empty included) is false.
bool IsTrueText(const QString& s) {
    // The text is trimmed first, so " true " counts as true. A text that NumericValue cannot read
    // as a number, such as "False" or "yes", gives an empty optional and so is false. "-1" is true
    // because it is nonzero.
    const QString t = s.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    const std::optional<double> n = NumericValue(t);
    return n && *n != 0;
}

// Parts joined with ", " where both sides have text: a city of two words stays one city.
QString JoinNonEmpty(const QStringList& parts) {
    // Each part is trimmed and then kept only if it is non-empty. For example, {" New Haven ", "",
    // "06510"} gives "New Haven, 06510"; the space inside the city stays, and the empty state adds
    // no extra separator.
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty()) kept << p.trimmed();
    return kept.join(QStringLiteral(", "));
}

// Takes pointers so that one call can empty several globals. Every pointer in the list is
// dereferenced, so none may be null.
void Clear(std::initializer_list<QString*> fields) {
    for (QString* f : fields)
        f->clear();
}

// Appended to the payee to build the line1108 description. It is also used to recognise a
// description that the program itself wrote earlier.
const QString kLine1108Suffix = QStringLiteral(" portion of total title insurance premium");

} // namespace

// The macro expands to a member call, so it works only inside clsDiravoXML members. Both arguments
// must be string literals because they go through QStringLiteral.
#define READ(element, attribute) GetNodeValue(QStringLiteral(element), QStringLiteral(attribute), true)

// --- property -------------------------------------------------------------------------------

void clsDiravoXML::GetValuesProperty() {
    // All property values come from element "G".
    gstrPropAddress = READ("G", "address");
    gstrPropAddress2 = READ("G", "address2");
    gstrPropCity = READ("G", "city");
    gstrPropState = READ("G", "state").toUpper();
    // The state is upper-cased. When the file has no state, the Agent/State INI setting is used
    // instead and upper-cased as well.
    if (gstrPropState.isEmpty())
        gstrPropState = ReadINI(gstrINIFile, Q("Agent"), Q("State"), QString()).toUpper();
    gstrPropZip = READ("G", "zip");
    gstrPropUnit = READ("G", "unit");
    gstrPropCondominium = READ("G", "condominium");
    gstrPropCounty = READ("G", "county");
    gstrPropParcelID = READ("G", "ParcelID");
    gstrPropFullAddress = READ("G", "propertyfulladdress");
}

void clsDiravoXML::ClrValuesProperty() {
    Clear({&gstrPropAddress, &gstrPropAddress2, &gstrPropCity, &gstrPropState, &gstrPropZip, &gstrPropUnit,
           &gstrPropCondominium, &gstrPropCounty, &gstrPropParcelID});
}

// --- buyer and seller -----------------------------------------------------------------------

namespace {
// Holds four name slots, each with a first name, middle initial and last name, plus one address.
// The members are pointers into globals, so buyer and seller share one reader and one clearer.
struct PartyFields {
    QString *fname[4], *mi[4], *lname[4], *address, *address2, *city, *state, *zip;
};
// The buyer's globals, filled from element "D". The table below holds the seller's globals, filled
// from element "E".
const PartyFields kBuyer{{&gstrBuyerFName1, &gstrBuyerFName2, &gstrBuyerFName3, &gstrBuyerFName4},
                         {&gstrBuyerMI1, &gstrBuyerMI2, &gstrBuyerMI3, &gstrBuyerMI4},
                         {&gstrBuyerLName1, &gstrBuyerLName2, &gstrBuyerLName3, &gstrBuyerLName4},
                         &gstrBuyerAddress,
                         &gstrBuyerAddress2,
                         &gstrBuyerCity,
                         &gstrBuyerState,
                         &gstrBuyerZip};
const PartyFields kSeller{{&gstrSellerFName1, &gstrSellerFName2, &gstrSellerFName3, &gstrSellerFName4},
                          {&gstrSellerMI1, &gstrSellerMI2, &gstrSellerMI3, &gstrSellerMI4},
                          {&gstrSellerLName1, &gstrSellerLName2, &gstrSellerLName3, &gstrSellerLName4},
                          &gstrSellerAddress,
                          &gstrSellerAddress2,
                          &gstrSellerCity,
                          &gstrSellerState,
                          &gstrSellerZip};

void ClearParty(const PartyFields& p) {
    for (int i = 0; i < 4; ++i)
        Clear({p.fname[i], p.mi[i], p.lname[i]});
    Clear({p.address, p.address2, p.city, p.state, p.zip});
}
} // namespace

// Slot i is read from attributes numbered i + 1. For example, i = 2 reads "fname3", "mi3" and
// "lname3" into the third slot. Only the state is upper-cased.
static void ReadParty(clsDiravoXML& doc, const QString& element, const PartyFields& p) {
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        *p.fname[i] = doc.GetNodeValue(element, QStringLiteral("fname") + n, true);
        *p.mi[i] = doc.GetNodeValue(element, QStringLiteral("mi") + n, true);
        *p.lname[i] = doc.GetNodeValue(element, QStringLiteral("lname") + n, true);
    }
    *p.address = doc.GetNodeValue(element, Q("address"), true);
    *p.address2 = doc.GetNodeValue(element, Q("address2"), true);
    *p.city = doc.GetNodeValue(element, Q("city"), true);
    *p.state = doc.GetNodeValue(element, Q("state"), true).toUpper();
    *p.zip = doc.GetNodeValue(element, Q("zip"), true);
}

void clsDiravoXML::GetValuesBuyer() {
    ReadParty(*this, Q("D"), kBuyer);
}
void clsDiravoXML::ClrValuesBuyer() {
    ClearParty(kBuyer);
}
void clsDiravoXML::GetValuesSeller() {
    ReadParty(*this, Q("E"), kSeller);
}
void clsDiravoXML::ClrValuesSeller() {
    ClearParty(kSeller);
}

// --- lender ---------------------------------------------------------------------------------

void clsDiravoXML::GetValuesLender() {
    // Lender name and address come from element "F", while the loan number, case number and loan
    // type come from "B".
    gstrLenderName = READ("F", "lender");
    gstrLenderAddress = READ("F", "address");
    gstrLenderAddress2 = READ("F", "address2");
    gstrLenderCity = READ("F", "city");
    gstrLenderState = READ("F", "state").toUpper();
    gstrLenderZip = READ("F", "zip");
    gstrLoanNumber = READ("B", "loan-number");
    gstrMortInsCaseNo = READ("B", "mortgage-ins-case-no");
    gstrTypeOfLoan = READ("B", "type-of-loan");
    // Reset after reading, so the freshly loaded loan values count as unchanged.
    gblnLoanInfoChanged = false;
}

void clsDiravoXML::ClrValuesLender() {
    Clear({&gstrLenderName, &gstrLenderAddress, &gstrLenderAddress2, &gstrLenderCity, &gstrLenderState,
           &gstrLenderZip, &gstrLoanNumber, &gstrMortInsCaseNo, &gstrTypeOfLoan});
}

// --- file details ---------------------------------------------------------------------------

namespace {
// When ParseDateText yields a date, it is rewritten as m/d/yyyy. Otherwise the text is returned as
// it was, so an empty or unreadable date passes through unchanged.
QString LongYearDate(const QString& s) {
    const std::optional<QDate> d = ParseDateText(s);
    return d ? FormatDate(*d, QStringLiteral("m/d/yyyy")) : s;
}
} // namespace

void clsDiravoXML::GetValuesFileMisc() {
    gstrSettlementDate = LongYearDate(READ("I", "settlement-date"));
    gstrDisbursementDate = LongYearDate(READ("I", "disbursement-date"));
    gstrOrderStatus = READ("B", "order-status");
    // A file without an order status gets "Open". The value is also written back to the document,
    // so reading this group can change the file.
    if (gstrOrderStatus.isEmpty()) {
        gstrOrderStatus = QStringLiteral("Open");
        SetNodeValue(Q("B"), Q("order-status"), gstrOrderStatus);
    }
    gstrRecAuthOfficeAlt = READ("G", "recauthOfficeAlt");
    gstrLine1108Payee = READ("line1108", "payee");
    // The payee default applies only when the file has no payee of its own. It comes from the
    // Agent/Underwritter INI setting, with the literal as the fallback. Only the description is
    // written back here; the payee attribute itself is left empty in the file.
    if (gstrLine1108Payee.isEmpty()) {
        gstrLine1108Payee = GetINISetting(Q("Agent"), Q("Underwritter"), QStringLiteral("Vidizizozazu"));
        // Fill the description only while it is still the program's own text: what the user
        // typed there stays.
        const QString description = READ("line1108", "description");
        // Three cases count as the program's own text: an empty description, "Title insurance", or
        // anything ending in the suffix. Each is replaced with the current payee plus the suffix,
        // so a payee change also updates an earlier generated description.
        if (description.isEmpty() || description == u"Title insurance" ||
            description.endsWith(kLine1108Suffix))
            SetNodeValue(Q("line1108"), Q("description"), gstrLine1108Payee + kLine1108Suffix);
    }
}

void clsDiravoXML::ClrValuesFileMisc() {
    Clear({&gstrSettlementDate, &gstrDisbursementDate, &gstrOrderStatus, &gstrLine1108Payee});
}

// --- insurance ------------------------------------------------------------------------------

namespace {
// A zero amount after cleaning becomes empty rather than "0", so an unused override amount shows
// as blank.
QString CleanedOrEmptyWhenZero(const QString& s) {
    const QString c = CleanAmount(s);
    return IsZeroText(c) ? QString() : c;
}
} // namespace

void clsDiravoXML::GetValuesInsurance() {
    gstrSalesAmount = CleanAmount(READ("Z", "sales-amount"));
    gstrOwnerLiabOverride = READ("Z", "Owner-Liab-Override");
    // An empty override flag becomes "False". Any other stored text is kept exactly as read; later
    // code interprets it through IsTrueText.
    if (gstrOwnerLiabOverride.isEmpty()) gstrOwnerLiabOverride = QStringLiteral("False");
    gstrOwnerLiabOverrideAmt = CleanedOrEmptyWhenZero(READ("Z", "Owner-Liab-Override-amount"));
    gstrSalesPolicyType = READ("Z", "sales-policy-type");
    gstrSalesPremium = CleanAmount(READ("Z", "sales-premium-amount"));
    gstrLoanAmount = CleanAmount(READ("Z", "loan-amount"));
    gstrLoanLiabOverride = READ("Z", "Loan-Liab-Override");
    if (gstrLoanLiabOverride.isEmpty()) gstrLoanLiabOverride = QStringLiteral("False");
    gstrLoanLiabOverrideAmt = CleanedOrEmptyWhenZero(READ("Z", "Loan-Liab-Override-amount"));
    gstrLoanPolicyType = READ("Z", "loan-policy-type");
    gstrLoanPremium = CleanAmount(READ("Z", "loan-premium-amount"));
    gstrISRefi = READ("Z", "ISRefi");
    // A zero or empty refinance flag is normalised to "0", while a nonzero text is kept as read.
    // The prior-loan-policy flag two lines below follows the same rule.
    if (IsZeroText(gstrISRefi)) gstrISRefi = QStringLiteral("0");
    gstrPriorLoanPolicyAmt = READ("Z", "prior-loan-policy-Amount");
    gstrPriorLoanPolicy = READ("Z", "prior-loan-policy");
    if (IsZeroText(gstrPriorLoanPolicy)) gstrPriorLoanPolicy = QStringLiteral("0");
    gstrNAICType = READ("Z", "NAIC-type");
    Save();
}

void clsDiravoXML::ClrValuesInsurance() {
    Clear({&gstrSalesAmount, &gstrOwnerLiabOverride, &gstrOwnerLiabOverrideAmt, &gstrSalesPolicyType,
           &gstrSalesPremium, &gstrLoanAmount, &gstrLoanLiabOverride, &gstrLoanLiabOverrideAmt,
           &gstrLoanPolicyType, &gstrLoanPremium, &gstrISRefi, &gstrPriorLoanPolicyAmt, &gstrPriorLoanPolicy,
           &gstrNAICType});
}

// --- payoffs --------------------------------------------------------------------------------

namespace {
// Two payoffs. Each is spread over three elements: "F" for the lender and its address, "B" for the
// loan number and amount, and "Z" for the recording details. Every entry is read on its own, so
// the order in the table does not matter.
const FileInfoField kPayoffs[] = {
    {&gstrPayoffLender1, "F", "payoff-lender1"},
    {&gstrPayoffLoanNumber1, "B", "payoff-loan-number1"},
    {&gstrPayoffLoanAmount1, "B", "payoff-loan-amount1"},
    {&gstrPayoffLenderAddress1, "F", "payoff-lender-address1"},
    {&gstrPayoffLenderCity1, "F", "payoff-lender-city1"},
    {&gstrPayoffLenderState1, "F", "payoff-lender-state1"},
    {&gstrPayoffLenderZip1, "F", "payoff-lender-zip1"},
    {&gstrPayoff1MortgageDate, "Z", "Payoff-One-Original-Mortgage-Date"},
    {&gstrPayoff1RecordedDate, "Z", "Payoff-One-Recorded-Date"},
    {&gstrPayoff1County, "Z", "Payoff-One-County"},
    {&gstrPayoff1Book, "Z", "Payoff-One-Book"},
    {&gstrPayoff1Page, "Z", "Payoff-One-Page"},
    {&gstrPayoff1Instrument, "Z", "Payoff-One-Instrument"},
    {&gstrPayoff1OrigMtgAmt, "Z", "Payoff-One-OriginalMtgAmt"},
    {&gstrPayoff1Mortgagors, "Z", "Mortgagors-of-record-Payoff-One"},
    {&gstrPayoff1Mortgagee, "Z", "Payoff-One-Mortgagee"},
    {&gstrPayoffLender2, "F", "payoff-lender2"},
    {&gstrPayoffLoanNumber2, "B", "payoff-loan-number2"},
    {&gstrPayoffLoanAmount2, "B", "payoff-loan-amount2"},
    {&gstrPayoffLenderAddress2, "F", "payoff-lender-address2"},
    {&gstrPayoffLenderCity2, "F", "payoff-lender-city2"},
    {&gstrPayoffLenderState2, "F", "payoff-lender-state2"},
    {&gstrPayoffLenderZip2, "F", "payoff-lender-zip2"},
    {&gstrPayoff2MortgageDate, "Z", "Payoff-Two-Original-Mortgage-Date"},
    {&gstrPayoff2RecordedDate, "Z", "Payoff-Two-Recorded-Date"},
    {&gstrPayoff2County, "Z", "Payoff-Two-County"},
    {&gstrPayoff2Book, "Z", "Payoff-Two-Book"},
    {&gstrPayoff2Page, "Z", "Payoff-Two-Page"},
    {&gstrPayoff2Instrument, "Z", "Payoff-Two-Instrument"},
    {&gstrPayoff2OrigMtgAmt, "Z", "Payoff-Two-OriginalMtgAmt"},
    {&gstrPayoff2Mortgagors, "Z", "Mortgagors-of-record-Payoff-Two"},
    {&gstrPayoff2Mortgagee, "Z", "Payoff-Two-Mortgagee"},
};

// Several of these attributes are also read by GetValuesInsurance into other globals. Here they
// are copied raw, without CleanAmount or the zero-to-empty rule.
const FileInfoField kPolicy[] = {
    {&gstrMortgageDeed, "Z", "mortgage-deed"},
    {&gstrMortgageBook, "Z", "book"},
    {&gstrMortgagePage, "Z", "page"},
    {&gstrMortgageDated, "Z", "policy-datetime-MortgageDated"},
    {&gstrMortgageRecorded, "Z", "policy-datetime-MortgageRecorded"},
    {&gstrDeedInsNumber, "Z", "deed-ins-number"},
    {&gstrDeedInsBook, "Z", "deed-ins-book"},
    {&gstrDeedInsPage, "Z", "deed-ins-page"},
    {&gstrDeedDated, "Z", "policy-datetime-DeedDated"},
    {&gstrDeedRecorded, "Z", "policy-datetime-DeedRecorded"},
    {&gstrPolicyDate, "Z", "policy-datetime"},
    {&gstrLoanPolicyNumber, "Z", "loan-policy-number"},
    {&gstrSalesPolicyNumber, "Z", "sales-policy-number"},
    {&gstrPolicyLoanLiabAmt, "Z", "Loan-Liab-Override-amount"},
    {&gstrPolicyOwnerLiabAmt, "Z", "Owner-Liab-Override-amount"},
    {&gstrPolicyLoanPremium, "Z", "loan-premium-amount"},
    {&gstrPolicySalesPremium, "Z", "sales-premium-amount"},
    {&gstrPolicyLoanPolType, "Z", "loan-policy-type"},
    {&gstrPolicySalesPolType, "Z", "sales-policy-type"},
    {&gstrPolicyVested, "D", "PolicyVested"},
};

// Templated on the array size, so each table is walked without a separate count.
template <size_t N> void ClearTable(const FileInfoField (&table)[N]) {
    for (const FileInfoField& f : table)
        f.field->clear();
}
} // namespace

template <size_t N> static void ReadTable(clsDiravoXML& doc, const FileInfoField (&table)[N]) {
    for (const FileInfoField& f : table)
        *f.field = doc.GetNodeValue(Q(f.element), Q(f.attribute), true);
}

void clsDiravoXML::GetValuesPayoffs() {
    ReadTable(*this, kPayoffs);
}
void clsDiravoXML::ClrValuesPayoffs() {
    ClearTable(kPayoffs);
}

// --- commitment -----------------------------------------------------------------------------

namespace {
// A policy amount as the commitment prints it: plain number, nothing for 0.
QString PolicyAmountText(const QString& display) {
    // The displayed amount is cleaned, turned into a number and formatted back to text. A result
    // of exactly "0" becomes empty, so a zero policy amount prints nothing.
    QString cleaned = CleanAmount(display);
    const QString text = NumText(NumVal(cleaned));
    return text == u"0" ? QString() : text;
}
} // namespace

void clsDiravoXML::GetValuesCommitment() {
    gstrCommitAddress = READ("G", "address");
    // Empty parts are dropped before joining. For example, city "Hartford", empty state and zip
    // "06103" give "Hartford, 06103".
    gstrCommitCityStateZip = JoinNonEmpty({READ("G", "city"), READ("G", "state"), READ("G", "zip")});
    gstrCommitFullAddress = JoinNonEmpty({gstrCommitAddress, gstrCommitCityStateZip});
    // The joined address is written back to the document on every read of this group.
    SetNodeValue(Q("G"), Q("propertyfulladdress"), gstrCommitFullAddress);
    gstrCommitDate = READ("Z", "commitment-datetime");
    gstrCommitRevDate = READ("Z", "commitment-rev-date");
    gstrCommitBuyerList = READ("D", "List");
    gstrCommitLender = READ("F", "lender");

    if (READ("Z", "commitment-owner-polamt").isEmpty()) READ("Z", "ownerpolamount");
    if (READ("Z", "commitment-loan-polamt").isEmpty()) READ("Z", "loan-amount");
    // This depends on gstrOwnerLiabOverride and gstrLoanLiabOverride, which GetValuesInsurance
    // sets, so that group must be read first, as GetALL does. When the override flag is true, the
    // override amount is used; otherwise the ordinary policy amount is.
    gstrCommitOwnerPolAmt =
        PolicyAmountText(IsTrueText(gstrOwnerLiabOverride) ? READ("Z", "Owner-Liab-Override-amount")
                                                           : READ("Z", "ownerpolamount"));
    gstrCommitLoanPolAmt = PolicyAmountText(
        IsTrueText(gstrLoanLiabOverride) ? READ("Z", "Loan-Liab-Override-amount") : READ("Z", "loan-amount"));
    gstrCommitOwnerPolType = READ("Z", "commitment-owner-poltyp");
    gstrCommitLoanPolType = READ("Z", "commitment-loan-poltyp");
    gstrPolicyInterest = READ("Z", "policy-interest");
    gstrCommitVested = READ("Z", "CommitVested");
    // A stored CommitVested value is used as it is. Only when it is empty is the vesting list
    // chosen from the party elements.
    if (gstrCommitVested.isEmpty()) {
        // A purchase vests in the sellers' names, a refinance in the borrowers'.
        const bool refiZero = IsZeroText(READ("Z", "ISRefi"));
        const bool priorZero = IsZeroText(READ("Z", "prior-loan-policy"));
        const QString sales = READ("Z", "sales-amount");
        // Sellers ("E") are chosen only when sales-amount has text and at least one of these
        // holds: the refinance flag is zero, the cleaned sales amount is positive, or the property
        // is in CT with a zero prior policy. An empty sales amount therefore always vests in the
        // borrowers ("D"). The CT test uses gstrPropState, so GetValuesProperty must have run
        // before this.
        const bool sellers = !sales.isEmpty() && (refiZero || ToNumber(CleanAmount(sales)) > 0 ||
                                                  (gstrPropState == u"CT" && priorZero));
        gstrCommitVested = sellers ? READ("E", "ListVested") : READ("D", "ListVested");
    }
    Save();
}

void clsDiravoXML::ClrValuesCommitment() {
    Clear({&gstrCommitAddress, &gstrCommitCityStateZip, &gstrCommitDate, &gstrCommitRevDate,
           &gstrCommitBuyerList, &gstrCommitLender, &gstrCommitOwnerPolAmt, &gstrCommitLoanPolAmt,
           &gstrCommitOwnerPolType, &gstrCommitLoanPolType, &gstrPolicyInterest, &gstrCommitVested});
}

// --- HUD ------------------------------------------------------------------------------------

void clsDiravoXML::GetValuesHUD() {
    gstrHudType = READ("Z", "hud-type");
    gstrHUD1A = READ("Z", "HUD1A");
    if (IsZeroText(gstrHUD1A)) gstrHUD1A = QStringLiteral("0");
    gstrConstructionFlag = READ("Z", "ConstructionFlag");
    // A zero or empty flag becomes "0" in memory. It is written back only when the raw stored text
    // is not already "0", for example when it is empty, so a file that already holds "0" is not
    // rewritten.
    if (IsZeroText(gstrConstructionFlag)) {
        gstrConstructionFlag = QStringLiteral("0");
        if (RawValue(Q("Z"), Q("ConstructionFlag")) != u"0")
            SetNodeValue(Q("Z"), Q("ConstructionFlag"), gstrConstructionFlag);
    }
    gstrLine202Amount = READ("line202", "amount");
    READ("line700", "adj-amount");
    READ("line901", "days");
}

// The two flags are reset to "0" rather than emptied, which matches what GetValuesHUD produces for
// an unset flag.
void clsDiravoXML::ClrValuesHUD() {
    gstrHudType.clear();
    gstrHUD1A = QStringLiteral("0");
    gstrConstructionFlag = QStringLiteral("0");
    gstrLine202Amount.clear();
}

// --- policy ---------------------------------------------------------------------------------

void clsDiravoXML::GetValuesPolicy() {
    ReadTable(*this, kPolicy);
}
void clsDiravoXML::ClrValuesPolicy() {
    ClearTable(kPolicy);
}

// --- groups ---------------------------------------------------------------------------------

void clsDiravoXML::GetALL() {
    // The order matters. GetFileInfo1 sets gstrPropState and GetValuesInsurance sets the override
    // flags, and GetValuesCommitment reads all of them.
    GetFileInfo1();
    GetValuesInsurance();
    GetValuesPayoffs();
    GetValuesCommitment();
    GetValuesHUD();
    GetValuesPolicy();
}

// Covers the property, both parties, the lender and the file details. Of these, only
// GetValuesFileMisc can write to the document.
void clsDiravoXML::GetFileInfo1() {
    GetValuesProperty();
    GetValuesBuyer();
    GetValuesSeller();
    GetValuesLender();
    GetValuesFileMisc();
}

// The numbered groups 2 and 3 each wrap a single reader. Group 1 covers five readers.
void clsDiravoXML::GetFileInfo2() {
    GetValuesInsurance();
}
void clsDiravoXML::GetFileInfo3() {
    GetValuesPayoffs();
}

// Clears the same groups that GetALL reads. The HUD flags end up as "0" rather than empty.
void clsDiravoXML::ClrALL() {
    ClrFileInfo1();
    ClrValuesInsurance();
    ClrValuesPayoffs();
    ClrValuesCommitment();
    ClrValuesHUD();
    ClrValuesPolicy();
}

void clsDiravoXML::ClrFileInfo1() {
    ClrValuesProperty();
    ClrValuesBuyer();
    ClrValuesSeller();
    ClrValuesLender();
    ClrValuesFileMisc();
}

void clsDiravoXML::ClrFileInfo2() {
    ClrValuesInsurance();
}
void clsDiravoXML::ClrFileInfo3() {
    ClrValuesPayoffs();
}
