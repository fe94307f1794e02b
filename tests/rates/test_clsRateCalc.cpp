// The premium calculator on the worked figures, its rounding, the reissue rules and bad tables.
#include "RatesFixture.h"

#include "rates/clsRateCalc.h"

#include <cmath>

using namespace ratestest;

namespace {

// One pricing case: the label printed on failure, the inputs to GetPremium and the expected
// premium.
struct Case {
    const char* name;
    const char* state;
    double amount;
    const char* code;
    bool useMinimum;
    double premium;
};

// Tolerance for the fractional premiums, which are compared unrounded.
constexpr double kTiny = 1e-9;

TEST(RateCalc, WorkedFigures) {
    RatesTree t;
    clsRateCalc calc;
    // Traces: AL 10 at 250,000 is 100,000 × 2.50/1000 = 250 plus (250,000 − 100,001) × 2.00/1000 =
    // 299.998, giving 549.998; CT 10 at 100,000 is the 100 charge plus 79,999 × 3.50/1000 =
    // 279.9965; KY 11 takes 274.9975 less 75%; CA at 1,000,000.50 adds 250 + 699.99825 +
    // 624.99875.
    const Case cases[] = {
        {"AL 10 at 50,000", "AL", 50000, "10", true, 125.00},
        {"AL 10 at 250,000 counts one dollar less per later bracket", "AL", 250000, "10", true, 549.998},
        {"CT 10 at 15,000 is the first bracket's charge", "CT", 15000, "10", true, 100},
        {"CT 10 at 100,000", "CT", 100000, "10", true, 379.9965},
        {"CT 11 uses 10 plus 10%", "CT", 100000, "11", true, 417.99615},
        {"VT 10 at 30,000, charge brackets with minimums", "VT", 30000, "10", true, 168},
        {"VT 10 at 30,000 without minimums: only the first charge", "VT", 30000, "10", false, 120},
        {"MA 30 uses 20 plus 175", "MA", 300000, "30", true, 1270.00},
        {"KY 11 leaves a quarter of KY 10; the minimum does not apply", "KY", 100000, "11", true, 68.749375},
        {"WV 17 follows use without an add-on", "WV", 100000, "17", true, 290.00},
        {"WV 41 follows a two-step chain and takes 40's add-on", "WV", 100000, "41", true, 300.00},
        {"CA 10 between the last bound and that bound plus one", "CA", 1000000.50, "10", true, 1574.997},
        {"AL 10 below the minimum", "AL", 1000, "10", true, 75},
        {"DE 30 uses the first rate of that code", "DE", 100000, "30", true, 100},
    };
    for (const Case& c : cases) {
        const double p = calc.GetPremium(c.state, c.amount, c.code, false, c.useMinimum);
        EXPECT_NEAR(p, c.premium, kTiny) << c.name;
        EXPECT_TRUE(calc.LastException.isEmpty()) << c.name << ": " << calc.LastException.toStdString();
    }
    calc.GetPremium("CT", 100000, "11", false, true);
    // 37.99965 is 10% of CT 10's 379.9965, the add-on that the use step puts on.
    EXPECT_NEAR(calc.AddAmount, 37.99965, kTiny);
    calc.GetPremium("CT", 100000, "10", false, true);
    EXPECT_EQ(calc.AddAmount, 0) << "each computation starts without an add-on";
    // GetCTPremium with its further arguments set this way gives the same figure as GetPremium for
    // CT 11.
    EXPECT_NEAR(calc.GetCTPremium("CT", 100000, "11", false, true, true, 5), 417.99615, kTiny);
}

TEST(RateCalc, FailuresSayWhy) {
    RatesTree t;
    clsRateCalc calc;
    const struct {
        const char* state;
        double amount;
        const char* code;
        const char* message;
    } cases[] = {
        {"CA", 1000001, "10", "The amount is over the accepted maximum"},
        {"TX", 100000, "10", "No rate schedule has been found for this state: TX"},
        {"AK", 100000, "10", "No rate schedule for AK is associated with this code: 10"},
        {"WV", 100000, "99", "No rate schedule for WV is associated with this code: 99"},
        {"AL", 100000, "1", "No rate schedule for AL is associated with this code: 1"},
    };
    // CA's last bound is 1,000,000, so 1,000,001 is refused while 1,000,000.50 in WorkedFigures is
    // priced; AL code 1 fails although code 10 exists, so codes match only as whole values.
    for (const auto& c : cases) {
        EXPECT_EQ(calc.GetPremium(c.state, c.amount, c.code, false, true), -1) << c.message;
        EXPECT_EQ(calc.LastException, QString::fromLatin1(c.message));
    }
    EXPECT_EQ(calc.GetPremium("AL", 50000, "10", false, true), 125);
    EXPECT_EQ(calc.LastException, QString()) << "a success does not show an old failure";
}

TEST(RateCalc, RoundingRule) {
    const struct {
        double total;
        double rounded;
    } cases[] = {
        {125.3075, 125.50}, {125.49, 126.00},   {125.48, 125.50},  {125.50, 126.00},      {125.00, 125.00},
        {125.75, 126.00},   {379.9965, 380.00}, {380.002, 380.00}, {40000.002, 40000.00}, {40000.3, 40000.50},
    };
    // Read from the cases: a fraction under a cent, as in 380.002, is dropped; 1 to 48 cents rise
    // to .50; 49 cents and more go to the next dollar; a whole amount stays.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundPremium(c.total), c.rounded) << c.total;

    RatesTree t;
    // The option is written before the calculator is made.
    RatesTree::Option("RoundPremiumRates", "1");
    clsRateCalc calc;
    const struct {
        double amount;
        double premium;
    } chain[] = {{50123, 125.50}, {50196, 126.00}, {50300, 126.00}, {50000, 125.00}};
    // AL 10 at 50,123 is 125.3075 unrounded and shows as 125.50; 50,196 gives 125.49 and 50,300
    // gives 125.75, both 126.00.
    for (const auto& c : chain)
        EXPECT_DOUBLE_EQ(calc.GetPremium("AL", c.amount, "10", false, true), c.premium) << c.amount;
    EXPECT_DOUBLE_EQ(calc.GetPremium("CT", 100000, "10", false, true), 380.00);
    RatesTree::Option("RoundPremiumRates", "0");
    EXPECT_DOUBLE_EQ(clsRateCalc().GetPremium("AL", 50123, "10", false, true), 125.3075)
        << "the next window's calculator reads the changed option";
}

TEST(RateCalc, ReissuePremium) {
    RatesTree t;
    clsRateCalc calc;
    // With Now pinned to December 31, 2015, a prior date in 2005 is still within ten calendar
    // years.
    calc.Now = [] { return Day(2015, 12, 31); };
    // 657 is 60% of 1,095, the MA 20 premium at 300,000, even though no prior amount is given.
    EXPECT_NEAR(calc.GetReissuePremium("MA", 300000, "20", 0, QString()), 657.00, kTiny);
    EXPECT_NEAR(calc.GetReissuePremium("AL", 250000, "10", 100000, "12/31/2012"), 499.998, kTiny);
    // CT takes 40% of the prior amount's premium off the new one: 704.99325 − 0.4 × 379.9965 =
    // 552.99465.
    EXPECT_NEAR(calc.GetReissuePremium("CT", 200000, "10", 100000, QString()), 552.99465, kTiny);
    EXPECT_NEAR(calc.GetReissuePremium("AL", 250000, "10", 0, QString()), 549.998, kTiny)
        << "no prior amount: the full premium";
    EXPECT_NEAR(calc.GetReissuePremium("VT", 30000, "10", 0, QString()), 84, kTiny)
        << "VT without a prior amount: half of 168";
    EXPECT_NEAR(calc.GetReissuePremium("AL", 100000, "10", 250000, QString()), 150, kTiny)
        << "a prior policy larger than the new one: the reissue rate on all of it";

    EXPECT_NEAR(calc.GetReissuePremium("AL", 250000, "10", 100000, "3/5/2005"), 499.998, kTiny)
        << "ten calendar years: accepted through December 31";
    // One day into 2016 the 2005 policy is past its years, and a prior date later than the clock,
    // with or without a time, is refused as invalid, like text that is no date at all.
    calc.Now = [] { return Day(2016, 1, 1); };
    EXPECT_EQ(calc.GetReissuePremium("AL", 250000, "10", 100000, "3/5/2005"), -1);
    EXPECT_EQ(calc.LastException, "Cannot issue a reissue discount for a policy which is over 10 years old");
    EXPECT_EQ(calc.GetReissuePremium("AL", 250000, "10", 100000, "1/2/2016"), -1);
    EXPECT_EQ(calc.LastException, "Invalid Prior Policy Date: 1/2/2016");
    EXPECT_EQ(calc.GetReissuePremium("AL", 250000, "10", 100000, "1/2/2016 3:04:05 PM"), -1);
    EXPECT_EQ(calc.LastException, "Invalid Prior Policy Date: 1/2/2016 3:04:05 PM");
    EXPECT_EQ(calc.GetReissuePremium("AL", 250000, "10", 100000, "soon"), -1);
    EXPECT_EQ(calc.LastException, "Invalid Prior Policy Date: soon");
    // FL's policies qualify for 200 years, but no count of days ever reached that far back.
    EXPECT_EQ(calc.GetReissuePremium("FL", 200000, "30", 100000, "1/1/1920"), -1);
    EXPECT_EQ(calc.LastException, "Cannot issue a reissue discount for a policy which is over 200 years old");
    EXPECT_GT(calc.GetReissuePremium("FL", 200000, "30", 100000, "1/1/1940"), 0);

    // CheckPriorPolicyDate gives false, with the same reasons as pricing, for an unknown state or
    // code.
    EXPECT_FALSE(calc.CheckPriorPolicyDate("TX", "10", Day(2010, 1, 1)));
    EXPECT_EQ(calc.LastException, "No rate schedule has been found for this state: TX");
    EXPECT_FALSE(calc.CheckPriorPolicyDate("AL", "55", Day(2010, 1, 1)));
    EXPECT_EQ(calc.LastException, "No rate schedule for AL is associated with this code: 55");
    EXPECT_EQ(calc.GetReissuePremium("TX", 250000, "10", 100000, "1/1/2010"), -1);
    EXPECT_FALSE(calc.LastException.isEmpty()) << "a refusal always says why";
}

TEST(RateCalc, CtReissueRoundsByItsOwnRule) {
    RatesTree t;
    // Rounding is switched on before the calculator is made.
    RatesTree::Option("RoundPremiumRates", "1");
    clsRateCalc calc;
    // 705.00 - 0.4 x 380.00 = 553.00: both premiums rounded inside, the result whole.
    EXPECT_DOUBLE_EQ(calc.GetReissuePremium("CT", 200000, "10", 100000, QString()), 553);
    // 704.99325 would round to 705.00; 40% of the prior 100 leaves 665.00 whole.
    EXPECT_DOUBLE_EQ(calc.GetReissuePremium("CT", 200000, "10", 15000, QString()), 665);
    // 100.50 - 0.4 x 100.50 = 60.30: below 49 cents this variant rounds down.
    EXPECT_DOUBLE_EQ(calc.GetReissuePremium("CT", 20100, "10", 20100, QString()), 60);
}

TEST(RateCalc, SimultaneousIssueAndAttributes) {
    RatesTree t;
    clsRateCalc calc;
    // The first amount goes with the first code: AL 20 at 100,000 is 350, and the larger loan
    // amount adds 349.998; when the owner amount is the larger one, the result is the AL 20
    // premium alone.
    EXPECT_NEAR(calc.GetSimPremium("AL", 100000, 250000, "20", "10"), 350 + 349.998, kTiny);
    EXPECT_NEAR(calc.GetSimPremium("AL", 250000, 100000, "20", "10"),
                calc.GetPremium("AL", 250000, "20", false, true), kTiny);
    EXPECT_EQ(calc.GetRateAttribute("CT", "11", "use"), "10");
    EXPECT_EQ(calc.GetRateAttribute("CT", "11", "min"), "") << "does not follow use";
    EXPECT_EQ(calc.GetAttributeValue("CT", "11", "min"), "100") << "follows use";
    // WV 41 has no reissue value of its own; the 60 comes from WV 10 through 40.
    EXPECT_EQ(calc.GetReissueRate("WV", "41"), 60);
    // An unknown state gives 0 here, not -1.
    EXPECT_EQ(calc.GetReissueRate("TX", "41"), 0);
    EXPECT_EQ(calc.GetRateAttribute("TX", "10", "use"), "");
    EXPECT_EQ(calc.LastException, "No rate schedule has been found for this state: TX");
}

// Tables that are broken in every way the calculator must survive.
const char* kBadRates = R"xml(<rates>
	<XX name="Broken">
		<rate code="1" name="Text bound" min="10" reissue="0" expires="10"><bound lbound="0" ubound="abc" add="1"/></rate>
		<rate code="2" name="Loops" use="3"/>
		<rate code="3" name="Loops back" use="4" add="5"/>
		<rate code="4" name="And again" use="2"/>
		<rate code="5" name="Self" use="5"/>
		<rate code="6" name="No table yet"/>
		<rate code="7" name="No minimum" reissue="60" expires="10"><bound lbound="0" ubound="100000" add="1"/></rate>
		<rate code="8" name="No reissue" min="10" expires="10"><bound lbound="0" ubound="100000" add="1"/></rate>
		<rate code="9" name="Gap" min="0" reissue="0" expires="10">
			<bound lbound="0" ubound="100000" add="2"/>
			<bound lbound="200001" ubound="300000" add="1"/>
		</rate>
		<rate code="10" name="Big bound" min="0" reissue="0" expires="10"><bound lbound="0" ubound="99999999999" add="1"/></rate>
		<rate code="11" name="Negative" use="9" add="-500"/>
		<rate code="12" name="Text minimum" min="ten" reissue="0" expires="10"><bound lbound="0" ubound="100000" add="1"/></rate>
	</XX>
</rates>
)xml";

