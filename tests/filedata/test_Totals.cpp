// Section totals and cash at settlement, commission and origination lines, series totals and
// the block totals of the 1200 and 1300 sections.
#include "DocFixture.h"

#include "app/VbNumbers.h"
#include "app/modOther.h"

using namespace filedatatest;
using testsupport::TempTree;

namespace {

// The real document with the arithmetic members opened. With chainAmounts, every "amount"
// write runs the section totals again, as the recalculation does, so a chain such as
// 112 -> 120 -> 301 -> 303 can be followed without the rest of the cascade.
class ArithDoc : public clsDiravoXML {
public:
    using clsDiravoXML::TotalSeriesFields;
    using clsDiravoXML::UpdateCashAtSettlement;
    using clsDiravoXML::UpdateCommissionPaid;
    using clsDiravoXML::UpdateOriginationCure;
    // Off by default, so a test calling one update method sees only that step; when on, a line
    // total flows on into the 300 or 600 section and then to X03.
    bool chainAmounts = false;
    QStringList writes; // "element_attribute=value"

protected:
    // Logs every write; only "amount" writes rerun the settlement update, and the value is cleaned
    // first, so a stored "$1,200.10" arrives as 1200.10.
    void AfterNodeChanged(const QString& n, const QString& a, const QString& v) override {
        writes << n + u'_' + a + u'=' + v;
        if (chainAmounts && a == u"amount") UpdateCashAtSettlement(n, ToNumber(CleanSignedAmount(v)));
    }
};

using Doc = DocOn<ArithDoc>;

} // namespace

