// The recalculation after every write: which members a write dispatches to, the repeat rule
// that ends the nesting, and whole chains from one entry on the blank file.
#include "GfeFixture.h"

using namespace gfetest;

namespace {

// Builds the element name of a numbered line, e.g. Line(1207) gives "line1207".
QString Line(int n) {
    return QStringLiteral("line%1").arg(n);
}

// Members dispatched by the run of the caller's own write (nested runs left out).
struct TopLevelTrace {
    // Members of the depth-1 run only, in the order they were dispatched.
    QStringList members;
    // The greatest nesting depth seen across every run, nested ones included; the chain tests
    // bound it to show that one entry stops nesting.
    int deepest = 0;
    // The callback captures `this`, so the trace must stay where it was built for as long as the
    // document writes through it.
    explicit TopLevelTrace(GfeDoc& doc) {
        doc.SetCascadeTrace([this](int depth, const QString& member) {
            // Depth 1 is the run of the caller's own write; anything deeper was started by a write
            // inside a member.
            if (depth == 1) members << member;
            deepest = std::max(deepest, depth);
        });
    }
};

} // namespace

// Each row is one write on a fresh blank file, paired with the members its top-level run is
// expected to dispatch, in order.
TEST(Cascade, DispatchByAttribute) {
    struct Case {
        const char* element;
        const char* attribute;
        const char* value;
        // An empty string means the write dispatches nothing at the top level, as in the
        // commitment-datetime row.
        const char* members; // in order, comma-separated
    };
    // In this table CrossUpdateLine ends every row whose element is a numbered line and appears in
    // no other row; rows differing only by value (e.g. deed-amount "125" and "") expect the same
    // members.
    const Case cases[] = {
        {"line105", "amount", "100", "UpdateCashAtSettlement,CrossUpdateLine"},
        {"line1101", "buyer-amount", "500", "UpdatePageTotals,CrossUpdateLine"},
        {"line1400", "buyer-amount-1a", "5", "UpdatePageTotals,CrossUpdateLine"},
        {"line901", "seller-amount", "100",
         "UpdateSellerCharges,ProrateInterestLine,UpdateInterestBuyerShare,CrossUpdateLine"},
        {"line803", "paid-by", "Buyer", "SplitLineAmount,CrossUpdateLine"},
        {"line805", "POCBy", "Buyer", "FillGFE800Line,CrossUpdateLine"},
        {"line904", "POCBy", "Buyer", "FillGFE900Line,CrossUpdateLine"},
        {"line1206", "POCBy", "Buyer", "UpdateRecordingLine,CrossUpdateLine"},
        {"line1305", "POCBy", "Buyer", "UpdateNoCapAmount2,ReTotal13HUD,CrossUpdateLine"},
        {"line1312", "POCBy", "Buyer", "CrossUpdateLine"},
        {"line805", "poc-amount", "40", "FillGFE800Line,CrossUpdateLine"},
        {"line1320", "poc-amount", "40", "UpdateNoCapAmount2,ReTotal13HUD,CrossUpdateLine"},
        {"line901", "poc-amount", "40", "ProrateInterestLine,UpdateInterestBuyerShare,CrossUpdateLine"},
        {"line202", "include-amount", "90000", "UpdateLoanPolAmount,CrossUpdateLine"},
        {"line401", "include-amount", "120000", "UpdateOwnersPolAmount,CrossUpdateLine"},
        {"line801", "include-amount", "1000",
         "UpdateOriginationCure,UpdateAllNoChangeAmount,CrossUpdateLine"},
        {"line1003", "include-amount", "10", "WriteReserveTotal,CrossUpdateLine"},
        {"line1206", "include-amount", "", "UpdateRecordingLine,ClearRollup,ReTotal12HUD,CrossUpdateLine"},
        {"line1305", "include-amount", "", "UpdateNoCapAmount2,ClearRollup,ReTotal13HUD,CrossUpdateLine"},
        {"line106", "date-to", "12/31/2024", "ProrateLine,CrossUpdateLine"},
        {"line901", "date-to", "7/1/2024", "ProrateInterestLine,UpdateInterestBuyerShare,CrossUpdateLine"},
        {"line106", "anual-amount", "1200", "ProrateLine,CrossUpdateLine"},
        {"line106", "anual-amount", "", "ProrateLine,CrossUpdateLine"},
        {"line901", "daily-amount", "12.5", "ProrateInterestLine,UpdateInterestBuyerShare,CrossUpdateLine"},
        {"line700", "rate", "6", "UpdateBasedOnRate,CrossUpdateLine"},
        {"line701", "commission-amount", "3000", "UpdateCommissionPaid,CrossUpdateLine"},
        {"line700", "commission-amount", "18000", "UpdateCommissionPaid,CrossUpdateLine"},
        {"line700", "price-amount", "300000", "UpdateOwnersPolAmount,UpdateBasedOnRate,CrossUpdateLine"},
        {"Z", "loan-amount", "90000", "UpdateLoanPolAmount"},
        {"line1600", "loan-amount", "90000", "UpdateLoanPolAmount,UpdatePageTotals,CrossUpdateLine"},
        {"Z", "sales-amount", "120000", "UpdateOwnersPolAmount"},
        {"Z", "loan-premium-amount", "450", "UpdatePremiumLine,TitlePremiumSplit"},
        {"line1002", "no-of-months", "3", "CrossUpdateLine"},
        {"line1202", "deed-amount", "125", "UpdateRecordingLine,UpdateSellerCharges,CrossUpdateLine"},
        {"line1202", "deed-amount", "", "UpdateRecordingLine,UpdateSellerCharges,CrossUpdateLine"},
        {"line1201", "release-paid-by", "Buyer", "UpdateRecordingLine,CrossUpdateLine"},
        {"line901", "thru-to", "to", "ProrateInterestLine,UpdateInterestBuyerShare,CrossUpdateLine"},
        {"line107", "thru-to", "thru", "ProrateLine,CrossUpdateLine"},
        {"line1101", "thru-to", "thru", "CrossUpdateLine"},
        {"D", "lname2", "Roe", "UpdateVestingText"},
        {"B", "type-of-loan", "FHA", "SetLoanTypeFlags"},
        {"GFE801", "cureline", "", "UpdateNoChangeAmount"},
        {"O", "Cure", "", "UpdateTenPercentCure,updateGFEAmounts"},
        {"line1101", "fee-bucket", "No Cap category", "SetFeeBucketValue,updateGFEAmounts,CrossUpdateLine"},
        {"line1101", "fee-bucket3", "No Cap category", "CrossUpdateLine"},
        {"GFE804", "amountGFE", "100", "updateGFEAmounts"},
        {"GFE1206", "B2-amountGFE", "10", "ReTotal12GFE"},
        {"GFE21305", "B2-amountGFE", "10", "ReTotal13GFE"},
        {"GFE1305", "B3-amountGFE", "10", "ReTotal13GFE"},
        {"GFE1202", "B2-M-amountGFE", "10", "ReTotal12GFE"},
        {"GFE1202", "B2-D-amountHUD", "10", "ReTotal12HUD"},
        {"line105", "description", "Repairs", "CrossUpdateLine"},
        {"Z", "commitment-datetime", "1/2/2024", ""},
    };
    // A new file per case keeps an earlier write from tripping the repeat rule or changing the
    // values a later case reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + "_" + c.attribute + "=" + c.value);
        // The appended GFE and O elements give the rows that write to them an element to land on.
        GfeFile f(
            BlankWith("<O id=\"O\" Cure=\"\"/><GFE801 cureline=\"\"/><GFE804 amountGFE=\"\"/>"
                      "<GFE1206 B2-amountGFE=\"\"/><GFE21305 B2-amountGFE=\"\"/><GFE1305 B3-amountGFE=\"\"/>"
                      "<GFE1202 B2-M-amountGFE=\"\" B2-D-amountHUD=\"\"/>"));
        // The trace is installed after the file is opened, so only the write below is recorded.
        TopLevelTrace trace(f.doc);
        f.doc.SetNodeValue(QString::fromLatin1(c.element), QString::fromLatin1(c.attribute),
                           QString::fromLatin1(c.value));
        // Joining an empty list gives "", which is what the row with no members expects.
        EXPECT_EQ(trace.members.join(u','), QString::fromLatin1(c.members));
    }
}

