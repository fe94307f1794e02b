// Paired summary lines, the paid-by hand-off, commissions, POC parties, percentage lines,
// reserves and the section 1300 total.
#include "DocFixture.h"

#include "app/VbNumbers.h"
#include "app/modLineTotal.h"
#include "filedata/modFileInfo.h"
#include "filedata/modRecalcGlobals.h"

using namespace filedatatest;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// The using-declarations make CrossUpdateLine and SplitLineAmount public so the tests can call
// them directly.
class ArithDoc : public clsDiravoXML {
public:
    using clsDiravoXML::CrossUpdateLine;
    using clsDiravoXML::SplitLineAmount;

protected:
    // Each member is checked on its own writes; the chains through the recalculation have
    // their own tests.
    void AfterNodeChanged(const QString&, const QString&, const QString&) override {}
};

using Doc = DocOn<ArithDoc>;

// The member initializer saves gstrPropState before the constructor body overwrites it. The
// destructor restores it, so a state set for one case does not leak into the next case or test.
struct StateGuard {
    QString state = gstrPropState;
    explicit StateGuard(const QString& s) { gstrPropState = s; }
    ~StateGuard() { gstrPropState = state; }
};

// Answers the line-total question; counts how often it was asked.
struct LineTotalAnswer {
    int asked = 0;
    // The handler that was installed before, restored by the destructor. The installed lambda
    // captures this, so the answer object must outlive every question asked while it is in place.
    LineTotalChangeHandler old;
    explicit LineTotalAnswer(int answer) {
        old = SetLineTotalChangeHandler([this, answer] {
            ++asked;
            return answer;
        });
    }
    ~LineTotalAnswer() { SetLineTotalChangeHandler(old); }
};

} // namespace

