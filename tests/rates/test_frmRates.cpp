// The rate selection window on the blank closing file, driven as a user would: pick the rates,
// tick Reissue, type the prior policy, press OK; the values are checked in the document.
#include "RatesFixture.h"

#include "app/modINIFile.h"
#include "rates/frmRates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ratestest;
using testsupport::ScriptedPrompts;

namespace {

// Sets up the rate selection window over a blank closing file and checks what pressing OK writes
// into it. RatesWindow owns the window and gives it the state, both amounts, IsFromHUD and the
// document before it is shown. Now is fixed to one day, so a reissue without a prior date is
// priced the same in every run. Combo1[0] holds the lender's rates and Combo1[1] the owner's.
// Check1, Frame1, Text1 and Text2 are each side's reissue tick, its frame, the prior amount and
// the prior date. raw reads the document in memory, and onDisk reads the saved file.
struct RatesWindow : FileTree {
    std::unique_ptr<frmRates> w;
    RatesWindow(const char* state, double loan, double sales) {
        w = std::make_unique<frmRates>();
        w->State = state;
        w->LoanAmount = loan;
        w->SalesAmount = sales;
        w->IsFromHUD = true;
        w->XDB = &doc;
        w->Calculator().Now = [] { return Day(2024, 6, 3); };
    }
    void show() {
        w->show();
        // Lets the events queued by showing run before the test inspects the lists.
        QCoreApplication::processEvents();
    }
    QStringList items(int side) const {
        QStringList out;
        for (int i = 0; i < w->Combo1[side]->count(); ++i)
            out << w->Combo1[side]->itemText(i);
        return out;
    }
    void pick(int side, const QString& name) {
        const int i = w->Combo1[side]->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        w->Combo1[side]->setCurrentIndex(i);
    }
    void ok() { w->cmdOK->click(); }
};

TEST(frmRates, ListsSplitByNameAndStartEmpty) {
    RatesWindow r("VT", 0, 0);
    r.show();
    // The state's rates are split by name between the loan list and the owner list, and neither
    // list has a selection.
    EXPECT_EQ(r.items(0), QStringList({"Loan Policy", "Gold Loan Policy"}));
    EXPECT_EQ(r.items(1), QStringList({"Home Owners Policy"}));
    EXPECT_EQ(r.w->Combo1[0]->currentIndex(), -1);
    EXPECT_FALSE(r.w->Check1[0]->isChecked());
    EXPECT_TRUE(r.w->Frame1[0]->isVisible()) << "both prior-policy frames show when the window opens";
    // Ticking and then unticking Reissue hides the frame that was shown at open.
    r.w->Check1[0]->click();
    r.w->Check1[0]->click();
    EXPECT_FALSE(r.w->Frame1[0]->isVisible());

    RatesWindow ga("GA", 0, 0);
    ga.show();
    EXPECT_EQ(ga.items(1), QStringList({"Owner's and Leasehold Title Insurance",
                                        "Simultaneous Issue (Owner's and Loan)"}));
    // The item data carries the rate code of the first GA loan rate.
    EXPECT_EQ(ga.w->Combo1[0]->itemData(0).toString(), "10");
}

TEST(frmRates, AStateWithoutRatesSaysSo) {
    ScriptedPrompts prompts;
    // One OK answer each for AK and TX, which both raise the no-rates message when shown.
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    RatesWindow r("AK", 0, 0);
    r.show();
    RatesWindow t("TX", 0, 0);
    t.show();
    EXPECT_EQ(prompts.texts(), QStringList({"There are no rates for this state: AK",
                                            "There are no rates for this state: TX"}));
    EXPECT_EQ(r.w->Combo1[0]->count() + r.w->Combo1[1]->count(), 0);
}

TEST(frmRates, MassachusettsSimultaneousIssue) {
    RatesWindow r("MA", 250000, 300000);
    r.show();
    // The owner's rate prices 300,000 at 1,270 and deducts the 175 simultaneous charge, and that
    // charge becomes the loan premium.
    r.pick(1, "Simultaneous Issue - Standard Owners");
    r.ok();
    EXPECT_EQ(r.w->result(), QDialog::Accepted);
    EXPECT_EQ(r.raw("Z", "sales-premium-amount"), "1095") << "1,270 less the simultaneous charge";
    EXPECT_EQ(r.raw("Z", "loan-premium-amount"), "175");
    EXPECT_EQ(r.raw("line1110", "other-amount"), "1095");
    EXPECT_EQ(r.raw("line1109", "other-amount"), "175") << "copied after both sides";
    EXPECT_EQ(GetINIString("simultaneousrates", "MA", gstrINIFile, "missing"), "175")
        << "the charge's default is written into the shared settings file";

    // The loan of 350,000 exceeds the sales price of 300,000; the 50,000 excess adds 125, so 1,095
    // becomes 1,220.
    RatesWindow more("MA", 350000, 300000);
    more.show();
    more.pick(1, "Simultaneous Issue - Standard Owners");
    more.ok();
    EXPECT_EQ(more.raw("Z", "sales-premium-amount"), "1220") << "the loan's excess priced at code 10";

    // The office's own charge.
    RatesWindow office("MA", 250000, 300000);
    // The office charge is written to the settings file before the window is shown; 1,270 less 200
    // gives 1,070.
    WriteINI(gstrINIFile, "simultaneousrates", "MA", "200");
    office.show();
    office.pick(1, "Simultaneous Issue - Standard Owners");
    office.ok();
    EXPECT_EQ(office.raw("Z", "sales-premium-amount"), "1070");
    EXPECT_EQ(office.raw("line1109", "other-amount"), "200");
}

TEST(frmRates, SimultaneousDeductionOfTheLenderPremium) {
    RatesWindow r("GA", 200000, 250000);
    r.show();
    r.pick(0, "First Mortgage Policy");
    r.pick(1, "Simultaneous Issue (Owner's and Loan)");
    // The First Mortgage Policy prices 200,000 at 400, and the owner's side subtracts that amount.
    r.ok();
    EXPECT_EQ(r.raw("Z", "loan-premium-amount"), "400");
    EXPECT_EQ(r.raw("Z", "sales-premium-amount"), "675") << "1,000 + 75 less the lender's 400";
    EXPECT_EQ(r.raw("line1109", "other-amount"), "400");
    EXPECT_EQ(r.raw("line1110", "other-amount"), "675");

    // No lender's rate chosen: the deduction is the file's lender premium.
    RatesWindow earlier("GA", 200000, 250000);
    // The stored currency text is read as 300, so 1,075 less 300 gives 775.
    earlier.doc.SetNodeValue("Z", "loan-premium-amount", "$300.00");
    earlier.show();
    earlier.pick(1, "Simultaneous Issue (Owner's and Loan)");
    earlier.ok();
    EXPECT_EQ(earlier.raw("Z", "sales-premium-amount"), "775");
    EXPECT_EQ(earlier.raw("line1109", "other-amount"), "300");
}

TEST(frmRates, ANegativeOwnerPremiumIsRefused) {
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // The lender's 1,000 on 500,000 is more than the owner's premium on 10,000, so the owner's
    // result goes below zero; the preset 12 shows the owner field is left alone.
    RatesWindow r("GA", 500000, 10000);
    r.doc.SetNodeValue("Z", "sales-premium-amount", "12");
    r.show();
    r.pick(0, "First Mortgage Policy");
    r.pick(1, "Simultaneous Issue (Owner's and Loan)");
    r.ok();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains("below zero")) << prompts.texts()[0].toStdString();
    EXPECT_EQ(r.raw("Z", "sales-premium-amount"), "12") << "nothing written for the owner";
    EXPECT_EQ(r.raw("Z", "loan-premium-amount"), "1000") << "the lender's side stands";
    EXPECT_TRUE(r.w->isVisible()) << "the window stays open";
}

