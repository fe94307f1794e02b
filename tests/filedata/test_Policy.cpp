// Policy amounts, premium lines, the paid-by split, the interest of line 901, the seller's
// settlement charges, transfer taxes and recording charges.
#include "DocFixture.h"

#include "app/VbNumbers.h"
#include "filedata/modFileInfo.h"
#include "filedata/modRecalcGlobals.h"

using namespace filedatatest;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// Makes the protected recalculation members public so each test can call one member directly.
class ArithDoc : public clsDiravoXML {
public:
    using clsDiravoXML::AddLine1202Share;
    using clsDiravoXML::ProrateInterestLine;
    using clsDiravoXML::SplitPaidBy;
    using clsDiravoXML::UpdateCashAtSettlement;
    using clsDiravoXML::UpdateInterestBuyerShare;
    using clsDiravoXML::UpdatePremiumLine;
    using clsDiravoXML::UpdateRecordingLine;
    using clsDiravoXML::UpdateSellerCharges;

protected:
    // Each member is checked on its own writes; the chains through the recalculation have
    // their own tests.
    void AfterNodeChanged(const QString&, const QString&, const QString&) override {}
};

using Doc = DocOn<ArithDoc>;

// The file-info fields the members read, restored after each test.
struct FileInfoGuard {
    // Snapshots the globals in the member initializers. The constructor then sets known values,
    // with "old" on the four liability amounts so a test can see whether they were overwritten.
    QString construction = gstrConstructionFlag, loanOverride = gstrLoanLiabOverride,
            ownerOverride = gstrOwnerLiabOverride, commitLoan = gstrCommitLoanPolAmt,
            policyLoan = gstrPolicyLoanLiabAmt, commitOwner = gstrCommitOwnerPolAmt,
            policyOwner = gstrPolicyOwnerLiabAmt, state = gstrPropState, sales = gstrSalesAmount,
            hud1a = gstrHUD1A;
    FileInfoGuard() {
        gstrConstructionFlag = "0";
        gstrLoanLiabOverride = gstrOwnerLiabOverride = "False";
        gstrCommitLoanPolAmt = gstrPolicyLoanLiabAmt = gstrCommitOwnerPolAmt = gstrPolicyOwnerLiabAmt = "old";
        gstrPropState.clear();
        gstrSalesAmount = "300000";
        gstrHUD1A = "0";
    }
    // Restores every snapshot so a failing case cannot leak globals into later tests.
    ~FileInfoGuard() {
        gstrConstructionFlag = construction;
        gstrLoanLiabOverride = loanOverride;
        gstrOwnerLiabOverride = ownerOverride;
        gstrCommitLoanPolAmt = commitLoan;
        gstrPolicyLoanLiabAmt = policyLoan;
        gstrCommitOwnerPolAmt = commitOwner;
        gstrPolicyOwnerLiabAmt = policyOwner;
        gstrPropState = state;
        gstrSalesAmount = sales;
        gstrHUD1A = hud1a;
    }
};

// The blank file with the policy attributes a filled file carries.
Doc* PolicyDoc() {
    // Allocated on the heap, so the caller owns it; the tests hold it in a unique_ptr.
    auto* d = new Doc(BlankFile());
    // Empty attributes are added so the targets read "" rather than kMissingNode when left
    // unwritten.
    for (const char* a : {"loanterms-amount", "loanpolamount", "ownerpolamount", "commitment-owner-polamt"})
        d->put("Z", a, "");
    d->put("line202", "orig-amount", "");
    d->put("line1105", "include-amount", "");
    d->put("line1106", "include-amount", "");
    return d;
}

// Joins the seven loan targets with '|' in the fixed order that the Case comment below lists.
QString LoanTargets(Doc& d) {
    return QStringList{d.raw("Z", "loan-amount"),        d.raw("line202", "amount"),
                       d.raw("line202", "orig-amount"),  d.raw("line1105", "include-amount"),
                       d.raw("line1600", "loan-amount"), d.raw("Z", "loanterms-amount"),
                       d.raw("Z", "loanpolamount")}
        .join(u'|');
}

// Joins the seven owner targets in order: Z sales, 101, 401, 700 price, 1106, Z commitment and Z
// owner policy.
QString OwnerTargets(Doc& d) {
    return QStringList{d.raw("Z", "sales-amount"),          d.raw("line101", "amount"),
                       d.raw("line401", "amount"),          d.raw("line700", "price-amount"),
                       d.raw("line1106", "include-amount"), d.raw("Z", "commitment-owner-polamt"),
                       d.raw("Z", "ownerpolamount")}
        .join(u'|');
}

} // namespace