// The repeat rule compares both the field and the value: only the same value on the same field is
// skipped.
TEST(Cascade, RepeatRuleComparesFieldAndValue) {
    GfeFile f(BlankWith(""));
    TopLevelTrace trace(f.doc);
    f.doc.SetNodeValue(Line(105), "description", "Repairs");
    // The second identical write adds nothing to the trace, so its run ends before dispatching any
    // member.
    f.doc.SetNodeValue(Line(105), "description", "Repairs");
    EXPECT_EQ(trace.members.size(), 1) << "the same value again ends at once";
    f.doc.SetNodeValue(Line(105), "description", "Roof repairs");
    EXPECT_EQ(trace.members.size(), 2) << "a corrected value runs again";

    // line120 follows line105 on both writes, so changing the value of a field already handled is
    // not blocked.
    f.doc.SetNodeValue(Line(105), "amount", "100");
    EXPECT_EQ(f.raw("line120", "amount"), "100");
    f.doc.SetNodeValue(Line(105), "amount", "150");
    EXPECT_EQ(f.raw("line120", "amount"), "150") << "a correction of the same field is recalculated";

    // The yearly amount always runs, even written twice with the same value.
    trace.members.clear();
    // anual-amount is exempt from the rule: two identical writes give two ProrateLine dispatches.
    f.doc.SetNodeValue(Line(106), "anual-amount", "1200");
    f.doc.SetNodeValue(Line(106), "anual-amount", "1200");
    EXPECT_EQ(trace.members.count("ProrateLine"), 2);
}