TEST(frmRates, AFailedSideStaysOpenAndWritesNothing) {
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // 2,000,000 is over this rate's maximum, so the preset 99 must survive.
    RatesWindow r("CA", 2000000, 0);
    r.doc.SetNodeValue("Z", "loan-premium-amount", "99");
    r.show();
    r.pick(0, "Title Fees Base Rate");
    r.ok();
    EXPECT_EQ(prompts.texts(), QStringList({"The amount is over the accepted maximum"}));
    EXPECT_EQ(r.raw("Z", "loan-premium-amount"), "99");
    EXPECT_TRUE(r.w->isVisible());
    EXPECT_NE(r.w->result(), QDialog::Accepted);

    // The prior date the office requires.
    RatesWindow d("AL", 250000, 0);
    // The option is set after the window is built but before OK, and it turns the empty date box
    // into an error.
    RatesTree::Option("Prior Policy Date Required For Reissue", "1");
    prompts.answerMessage(platform::vbOK);
    d.show();
    d.pick(0, "Loan Policy");
    d.w->Check1[0]->click();
    d.w->Text1[0]->setText("$100,000.00");
    d.ok();
    EXPECT_EQ(prompts.texts().last(), "You must enter the prior policy date for reissue discount");
    EXPECT_EQ(d.raw("Z", "loan-premium-amount"), "");
    EXPECT_EQ(d.raw("Z", "prior-loan-policy-amount"), "") << "nothing of the failed side is written";
    EXPECT_TRUE(d.w->isVisible());

    // Once the date is there, OK goes through.
    d.w->Text2[0]->setText("6/3/2021");
    // Now the premium, the prior amount and the prior date are all written together.
    d.ok();
    EXPECT_EQ(d.raw("Z", "loan-premium-amount"), "500") << "499.998 written to the cent";
    EXPECT_EQ(d.raw("Z", "prior-loan-policy-amount"), "$100,000.00");
    EXPECT_EQ(d.raw("Z", "prior-loan-policy-date"), "6/3/2021") << "created: the blank file lacks it";
    EXPECT_EQ(d.w->result(), QDialog::Accepted);
}