TEST(PolicyAmounts, LoanAmountReachesEveryOtherPlace) {
    struct Case {
        const char* name;
        const char* element;
        const char* attribute;
        const char* value;
        const char* construction;
        const char* override;
        const char* targets; // Z loan | 202 amount | 202 orig | 1105 | 1600 | Z loanterms | Z loanpol
        const char* liability;
    };
    // Worked cases: with construction "1" the amount goes to 202 orig-amount instead of 202
    // amount. An override leaves 1105 and the liability globals alone ("old"). "(250,000.00)" is
    // stored as 250000 everywhere except the committed 1600 cell. An emptied amount writes "0" and
    // sets the liability to "0".
    const Case cases[] = {
        {"committed on line 202", "line202", "amount", "250000", "0", "False",
         "250000|250000||250000|250000|250000|250000", "250000"},
        {"committed on Z: other Z targets share the element", "Z", "loan-amount", "250000", "0", "False",
         "250000|250000||250000|250000||", "250000"},
        {"construction loan", "Z", "loan-amount", "250000", "1", "False", "250000||250000|250000|250000||",
         "250000"},
        {"overridden liability", "line202", "amount", "250000", "0", "True",
         "250000|250000|||250000|250000|250000", "old"},
        {"parentheses and grouping", "line1600", "loan-amount", "(250,000.00)", "0", "False",
         "250000|250000||250000|(250,000.00)|250000|250000", "250000"},
        {"emptied", "line1105", "include-amount", "", "0", "", "0|0|||0|0|0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileInfoGuard info;
        gstrConstructionFlag = c.construction;
        gstrLoanLiabOverride = c.override;
        std::unique_ptr<Doc> d(PolicyDoc());
        d->put(c.element, c.attribute, c.value); // the grid has stored it
        // GridCell names the committed cell as element_attribute. The members compare it with the
        // element and attribute they are given.
        d->doc.GridCell = QString(c.element) + "_" + c.attribute;
        // Both flags are set so the expectations can show they were cleared.
        gblnCommSchedBCurrent = gblnPolSchedBCurrent = true;
        d->doc.UpdateLoanPolAmount(c.element, c.attribute, c.value);
        EXPECT_EQ(LoanTargets(*d), c.targets);
        EXPECT_EQ(gstrCommitLoanPolAmt, c.liability);
        EXPECT_EQ(gstrPolicyLoanLiabAmt, c.liability);
        EXPECT_FALSE(gblnCommSchedBCurrent);
        EXPECT_FALSE(gblnPolSchedBCurrent);
    }
}

TEST(PolicyAmounts, LoanAmountThroughTheCashLinesOnlyFromItsCell) {
    FileInfoGuard info;
    std::unique_ptr<Doc> d(PolicyDoc());
    d->put("line202", "amount", "180000");
    d->doc.GridCell = "line202_amount";
    // GridCell matches line202, so the 180000 reaches every loan target.
    d->doc.UpdateCashAtSettlement("line202", 180000);
    EXPECT_EQ(LoanTargets(*d), "180000|180000||180000|180000|180000|180000");

    d->put("line202", "amount", "1");
    // GridCell now names another cell, so only the directly put 1 on 202 changes.
    d->doc.GridCell = "line201_amount";
    d->doc.UpdateCashAtSettlement("line202", 1);
    EXPECT_EQ(LoanTargets(*d), "180000|1||180000|180000|180000|180000")
        << "a write by code is not propagated";
}

TEST(PolicyAmounts, OwnersAmountAndItsOverride) {
    {
        FileInfoGuard info;
        std::unique_ptr<Doc> d(PolicyDoc());
        d->put("line101", "amount", "$350,000.00");
        d->doc.GridCell = "line101_amount";
        // The grid's "$350,000.00" stays on line101, while every other target and the commitment
        // global get 350000.
        d->doc.UpdateOwnersPolAmount("line101", "amount", "$350,000.00");
        EXPECT_EQ(OwnerTargets(*d), "350000|$350,000.00|350000|350000|350000|350000|350000");
        EXPECT_EQ(gstrCommitOwnerPolAmt, "350000");
    }
    {
        FileInfoGuard info;
        gstrOwnerLiabOverride = "True";
        std::unique_ptr<Doc> d(PolicyDoc());
        d->doc.GridCell = "Z_sales-amount";
        // With the override on, 101, 401 and 700 get the amount, but 1106, the Z attributes and
        // both owner globals keep their old values.
        d->doc.UpdateOwnersPolAmount("Z", "sales-amount", "350000");
        EXPECT_EQ(OwnerTargets(*d), "|350000|350000|350000|||");
        EXPECT_EQ(gstrCommitOwnerPolAmt, "old");
        EXPECT_EQ(gstrPolicyOwnerLiabAmt, "old");
    }
}

// GridCell names the payee, so the amount is not propagated. The flags are still cleared and the
// file is saved, as the on-disk attributes show.
TEST(PolicyAmounts, AnotherCommittedFieldOnlyClearsTheFlagsAndSaves) {
    FileInfoGuard info;
    std::unique_ptr<Doc> d(PolicyDoc());
    d->doc.SetNodeValueNoEvent("line202", "amount", "5");
    d->doc.GridCell = "line202_payee";
    gblnCommSchedBCurrent = gblnPolSchedBCurrent = true;
    d->doc.UpdateLoanPolAmount("line202", "amount", "5");
    EXPECT_EQ(LoanTargets(*d), "|5|||||");
    EXPECT_FALSE(gblnCommSchedBCurrent);
    EXPECT_FALSE(gblnPolSchedBCurrent);
    EXPECT_EQ(AttributesOnDisk(d->path, "line202"),
              "description=Principal amount of new loan(s);amount=5;orig-amount=");
}

TEST(PremiumLines, PremiumAndItsLineFollowEachOther) {
    struct Case {
        const char* element;
        const char* attribute;
        const char* value;
        const char* targetElement;
        const char* targetAttribute;
        const char* expected;
    };
    // Z's loan premium goes to 1104's included amount and its sales premium to 1103's buyer
    // amount, and the line attributes copy back to Z. Text is normalized, so "1,250.00" becomes
    // 1250.
    const Case cases[] = {
        {"Z", "loan-premium-amount", "1,250.00", "line1104", "include-amount", "1250"},
        {"Z", "sales-premium-amount", "$2,000.00", "line1103", "buyer-amount", "2000"},
        {"line1103", "sales-premium-amount", "900", "Z", "sales-premium-amount", "900"},
        {"line1104", "loan-premium-amount", "", "Z", "loan-premium-amount", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + "_" + c.attribute);
        Doc d(BlankFile());
        // Seeds a loan premium of 7 so the emptied case shows that Z was cleared.
        d.put("Z", "loan-premium-amount", "7");
        d.doc.GridCell = QString(c.element) + "_" + c.attribute;
        d.doc.UpdatePremiumLine(c.element, c.attribute, c.value);
        EXPECT_EQ(d.raw(c.targetElement, c.targetAttribute), c.expected);
    }
    // The blank file has no include-amount on 1104, so kMissingNode proves that a mismatched
    // GridCell wrote nothing.
    Doc d(BlankFile());
    d.doc.GridCell = "line1104_buyer-amount";
    d.doc.UpdatePremiumLine("Z", "loan-premium-amount", "1250");
    EXPECT_EQ(d.raw("line1104", "include-amount"), kMissingNode) << "not from its own cell";
}

TEST(PaidBySplit, ColumnsByPayer) {
    struct Case {
        const char* name;
        const char* paidBy;
        const char* hud1a;
        const char* amount;
        const char* buyer;
        const char* seller;
    };
    // Worked splits: 100.01 gives 50.01 to the buyer and 50 to the seller, the odd cent going to
    // the buyer. −0.03 gives −0.02 and −0.01. The payer is matched without regard to case or
    // surrounding blanks. HUD-1A, an empty payer or a buyer payer puts everything on the buyer. An
    // empty or non-numeric amount empties both columns.
    const Case cases[] = {
        {"split in cents", "Split", "0", "100.01", "50.01", "50"},
        {"split of a negative amount", "split", "0", "-0.03", "-0.02", "-0.01"},
        {"even split", "Split", "0", "250", "125", "125"},
        {"seller in capitals with blanks", "  SELLER ", "0", "80", "", "80"},
        {"buyer", "Buyer", "0", "80", "80", ""},
        {"no payer", "", "0", "80", "80", ""},
        {"HUD-1A: all to the buyer", "Seller", "1", "80", "80", ""},
        {"no amount", "Seller", "0", "", "", ""},
        {"not a number", "Seller", "0", "abc", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both columns are seeded with 9 so each case shows which columns it overwrote or emptied.
        Doc d(SmallFile({QStringLiteral(R"(<Z HUD1A="%1"/>)").arg(QLatin1String(c.hud1a)),
                         QStringLiteral(R"(<line1303 paid-by="%1" buyer-amount="9" seller-amount="9"/>)")
                             .arg(QLatin1String(c.paidBy))}));
        d.doc.SplitPaidBy("line1303", c.amount);
        EXPECT_EQ(d.raw("line1303", "buyer-amount"), c.buyer);
        EXPECT_EQ(d.raw("line1303", "seller-amount"), c.seller);
        // Where both columns are filled, they must add back to the amount.
        if (QString(c.buyer) != "" && QString(c.seller) != "") {
            EXPECT_DOUBLE_EQ(ToNumber(d.raw("line1303", "buyer-amount")) +
                                 ToNumber(d.raw("line1303", "seller-amount")),
                             ToNumber(c.amount));
        }
    }
}

namespace {

// Builds line901 with the given dates and daily amount, plus an empty GFE901 under O to receive
// the copies.
QByteArray InterestFile(const char* from, const char* thruTo, const char* to, const char* daily) {
    return SmallFile({
        QStringLiteral(
            R"(<line901 date-from="%1" thru-to="%2" date-to="%3" daily-amount="%4" poc-amount="" buyer-amount="0" seller-amount=""/>)")
            .arg(QLatin1String(from), QLatin1String(thruTo), QLatin1String(to), QLatin1String(daily)),
        R"(<O>)",
        R"(<GFE901 date-from="" date-to="" daily-amount=""/>)",
        R"(</O>)",
    });
}

} // namespace

TEST(InterestLine, DailyInterestTimesDays) {
    struct Case {
        const char* name;
        const char *from, *thruTo, *to, *daily;
        const char *interest, *days, *numdays;
    };
    // 1/15 to 2/1/2011 is 17 days, and "thru" counts the last day too, giving 18. 12.5 × 17 =
    // 212.5 and 12.5 × 18 = 225. 12.3456 × 17 = 209.8752, rounded to 209.88. A same-day "to" has 0
    // days and no interest. An invalid date leaves the day count empty. A daily amount of 0 still
    // counts 17 days but writes no interest.
    const Case cases[] = {
        {"to", "1/15/2011", "to", "2/1/2011", "12.5", "212.5", "/day (17days)", "17"},
        {"thru", "1/15/2011", "thru", "2/1/2011", "12.5", "225", "/day (18days)", "18"},
        // The daily amount keeps its decimals; the interest is in cents.
        {"more decimals than the display", "1/15/2011", "to", "2/1/2011", "12.3456", "209.88",
         "/day (17days)", "17"},
        {"same day, to: no interest", "7/1/2024", "to", "7/1/2024", "12.5", "", "/day (0days)", "0"},
        {"same day, thru: one day", "7/1/2024", "thru", "7/1/2024", "12.5", "12.5", "/day (1days)", "1"},
        {"invalid date", "2/30/2024", "to", "3/5/2024", "12.5", "", "/day (days)", ""},
        {"no daily amount", "1/15/2011", "to", "2/1/2011", "", "", "/day (days)", ""},
        {"daily amount 0", "1/15/2011", "to", "2/1/2011", "0", "", "/day (17days)", "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(InterestFile(c.from, c.thruTo, c.to, c.daily));
        d.doc.GridCell = "line901_daily-amount";
        d.doc.ProrateInterestLine("line901");
        EXPECT_EQ(d.raw("line901", "buyer-amount"), c.interest);
        EXPECT_EQ(d.raw("line901", "days"), c.days);
        EXPECT_EQ(d.raw("line901", "numdays"), c.numdays);
        // GFE901 is expected to receive both dates as typed and the daily amount in NumText form,
        // or nothing when the daily amount is empty.
        EXPECT_EQ(AttributesOnDisk(d.path, "GFE901"),
                  QStringLiteral("date-from=%1;date-to=%2;daily-amount=%3")
                      .arg(QLatin1String(c.from), QLatin1String(c.to),
                           QString(c.daily).isEmpty() ? QString() : NumText(ToNumber(c.daily))));
    }
}

TEST(InterestLine, WrongDateOrderWhileCommittingADate) {
    // Either date cell being the committed one triggers the error message when the from date is
    // after the to date.
    for (const char* cell : {"line901_date-to", "line901_date-from"}) {
        SCOPED_TRACE(cell);
        ScriptedPrompts prompts;
        prompts.expectTimedMessage();
        Doc d(InterestFile("2/1/2011", "to", "1/15/2011", "12.5"));
        d.put("line901", "buyer-amount", "850");
        // The days text is written and saved first, so the snapshot below already includes it.
        d.doc.SetNodeValueNoEvent("line901", "days", "/day (3days)", true);
        d.doc.Save();
        const QByteArray before = d.tree.read("file1.xml");
        d.doc.GridCell = cell;
        d.doc.ProrateInterestLine("line901");
        ASSERT_EQ(prompts.prompts().size(), 1);
        EXPECT_EQ(prompts.prompts().at(0).title, "Error");
        EXPECT_EQ(prompts.prompts().at(0).seconds, 5);
        EXPECT_EQ(prompts.prompts().at(0).text,
                  "The first date has to be less than the \nsecond date inorder to compute properly!\n");
        EXPECT_EQ(d.raw("line901", "buyer-amount"), "850");
        EXPECT_EQ(d.tree.read("file1.xml"), before) << "nothing written, nothing saved";
    }
}

// 10 days × 100 = 1000 of interest, less the 50 POC and the 100 seller share, gives 850 on every
// run.
TEST(InterestLine, BuyerShareFromFreshInterestNeverLowersOnRepeat) {
    Doc d(InterestFile("1/1/2024", "to", "1/11/2024", "100"));
    d.put("line901", "poc-amount", "50");
    d.put("line901", "seller-amount", "100");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        d.doc.ProrateInterestLine("line901");
        d.doc.UpdateInterestBuyerShare("line901");
        EXPECT_EQ(d.raw("line901", "buyer-amount"), "850");
    }
    d.doc.UpdateInterestBuyerShare("line901");
    d.doc.UpdateInterestBuyerShare("line901");
    EXPECT_EQ(d.raw("line901", "buyer-amount"), "850") << "the share alone, twice";

    // The third argument is taken as the seller share: 1000 − 50 − 300 = 650.
    d.doc.UpdateInterestBuyerShare("line901", std::nullopt, 300.0);
    EXPECT_EQ(d.raw("line901", "buyer-amount"), "650") << "the seller share just written";

    d.put("line901", "seller-amount", "100");
    // Switching to "thru" makes it 11 days: 1100 − 50 − 100 = 950.
    d.put("line901", "thru-to", "thru");
    d.doc.ProrateInterestLine("line901");
    d.doc.UpdateInterestBuyerShare("line901");
    EXPECT_EQ(d.raw("line901", "buyer-amount"), "950") << "11 days less POC and seller share";

    // Without a to date there is no interest, so buyer-amount is emptied.
    d.put("line901", "date-to", "");
    d.doc.ProrateInterestLine("line901");
    d.doc.UpdateInterestBuyerShare("line901");
    EXPECT_EQ(d.raw("line901", "buyer-amount"), "") << "no interest: emptied, no share applied";
}

// The blank file has no GFE901, and the prompts object is scripted with no message. The interest
// of 225 is still computed and no comparison element is created.
TEST(InterestLine, FileWithoutComparisonElementGetsNoMessage) {
    ScriptedPrompts prompts;
    Doc d(BlankFile());
    d.put("line901", "date-from", "1/15/2011");
    d.put("line901", "date-to", "2/1/2011");
    d.put("line901", "daily-amount", "12.5");
    d.doc.ProrateInterestLine("line901");
    EXPECT_EQ(d.raw("line901", "buyer-amount"), "225") << "the blank file counts thru";
    EXPECT_EQ(d.doc.GetNodeValue("GFE901", "daily-amount"), kMissingNode);
}

namespace {

QByteArray SellerChargesFile(const char* line812) {
    // Every line of the fixed ranges is there, so the sums create nothing.
    QStringList lines;
    for (int n : {803, 804, 806, 807, 902, 903, 1101, 1102, 1103, 1110, 1111, 1112, 1113, 1114, 1115, 1201,
                  1202, 1301})
        lines << QStringLiteral(R"(<line%1 seller-amount=""/>)").arg(n);
    return SmallFile(
        lines +
        QStringList{
            R"(<line502 amount=""/>)",
            R"(<line703 seller-amount="3500"/>)",
            R"(<line704 seller-amount="$1.00"/>)",
            R"(<line805 description="" seller-amount="10"/>)",
            QStringLiteral(R"(<line812 description="%1" seller-amount="200"/>)").arg(QLatin1String(line812)),
            R"(<line813 description="" seller-amount="20"/>)",
            R"(<line901 description="" seller-amount="100"/>)",
            R"(<line990 description="" seller-amount="0.5"/>)",
            R"(<line1104 seller-amount="1000"/>)",
            R"(<line1105 seller-amount="1000"/>)",
            R"(<line1109 seller-amount="30"/>)",
            R"(<line1203 buyer-amount="" poc-amount="" seller-amount=""/>)",
            R"(<line1204 deed-amount="" mortgage-amount="" seller-amount="400" paid-by=""/>)",
            R"(<line1205 deed-amount="" mortgage-amount="" seller-amount="" paid-by=""/>)",
            R"(<line1311 description="" seller-amount="7"/>)",
            R"(<line1400 seller-amount=""/>)",
        });
}

} // namespace

TEST(SellerCharges, Line1400SellerColumnAndLine502) {
    struct Case {
        const char* line812;
        const char* total;
    };
    // 3500 + 1 + 10 + 200 + 20 + 100 + 0.5 + 30 + 400 + 7 = 4268.5. When 812 is the addendum
    // total, its 200 is left out: 4068.5.
    const Case cases[] = {
        // 703 3500, 704 1, 805 10, 812 200, 813 20, 901 100, 990 0.5, 1109 30, 1204 400, 1311 7:
        // every line a series holds counts, also after its total line.
        {"Other", "4268.5"},
        {"Total of Addendum", "4068.5"}, // 812 stands for 813, which counts by itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line812);
        FileInfoGuard info;
        Doc d(SellerChargesFile(c.line812));
        // A change on line805 is expected to write the seller column of 1400 to disk.
        d.doc.UpdateSellerCharges("line805", "10");
        EXPECT_EQ(AttributesOnDisk(d.path, "line1400"), QStringLiteral("seller-amount=%1").arg(c.total));
        // A change on 1400 copies its total to line502.
        d.doc.UpdateSellerCharges("line1400", c.total);
        EXPECT_EQ(d.raw("line502", "amount"), c.total);
    }
}

namespace {

// Builds 1203 (buyer amount and POC), 1204 and 1205 (deed, mortgage, seller amount and payer) and
// a GFE1203 under O.
QByteArray TransferFile(const char* d4, const char* m4, const char* s4, const char* p4, const char* d5,
                        const char* m5, const char* s5, const char* p5, const char* b1203, const char* poc) {
    return SmallFile({
        QStringLiteral(R"(<line1203 buyer-amount="%1" poc-amount="%2"/>)")
            .arg(QLatin1String(b1203), QLatin1String(poc)),
        QStringLiteral(
            R"(<line1204 deed-amount="%1" mortgage-amount="%2" seller-amount="%3" paid-by="%4" amount=""/>)")
            .arg(QLatin1String(d4), QLatin1String(m4), QLatin1String(s4), QLatin1String(p4)),
        QStringLiteral(
            R"(<line1205 deed-amount="%1" mortgage-amount="%2" seller-amount="%3" paid-by="%4" amount=""/>)")
            .arg(QLatin1String(d5), QLatin1String(m5), QLatin1String(s5), QLatin1String(p5)),
        R"(<O>)",
        R"(<GFE1203 amountHUD="" amountCure="" cureline=""/>)",
        R"(</O>)",
    });
}

} // namespace

TEST(TransferTaxes, ByState) {
    struct Case {
        const char* name;
        const char* state;
        const char *d4, *m4, *s4, *p4, *d5, *m5, *s5, *p5, *b1203, *poc;
        const char *seller4, *seller5, *buyer1203, *gfeHud;
    };
    // MA: a 1204 stamp of 500 paid by the seller stays on 1204, while the 1205 mortgage of 200
    // paid by the buyer goes to 1203, and the reverse when the payers are swapped. CT: 100 + 50 +
    // 20 + 5 = 175 on the comparison, less the 25 POC gives 150 on 1203. CT with "Split" puts both
    // stamps on the seller. NY: 300 + 100 − 100 seller − 50 POC = 250, and the comparison gets
    // 300.
    const Case cases[] = {
        {"MA, seller pays 1204, buyer 1205", "MA", "500", "", "", "Seller", "", "200", "", "Buyer", "", "",
         "500", "", "200", "200"},
        {"MA in lower case, buyer pays 1204", "ma", "500", "", "", "Buyer", "", "200", "", "", "", "", "",
         "200", "500", "500"},
        {"CT, both paid by the buyer", "CT", "100", "50", "", "Buyer", "20", "5", "", "Buyer", "", "25", "",
         "", "150", "175"},
        {"CT, both by the buyer after the seller paid", "CT", "100", "50", "150", "Buyer", "20", "5", "25",
         "Buyer", "", "25", "", "", "150", "175"},
        {"CT, split is neither party: both to the seller", "CT", "100", "50", "", "Split", "20", "5", "",
         "Buyer", "", "", "150", "25", "", ""},
        {"another state", "NY", "300", "100", "100", "", "", "", "", "", "", "50", "100", "", "250", "300"},
        {"another state, nothing to pay and a zero shown", "NY", "", "", "", "", "", "", "", "", "0", "", "",
         "", "", ""},
        {"another state keeps a typed amount without stamps", "NJ", "", "", "", "", "", "", "", "", "$75.00",
         "", "", "", "75", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileInfoGuard info;
        gstrPropState = c.state;
        Doc d(TransferFile(c.d4, c.m4, c.s4, c.p4, c.d5, c.m5, c.s5, c.p5, c.b1203, c.poc));
        // Update1203 is driven only by the globals and the file; gstrPropState picks the state's
        // rules.
        d.doc.Update1203();
        EXPECT_EQ(d.raw("line1204", "seller-amount"), c.seller4);
        EXPECT_EQ(d.raw("line1205", "seller-amount"), c.seller5);
        EXPECT_EQ(d.raw("line1203", "buyer-amount"), c.buyer1203);
        EXPECT_EQ(d.raw("GFE1203", "amountHUD"), c.gfeHud);
    }
}

// With no sales amount and no stamps, Update1203 is expected to change nothing, not even the saved
// bytes.
TEST(TransferTaxes, RefinanceKeepsLine1203AndItsComparison) {
    FileInfoGuard info;
    gstrSalesAmount.clear();
    // No stamp on 1204 or 1205: the amount on 1203 was typed there.
    Doc d(TransferFile("", "", "", "", "", "", "", "", "400", ""));
    d.doc.SetNodeValueNoEvent("GFE1203", "amountHUD", "400");
    d.doc.Save();
    const QByteArray before = d.tree.read("file1.xml");
    d.doc.Update1203();
    EXPECT_EQ(d.tree.read("file1.xml"), before);
    EXPECT_EQ(d.raw("line1203", "buyer-amount"), "400");
}

// The cure is 300 − 120 = 180, and a second run leaves the XML text identical.
TEST(TransferTaxes, CureIsTheAmountBeyondTheCureLine) {
    FileInfoGuard info;
    gstrPropState = "NY";
    Doc d(TransferFile("300", "", "", "", "", "", "", "", "", ""));
    d.doc.SetNodeValueNoEvent("GFE1203", "cureline", "120");
    d.doc.Update1203();
    EXPECT_EQ(d.raw("GFE1203", "amountCure"), "180");
    const QString once = d.doc.GetXMLString();
    d.doc.Update1203();
    EXPECT_EQ(d.doc.GetXMLString(), once) << "same on repeat";
    EXPECT_EQ(d.raw("GFE1203", "amountHUD"), "300");
}

TEST(TransferTaxes, StampLineAmountAndItsZeroCase) {
    FileInfoGuard info;
    gstrPropState = "NY";
    Doc d(TransferFile("0", "0", "", "", "", "", "", "", "90", ""));
    // Stamps of 0 leave 1204's amount empty and take the typed 90 off 1203 and its comparison.
    d.doc.UpdateRecordingLine("line1204", "deed-amount");
    EXPECT_EQ(d.raw("line1204", "amount"), "");
    EXPECT_EQ(d.raw("line1203", "buyer-amount"), "") << "a stamp corrected to nothing takes its tax off 1203";
    EXPECT_EQ(d.raw("GFE1203", "amountHUD"), "");
    // "$1,000.00" is normalized to 1000 on 1204 and carried to 1203.
    d.doc.SetNodeValueNoEvent("line1204", "deed-amount", "$1,000.00");
    d.doc.UpdateRecordingLine("line1204", "deed-amount");
    EXPECT_EQ(d.raw("line1204", "amount"), "1000");
    EXPECT_EQ(d.raw("line1203", "buyer-amount"), "1000");
}

namespace {

// The mortgage is paid by the buyer and the release of 40 by " Seller" with a leading blank.
// GFE1202's columns are seeded with "x" so the cases show which ones were rewritten.
QByteArray RecordingFile(const char* deedPaidBy, const char* deed) {
    return SmallFile({
        R"(<line1201 buyer-amount=""/>)",
        QStringLiteral(
            R"(<line1202 deed-amount="%1" deed-paid-by="%2" mortgage-amount="75" mortgage-paid-by="Buyer" release-amount="40" release-paid-by=" Seller" seller-amount=""/>)")
            .arg(QLatin1String(deed), QLatin1String(deedPaidBy)),
        R"(<O>)",
        R"(<GFE1201 amountHUD=""/>)",
        R"(<GFE1202 B2-D-amountHUD="x" B2-M-amountHUD="x" B2-R-amountHUD="x"/>)",
        R"(</O>)",
    });
}

} // namespace

TEST(RecordingCharges, Line1202SharesOnHud1AndHud1A) {
    struct Case {
        const char* name;
        const char* hud1a;
        const char* deedPaidBy;
        const char* deed;
        const char* line1201;
        const char* gfe1201;
        const char* seller1202;
        const char* columns; // D|M|R of GFE1202
    };
    // A HUD-1 split deed of 150 gives 75 + 75 mortgage = 150 on 1201, and 75 + 40 release = 115
    // for the seller. The odd cent goes to the buyer: 50.01 + 75 = 125.01, and 50 + 40 = 90. A
    // seller-paid deed gives 75 and 190. HUD-1A puts 150 + 75 + 40 = 265 on 1201, leaves the D and
    // M columns as "x" and empties only the release column.
    const Case cases[] = {
        {"HUD-1, deed split", "0", "Split", "150", "150", "150", "115", "75|75|"},
        {"HUD-1, odd cent split", "0", "split", "100.01", "125.01", "125.01", "90", "50.01|75|"},
        {"HUD-1, deed by the seller", "0", "SELLER", "150", "75", "75", "190", "|75|"},
        {"HUD-1A: deed, mortgage and release, only the release column", "1", "Split", "150", "265", "", "",
         "x|x|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileInfoGuard info;
        gstrHUD1A = c.hud1a;
        Doc d(RecordingFile(c.deedPaidBy, c.deed));
        d.doc.UpdateRecordingLine("line1202", "deed-amount");
        EXPECT_EQ(d.raw("line1201", "buyer-amount"), c.line1201);
        EXPECT_EQ(d.raw("GFE1201", "amountHUD"), c.gfe1201);
        EXPECT_EQ(d.raw("line1202", "seller-amount"), c.seller1202);
        EXPECT_EQ(QStringList({d.raw("GFE1202", "B2-D-amountHUD"), d.raw("GFE1202", "B2-M-amountHUD"),
                               d.raw("GFE1202", "B2-R-amountHUD")})
                      .join(u'|'),
                  c.columns);
    }
}

TEST(RecordingCharges, FurtherLinesOfThe1200Block) {
    FileInfoGuard info;
    Doc d(SmallFile({
        R"(<line1201 buyer-amount=""/>)",
        R"(<line1202 deed-amount="100" deed-paid-by="Buyer" mortgage-amount="" mortgage-paid-by="" release-amount="" release-paid-by="" seller-amount=""/>)",
        R"(<line1206 description="Courier" include-amount="25"/>)",
        R"(<line1210 description="Total of Addendum" include-amount="999"/>)",
        R"(<line1211 description="Extra" include-amount="5"/>)",
        R"(<GFE1201 amountHUD=""/>)",
        R"(<GFE1202 B2-D-amountHUD="" B2-M-amountHUD="" B2-R-amountHUD=""/>)",
    }));
    // 1201 collects 1202's deed of 100 and the included 25 and 5, but not the 999 of the 1210
    // addendum total.
    d.doc.UpdateRecordingLine("line1206", "include-amount");
    EXPECT_EQ(d.raw("line1201", "buyer-amount"), "130") << "100 of line 1202, 25 + 5, not line 1210";
    EXPECT_EQ(d.raw("GFE1201", "amountHUD"), "130");
    // Run a second time, the GFE1202 columns saved to disk must come out the same.
    d.doc.UpdateRecordingLine("line1206", "include-amount");
    EXPECT_EQ(AttributesOnDisk(d.path, "GFE1202"), "B2-D-amountHUD=100;B2-M-amountHUD=;B2-R-amountHUD=")
        << "same on repeat";
}