// The total is read back from the stored lines, not from the passed value: 1,000.00 + 250 writes
// 1250 to line120, and the chained write copies it to line301.
TEST(SectionTotals, LinesAddUpIntoTheirTotalAndItsCopy) {
    struct Case {
        const char* name;
        QList<std::pair<const char*, const char*>> amounts;
        const char* changed;
        const char* total;
        const char* totalValue;
        const char* copy;
        const char* copyValue;
    };
    // A negative line keeps its sign (300000 - 100 = 299900), sums lose trailing zeros ("1201"),
    // and no amounts at all still write "0" rather than leaving the total empty.
    const Case cases[] = {
        {"borrower's gross amount",
         {{"line101", "1,000.00"}, {"line112", "250"}},
         "line112",
         "line120",
         "1250",
         "line301",
         "1250"},
        {"paid by the borrower, over 201 to 219",
         {{"line201", "500"}, {"line219", "25.5"}},
         "line201",
         "line220",
         "525.5",
         "line302",
         "525.5"},
        {"seller's gross amount",
         {{"line401", "300000"}, {"line412", "-100"}},
         "line401",
         "line420",
         "299900",
         "line601",
         "299900"},
        {"seller's reductions",
         {{"line501", "$1,200.10"}, {"line519", "0.9"}},
         "line519",
         "line520",
         "1201",
         "line602",
         "1201"},
        {"nothing entered", {}, "line105", "line120", "0", "line301", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(BlankFile());
        d.doc.chainAmounts = true;
        for (const auto& [line, value] : c.amounts)
            d.put(line, "amount", value);
        // Passing 0 shows that every figure comes from the document, not from this argument.
        d.doc.UpdateCashAtSettlement(c.changed, 0);
        EXPECT_EQ(d.raw(c.total, "amount"), c.totalValue);
        EXPECT_EQ(d.raw(c.copy, "amount"), c.copyValue);
    }
}

// Without chaining only line120 changes; line113 lies past 112, the last line summed, so the total
// is 1000 + 250 = 1250.
TEST(SectionTotals, AmountOutsideTheSummedRangeDoesNotCount) {
    Doc d(SmallFile({R"(<line101 amount="1000"/>)", R"(<line112 amount="250"/>)",
                     R"(<line113 amount="5000"/>)", R"(<line120 amount="0"/>)"}));
    d.doc.UpdateCashAtSettlement("line113", 5000);
    EXPECT_EQ(d.raw("line120", "amount"), "1250");
}

// X03 holds the size of the X01-X02 difference; 302 above 301 means cash to the borrower, and 601
// above 602 means cash to the seller.
TEST(CashAtSettlement, DifferenceAndDirection) {
    struct Case {
        const char* line; // 300 or 600 section
        const char* first;
        const char* second;
        const char* cash;
        const char* description;
    };
    // A tie writes 0 with "Cash from Borrower" in section 300 but "Cash to Seller" in section 600;
    // "$900.00" compares as 900, so 1000.01 - 900 = 100.01.
    const Case cases[] = {
        {"3", "1250", "1500", "250", "Cash to Borrower"},
        {"3", "1500", "1250", "250", "Cash from Borrower"},
        {"3", "1250", "1250", "0", "Cash from Borrower"},
        {"6", "900", "1000", "100", "Cash from Seller"},
        {"6", "1000", "1000", "0", "Cash to Seller"},
        {"6", "1000.01", "$900.00", "100.01", "Cash to Seller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + "01=" + c.first + " " + c.line + "02=" + c.second);
        Doc d(BlankFile());
        d.doc.chainAmounts = true;
        const QString s = QString::fromLatin1(c.line);
        d.put("line" + s + "01", "amount", c.first);
        d.put("line" + s + "02", "amount", c.second);
        d.doc.UpdateCashAtSettlement("line" + s + "02", 0);
        EXPECT_EQ(d.raw("line" + s + "03", "amount"), c.cash);
        EXPECT_EQ(d.raw("line" + s + "03", "description"), c.description);
    }
}

// With GridCell naming "Z_sales-amount" the amount is still recomputed (1500 - 1250 = 250), but
// the description stays as stored, although 302 above 301 would otherwise read "Cash to Borrower".
TEST(CashAtSettlement, RecalculationFromPolicyDataKeepsTheDescription) {
    Doc d(BlankFile());
    d.doc.chainAmounts = true;
    d.doc.GridCell = "Z_sales-amount";
    d.put("line301", "amount", "1250");
    d.put("line302", "amount", "1500");
    d.doc.UpdateCashAtSettlement("line302", 1500);
    EXPECT_EQ(d.raw("line303", "amount"), "250");
    EXPECT_EQ(d.raw("line303", "description"), "Cash from Borrower") << "as the blank file has it";
}

// A second identical pass must leave the XML text unchanged; the chain puts 1000 into 120 and 301
// and 1500 into 220 and 302, so 303 settles at 500 to the borrower.
TEST(CashAtSettlement, RunningTwiceChangesNothingMore) {
    Doc d(BlankFile());
    d.doc.chainAmounts = true;
    d.put("line101", "amount", "1000");
    d.put("line201", "amount", "1500");
    d.doc.UpdateCashAtSettlement("line101", 1000);
    d.doc.UpdateCashAtSettlement("line201", 1500);
    const QString once = d.doc.GetXMLString();
    d.doc.UpdateCashAtSettlement("line101", 1000);
    d.doc.UpdateCashAtSettlement("line201", 1500);
    EXPECT_EQ(d.doc.GetXMLString(), once);
    EXPECT_EQ(d.raw("line303", "amount"), "500");
    EXPECT_EQ(d.raw("line303", "description"), "Cash to Borrower");
}

// With HUD1A "0", seller-paid line803 has its 400 moved to seller-amount and its buyer-amount
// emptied, while title line1101 keeps every attribute on disk in stored order, its buyer-amount of
// 7 included.
TEST(CashAtSettlement, LinesAboveSixHundredAreSplitExceptTitleCharges) {
    Doc d(SmallFile({R"(<Z HUD1A="0"/>)",
                     R"(<line803 paid-by="Seller" amount="400" buyer-amount="0" seller-amount=""/>)",
                     R"(<line1101 paid-by="Seller" amount="300" buyer-amount="7" seller-amount=""/>)"}));
    d.doc.UpdateCashAtSettlement("line803", 400);
    EXPECT_EQ(d.raw("line803", "buyer-amount"), "");
    EXPECT_EQ(d.raw("line803", "seller-amount"), "400");
    d.doc.UpdateCashAtSettlement("line1101", 300);
    EXPECT_EQ(AttributesOnDisk(d.path, "line1101"),
              "paid-by=Seller;amount=300;buyer-amount=7;seller-amount=");
}

// line700 sums the two commission lines, and line703's seller part is that total less its buyer
// part and line704's POC part: 5000 - 1000 - 500 = 3500. A zero total leaves both empty, and
// "$1,000.00" counts as 1000.
TEST(CommissionLines, SharesTotalAndSellerPart) {
    struct Case {
        const char *c1, *c2, *buyer, *poc;
        const char *total, *seller;
    };
    const Case cases[] = {
        {"3,000.00", "2000", "1000", "500", "5000", "3500"},
        {"0", "", "", "", "", ""},
        {"6000", "", "", "$1,000.00", "6000", "5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.c1) + " + " + c.c2);
        Doc d(BlankFile());
        d.put("line701", "commission-amount", c.c1);
        d.put("line702", "commission-amount", c.c2);
        d.put("line703", "buyer-amount", c.buyer);
        d.put("line704", "poc-amount", c.poc);
        d.doc.UpdateCommissionPaid();
        EXPECT_EQ(d.raw("line700", "commission-amount"), c.total);
        EXPECT_EQ(d.raw("line703", "seller-amount"), c.seller);
    }
}

// line803 gets 801 + 802 = 1250.5, each line's amount is copied to its GFE element's HUD and cure
// attributes, and GFE803's cure gets the sum. The second run shows that a stored 0 and an empty
// value both clear the targets rather than write "0".
TEST(OriginationLines, Line803IsTheSumAndTheComparisonStartsThere) {
    Doc d(SmallFile({R"(<line801 include-amount="$1,000.00"/>)", R"(<line802 include-amount="250.5"/>)",
                     R"(<line803 buyer-amount=""/>)", R"(<O>)", R"(<GFE801 amountHUD="x" amountCure="x"/>)",
                     R"(<GFE802 amountHUD="x" amountCure="x"/>)", R"(<GFE803 amountHUD="" amountCure=""/>)",
                     R"(</O>)"}));
    d.doc.UpdateOriginationCure();
    EXPECT_EQ(d.raw("line803", "buyer-amount"), "1250.5");
    EXPECT_EQ(d.raw("GFE801", "amountHUD"), "1000");
    EXPECT_EQ(d.raw("GFE801", "amountCure"), "1000");
    EXPECT_EQ(d.raw("GFE802", "amountHUD"), "250.5");
    EXPECT_EQ(d.raw("GFE803", "amountCure"), "1250.5");

    d.put("line801", "include-amount", "0");
    d.put("line802", "include-amount", "");
    d.doc.UpdateOriginationCure();
    EXPECT_EQ(d.raw("line803", "buyer-amount"), "");
    EXPECT_EQ(d.raw("GFE801", "amountHUD"), "") << "a stored 0 is no amount";
    EXPECT_EQ(d.raw("GFE803", "amountHUD"), "");
}

namespace {

// line812's description decides the addendum; the amounts are picked so each sum shows which lines
// counted, rollup varies between lines, and GFE803's 9999 would stand out if it were counted.
QByteArray Series800(const char* line812Description) {
    return SmallFile({
        R"(<line803 description="Appraisal" buyer-amount="100" rollup=""/>)",
        R"(<line804 description="Credit" buyer-amount="$20.00" rollup="1"/>)",
        R"(<line807 description="Broker" buyer-amount="3" rollup="1"/>)",
        R"(<line808 description="" buyer-amount="1000" rollup="1"/>)",
        QStringLiteral(R"(<line812 description="%1" buyer-amount="5000" rollup="1"/>)")
            .arg(QLatin1String(line812Description)),
        R"(<line813 description="Extra one" buyer-amount="40" rollup="1"/>)",
        R"(<line898 description="Extra last" buyer-amount="2" rollup=""/>)",
        R"(<GFE803 description="" amountHUD="9999"/>)",
        R"(<GFE804 description="" amountHUD="7"/>)",
        R"(<GFE812 description="" amountHUD="11"/>)",
        R"(<GFE813 description="" amountHUD="13"/>)",
    });
}

} // namespace

// With line812 reading exactly "Total of Addendum", its 5000 gives way to 813 and 898 (40 + 2);
// otherwise all three count. The 803-807 flag adds 100 + 20 + 3, and rolledUpOnly drops 898 but
// keeps 803, giving 1163. GFE sums start at 804 (7 + 11 + 13 = 31), and the addendum drops
// GFE812's 11.
TEST(SeriesTotals, TotalLineOrItsAddendumLinesNeverBoth) {
    struct Case {
        const char* name;
        const char* line812;
        const char* prefix;
        bool with803to807;
        bool rolledUpOnly;
        double total;
    };
    const Case cases[] = {
        {"no addendum: 803-807, 808, 812 and the lines after it", "Other fees", "line", true, false,
         100 + 20 + 3 + 1000 + 5000 + 40 + 2},
        {"addendum: 813 and 898 instead of 812", "Total of Addendum", "line", true, false,
         100 + 20 + 3 + 1000 + 42},
        {"addendum text in another case is no addendum", "total of addendum", "line", true, false,
         100 + 20 + 3 + 1000 + 5000 + 40 + 2},
        {"without 803-807", "Total of Addendum", "line", false, false, 1000 + 42},
        {"rolled up only: 803 not rolled up still counts as a fixed item", "Total of Addendum", "line", true,
         true, 100 + 20 + 3 + 1000 + 40},
        {"comparison elements start at 804", "Other fees", "GFE", true, false, 7 + 11 + 13},
        {"comparison elements under the addendum", "Total of Addendum", "GFE", true, false, 7 + 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(Series800(c.line812));
        EXPECT_DOUBLE_EQ(d.doc.TotalSeriesFields(
                             800, c.prefix, c.prefix == QLatin1String("line") ? "buyer-amount" : "amountHUD",
                             c.with803to807, c.rolledUpOnly),
                         c.total);
    }
}

// Totalling series 900 and 1300, which are absent from the file, creates nothing: the file bytes
// stay equal and line905 is still missing.
TEST(SeriesTotals, MissingItemsAreNotCreated) {
    Doc d(Series800("Other fees"));
    const QByteArray before = d.tree.read("file1.xml");
    d.doc.TotalSeriesFields(900, "line", "buyer-amount", false, false);
    d.doc.TotalSeriesFields(1300, "line", "seller-amount", false, true);
    EXPECT_EQ(d.tree.read("file1.xml"), before);
    EXPECT_EQ(d.doc.GetNodeValue("line905", "description"), kMissingNode);
}

namespace {

// GFE1201 takes the totals; GFE1202 splits each column into three B2 parts, and line1210's
// description decides whether 1210 or the lines after it count.
QByteArray Block1200(const char* line1210Description) {
    return SmallFile({
        QStringLiteral(R"(<line1210 description="%1"/>)").arg(QLatin1String(line1210Description)),
        R"(<O>)",
        R"(<GFE1201 amountGFE="" amountHUD=""/>)",
        R"(<GFE1202 B2-D-amountGFE="50" B2-M-amountGFE="$100.00" B2-R-amountGFE="25" B2-D-amountHUD="60" B2-M-amountHUD="" B2-R-amountHUD="1"/>)",
        R"(<GFE1206 amountGFE="10" B2-amountHUD="-20"/>)",
        R"(<GFE1210 amountGFE="5" B2-amountHUD="500"/>)",
        R"(<GFE1211 amountGFE="1000" B2-amountHUD="3"/>)",
        R"(<GFE1298 amountGFE="0.5" B2-amountHUD="4"/>)",
        R"(</O>)",
    });
}

} // namespace

// Without the addendum GFE is 50 + 100 + 25 + 10 + 5 = 190 and HUD is 60 + 1 + 20 + 500 = 581;
// with it, 1211 and 1298 replace 1210, giving 1185.5 for GFE and 60 + 1 + 20 + 3 + 4 = 88 for HUD.
TEST(BlockTotals, RecordingChargesBlock) {
    struct Case {
        const char* line1210;
        const char* gfe;
        const char* hud;
    };
    const Case cases[] = {
        {"Recording service", "190", "581"},   // 60 + 1 + 20 (no sign) + 500
        {"Total of Addendum", "1185.5", "88"}, // GFE1211 and GFE1298 instead of GFE1210
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1210);
        Doc d(Block1200(c.line1210));
        d.doc.ReTotal12GFE();
        d.doc.ReTotal12HUD();
        EXPECT_EQ(AttributesOnDisk(d.path, "GFE1201"),
                  QStringLiteral("amountGFE=%1;amountHUD=%2").arg(c.gfe, c.hud));
    }
}

// The missing amountGFE is appended after amountHUD and holds GFE1206's 10.
TEST(BlockTotals, MissingTargetAttributeIsMadeForTheTotal) {
    Doc d(SmallFile({R"(<GFE1201 amountHUD=""/>)", R"(<GFE1206 amountGFE="10"/>)"}));
    d.doc.ReTotal12GFE();
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE1201"), "amountHUD=;amountGFE=10") << "the total is not lost";
}

// Bucket 2 sums the B2 attributes of GFE213xx elements into GFE21301, and bucket 3 sums the B3
// attributes of GFE13xx elements into GFE1301; a B2 value on a GFE13xx element and a B3 value on a
// GFE213xx element are ignored. That gives 100 + 1 = 101, 110 + 2 = 112, 7 + 30 = 37 and 8 + 40 =
// 48, with GFE21312 left out while line1311 is no addendum.
TEST(BlockTotals, Section1300ByBucket) {
    const QByteArray file = SmallFile({
        R"(<line1311 description="Courier"/>)",
        R"(<GFE21301/>)",
        R"(<GFE1301/>)",
        R"(<GFE21302 B2-amountGFE="100" B2-amountHUD="110"/>)",
        R"(<GFE1302 B3-amountGFE="7" B3-amountHUD="8" B2-amountHUD="999"/>)",
        R"(<GFE21305 B2-amountGFE="1" B2-amountHUD="2" B3-amountHUD="999"/>)",
        R"(<GFE1311 B3-amountGFE="30" B3-amountHUD="40"/>)",
        R"(<GFE21312 B2-amountGFE="5000" B2-amountHUD="5000"/>)",
    });
    Doc d(file);
    d.doc.ReTotal13GFE(2);
    d.doc.ReTotal13HUD(2);
    d.doc.ReTotal13GFE(3);
    d.doc.ReTotal13HUD(3);
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE21301"), "amountGFE=101;amountHUD=112");
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE1301"), "amountGFE=37;amountHUD=48");

    // Written without the event, so no recalculation runs before the explicit HUD retotals; the
    // GFE totals are not rerun.
    d.doc.SetNodeValueNoEvent("line1311", "description", "Total of Addendum");
    d.doc.ReTotal13HUD(2);
    d.doc.ReTotal13HUD(3);
    // The place of 1311 goes to the lines after it: bucket 2 HUD becomes 112 + 5000 = 5112, and
    // bucket 3 HUD loses GFE1311's 40, leaving 8.
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE21301"), "amountGFE=101;amountHUD=5112");
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE1301"), "amountGFE=37;amountHUD=8");
}

// Bucket 1 is neither handled bucket, so GFE1301 keeps its 1 despite the B1 amount of 50; the call
// still saves, as line1's unsaved note reaching the file shows.
TEST(BlockTotals, OtherBucketWritesNothingButSaves) {
    Doc d(
        SmallFile({R"(<GFE1301 amountGFE="1"/>)", R"(<GFE1302 B1-amountGFE="50"/>)", R"(<line1 note=""/>)"}));
    d.doc.SetNodeValueNoEvent("line1", "note", "kept");
    d.doc.ReTotal13GFE(1);
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE1301"), "amountGFE=1");
    EXPECT_EQ(AttributesOnDisk(d.path, "line1"), "note=kept") << "the document was saved";
}

// The blank file has no comparison elements; every retotal must finish with no message and without
// creating GFE1201 or GFE1301.
TEST(BlockTotals, FileWithoutComparisonBlockGetsNoMessageAndNoElement) {
    testsupport::ScriptedPrompts prompts; // any message fails the test
    Doc d(BlankFile());
    d.doc.ReTotal12GFE();
    d.doc.ReTotal12HUD();
    d.doc.ReTotal13GFE(2);
    d.doc.ReTotal13HUD(3);
    EXPECT_EQ(d.doc.GetNodeValue("GFE1301", "amountHUD"), kMissingNode);
    EXPECT_EQ(d.doc.GetNodeValue("GFE1201", "amountGFE"), kMissingNode);
}