// A field rewritten by its own member stops at that rewrite instead of starting another nested
// run.
TEST(Cascade, RewritesOfTheHandledFieldEndTheirNestedRun) {
    GfeFile f(BlankWith("<O id=\"O\"/><GFE804 amountGFE=\"\" amountHUD=\"150\"/>"));
    QSignalSpy spy(&f.doc, &clsDiravoXML::NodeValueChanged);
    // The trailing true makes the note save; the signal fires once for the write and once for the
    // rewrite.
    f.doc.SetNodeValue(Line(105), "note", "call the lender", true);
    ASSERT_EQ(spy.count(), 2) << "the write and the note's own rewrite";
    EXPECT_EQ(f.onDisk("line105", "note"), "call the lender") << "the note row saves";

    spy.clear();
    // GFE804 holds 150 on the HUD side, so 100 on the GFE side gives (150 - 100) / 100 = 50.000%
    // in O.
    f.doc.SetNodeValue("GFE804", "amountGFE", "100");
    int rewrites = 0;
    for (const QList<QVariant>& call : spy)
        if (call.at(0).toString() == u"GFE804" && call.at(1).toString() == u"amountGFE") ++rewrites;
    EXPECT_EQ(rewrites, 2);
    EXPECT_EQ(f.raw("O", "PERCENT"), "50.000%");
}

// B's case number and Z's number copy each other; two writes produce exactly four signals because
// a copy does not copy back.
TEST(Cascade, MortgageInsuranceNumbersFollowEachOtherWithoutANestedRun) {
    GfeFile f(BlankWith("", {{"Z", "mortgage-ins-number=\"\""}}));
    QSignalSpy spy(&f.doc, &clsDiravoXML::NodeValueChanged);
    f.doc.SetNodeValue("B", "mortgage-ins-case-no", "FHA-77");
    EXPECT_EQ(f.raw("Z", "mortgage-ins-number"), "FHA-77");
    f.doc.SetNodeValue("Z", "mortgage-ins-number", "FHA-78");
    EXPECT_EQ(f.raw("B", "mortgage-ins-case-no"), "FHA-78");
    EXPECT_EQ(spy.count(), 4) << "each write and its copy, and nothing runs on from the copies";
}

