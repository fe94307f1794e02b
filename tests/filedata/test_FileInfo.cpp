// The file-info readers fill the program-wide fields from the file; their twins empty them.
#include "DocFixture.h"

#include "filedata/modFileInfo.h"

#include <map>

using namespace filedatatest;
using testsupport::TempTree;

namespace {

// One program-wide field and where it is read from. stored is written into the test file and
// expected is the field after reading: state "ma" becomes "MA", "01/05/2024" becomes "1/5/2024",
// and "$250,000.00" becomes "250000.00".
struct Field {
    QString* field;
    const char* element;
    const char* attribute;
    const char* stored;
    const char* expected; // what the field holds after reading
};

// One row per field and the attribute it comes from; values are distinct so a field read from
// the wrong attribute shows.
const Field kFields[] = {
    {&gstrPropAddress, "G", "address", "12 Elm St", "12 Elm St"},
    {&gstrPropAddress2, "G", "address2", "Unit 4", "Unit 4"},
    {&gstrPropCity, "G", "city", "West Springfield", "West Springfield"},
    {&gstrPropState, "G", "state", "ma", "MA"},
    {&gstrPropZip, "G", "zip", "01089", "01089"},
    {&gstrPropUnit, "G", "unit", "4", "4"},
    {&gstrPropCondominium, "G", "condominium", "Elm Condo", "Elm Condo"},
    {&gstrPropCounty, "G", "county", "Hampden", "Hampden"},
    {&gstrPropParcelID, "G", "ParcelID", "P-9", "P-9"},
    {&gstrPropFullAddress, "G", "propertyfulladdress", "old text", "old text"},
    {&gstrBuyerFName1, "D", "fname1", "Bf1", "Bf1"},
    {&gstrBuyerMI1, "D", "mi1", "Bm1", "Bm1"},
    {&gstrBuyerLName1, "D", "lname1", "Bl1", "Bl1"},
    {&gstrBuyerFName4, "D", "fname4", "Bf4", "Bf4"},
    {&gstrBuyerLName4, "D", "lname4", "Bl4", "Bl4"},
    {&gstrBuyerAddress, "D", "address", "Ba", "Ba"},
    {&gstrBuyerAddress2, "D", "address2", "Ba2", "Ba2"},
    {&gstrBuyerCity, "D", "city", "Bc", "Bc"},
    {&gstrBuyerState, "D", "state", "ct", "CT"},
    {&gstrBuyerZip, "D", "zip", "06001", "06001"},
    {&gstrSellerFName2, "E", "fname2", "Sf2", "Sf2"},
    {&gstrSellerMI3, "E", "mi3", "Sm3", "Sm3"},
    {&gstrSellerLName1, "E", "lname1", "Sl1", "Sl1"},
    {&gstrSellerState, "E", "state", "ri", "RI"},
    {&gstrSellerZip, "E", "zip", "02901", "02901"},
    {&gstrLenderName, "F", "lender", "First Bank", "First Bank"},
    {&gstrLenderAddress2, "F", "address2", "Suite 9", "Suite 9"},
    {&gstrLenderState, "F", "state", "ny", "NY"},
    {&gstrLoanNumber, "B", "loan-number", "LN-1", "LN-1"},
    {&gstrMortInsCaseNo, "B", "mortgage-ins-case-no", "MI-2", "MI-2"},
    {&gstrTypeOfLoan, "B", "type-of-loan", "FHA", "FHA"},
    {&gstrSettlementDate, "I", "settlement-date", "01/05/2024", "1/5/2024"},
    {&gstrDisbursementDate, "I", "disbursement-date", "1/8/2024", "1/8/2024"},
    {&gstrOrderStatus, "B", "order-status", "Closed", "Closed"},
    {&gstrRecAuthOfficeAlt, "G", "recauthOfficeAlt", "Registry", "Registry"},
    {&gstrLine1108Payee, "line1108", "payee", "Acme Title", "Acme Title"},
    {&gstrSalesAmount, "Z", "sales-amount", "$250,000.00", "250000.00"},
    {&gstrOwnerLiabOverride, "Z", "Owner-Liab-Override", "True", "True"},
    {&gstrOwnerLiabOverrideAmt, "Z", "Owner-Liab-Override-amount", "260000", "260000.00"},
    {&gstrSalesPolicyType, "Z", "sales-policy-type", "Owner's", "Owner's"},
    {&gstrSalesPremium, "Z", "sales-premium-amount", "1,100.5", "1100.50"},
    {&gstrLoanAmount, "Z", "loan-amount", "200000", "200000.00"},
    {&gstrLoanLiabOverride, "Z", "Loan-Liab-Override", "", "False"},
    {&gstrLoanLiabOverrideAmt, "Z", "Loan-Liab-Override-amount", "0", ""},
    {&gstrLoanPolicyType, "Z", "loan-policy-type", "ALTA", "ALTA"},
    {&gstrLoanPremium, "Z", "loan-premium-amount", "(300)", "300.00"},
    {&gstrISRefi, "Z", "ISRefi", "", "0"},
    {&gstrPriorLoanPolicyAmt, "Z", "prior-loan-policy-Amount", "90000", "90000"},
    {&gstrPriorLoanPolicy, "Z", "prior-loan-policy", "0.0", "0"},
    {&gstrNAICType, "Z", "NAIC-type", "R", "R"},
    {&gstrPayoffLender1, "F", "payoff-lender1", "Old Bank", "Old Bank"},
    {&gstrPayoffLoanNumber1, "B", "payoff-loan-number1", "PL1", "PL1"},
    {&gstrPayoffLoanAmount1, "B", "payoff-loan-amount1", "5000", "$5,000.00"},
    {&gstrPayoffLenderZip1, "F", "payoff-lender-zip1", "10001", "10001"},
    {&gstrPayoff1MortgageDate, "Z", "Payoff-One-Original-Mortgage-Date", "2/3/2010", "2/3/2010"},
    {&gstrPayoff1Mortgagors, "Z", "Mortgagors-of-record-Payoff-One", "J and M", "J and M"},
    {&gstrPayoff1Mortgagee, "Z", "Payoff-One-Mortgagee", "MERS", "MERS"},
    {&gstrPayoffLender2, "F", "payoff-lender2", "Second Bank", "Second Bank"},
    {&gstrPayoff2Book, "Z", "Payoff-Two-Book", "B22", "B22"},
    {&gstrPayoff2OrigMtgAmt, "Z", "Payoff-Two-OriginalMtgAmt", "40000", "40000"},
    {&gstrPayoff2Mortgagee, "Z", "Payoff-Two-Mortgagee", "Bank2", "Bank2"},
    {&gstrCommitAddress, "G", "address", "12 Elm St", "12 Elm St"},
    {&gstrCommitDate, "Z", "commitment-datetime", "3/1/2024", "3/1/2024"},
    {&gstrCommitRevDate, "Z", "commitment-rev-date", "3/9/2024", "3/9/2024"},
    {&gstrCommitBuyerList, "D", "List", "Bf1 Bl1", "Bf1 Bl1"},
    {&gstrCommitLender, "F", "lender", "First Bank", "First Bank"},
    {&gstrCommitOwnerPolType, "Z", "commitment-owner-poltyp", "Owner 2006", "Owner 2006"},
    {&gstrCommitLoanPolType, "Z", "commitment-loan-poltyp", "Loan 2006", "Loan 2006"},
    {&gstrPolicyInterest, "Z", "policy-interest", "Fee Simple", "Fee Simple"},
    {&gstrCommitVested, "Z", "CommitVested", "as joint tenants", "as joint tenants"},
    {&gstrHudType, "Z", "hud-type", "HUD-1", "HUD-1"},
    {&gstrHUD1A, "Z", "HUD1A", "1", "1"},
    {&gstrConstructionFlag, "Z", "ConstructionFlag", "1", "1"},
    {&gstrLine202Amount, "line202", "amount", "200000", "$200,000.00"},
    {&gstrMortgageDeed, "Z", "mortgage-deed", "MD", "MD"},
    {&gstrMortgageBook, "Z", "book", "100", "100"},
    {&gstrMortgagePage, "Z", "page", "200", "200"},
    {&gstrMortgageDated, "Z", "policy-datetime-MortgageDated", "01/02/2024", "1/2/2024"},
    {&gstrDeedInsNumber, "Z", "deed-ins-number", "DI", "DI"},
    {&gstrDeedRecorded, "Z", "policy-datetime-DeedRecorded", "1/9/2024", "1/9/2024"},
    {&gstrPolicyDate, "Z", "policy-datetime", "1/10/2024", "1/10/2024"},
    {&gstrLoanPolicyNumber, "Z", "loan-policy-number", "0123-45", "O123-45"},
    {&gstrSalesPolicyNumber, "Z", "sales-policy-number", "ab1", "AB1"},
    {&gstrPolicyOwnerLiabAmt, "Z", "Owner-Liab-Override-amount", "260000", "$260,000.00"},
    {&gstrPolicyLoanPremium, "Z", "loan-premium-amount", "(300)", "-$300.00"},
    {&gstrPolicySalesPolType, "Z", "sales-policy-type", "Owner's", "Owner's"},
    {&gstrPolicyVested, "D", "PolicyVested", "husband and wife", "husband and wife"},
};

// The fields a clearing member leaves alone, and the two it sets to "0".
const QString* const kKept[] = {&gstrPropFullAddress, &gstrRecAuthOfficeAlt, &gstrCommitFullAddress};

// Builds one self-closing element per element name, ordered by the std::map, carrying every
// attribute from the table; extra lines are appended after them.
QByteArray FileFromTable(const QStringList& extra = {}) {
    std::map<std::string, QStringList> attrs;
    for (const Field& f : kFields)
        if (!attrs[f.element].contains(QString("%1=").arg(f.attribute) + "\"" + f.stored + "\""))
            attrs[f.element] << QString("%1=\"%2\"").arg(f.attribute, f.stored);
    QStringList lines;
    for (const auto& [element, list] : attrs)
        lines << QString("<%1 %2/>").arg(element.c_str(), list.join(' '));
    return SmallFile(lines + extra);
}

struct Fixture {
    TempTree tree;
    QString path;
    TestDoc doc;
    // Points the program-wide INI path at a temporary file, by default one naming ct as the
    // agent's state, and then loads the file.
    explicit Fixture(const QByteArray& content, const QByteArray& ini = "[Agent]\r\nState=ct\r\n") {
        gstrINIFile = tree.write("Rozuzoro.ini", ini);
        path = tree.write("file1.xml", content);
        EXPECT_TRUE(doc.xmlfile(path).ok);
    }
    // The INI path is program-wide; clearing it keeps a later test from reading a file that was
    // removed with this tree.
    ~Fixture() { gstrINIFile.clear(); }
};

} // namespace