TEST(RateCalc, BadTablesFailWithAReasonAndNeverHang) {
    RatesTree t(kBadRates);
    clsRateCalc calc;
    const struct {
        const char* code;
        bool reissue;
        bool useMinimum;
        const char* message;
    } cases[] = {
        {"1", false, true,
         "The rate table of XX code 1 has a bracket value that cannot be used: ubound=\"abc\"."},
        {"2", false, true,
         "The rates of XX refer to one another in a circle through \"use\": 2 -> 3 -> 4 -> 2"},
        {"5", false, true, "The rates of XX refer to one another in a circle through \"use\": 5 -> 5"},
        {"6", false, true,
         "XX code 6 (No table yet) has no rate table yet. The shipped rate tables are samples: enter the "
         "office's filed rates for XX in the rate tables."},
        {"7", false, true, "The rate of XX code 7 has no \"min\" value."},
        {"8", true, true, "The rate of XX code 8 has no \"reissue\" value."},
        {"10", false, true,
         "The rate table of XX code 10 has a bracket value that cannot be used: ubound=\"99999999999\"."},
        {"12", false, true, "The rate of XX code 12 has a \"min\" value that is no number: \"ten\"."},
    };
    for (const auto& c : cases) {
        // Every case fails with -1 and the exact message, whether the fault is a bound that is
        // text or too large, a circle through use, a rate with no table, or a missing or
        // non-numeric min or reissue value.
        EXPECT_EQ(calc.GetPremium("XX", 50000, c.code, c.reissue, c.useMinimum), -1) << c.code;
        EXPECT_EQ(calc.LastException, QString::fromLatin1(c.message));
    }
    // Code 7 has no per value, yet 50,000 at add 1 prices as 50, as if per were 1000.
    EXPECT_EQ(calc.GetPremium("XX", 50000, "7", false, false), 50) << "without minimums min is not needed";
    EXPECT_EQ(calc.GetPremium("XX", 50000, "8", false, true), 50) << "without reissue reissue is not needed";
    EXPECT_DOUBLE_EQ(calc.GetPremium("XX", 150000, "9", false, true), 200)
        << "an amount in a gap is priced by the brackets below it";
    // 100,000 × 2/1000 = 200, plus (250,000 − 200,001) × 1/1000 = 49.999.
    EXPECT_DOUBLE_EQ(calc.GetPremium("XX", 250000, "9", false, true), 200 + 49.999);
    // Code 11 takes code 9's 100 at 50,000 and adds −500; the result stops at 0.
    EXPECT_EQ(calc.GetPremium("XX", 50000, "11", false, false), 0)
        << "an add-on never takes a premium below zero";
    // Along a circle, the attribute lookup gives an empty text and the date check gives false,
    // instead of looping.
    EXPECT_EQ(calc.GetAttributeValue("XX", "2", "name"), "");
    EXPECT_FALSE(calc.CheckPriorPolicyDate("XX", "2", Day(2010, 1, 1)));
}