TEST(Cascade, Line900ReviewAlert) {
    GfeFile f(BlankWith(""));
    f.doc.SetNodeValue(Line(902), "buyer-amount", "10");
    EXPECT_EQ(f.raw("line900", "Alert"), "") << "the first amount change of line 902";
    f.doc.SetNodeValue(Line(902), "buyer-amount", "11");
    EXPECT_EQ(f.raw("line900", "Alert"), "Please review and update Line 1003");
    f.doc.SetNodeValue(Line(903), "buyer-amount", "12");
    f.doc.SetNodeValue(Line(903), "buyer-amount", "13");
    EXPECT_EQ(f.raw("line900", "Alert"), "Please review and update Line 1003 and Line 1002.");
}

TEST(Cascade, CureWithoutAFreeLineWarnsOnceAndStillTotals) {
    QStringList descriptions = {"A", "B", "C", "D", "E", "F"};
    QList<std::pair<QString, QString>> edits;
    for (int i = 0; i < 6; ++i)
        edits.append(
            {Line(204 + i), QStringLiteral("description=\"%1\" amount=\"1\"").arg(descriptions.at(i))});
    GfeFile f(BlankWith("<O id=\"O\" Cure=\"\"/><GFE804 amountGFE=\"1000\" amountHUD=\"1150\"/>", edits));
    // One scripted OK answers the single warning; a second prompt would fail the test.
    f.prompts.answerMessage(platform::vbOK);
    f.doc.SetNodeValue("O", "Cure", "50");
    EXPECT_EQ(f.prompts.prompts().size(), 1);
    // 1,150 on GFE804 less the 50 cure gives the 1,100 total.
    EXPECT_EQ(f.raw("O", "HUDTotal"), "$1,100.00") << "the totals are still computed";
}

TEST(Cascade, IncludedAmountsRollUpAndClear) {
    GfeFile f(BlankWith("<O id=\"O\"/><line1207 description=\"\" buyer-amount=\"40\" include-amount=\"\" "
                        "poc-amount=\"10\" POCBy=\"Buyer\" GFE=\"\" rollup=\"\"/>",
                        {{"line1305", "include-amount=\"\" GFE=\"\""}}));
    f.doc.SetNodeValue(Line(1207), "include-amount", "60");
    EXPECT_EQ(f.raw("line1207", "GFE"), "Rollup to 1201");
    EXPECT_EQ(f.raw("line1207", "rollup"), "1");
    EXPECT_EQ(f.raw("line1207", "buyer-amount"), "");
    EXPECT_EQ(f.raw("GFE1207", "B2-description"), "HUD Line 1207");
    // 60 included plus the 10 paid outside closing by the buyer gives 70.
    EXPECT_EQ(f.raw("GFE1207", "B2-amountHUD"), "70") << "the buyer-paid POC is added";

    f.doc.SetNodeValue(Line(1207), "include-amount", "");
    EXPECT_EQ(f.raw("line1207", "rollup"), "0");
    EXPECT_EQ(f.raw("line1207", "GFE"), "");
    EXPECT_EQ(f.raw("GFE1207", "rollup"), "0");
    EXPECT_EQ(f.raw("GFE1207", "B2-amountHUD"), "");

    // A 1300 line that has no GFE placement gets rollup 2 and goes to the B3 side.
    f.doc.SetNodeValue(Line(1305), "include-amount", "25");
    EXPECT_EQ(f.raw("line1305", "GFE"), "No Cap") << "an unplaced 1300 line becomes a no-cap item";
    EXPECT_EQ(f.raw("line1305", "rollup"), "2");
    EXPECT_EQ(f.raw("GFE1305", "B3-amountHUD"), "25");
}