TEST(FileInfo, ReadersFillEveryFieldByItsRule) {
    // Amount expectations such as 250000.00 and 260000.00 assume two decimals, and the guard sets
    // that for this test.
    DecimalsGuard decimals(2);
    Fixture f(FileFromTable());
    // Clearing first means a value that another test left in a program-wide field cannot pass as
    // one read here.
    f.doc.ClrALL();
    f.doc.GetALL();
    for (const Field& row : kFields)
        EXPECT_EQ(*row.field, row.expected) << row.element << " " << row.attribute;
    // Built from G's city, state and zip, with the state as stored in lower case, not upper-cased
    // as gstrPropState is.
    EXPECT_EQ(gstrCommitCityStateZip, "West Springfield, ma, 01089") << "a city of two words stays one city";
    EXPECT_EQ(gstrCommitFullAddress, "12 Elm St, West Springfield, ma, 01089");
    // The file's propertyfulladdress is rewritten on disk to the composed address, while
    // gstrPropFullAddress keeps the stored "old text".
    EXPECT_EQ(
        AttributesOnDisk(f.path, "G").contains("propertyfulladdress=12 Elm St, West Springfield, ma, 01089"),
        true);
    // Owner-Liab-Override is True in the file, so the owner amount is the override amount 260000.
    EXPECT_EQ(gstrCommitOwnerPolAmt, "260000") << "the override amount, as the override is on";
    EXPECT_EQ(gstrCommitLoanPolAmt, "200000");

    // Every attribute a reader uses now exists in the file on disk.
    TestDoc check;
    ASSERT_TRUE(check.xmlfile(f.path).ok);
    for (const char* a :
         {"ownerpolamount", "commitment-owner-polamt", "commitment-loan-polamt", "Payoff-Two-Page"})
        EXPECT_NE(check.GetNodeValue("Z", a), kMissingNode) << a;
    EXPECT_NE(check.GetNodeValue("line700", "adj-amount"), kMissingNode);
    EXPECT_NE(check.GetNodeValue("line901", "days"), kMissingNode);
}

