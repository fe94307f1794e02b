// Page totals (line 1400, 103, 1520, the HUD-1A net, the premium split, the GFE HUD column) and
// the list-choice handlers of the page grids.
#include "GfeFixture.h"

#include "app/modGlobals.h"

using namespace gfetest;

namespace {

// Builds the element name the document setters take, so Line(1101) gives "line1101".
QString Line(int n) {
    return QStringLiteral("line%1").arg(n);
}

} // namespace

// --- page totals -----------------------------------------------------------------------------

TEST(PageTotals, Line1400BothColumnsAndLine103) {
    GfeFile f(BlankWith("", {{"line803", "buyer-amount=\"200\""},
                             {"line812", "description=\"Misc Total of Addendum\" buyer-amount=\"40\""},
                             {"line813", "description=\"Extra\" buyer-amount=\"15\""},
                             {"line1302", "buyer-amount=\"30\""},
                             {"line1305", "buyer-amount=\"$1,000.50\""}}));
    // Written with SetNodeValue, not SetNodeValueNoEvent, so that the write is the one the totals
    // checked below are expected to follow from.
    f.doc.SetNodeValue(Line(1101), "buyer-amount", "500");
    // HUD-1: 803 + 813 (addendum line in place of 812) + 1101 + 1302 + 1305.
    EXPECT_EQ(f.raw("line1400", "buyer-amount"), "1745.5");
    // HUD-1A: the same lines (it has no 700 section): every line its page shows counts.
    EXPECT_EQ(f.raw("line1400", "buyer-amount-1a"), "1745.5");
    // The same 1745.5 is expected on every line the total is carried to: 103, 1602, 120, 301 and
    // 303.
    EXPECT_EQ(f.raw("line103", "amount"), "1745.5");
    EXPECT_EQ(f.raw("line1602", "buyer-amount"), "1745.5");
    EXPECT_EQ(f.raw("line120", "amount"), "1745.5") << "line 103 reaches the borrower's total";
    EXPECT_EQ(f.raw("line301", "amount"), "1745.5");
    EXPECT_EQ(f.raw("line303", "amount"), "1745.5");
    EXPECT_EQ(f.raw("line303", "description"), "Cash from Borrower");
}

// Checks that the net on 1604 and the cash on 1601 do not drift when the charges on 1602 are
// written again and again.
TEST(PageTotals, HudOneANetSettlementGivesTheSameResultHoweverOftenItRuns) {
    // line1601Before seeds 1601 before the runs. line1604 and line1601 are the results expected
    // after each run.
    struct Case {
        const char* name;
        const char* loan;
        const char* charges;
        const char* disbursed;
        const char* line1601Before;
        const char* line1604;
        const char* line1601;
    };
    // Worked numbers: 100000 − 3000 − 90000 = 7000 goes to 1604 and 1601 stays empty. 100000 −
    // 3000 − 100000 = −3000 gives 1604 "0" and 1601 "3,000.00". A stale 2,000.00 on 1601 is not
    // subtracted again. 93000 − 3000 − 90000 = 0 gives "0" and "0.00". 1601 is written with
    // grouping and two decimals.
    const Case cases[] = {
        {"net to borrower", "100000", "3000", "90000", "", "7000", ""},
        {"borrower brings cash", "100000", "3000", "100000", "", "0", "3,000.00"},
        {"an old result on 1601 is not counted", "100000", "3000", "90000", "2,000.00", "7000", ""},
        {"nothing left", "93000", "3000", "90000", "", "0", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfeFile f(BlankWith("", {{"line1600", QStringLiteral("loan-amount=\"%1\"").arg(c.loan)},
                                 {"line1601", QStringLiteral("buyer-amount=\"%1\"").arg(c.line1601Before)},
                                 {"line1603", QStringLiteral("buyer-amount=\"%1\"").arg(c.disbursed)}}));
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            // Adding none, one and then two trailing blanks makes each run write a different text
            // while the number stays 3000. The results must be identical on every run.
            f.doc.SetNodeValue(Line(1602), "buyer-amount",
                               QString::fromLatin1(c.charges) + QString(run, u' '));
            EXPECT_EQ(f.raw("line1604", "buyer-amount"), QString::fromLatin1(c.line1604));
            EXPECT_EQ(f.raw("line1601", "buyer-amount"), QString::fromLatin1(c.line1601));
        }
    }
}