TEST(PairedLines, CommittedValuesReachThePartner) {
    struct Case {
        const char* name;
        const char* gridCell;
        const char* line;
        const char* description;
        const char* value;
        const char* crossUpdate; // nullptr: attribute missing
        const char* partner;
        const char* partnerAmount;
        const char* partnerDescription;
    };
    // Cases traced: a grid cell naming another line's cell (line801_rate) blocks the copy. A
    // cross-update of "0" blocks it except on tax lines such as 510, which copy the amount but
    // keep the partner's description. A zero amount on 213 copies only the description. 402 and
    // 105 reach no partner.
    const Case cases[] = {
        {"tax line typed in the grid", "line107_amount", "line107", "County taxes", "300", "1", "line407",
         "300", "County taxes"},
        {"written by the program", "line801_rate", "line107", "County taxes", "300", "1", "line407", "",
         "old"},
        {"cross-update off", "line109_amount", "line109", "Fuel", "55", "0", "line409", "", "old"},
        {"cross-update missing counts as on", "line109_amount", "line109", "Fuel", "55", nullptr, "line409",
         "55", "Fuel"},
        {"zero amount: only the description", "line213_amount", "line213", "Rent", "0", "1", "line513", "",
         "Rent"},
        {"tax line mirrored even with cross-update off", "line510_amount", "line510", "Tax", "70", "0",
         "line210", "70", "old"},
        {"cleared amount on a tax line", "line510_amount", "line510", "Tax", "", "0", "line210", "", "old"},
        {"seller side back to the borrower", "line411_amount", "line411", "Oil", "12", "1", "line111", "12",
         "Oil"},
        {"402 is not copied back to 102", "line402_amount", "line402", "Goods", "900", "1", "line102", "",
         "old"},
        {"line 105 has no partner", "line105_amount", "line105", "Misc", "9", "1", "line405", "", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null crossUpdate leaves the attribute out entirely, which is not the same as an empty
        // value.
        const QString cross = c.crossUpdate
                                  ? QStringLiteral(" cross-update=\"%1\"").arg(QLatin1String(c.crossUpdate))
                                  : QString();
        // Each case gets a fresh file holding just the edited line and its partner. The partner's
        // description starts as "old" so a copied description shows.
        Doc d(SmallFile(
            {QStringLiteral(R"(<%1 description="%2" amount=""%3/>)").arg(c.line, c.description, cross),
             QStringLiteral(R"(<%1 description="old" amount=""/>)").arg(c.partner)}));
        // The cell the grid reports as being edited; CrossUpdateLine compares against it.
        d.doc.GridCell = c.gridCell;
        // The value is stored on the line first, as the editor does, and only then handed on to
        // the partner.
        d.put(c.line, "amount", c.value);
        d.doc.CrossUpdateLine(c.line, "amount", c.value);
        EXPECT_EQ(d.raw(c.partner, "amount"), c.partnerAmount);
        EXPECT_EQ(d.raw(c.partner, "description"), c.partnerDescription);
    }
}

TEST(PairedLines, MissingCrossUpdateIsCreatedOn) {
    Doc d(
        SmallFile({R"(<line109 description="Fuel" amount=""/>)", R"(<line409 description="" amount=""/>)"}));
    d.doc.GridCell = "line109_amount";
    d.doc.CrossUpdateLine("line109", "amount", "55");
    // The missing attribute is created as "1" and appended after the existing ones in the saved
    // file.
    EXPECT_EQ(AttributesOnDisk(d.path, "line109"), "description=Fuel;amount=;cross-update=1");
}

TEST(PaidByHandOff, LinesWithTheirOwnRulesAreLeftAlone) {
    Doc d(SmallFile({R"(<Z HUD1A="0"/>)",
                     R"(<line1204 paid-by="Seller" amount="80" buyer-amount="5" seller-amount=""/>)",
                     R"(<line1301 paid-by="Split" amount="$100.01" buyer-amount="" seller-amount=""/>)",
                     R"(<line1302 paid-by="Seller" amount="" buyer-amount="7" seller-amount="7"/>)"}));
    d.doc.SplitLineAmount("line1204");
    EXPECT_EQ(d.raw("line1204", "buyer-amount"), "5");
    EXPECT_EQ(d.raw("line1204", "seller-amount"), "");
    d.doc.SplitLineAmount("line1301");
    EXPECT_EQ(d.raw("line1301", "buyer-amount"), "50.01");
    EXPECT_EQ(d.raw("line1301", "seller-amount"), "50");
    d.doc.SplitLineAmount("line1302");
    EXPECT_EQ(d.raw("line1302", "buyer-amount"), "") << "a cleared amount clears both columns";
    EXPECT_EQ(d.raw("line1302", "seller-amount"), "");
}

namespace {

QByteArray CommissionFile(const char* c701, const char* c702, const char* b703, const char* s703,
                          const char* poc704, const char* party704) {
    return SmallFile({
        R"(<line700 price-amount="" rate="" commission-amount=""/>)",
        QStringLiteral(R"(<line701 commission-amount="%1"/>)").arg(QLatin1String(c701)),
        QStringLiteral(R"(<line702 commission-amount="%1"/>)").arg(QLatin1String(c702)),
        QStringLiteral(R"(<line703 buyer-amount="%1" seller-amount="%2"/>)")
            .arg(QLatin1String(b703), QLatin1String(s703)),
        QStringLiteral(R"(<line704 poc-amount="%1" POCBy="%2" buyer-amount="" seller-amount=""/>)")
            .arg(QLatin1String(poc704), QLatin1String(party704)),
    });
}

} // namespace

TEST(Commission, SplitOfLine703) {
    struct Case {
        const char* name;
        const char *c701, *c702, *b703, *s703, *poc;
        const char* line;
        const char* attribute;
        const char* value;
        const char *buyer, *seller;
    };
    // Worked numbers: 701 at 3000 plus 702 at 2000 makes a 5000 commission, so the seller pays
    // 5000 - 1000 buyer - 500 POC = 3500. A buyer amount of 0 is stored empty and leaves the
    // seller 6000 - 1000 = 5000. A negative buyer amount stays, but the seller is figured as if
    // the buyer paid nothing. A typed seller amount of 4000 leaves the buyer 6000 - 4000 = 2000,
    // unless the buyer's column holds 0.
    const Case cases[] = {
        {"commission share typed", "3000", "", "1000", "", "500", "line702", "commission-amount", "2000",
         "1000", "3500"},
        {"buyer pays nothing", "6000", "", "", "", "1000", "line703", "buyer-amount", "0", "", "5000"},
        {"buyer pays part", "6000", "", "", "", "1000", "line703", "buyer-amount", "$1,500.00", "1500",
         "3500"},
        {"negative buyer amount: only the seller part", "6000", "", "7", "", "1000", "line703",
         "buyer-amount", "-5", "-5", "5000"},
        {"seller typed while buyer pays nothing", "6000", "", "0", "1", "0", "line703", "seller-amount",
         "4000", "0", "4000"},
        {"seller typed while buyer pays", "6000", "", "100", "", "0", "line703", "seller-amount", "4000",
         "2000", "4000"},
        {"POC entered on 704", "6000", "", "1000", "", "", "line704", "poc-amount", "500", "1000", "4500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(CommissionFile(c.c701, c.c702, c.b703, c.s703, c.poc, ""));
        // The guard is cleared so a value left by an earlier case cannot block this one.
        gstrCommissionUpdateLine.clear();
        d.put(c.line, c.attribute, c.value); // the editor stores the value first
        d.doc.Update700Amounts(c.line, c.attribute, c.value);
        EXPECT_EQ(d.raw("line703", "buyer-amount"), c.buyer);
        EXPECT_EQ(d.raw("line703", "seller-amount"), c.seller);
        EXPECT_EQ(gstrCommissionUpdateLine, "") << "the guard ends with the member";
    }
}

TEST(Commission, LineAlreadyBeingRecalculatedIsSkipped) {
    Doc d(CommissionFile("3000", "2000", "", "", "", ""));
    // Naming line702 in the guard makes the member skip it entirely. 700 stays empty, and 702
    // keeps 2000 because the test never stores 9000 itself.
    gstrCommissionUpdateLine = "line702";
    d.doc.Update700Amounts("line702", "commission-amount", "9000");
    EXPECT_EQ(d.raw("line700", "commission-amount"), "");
    EXPECT_EQ(d.raw("line702", "commission-amount"), "2000");
    // Cleared so later tests do not start with the line blocked.
    gstrCommissionUpdateLine.clear();
}

TEST(Commission, PocPartyAndSellerColumnOfLine704) {
    struct Case {
        const char* name;
        const char* state;
        const char* poc;
        const char* party;
        const char* attribute;
        const char* value;
        const char* partyAfter;
        const char* seller704;
    };
    // A positive POC with no party gets Buyer, while an existing Lender stays. A seller amount of
    // 0 is cleared except in CT (matched here in lower case) and MA. Negative and positive seller
    // amounts stay.
    const Case cases[] = {
        {"POC without party", "NY", "500", "", "poc-amount", "500", "Buyer", ""},
        {"POC 0 without party", "NY", "0", "", "poc-amount", "0", "", ""},
        {"a Lender stays", "NY", "500", "Lender", "poc-amount", "500", "Lender", ""},
        {"seller 0 elsewhere", "NY", "", "", "seller-amount", "0", "", ""},
        {"seller 0 in CT", "ct", "", "", "seller-amount", "0", "", "0"},
        {"seller negative in MA", "MA", "", "", "seller-amount", "-20", "", "-20"},
        {"seller positive", "NY", "", "", "seller-amount", "20", "", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs under its own property state, restored when the case ends.
        StateGuard state(c.state);
        Doc d(CommissionFile("6000", "", "", "", c.poc, c.party));
        d.put("line704", c.attribute, c.value);
        d.doc.Update700Amounts("line704", c.attribute, c.value);
        EXPECT_EQ(d.raw("line704", "POCBy"), c.partyAfter);
        EXPECT_EQ(d.raw("line704", "seller-amount"), c.seller704);
    }
}

TEST(PocParty, DefaultPartyOfAPocAmount) {
    struct Case {
        const char* value;
        const char* party; // before; nullptr = missing
        const char* after;
    };
    // A positive POC, formatted or not, with an empty or missing POCBy gets Buyer. Zero and
    // negative amounts leave it empty. Any existing party, known or not, is kept.
    const Case cases[] = {
        {"250", "", "Buyer"},
        {"$250.00", "", "Buyer"},
        {"0", "", ""},
        {"-5", "", ""},
        {"250", "Seller", "Seller"},
        {"250", nullptr, "Buyer"},
        {"250", "someone", "someone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + (c.party ? c.party : "<missing>"));
        // A null party leaves POCBy out, so the case checks that the attribute gets created.
        const QString party =
            c.party ? QStringLiteral(" POCBy=\"%1\"").arg(QLatin1String(c.party)) : QString();
        Doc d(SmallFile({QStringLiteral(R"(<line805 poc-amount=""%1/>)").arg(party)}));
        d.doc.UpdatePOCAmounts("line805", "poc-amount", c.value);
        EXPECT_EQ(d.raw("line805", "POCBy"), c.after);
        d.doc.UpdatePOCAmounts("line805", "buyer-amount", "900");
        EXPECT_EQ(d.raw("line805", "POCBy"), c.after) << "another attribute changes nothing";
    }
}

TEST(PercentageLines, CommissionAndOrigination) {
    Doc d(SmallFile({R"(<line700 price-amount="$300,000.00" rate="" commission-amount="x"/>)",
                     R"(<line202 amount="200,000" orig-amount="250000"/>)",
                     R"(<line801 include-amount="x"/>)"}));
    // 6% of $300,000.00 gives 18000.
    d.doc.UpdateBasedOnRate("line700", 6);
    EXPECT_EQ(d.raw("line700", "commission-amount"), "18000");
    d.doc.UpdateBasedOnRate("line801", 1);
    EXPECT_EQ(d.raw("line801", "include-amount"), "2500") << "the larger loan amount is the basis";
    // A rate of 0 clears the stored result rather than writing zero.
    d.doc.UpdateBasedOnRate("line700", 0);
    d.doc.UpdateBasedOnRate("line801", 0);
    EXPECT_EQ(d.raw("line700", "commission-amount"), "");
    EXPECT_EQ(d.raw("line801", "include-amount"), "");
    d.doc.UpdateBasedOnRate("line802", 5);
    EXPECT_EQ(d.raw("line802", "include-amount"), kMissingNode);
}

namespace {

QByteArray Reserves(const char* inc1002, const char* inc1004, const char* months1004, const char* rate1004,
                    const char* poc1001) {
    return SmallFile({
        QStringLiteral(R"(<line1001 include-amount="" poc-amount="%1" buyer-amount="x"/>)")
            .arg(QLatin1String(poc1001)),
        QStringLiteral(R"(<line1002 no-of-months="" rate-amount="" include-amount="%1"/>)")
            .arg(QLatin1String(inc1002)),
        R"(<line1003 no-of-months="" rate-amount="" include-amount=""/>)",
        QStringLiteral(R"(<line1004 no-of-months="%1" rate-amount="%2" include-amount="%3"/>)")
            .arg(QLatin1String(months1004), QLatin1String(rate1004), QLatin1String(inc1004)),
        R"(<line1005 include-amount=""/>)",
        R"(<line1006 include-amount=""/>)",
        R"(<line1007 no-of-months="" rate-amount="" include-amount="" buyer-amount="9"/>)",
    });
}

} // namespace

TEST(Reserves, Line1001TotalLessPocRoundsNegativeHalvesToEven) {
    struct Case {
        const char* inc1002;
        const char* poc;
        const char* total;
    };
    // 100 - 112.5 = -12.5 rounds to -12, and 100 - 113.5 = -13.5 rounds to -14. A result of 0 is
    // stored empty, and an empty POC leaves $1,000.25 as 1000.25.
    const Case cases[] = {
        {"100", "50", "50"}, {"100", "112.5", "-12"},      {"100", "113.5", "-14"},
        {"100", "100", ""},  {"$1,000.25", "", "1000.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inc1002) + " less " + c.poc);
        Doc d(Reserves(c.inc1002, "", "", "", ""));
        d.doc.Update1001POCAmount("line1001", "poc-amount", c.poc);
        EXPECT_EQ(d.raw("line1001", "buyer-amount"), c.total);
        // The POC itself is stored in normalized number text; an empty entry stays empty.
        EXPECT_EQ(d.raw("line1001", "poc-amount"), QString(c.poc).isEmpty() ? "" : NumText(ToNumber(c.poc)));
    }
}

TEST(Reserves, IncludeAmountEntries) {
    struct Case {
        const char* line;
        const char* value;
        const char* stored;
    };
    const Case cases[] = {{"line1004", "0", ""},  {"line1004", "abc", ""}, {"line1004", "$300.00", "300"},
                          {"line1007", "0", "0"}, {"line1007", "", "0"},   {"line1007", "-25", "-25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " <- " + c.value);
        ScriptedPrompts prompts;
        Doc d(Reserves("100", "", "", "", ""));
        d.doc.UpdateBasedOnRateAmount(c.line, "include-amount", c.value);
        EXPECT_EQ(d.raw(c.line, "include-amount"), c.stored);
        EXPECT_EQ(d.raw("line1001", "buyer-amount"), NumText(100 + ToNumber(c.stored)));
    }
}

TEST(Reserves, MonthsOrMonthlyAmountChanged) {
    struct Case {
        const char* name;
        const char *inc, *months, *rate;
        int answer;
        bool basis;
        int asked;
        const char* incAfter;
        const char* total1001; // "x" = not rewritten
    };
    // The product is months times monthly amount. 12 × 10 = 120 matches "120.00", so nothing
    // happens. With no total yet, 12 × 10.5 = 126 is set and 1001 becomes 100 + 126 = 226. When
    // they differ, an answer of 6 rewrites the total to 120 and an answer of 7 keeps 100. The Get
    // button (basis true) asks even when the values are equal.
    const Case cases[] = {
        {"already equal to the cent: nothing at all", "120.00", "12", "10", 6, false, 0, "120.00", "x"},
        {"no total yet: set without asking", "", "12", "10.5", 7, false, 0, "126", "226"},
        {"differs, user recalculates", "100", "12", "10", 6, false, 1, "120", "220"},
        {"differs, user keeps", "100", "12", "10", 7, false, 1, "100", "200"},
        {"product 0: no question, total recomputed", "100", "0", "10", 6, false, 0, "100", "200"},
        {"Get button asks even when equal", "120", "12", "10", 7, true, 1, "120", "220"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTotalAnswer answer(c.answer);
        Doc d(Reserves("100", c.inc, c.months, c.rate, ""));
        // The monthly amount passed is the value already stored on the line.
        d.doc.UpdateBasedOnRateAmount("line1004", "rate-amount", c.rate, c.basis);
        EXPECT_EQ(answer.asked, c.asked);
        EXPECT_EQ(d.raw("line1004", "include-amount"), c.incAfter);
        EXPECT_EQ(d.raw("line1001", "buyer-amount"), c.total1001);
    }
}

TEST(Reserves, GetButtonWhileTheGridEditsTheMonthsDoesNothing) {
    LineTotalAnswer answer(6);
    Doc d(Reserves("100", "5", "12", "10", ""));
    // The grid is editing the months cell of the same line, so a Get-button request is ignored: no
    // question is asked and the stored total stays.
    d.doc.GridCell = "line1004_no-of-months";
    d.doc.UpdateBasedOnRateAmount("line1004", "rate-amount", "10", true);
    EXPECT_EQ(answer.asked, 0);
    EXPECT_EQ(d.raw("line1004", "include-amount"), "5");
}

TEST(Reserves, MonthlyAmountFromThePremium) {
    {
        Doc d(SmallFile(
            {R"(<line903 buyer-amount="1,000.00" poc-amount="200" seller-amount="" no-of-years=""/>)",
             R"(<line1002 rate-amount="" include-amount="5"/>)"}));
        // The premium on 903 is buyer + POC + seller = 1000 + 200 + 0 = 1200. Over 12 months that
        // gives 100, and after two years are set it gives 1200 / 24 = 50.
        d.doc.GetMnthAmt("line1002");
        EXPECT_EQ(d.raw("line1002", "rate-amount"), "100");
        // Writes the value without the change notification, so only the next GetMnthAmt call
        // reacts to it.
        d.doc.SetNodeValueNoEvent("line903", "no-of-years", "2");
        d.doc.GetMnthAmt("line1002");
        EXPECT_EQ(d.raw("line1002", "rate-amount"), "50");
    }
    {
        ScriptedPrompts prompts;
        prompts.expectTimedMessage();
        Doc d(SmallFile({R"(<line902 buyer-amount="600" no-of-months=""/>)",
                         R"(<line1003 rate-amount="9" include-amount="5"/>)"}));
        d.doc.GetMnthAmt("line1003");
        EXPECT_EQ(d.raw("line1003", "rate-amount"), "");
        ASSERT_EQ(prompts.prompts().size(), 1);
        EXPECT_EQ(prompts.prompts().at(0).title, "Review");
        EXPECT_EQ(
            prompts.prompts().at(0).text,
            "Rozuzoro cannot determine monthly value.\nPlease enter a number of months on HUD line 902.");
        // The number is read from the start of the text, so 600 / 12 gives 50.
        d.doc.SetNodeValueNoEvent("line902", "no-of-months", "12 months");
        d.doc.GetMnthAmt("line1003");
        EXPECT_EQ(d.raw("line1003", "rate-amount"), "50");
        d.doc.SetNodeValueNoEvent("line902", "buyer-amount", "");
        d.doc.GetMnthAmt("line1003");
        EXPECT_EQ(AttributesOnDisk(d.path, "line1003"), "rate-amount=;include-amount=") << "no premium";
    }
}

TEST(Section1300, Line1301TotalsTheLinesAndTheAddendumRule) {
    struct Case {
        const char* line1311;
        const char* total;
    };
    // The expected totals are 1000 + 100 + 250.5 = 1350.5 and, under the addendum rule, 1000 + 100
    // + 300 + 60 = 1460.
    const Case cases[] = {
        {"Courier", "1350.5"},           // 1302, 1310 and 1311
        {"Total of Addendum", "1460"},   // 1302, 1310, 1312, 1398
        {"TOTAL OF ADDENDUM", "1350.5"}, // exact case only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1311);
        Doc d(SmallFile({
            R"(<line1301 buyer-amount="0"/>)",
            R"(<line1302 include-amount="$1,000.00"/>)",
            R"x(<line1310 include-amount="(100)"/>)x",
            QStringLiteral(R"(<line1311 description="%1" include-amount="250.5"/>)")
                .arg(QLatin1String(c.line1311)),
            R"(<line1312 include-amount="300"/>)",
            R"(<line1398 include-amount="60"/>)",
        }));
        d.doc.UpdateNoCapAmount2();
        // Reads the saved file, so this also checks that 1301 gained no extra attributes.
        EXPECT_EQ(AttributesOnDisk(d.path, "line1301"), QStringLiteral("buyer-amount=%1").arg(c.total));
        EXPECT_EQ(d.doc.GetNodeValue("line1305", "include-amount"), kMissingNode) << "nothing created";
    }
}

TEST(Section1300, OnlyFromTheCommittedCell) {
    Doc d(SmallFile({R"(<line1301 buyer-amount=""/>)", R"(<line1302 include-amount="10"/>)"}));
    // UpdateNoCapAmount acts only when the grid cell is the same line and attribute that changed;
    // a different column on the same line does not count.
    d.doc.GridCell = "line1302_buyer-amount";
    d.doc.UpdateNoCapAmount("line1302", "include-amount", "10");
    EXPECT_EQ(d.raw("line1301", "buyer-amount"), "");
    d.doc.GridCell = "line1302_include-amount";
    d.doc.UpdateNoCapAmount("line1302", "include-amount", "10");
    EXPECT_EQ(d.raw("line1301", "buyer-amount"), "10");
}