TEST(FileInfo, ClearingTwinsEmptyTheirGroupsButKeepThree) {
    DecimalsGuard decimals(2);
    Fixture f(FileFromTable());
    f.doc.GetALL();
    // Copies of the three kept fields, taken after GetALL filled them.
    const QString kept[] = {*kKept[0], *kKept[1], *kKept[2]};
    f.doc.ClrALL();
    for (const Field& row : kFields) {
        if (row.field == &gstrPropFullAddress || row.field == &gstrRecAuthOfficeAlt) continue;
        // Every other field ends empty, except HUD1A and ConstructionFlag, which clearing sets to
        // "0".
        const char* expected = (row.field == &gstrHUD1A || row.field == &gstrConstructionFlag) ? "0" : "";
        EXPECT_EQ(*row.field, expected) << row.element << " " << row.attribute;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(*kKept[i], kept[i]);
    // gstrCommitFullAddress was filled by GetALL, so keeping it is a real check rather than an
    // empty value matching an empty value.
    EXPECT_FALSE(kept[2].isEmpty());

    // The grouped members run exactly their groups.
    f.doc.GetFileInfo3();
    EXPECT_EQ(gstrPayoffLender1, "Old Bank");
    EXPECT_EQ(gstrSalesAmount, "");
    f.doc.GetFileInfo2();
    EXPECT_EQ(gstrSalesAmount, "250000.00");
    EXPECT_EQ(gstrPropCity, "");
    f.doc.GetFileInfo1();
    EXPECT_EQ(gstrPropCity, "West Springfield");
    EXPECT_EQ(gstrLine202Amount, "");
    // Clearing group 2 leaves group 1's city in place; the last two clears empty the rest.
    f.doc.ClrFileInfo2();
    EXPECT_EQ(gstrSalesAmount, "");
    EXPECT_EQ(gstrPropCity, "West Springfield");
    f.doc.ClrFileInfo1();
    f.doc.ClrFileInfo3();
    EXPECT_EQ(gstrPropCity, "");
    EXPECT_EQ(gstrPayoffLender1, "");
}

TEST(FileInfo, DefaultsOfAnEmptyFile) {
    // A file with almost nothing in it, so the readers must supply defaults and write only some of
    // them back.
    Fixture f(SmallFile({R"(<Z/>)", R"(<B/>)", R"(<D ListVested="the buyers"/>)",
                         R"(<E ListVested="the sellers"/>)", R"(<G state=""/>)",
                         R"(<L><line1108 description="Title insurance" payee=""/></L>)"}));
    QSignalSpy spy(&f.doc, &clsDiravoXML::NodeValueChanged);
    // Set beforehand so that the check below shows GetALL resets it.
    gblnLoanInfoChanged = true;
    f.doc.GetALL();
    // The property state comes from the INI when G's state is empty, and that value is not written
    // into the file.
    EXPECT_EQ(gstrPropState, "CT") << "the agent's state from the shared settings";
    EXPECT_FALSE(AttributesOnDisk(f.path, "G").contains("=CT")) << "the file keeps its empty state";
    EXPECT_FALSE(gblnLoanInfoChanged);
    EXPECT_EQ(gstrOrderStatus, "Open");
    EXPECT_EQ(gstrLine1108Payee, "Vidizizozazu");
    EXPECT_EQ(f.doc.GetNodeValue("line1108", "description"),
              "Vidizizozazu portion of total title insurance premium");
    EXPECT_EQ(f.doc.GetNodeValue("line1108", "payee"), "") << "the payee itself stays empty";
    // Field and file differ here. Owner-Liab-Override and HUD1A get their default only in the
    // field, while ConstructionFlag "0" is also written to the file.
    EXPECT_EQ(gstrOwnerLiabOverride, "False");
    EXPECT_EQ(f.doc.GetNodeValue("Z", "Owner-Liab-Override"), "");
    EXPECT_EQ(gstrHUD1A, "0");
    EXPECT_EQ(f.doc.GetNodeValue("Z", "HUD1A"), "");
    EXPECT_EQ(gstrConstructionFlag, "0");
    EXPECT_EQ(f.doc.GetNodeValue("Z", "ConstructionFlag"), "0");
    EXPECT_EQ(gstrCommitVested, "the buyers") << "without a sales amount the borrowers vest";
    EXPECT_EQ(gstrCommitFullAddress, "");
    EXPECT_EQ(gstrCommitOwnerPolAmt, "");

    // Each NodeValueChanged carries element and attribute as its first two arguments; joined, they
    // list the writes GetALL made, in order.
    QStringList events;
    for (const QList<QVariant>& e : spy)
        events << e.at(0).toString() + u'_' + e.at(1).toString();
    EXPECT_EQ(events.join(','),
              "B_order-status,line1108_description,G_propertyfulladdress,Z_ConstructionFlag");

    spy.clear();
    // ConstructionFlag is already "0" in the file, so a second HUD read writes nothing.
    f.doc.GetValuesHUD();
    EXPECT_EQ(spy.count(), 0) << "a flag already 0 is not written again";
}

TEST(FileInfo, UnderwriterDescriptionTheUserTypedStays) {
    // The payee comes from the INI's underwriter. A description the user typed does not have the
    // default form, so it is left as it is.
    Fixture f(SmallFile({R"(<L><line1108 description="Split premium, see addendum" payee=""/></L>)"}),
              "[Agent]\r\nUnderwritter=Acme Title\r\n");
    f.doc.GetValuesFileMisc();
    EXPECT_EQ(gstrLine1108Payee, "Acme Title");
    EXPECT_EQ(f.doc.GetNodeValue("line1108", "description"), "Split premium, see addendum");

    // A description of the default form that names another underwriter is rewritten with the INI's
    // name.
    f.doc.SetNodeValue("line1108", "description", "Other portion of total title insurance premium");
    f.doc.GetValuesFileMisc();
    EXPECT_EQ(f.doc.GetNodeValue("line1108", "description"),
              "Acme Title portion of total title insurance premium");
}

TEST(FileInfo, CommitmentVestingFollowsTheTransaction) {
    // Each case sets Z's attributes and the property state. D holds the buyers' vesting text and E
    // the sellers'.
    struct Case {
        const char* name;
        const char* z;
        const char* state;
        const char* expected;
    };
    // Without a typed value, a refinance with an empty or 0 sales amount takes the buyers' text
    // and the other cases take the sellers'. In CT, a refinance with an empty prior-loan-policy
    // takes the sellers' text. A typed CommitVested wins over all of these.
    const Case cases[] = {
        {"refinance without sales amount", R"(ISRefi="1" sales-amount="")", "MA", "the buyers"},
        {"purchase with a sales amount", R"(ISRefi="1" sales-amount="250000")", "MA", "the sellers"},
        {"not a refinance, sales amount 0", R"(ISRefi="0" sales-amount="0")", "MA", "the sellers"},
        {"refinance, sales amount 0", R"(ISRefi="1" sales-amount="0")", "MA", "the buyers"},
        {"refinance, sales 0, CT without prior policy", R"(ISRefi="1" sales-amount="0" prior-loan-policy="")",
         "CT", "the sellers"},
        {"vesting typed", R"(ISRefi="1" CommitVested="as tenants")", "MA", "as tenants"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(SmallFile({QString("<Z %1/>").arg(c.z), R"(<D ListVested="the buyers"/>)",
                             R"(<E ListVested="the sellers"/>)"}));
        // Each case sets the program-wide property state that the commitment reader consults.
        gstrPropState = c.state;
        f.doc.GetValuesCommitment();
        EXPECT_EQ(gstrCommitVested, c.expected);
        EXPECT_EQ(f.doc.GetNodeValue("Z", "CommitVested"),
                  c.name == std::string("vesting typed") ? "as tenants" : "")
            << "the derived text is not written";
    }
    // Reset so that the state does not carry over into later tests.
    gstrPropState.clear();
}