// 1200 + $300.00 = 1500 on 1520, copied to 1603. With nothing on 1602, 1604 is 50000 − 1500 =
// 48500.
TEST(PageTotals, DisbursementsTotalAndItsCopy) {
    GfeFile f(BlankWith("", {{"line1600", "loan-amount=\"50000\""}}));
    f.doc.SetNodeValue(Line(1503), "buyer-amount", "1200");
    f.doc.SetNodeValue(Line(1517), "buyer-amount", "$300.00");
    EXPECT_EQ(f.raw("line1520", "buyer-amount"), "1500");
    EXPECT_EQ(f.raw("line1603", "buyer-amount"), "1500");
    EXPECT_EQ(f.raw("line1604", "buyer-amount"), "48500");
}

TEST(PageTotals, TitlePremiumSplit) {
    struct Case {
        double split;
        const char* agentPortion;
        const char* underwriterPortion;
    };
    const Case cases[] = {
        {0, "$0.00", "$1,250.00"}, {100, "$1,250.00", "$0.00"}, {12.5, "$156.25", "$1,093.75"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.split);
        GfeFile f(BlankWith("", {{"Z", "loan-premium-amount=\"900\""},
                                 {"line1104", "include-amount=\"1000\""},
                                 {"line1101", "EndrTotal=\"50\""}}));
        // Written without an event, so the user's own description exists before the recalculation
        // that must leave it alone.
        f.doc.SetNodeValueNoEvent(Line(1107), "description", "Attorney's fees");
        // The split percentage is a global, so it is set before the write on 1103 that triggers
        // the split.
        gdblAgentSplit = c.split;
        f.doc.SetNodeValue(Line(1103), "buyer-amount", "200");
        EXPECT_EQ(f.raw("line1107", "payee"), QString::fromLatin1(c.agentPortion));
        EXPECT_EQ(f.raw("line1108", "payee"), QString::fromLatin1(c.underwriterPortion));
        EXPECT_EQ(f.raw("line1107", "description"), "Attorney's fees") << "a text of the user's own stays";
    }
}

TEST(PageTotals, PremiumSplitNamesTheAgentAndTheConfiguredUnderwriter) {
    GfeFile f(
        BlankWith("", {{"Z", "sales-premium-amount=\"400\""},
                       {"H", "settlement-agent=\"Smith Law\""},
                       {"line1107", "description=\"Smith Law portion of total title insurance premium\""}}));
    // The INI section and key are written exactly as the code reads them, spelling included.
    gstrINIFile = f.tree.write("Rozuzoro.ini", "[Agent]\r\nUnderwritter=Acme Title\r\n");
    f.doc.SetNodeValue(Line(1104), "buyer-amount", "1");
    EXPECT_EQ(f.raw("line1108", "description"), "Acme Title portion of total title insurance premium");
    EXPECT_EQ(f.raw("line1107", "description"), "Smith Law portion of total title insurance premium");

    // Points at a file that was never written, so the underwriter falls back to the default name
    // expected below.
    gstrINIFile = f.tree.path("none.ini");
    // Writes a new value (2, not 1) so the write is not identical to the previous one.
    f.doc.SetNodeValue(Line(1104), "buyer-amount", "2");
    EXPECT_EQ(f.raw("line1108", "description"), "Vidizizozazu portion of total title insurance premium");
}

// With no premium on Z and no endorsement total, both payee portions stay empty even though the
// split is 40.
TEST(PageTotals, PremiumSplitIsEmptyWithoutPremiums) {
    GfeFile f(BlankWith("", {{"line1104", "include-amount=\"1000\""}}));
    gdblAgentSplit = 40;
    f.doc.SetNodeValue(Line(1103), "buyer-amount", "200");
    EXPECT_EQ(f.raw("line1107", "payee"), "");
    EXPECT_EQ(f.raw("line1108", "payee"), "");
}