TEST(frmRates, ReissueWithoutADateCountsAsToday) {
    RatesWindow r("AL", 250000, 0);
    r.show();
    r.pick(0, "Loan Policy");
    r.w->Check1[0]->click();
    // With no prior date typed, the fixed Now serves as the date and gives the same 500 as a dated
    // reissue.
    r.w->Text1[0]->setText("100000");
    r.ok();
    EXPECT_EQ(r.raw("Z", "loan-premium-amount"), "500");
    EXPECT_EQ(r.raw("line1109", "other-amount"), "500");
}

TEST(frmRates, PremiumsAreWrittenToTheCent) {
    // Both premiums come out with fractions of a cent; they are rounded to the cent before
    // writing, and line1109 and line1110 copy the rounded values.
    RatesWindow r("CT", 100000, 100000);
    r.show();
    r.pick(0, "Gold Lender's Premium");
    r.pick(1, "Regular Owner's Premium");
    r.ok();
    EXPECT_EQ(r.raw("Z", "loan-premium-amount"), "418") << "417.99615";
    EXPECT_EQ(r.raw("Z", "sales-premium-amount"), "400") << "399.99625";
    EXPECT_EQ(r.raw("line1109", "other-amount"), "418");
    EXPECT_EQ(r.raw("line1110", "other-amount"), "400");
    // Save writes the document, so onDisk can confirm that the copied value reached the file.
    r.doc.Save();
    EXPECT_EQ(r.onDisk("line1109", "other-amount"), "418");
}

TEST(frmRates, OkWithNothingChosenCopiesThePremiums) {
    RatesWindow r("CT", 0, 0);
    // With no rate chosen, the premium already in the file is copied unchanged to line1109, and
    // the empty sales premium leaves line1110 empty.
    r.doc.SetNodeValue("Z", "loan-premium-amount", "250.5");
    r.show();
    r.ok();
    EXPECT_EQ(r.raw("line1109", "other-amount"), "250.5");
    EXPECT_EQ(r.raw("line1110", "other-amount"), "");
    EXPECT_EQ(r.w->result(), QDialog::Accepted);
}

TEST(frmRates, PriorPolicyBoxes) {
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    RatesWindow r("AL", 0, 0);
    // Prior values set before show fill the boxes: the amount as currency, the date as given.
    r.w->PriorLoanAmt = 100000;
    r.w->PriorSalesDate = "3/5/2005";
    r.show();
    EXPECT_EQ(r.w->Text1[0]->text(), "$100,000.00");
    EXPECT_EQ(r.w->Text2[1]->text(), "3/5/2005");
    QFocusEvent out(QEvent::FocusOut);
    // Leaving an amount box formats it as currency with cents.
    r.w->Text1[1]->setText("2500.5");
    QCoreApplication::sendEvent(r.w->Text1[1], &out);
    EXPECT_EQ(r.w->Text1[1]->text(), "$2,500.50");
    // A date box takes ISO text and rewrites it as month/day/year; text that is no date raises one
    // message naming it.
    r.w->Text2[0]->setText("2021-06-03");
    QCoreApplication::sendEvent(r.w->Text2[0], &out);
    EXPECT_EQ(r.w->Text2[0]->text(), "6/3/2021");
    r.w->Text2[0]->setText("June 33");
    QCoreApplication::sendEvent(r.w->Text2[0], &out);
    EXPECT_EQ(prompts.texts(), QStringList({"June 33 is not a valid date"}));
}

} // namespace