// The 300 written into line201 in the file is not part of the first cash figures: 1,000 on line101
// plus 250 gives 1250, and line220 changes only when line201 is written.
TEST(Cascade, AmountOnLine105ReachesTheCashLines) {
    GfeFile f(BlankWith("", {{"line101", "amount=\"1,000.00\""}, {"line201", "amount=\"300\""}}));
    TopLevelTrace trace(f.doc);
    QSignalSpy spy(&f.doc, &clsDiravoXML::NodeValueChanged);
    f.doc.SetNodeValue(Line(105), "amount", "250");
    EXPECT_EQ(f.raw("line120", "amount"), "1250");
    EXPECT_EQ(f.raw("line301", "amount"), "1250");
    EXPECT_EQ(f.raw("line303", "amount"), "1250");
    EXPECT_EQ(f.raw("line303", "description"), "Cash from Borrower");
    // Both bounds prove that the chain of nested writes ends.
    EXPECT_LT(spy.count(), 50) << "the chain ends";
    EXPECT_LT(trace.deepest, 12);

    // 2000 due from the buyer against 1250 paid in leaves 750, so the cash line flips to the other
    // direction.
    f.doc.SetNodeValue(Line(201), "amount", "2000");
    EXPECT_EQ(f.raw("line220", "amount"), "2000");
    EXPECT_EQ(f.raw("line303", "amount"), "750");
    EXPECT_EQ(f.raw("line303", "description"), "Cash to Borrower");
}

// With the fee bucket set to 2, 500 on the HUD against 400 on the GFE gives (500 - 400) / 400 =
// 25.000%.
TEST(Cascade, BuyerAmountOn1101KeepsTotalsAndComparisonConsistent) {
    GfeFile f(BlankWith("<O id=\"O\" Cure=\"\"/><GFE1101 amountGFE=\"400\" amountHUD=\"\"/>"
                        "<GFE31101 amountHUD=\"\"/>",
                        {{"line1101", "fee-bucket-value=\"2\""}}));
    TopLevelTrace trace(f.doc);
    QSignalSpy spy(&f.doc, &clsDiravoXML::NodeValueChanged);
    f.doc.SetNodeValue(Line(1101), "buyer-amount", "500");
    EXPECT_EQ(f.raw("line1400", "buyer-amount"), "500");
    EXPECT_EQ(f.raw("line1400", "buyer-amount-1a"), "500");
    EXPECT_EQ(f.raw("line103", "amount"), "500");
    EXPECT_EQ(f.raw("line120", "amount"), "500");
    EXPECT_EQ(f.raw("line301", "amount"), "500");
    EXPECT_EQ(f.raw("line303", "amount"), "500");
    EXPECT_EQ(f.raw("GFE1101", "amountHUD"), "500");
    EXPECT_EQ(f.raw("O", "GFETotal"), "$400.00");
    EXPECT_EQ(f.raw("O", "HUDTotal"), "$500.00");
    EXPECT_EQ(f.raw("O", "PERCENT"), "25.000%");
    EXPECT_LT(spy.count(), 400) << "one entry ends within a bounded number of writes";
    EXPECT_LT(trace.deepest, 20);

    // Another amount and back again: the file is as it was after the first entry.
    f.doc.Save();
    const QByteArray once = f.tree.read("file.xml");
    f.doc.SetNodeValue(Line(1101), "buyer-amount", "650");
    EXPECT_EQ(f.raw("line303", "amount"), "650");
    f.doc.SetNodeValue(Line(1101), "buyer-amount", "500");
    f.doc.Save();
    EXPECT_EQ(QString::fromUtf8(f.tree.read("file.xml")), QString::fromUtf8(once));
}

TEST(Cascade, CommissionComputedFromTheRateStays) {
    GfeFile f(BlankWith("", {{"line700", "price-amount=\"300000\""}}));
    f.doc.SetNodeValue(Line(700), "rate", "6");
    EXPECT_EQ(f.raw("line700", "commission-amount"), "18000");
    f.doc.SetNodeValue(Line(701), "commission-amount", "10000");
    f.doc.SetNodeValue(Line(702), "commission-amount", "8000");
    EXPECT_EQ(f.raw("line700", "commission-amount"), "18000");
    EXPECT_EQ(f.raw("line703", "seller-amount"), "18000");
}