// extra adds comparison elements to the blank file, edits sets attributes on existing elements,
// and the line's buyer-amount is then written with value and the result read from
// element/attribute.
TEST(PageTotals, GfeHudColumnFollowsTheLine) {
    struct Case {
        const char* name;
        QString extra;
        QList<std::pair<QString, QString>> edits;
        int line;
        const char* value;
        const char* element;
        const char* attribute;
        const char* expected;
    };
    // Worked numbers: a rolled-up 808 at 100 with a buyer POC of 25 gives 125. 1101 moved to no
    // cap gives 1500 − 1200 loan premium = $300.00 on GFE31101. The 1203 cure is 150 − 100 = 50.
    // In the 1300 block, 25 + $10.00 = 35 from the B2 columns, while the 40 of GFE1303 and the 30
    // typed on 1302 are not counted.
    const Case cases[] = {
        {"rolled-up 808 with buyer POC",
         "<GFE808 amountHUD=\"\"/>",
         {{"line808", "rollup=\"1\" poc-amount=\"25\" POCBy=\"Buyer\""}},
         808,
         "100",
         "GFE808",
         "amountHUD",
         "125"},
        {"808 not rolled up keeps its amount",
         "<GFE808 amountHUD=\"90\"/>",
         {{"line808", "rollup=\"\""}},
         808,
         "100",
         "GFE808",
         "amountHUD",
         "90"},
        {"808 not rolled up at 0 is emptied",
         "<GFE808 amountHUD=\"90\"/>",
         {{"line808", "rollup=\"\""}},
         808,
         "0",
         "GFE808",
         "amountHUD",
         ""},
        {"995 is compared",
         "<line995 description=\"Extra\" rollup=\"1\" buyer-amount=\"\"/><GFE995 amountHUD=\"\"/>",
         {},
         995,
         "45",
         "GFE995",
         "amountHUD",
         "45"},
        {"1210 is compared when no addendum total",
         "<line1210 description=\"Other\" rollup=\"1\" buyer-amount=\"\"/><GFE1210 amountHUD=\"\"/>",
         {},
         1210,
         "70",
         "GFE1210",
         "amountHUD",
         "70"},
        {"1210 as addendum total is not",
         "<line1210 description=\"Total of Addendum\" rollup=\"1\" buyer-amount=\"\"/><GFE1210 "
         "amountHUD=\"\"/>",
         {},
         1210,
         "70",
         "GFE1210",
         "amountHUD",
         ""},
        {"1101 moved to no cap",
         "<GFE1101 amountHUD=\"\"/><GFE31101 amountHUD=\"\"/>",
         {{"line1101", "MovetoNoCap=\"1\""}, {"Z", "loan-premium-amount=\"1200\""}},
         1101,
         "1,500.00",
         "GFE31101",
         "amountHUD",
         "$300.00"},
        {"1101 as typed",
         "<GFE1101 amountHUD=\"\"/>",
         {{"line1101", "MovetoNoCap=\"0\""}},
         1101,
         "1500",
         "GFE1101",
         "amountHUD",
         "1500"},
        {"1203 cure against the baseline",
         "<GFE1203 amountHUD=\"\" cureline=\"100\" amountCure=\"\"/>",
         {},
         1203,
         "150",
         "GFE1203",
         "amountCure",
         "50"},
        // The bucket totals are those of the block's comparison columns, not of the lines'
        // plain HUD amounts.
        {"1300 block bucket totals",
         "<GFE21302 B2-amountHUD=\"25\"/><GFE1303 rollup=\"1\" amountHUD=\"40\"/>"
         "<GFE21304 B2-amountHUD=\"$10.00\"/><GFE21301 amountHUD=\"\"/><GFE1301 amountHUD=\"\"/>",
         {},
         1302,
         "30",
         "GFE21301",
         "amountHUD",
         "35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfeFile f(BlankWith(c.extra, c.edits));
        f.doc.SetNodeValue(Line(c.line), "buyer-amount", QString::fromLatin1(c.value), true);
        EXPECT_EQ(f.raw(c.element, c.attribute), QString::fromLatin1(c.expected));
    }
}

// Writes made straight onto 1604 and 1601 are expected to go no further: 1400 stays 0.
TEST(PageTotals, Line1601And1604WritesStopAtOnce) {
    // An empty O element is provided so that a tolerance total would have somewhere to appear if
    // one were computed.
    GfeFile f(BlankWith("<O id=\"O\"/>"));
    f.doc.SetNodeValue(Line(1604), "buyer-amount", "5");
    f.doc.SetNodeValue(Line(1601), "buyer-amount", "6");
    EXPECT_EQ(f.raw("line1400", "buyer-amount"), "0");
    EXPECT_EQ(f.raw("O", "GFETotal"), "<missing>") << "no tolerance recalculation either";
}

// --- list choices ----------------------------------------------------------------------------

TEST(ListChoices, ToThruAndState) {
    GfeFile f(BlankWith(""));
    // The first argument is the grid row. Row 106 stores the to/thru choice on line106.
    f.doc.SetcboToThruChanged(106, "to");
    EXPECT_EQ(f.onDisk("line106", "thru-to"), "to");

    // The flag is cleared first so the expectation below shows that this call sets it.
    gblnStateChanged = false;
    f.doc.SetcboStateChanged(16, "CT");
    EXPECT_EQ(f.onDisk("G", "state"), "CT");
    EXPECT_EQ(gstrPropState, "CT");
    EXPECT_TRUE(gblnStateChanged);
    // The buyer-state global is saved here and put back at the end, so later tests do not see what
    // rows 7 and 21 leave in it.
    const QString buyerState = gstrBuyerState;
    f.doc.SetcboStateChanged(7, "NY");
    f.doc.SetcboStateChanged(21, "RI");
    EXPECT_EQ(f.onDisk("D", "state"), "NY");
    EXPECT_EQ(f.onDisk("H", "pos-state"), "RI");
    // Row 21 writes pos-state on H and leaves H's state empty.
    EXPECT_EQ(f.onDisk("H", "state"), "");
    gstrBuyerState = buyerState;
    gblnStateChanged = false;
}

// The GFE box of 805 is expected to roll the line up and copy it into a comparison element: 200 +
// the buyer's POC of 50 = 250.
TEST(ListChoices, GfeBoxOfAn800Line) {
    GfeFile f(
        BlankWith("<O id=\"O\"/>", {{"line805", "buyer-amount=\"200\" poc-amount=\"50\" POCBy=\"Buyer\""}}));
    f.doc.Setcbo800Changed(805, "(GFE 3)");
    EXPECT_EQ(f.onDisk("line805", "rollup"), "1");
    EXPECT_EQ(f.onDisk("line805", "GFE"), "(GFE 3)");
    EXPECT_EQ(f.onDisk("GFE805", "rollup"), "1");
    EXPECT_EQ(f.onDisk("GFE805", "amountHUD"), "250");
    EXPECT_EQ(f.onDisk("GFE805", "description"), "Credit report to");
    // Confirms that the GFE805 element created by the choice is placed under hud/O.
    EXPECT_EQ(f.doc.GetXMLDocument().child("hud").child("O").child("GFE805").name(), std::string("GFE805"))
        << "a new comparison element goes below O";

    // An empty choice undoes the rollup on both elements and empties the comparison amount and
    // description.
    f.doc.Setcbo800Changed(805, "");
    EXPECT_EQ(f.onDisk("line805", "rollup"), "0");
    EXPECT_EQ(f.onDisk("GFE805", "rollup"), "0");
    EXPECT_EQ(f.onDisk("GFE805", "amountHUD"), "");
    EXPECT_EQ(f.onDisk("GFE805", "description"), "");

    // "(GFE 10)" is not in the 800 list, so nothing is written and no message is shown.
    f.doc.Setcbo800Changed(805, "(GFE 10)");
    EXPECT_EQ(f.onDisk("line805", "GFE"), "") << "a choice the 800 list does not have changes nothing";
    EXPECT_TRUE(f.prompts.prompts().isEmpty());
}

// An 812 that holds the addendum total refuses a GFE choice.
TEST(ListChoices, AddendumTotalLineRefusesItsChoice) {
    GfeFile f(BlankWith("<O id=\"O\"><GFE812 rollup=\"1\" description=\"\"/></O>",
                        {{"line812", "description=\"Total of Addendum\" GFE=\"(GFE 3)\" rollup=\"1\""}}));
    // Snapshot of the saved file, used to show that the refusal writes nothing to disk.
    const QByteArray before = f.tree.read("file.xml");
    // Scripts the OK answer for the one message the refusal is expected to show.
    f.prompts.answerMessage(platform::vbOK);
    f.doc.Setcbo800Changed(812, "(GFE 3)");
    ASSERT_EQ(f.prompts.prompts().size(), 1);
    EXPECT_EQ(f.prompts.prompts().at(0).text, "You need to clear the Addendum to change this value");
    // In memory, the refused choice leaves 812 with no GFE box and no rollup, and GFE812 unrolled.
    EXPECT_EQ(f.raw("line812", "GFE"), "");
    EXPECT_EQ(f.raw("line812", "rollup"), "0");
    EXPECT_EQ(f.raw("GFE812", "rollup"), "0");
    EXPECT_EQ(f.tree.read("file.xml"), before) << "a refusal saves nothing";
}

// "(GFE 10)" sends 904 to GFE3904 with rollup 2 and the bare 80. "(GFE 3)" sends it to GFE904 with
// 80 + 5 POC = 85, and each move empties the other element.
TEST(ListChoices, GfeBoxOfA900Line) {
    GfeFile f(
        BlankWith("<O id=\"O\"/>", {{"line904", "description=\"Flood\" payee=\"Acme\" buyer-amount=\"80\" "
                                                "poc-amount=\"5\" POCBy=\"Buyer\""}}));
    f.doc.Setcbo900Changed(904, "(GFE 10)");
    EXPECT_EQ(f.onDisk("line904", "rollup"), "2");
    EXPECT_EQ(f.onDisk("GFE3904", "description"), "Flood");
    EXPECT_EQ(f.onDisk("GFE3904", "payee"), "Acme");
    EXPECT_EQ(f.onDisk("GFE3904", "amountHUD"), "80") << "no POC on this path";
    EXPECT_EQ(f.onDisk("GFE904", "amountHUD"), "");
    EXPECT_EQ(f.onDisk("GFE904", "description"), "");

    f.doc.Setcbo900Changed(904, "(GFE 3)");
    EXPECT_EQ(f.onDisk("GFE904", "amountHUD"), "85");
    EXPECT_EQ(f.onDisk("GFE904", "payee"), "Acme");
    EXPECT_EQ(f.onDisk("GFE3904", "amountHUD"), "");
    // The O totals are expected to pick up the 85 right after the choice.
    EXPECT_EQ(f.onDisk("O", "HUDTotal"), "$85.00") << "the tolerance totals follow";

    // Clearing the choice sets both rollups to 0 and empties the comparison amount.
    f.doc.Setcbo900Changed(904, "");
    EXPECT_EQ(f.onDisk("GFE904", "rollup"), "0");
    EXPECT_EQ(f.onDisk("GFE3904", "rollup"), "0");
    EXPECT_EQ(f.onDisk("GFE904", "amountHUD"), "");
}

// The row decides the line. Rows 124 and 346 address 1101, and rows 289 and 366 address 1103. Row
// 346 is expected to write nothing to 1101.
TEST(ListChoices, ToleranceCategoryOfTitleCharges) {
    struct Case {
        int row;
        const char* choice;
        const char* line;
        const char* value;
        const char* caption;
    };
    // "No Cap category" stores value 3 and the 10% category stores 2. An empty choice on row 124
    // is expected to store the 10% category as well.
    const Case cases[] = {
        {124, "No Cap category", "line1101", "3", "No Cap category"},
        {124, "", "line1101", "2", "10% tolerance category"},
        {289, "No Cap category", "line1103", "3", "No Cap category"},
        {346, "", "line1101", "<missing>", "<missing>"},
        {366, "10% tolerance category", "line1103", "2", "10% tolerance category"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.choice);
        GfeFile f(BlankWith("<O id=\"O\"/>"));
        f.doc.Setcbo1100Changed(c.row, QString::fromLatin1(c.choice));
        // Saved so the attributes can be read back from disk.
        f.doc.Save();
        EXPECT_EQ(f.onDisk(c.line, "fee-bucket-value"), QString::fromLatin1(c.value));
        for (const char* a : {"fee-bucket", "fee-bucket2", "fee-bucket3"})
            EXPECT_EQ(f.onDisk(c.line, a), QString::fromLatin1(c.caption)) << a;
        // Each choice is expected to set showDetails to False on both 1101 comparison elements.
        EXPECT_EQ(f.onDisk("GFE1101", "showDetails"), "False");
        EXPECT_EQ(f.onDisk("GFE31101", "showDetails"), "False");
    }
}

TEST(ListChoices, PocPayers) {
    GfeFile f(BlankWith("<O id=\"O\"/>",
                        {{"line1206", "description=\"Deed\" poc-amount=\"30\" include-amount=\"\""},
                         {"line1305", "description=\"Courier\" poc-amount=\"20\" "
                                      "include-amount=\"100\" GFE=\"No Cap\""}}));
    // A lender payer on an 1100 line only records POCBy.
    f.doc.Setcbo1100POCChanged(1102, "Lender");
    EXPECT_EQ(f.onDisk("line1102", "POCBy"), "Lender");

    // A buyer payer on 1206 puts the POC of 30 and the description into the B2 comparison columns.
    f.doc.Setcbo1200POCChanged(1206, "Buyer");
    EXPECT_EQ(f.onDisk("line1206", "POCBy"), "Buyer");
    EXPECT_EQ(f.onDisk("GFE1206", "B2-amountHUD"), "30");
    EXPECT_EQ(f.onDisk("GFE1206", "B2-description"), "Deed");

    // On 1305 the buyer's POC adds to the included amount: 100 + 20 = 120 in B3.
    f.doc.Setcbo1300POCChanged(1305, "Buyer");
    EXPECT_EQ(f.onDisk("line1305", "POCBy"), "Buyer");
    EXPECT_EQ(f.onDisk("GFE1305", "B3-amountHUD"), "120");

    // The saved file must stay byte-identical when the seller is chosen as payer.
    const QByteArray before = f.tree.read("file.xml");
    f.doc.Setcbo1200POCChanged(1206, "Seller");
    f.doc.Setcbo1300POCChanged(1305, "Seller");
    EXPECT_EQ(f.tree.read("file.xml"), before) << "a seller payer writes nothing through these";
}

TEST(ListChoices, RollupOfA1200Line) {
    GfeFile f(BlankWith("<O id=\"O\"/>", {{"line1206", "description=\"Deed\" buyer-amount=\"80\""}}));
    // Rolling 1206 up moves its 80 from buyer-amount to include-amount and into the B2 column of
    // GFE1206.
    f.doc.Setcbo1200Changed(1206, "Rollup to 1201");
    EXPECT_EQ(f.onDisk("line1206", "include-amount"), "80");
    EXPECT_EQ(f.onDisk("line1206", "buyer-amount"), "");
    EXPECT_EQ(f.onDisk("line1206", "rollup"), "1");
    EXPECT_EQ(f.onDisk("line1206", "GFE"), "Rollup to 1201");
    EXPECT_EQ(f.onDisk("GFE1206", "B2-amountHUD"), "80");
    EXPECT_EQ(f.onDisk("GFE1206", "GFE"), "Rollup to 1201");

    // Clearing the choice moves the 80 back to buyer-amount and empties the included amount and
    // the B2 column.
    f.doc.Setcbo1200Changed(1206, "");
    EXPECT_EQ(f.onDisk("line1206", "buyer-amount"), "80");
    EXPECT_EQ(f.onDisk("line1206", "include-amount"), "");
    EXPECT_EQ(f.onDisk("line1206", "rollup"), "0");
    EXPECT_EQ(f.onDisk("GFE1206", "B2-amountHUD"), "");
}

TEST(ListChoices, BucketOfA1300Line) {
    GfeFile f(BlankWith("<O id=\"O\"/>", {{"line1303", "description=\"Survey\" buyer-amount=\"300\""}}));
    // "10% Aggreg" moves the 300 into include-amount with rollup 1 and into the B2 columns of
    // GFE21303.
    f.doc.Setcbo1300Changed(1303, "10% Aggreg");
    EXPECT_EQ(f.onDisk("line1303", "include-amount"), "300");
    EXPECT_EQ(f.onDisk("line1303", "buyer-amount"), "");
    EXPECT_EQ(f.onDisk("line1303", "rollup"), "1");
    EXPECT_EQ(f.onDisk("GFE21303", "B2-amountHUD"), "300");
    EXPECT_EQ(f.onDisk("GFE21303", "B2-description"), "Survey");
    EXPECT_EQ(f.onDisk("GFE1303", "B3-amountHUD"), "");

    // "No Cap" keeps the 300 included but moves it to B3 on GFE1303, empties GFE21303's B2 columns
    // and sets rollup to 2.
    f.doc.Setcbo1300Changed(1303, "No Cap");
    EXPECT_EQ(f.onDisk("line1303", "include-amount"), "300") << "the amount stays included";
    EXPECT_EQ(f.onDisk("GFE1303", "B3-amountHUD"), "300");
    EXPECT_EQ(f.onDisk("GFE21303", "B2-amountHUD"), "");
    EXPECT_EQ(f.onDisk("GFE21303", "B2-description"), "");
    EXPECT_EQ(f.onDisk("line1303", "rollup"), "2");

    // An empty choice restores the 300 to buyer-amount and unrolls GFE1303.
    f.doc.Setcbo1300Changed(1303, "");
    EXPECT_EQ(f.onDisk("line1303", "buyer-amount"), "300");
    EXPECT_EQ(f.onDisk("line1303", "include-amount"), "");
    EXPECT_EQ(f.onDisk("GFE1303", "B3-amountHUD"), "");
    EXPECT_EQ(f.onDisk("GFE1303", "rollup"), "0");
}