TEST(RateCalc, UnreadableTables) {
    for (const QByteArray& content :
         {QByteArray("<rates><AL name=\"Alabama\"></rates>"), QByteArray("not xml")}) {
        RatesTree t(content);
        clsRateCalc calc;
        EXPECT_FALSE(calc.IsLoaded());
        EXPECT_EQ(calc.GetPremium("AL", 50000, "10", false, true), -1);
        EXPECT_TRUE(calc.LastException.startsWith("The rate tables could not be read: "))
            << calc.LastException.toStdString();
        EXPECT_TRUE(calc.LastException.contains("rates.xml")) << calc.LastException.toStdString();
        EXPECT_TRUE(calc.LastException.contains("line 1")) << calc.LastException.toStdString();
        EXPECT_EQ(calc.GetReissuePremium("AL", 50000, "10", 1000, "1/1/2010"), -1);
        EXPECT_TRUE(calc.LastException.startsWith("The rate tables could not be read: "));
        // Pricing, reissue and attribute lookups each report the same load failure.
        EXPECT_EQ(calc.GetRateAttribute("AL", "10", "min"), "");
        EXPECT_TRUE(calc.LastException.startsWith("The rate tables could not be read: "));
    }
    RatesTree t;
    // A calculator can be given its own rates path; a path with no file behind it fails with "does
    // not exist" in the message.
    clsRateCalc missing(t.tree.path("none/rates.xml"));
    EXPECT_EQ(missing.GetPremium("AL", 50000, "10", false, true), -1);
    EXPECT_TRUE(missing.LastException.contains("does not exist")) << missing.LastException.toStdString();
}

TEST(RateCalc, DateTexts) {
    // Midnight prints the date alone; other times add a 12-hour clock with seconds, and 00:30
    // reads as 12:30:00 AM.
    EXPECT_EQ(GeneralDateText(QDateTime(QDate(2005, 3, 5), QTime(0, 0))), "3/5/2005");
    EXPECT_EQ(GeneralDateText(QDateTime(QDate(2005, 3, 5), QTime(14, 5, 9))), "3/5/2005 2:05:09 PM");
    EXPECT_EQ(GeneralDateText(QDateTime(QDate(2005, 3, 5), QTime(0, 30))), "3/5/2005 12:30:00 AM");
    // Parsing the text back gives the same date and time; month 13 yields nothing.
    const auto back = ParseDateTimeText("3/5/2005 2:05:09 PM");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, QDateTime(QDate(2005, 3, 5), QTime(14, 5, 9)));
    EXPECT_FALSE(ParseDateTimeText("13/45/2005"));
}

} // namespace
