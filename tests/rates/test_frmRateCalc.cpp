// The standalone rate calculator window and the registration of the premium windows.
#include "RatesFixture.h"

#include "app/modDialogs.h"
#include "rates/frmRateCalc.h"
#include "rates/frmRates.h"
#include "rates/frmStateTax.h"
#include "rates/modRatesDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace ratestest;
using testsupport::ScriptedPrompts;

namespace {

// Drives the standalone rate calculator and the rates dialog registration through their widgets,
// as a user would. Each test builds a rate tree with RatesTree or FileTree and queues message box
// answers with ScriptedPrompts. It then checks the texts the window shows, the prompts it raised
// in order, and the state index it saves under the RateCalc settings key. The last test registers
// the three rates windows with modDialogs and opens each one by name. OnModal queues that test's
// checks so they run inside the modal loop that Open starts.
void Choose(QComboBox* c, const QString& text) {
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
}

// Gives "none" when nothing was saved, so a missing value cannot be mistaken for a stored index.
QString StoredState() {
    return platform::GetSetting(QString::fromLatin1(kAppName), "RateCalc", "State", "none");
}

TEST(frmRateCalc, PricesAPolicy) {
    RatesTree t;
    frmRateCalc w;
    EXPECT_EQ(w.windowTitle(), "Rozuzoro Rate Calculator");
    // A fresh tree holds no saved state, so neither list is preset.
    EXPECT_EQ(w.Combo1[0]->currentIndex(), -1) << "no state remembered yet";
    Choose(w.Combo1[0], "Alabama");
    Choose(w.Combo1[1], "Loan Policy");
    w.Text1[0]->setText("250000");
    // The window is never shown and gets no real focus, so FocusOut is sent directly; leaving the
    // amount box reformats it as currency.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(w.Text1[0], &out);
    EXPECT_EQ(w.Text1[0]->text(), "$250,000.00");
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), "$550.00") << "549.998 shown to the cent";

    // Enter in a box calculates.
    w.Text1[0]->setText("$50,000");
    // Return in the amount box runs the calculation without Command1; "$50,000" is read as 50,000
    // and priced at 125.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Text1[0], &enter);
    EXPECT_EQ(w.Text2->text(), "$125.00");

    // Reissue without a prior date: dated today.
    w.Calculator().Now = [] { return Day(2024, 6, 3); };
    w.chkReissue->click();
    EXPECT_FALSE(w.Frame1->isHidden());
    w.Text1[0]->setText("250000");
    w.Text1[1]->setText("100000");
    w.Command1->click();
    // With 100,000 prior, the 250,000 Loan Policy drops from 550 to 500.
    EXPECT_EQ(w.Text2->text(), "$500.00");

    // Command3 clears the policy, both amounts, the premium and Reissue, and hides Frame1 again.
    w.Command3->click();
    EXPECT_EQ(w.Combo1[0]->currentText(), "Alabama") << "Clear keeps the state";
    EXPECT_EQ(w.Combo1[1]->currentIndex(), -1);
    EXPECT_EQ(w.Text1[0]->text() + w.Text1[1]->text() + w.Text2->text(), "");
    EXPECT_FALSE(w.chkReissue->isChecked());
    EXPECT_TRUE(w.Frame1->isHidden());
    // Closing with reject still saves the state's list index, which the next window reads back.
    w.reject();
    EXPECT_EQ(StoredState(), QString::number(w.Combo1[0]->currentIndex()));

    frmRateCalc again;
    EXPECT_EQ(again.Combo1[0]->currentText(), "Alabama") << "the state chosen last";
    // Alabama's two policies load together with the remembered state.
    EXPECT_EQ(again.Combo1[1]->count(), 2);
}

TEST(frmRateCalc, TellsWhatIsMissing) {
    RatesTree t;
    ScriptedPrompts prompts;
    // One OK answer is queued for each of the five message boxes the steps below raise, in order.
    for (int i = 0; i < 5; ++i)
        prompts.answerMessage(platform::vbOK);
    frmRateCalc w;
    w.Command1->click();
    Choose(w.Combo1[0], "Alaska");
    EXPECT_EQ(w.Combo1[1]->count(), 0);
    // Alaska has no policies, so Calculate asks for one, and so does Command2, which shows a
    // rate's definition.
    w.Command1->click();
    w.Command2->click();
    Choose(w.Combo1[0], "California");
    Choose(w.Combo1[1], "Title Fees Base Rate");
    w.Text1[0]->setText("2000000");
    // A stale premium is preset so the test proves that the failed 2,000,000 calculation clears
    // it.
    w.Text2->setText("$1.00");
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), "") << "a failure shows no premium";
    // Once this office option demands a prior date, a Reissue with an empty date is refused.
    RatesTree::Option("Prior Policy Date Required For Reissue", "1");
    w.chkReissue->click();
    w.Command1->click();
    EXPECT_EQ(prompts.texts(),
              QStringList({"You must first select a state", "You must first select a policy",
                           "Select a policy first", "The amount is over the accepted maximum",
                           "You enter a prior policy date for the reissue"}));
}

TEST(frmRateCalc, PolicyListAndDefinition) {
    RatesTree t;
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    frmRateCalc w;
    Choose(w.Combo1[0], "North Carolina");
    Choose(w.Combo1[1], "Insured Closing Letter");
    // The item data holds the rate code, here "-1".
    EXPECT_EQ(w.Combo1[1]->currentData().toString(), "-1");
    w.Text1[0]->setText("1000");
    w.Command1->click();
    EXPECT_EQ(w.Text2->text(), "$25.00") << "a code of any length is priced";
    Choose(w.Combo1[0], "West Virgina");
    EXPECT_EQ(w.Combo1[1]->count(), 4) << "the endorsements list is no policy";
    Choose(w.Combo1[1], "ALTA Short Form Residential Loan Policy");
    // The definition comes up in one information box whose text starts with the rate element and
    // its code.
    w.Command2->click();
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts()[0].text.startsWith("<rate code=\"17\""))
        << prompts.prompts()[0].text.toStdString();
    EXPECT_EQ(prompts.prompts()[0].icon, platform::MsgIcon::Information);
}

TEST(frmRateCalc, AStoredStateTheListNoLongerHas) {
    RatesTree t;
    // The saved index lies beyond the state list, so the window selects no state and loads no
    // policies.
    platform::SaveSetting(QString::fromLatin1(kAppName), "RateCalc", "State", "40");
    frmRateCalc w;
    EXPECT_EQ(w.Combo1[0]->currentIndex(), -1);
    EXPECT_EQ(w.Combo1[1]->count(), 0);
}

TEST(frmRateCalc, UnreadableTables) {
    // The tables text stops after an opening element, so reading it fails as the window loads.
    RatesTree t("<rates><AL>");
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    frmRateCalc w;
    EXPECT_EQ(w.Combo1[0]->count(), 0);
    w.Command1->click();
    // The load error comes first; then Calculate, with an empty state list, asks for a state.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts()[0].startsWith("The rate tables could not be read:"));
    EXPECT_EQ(prompts.texts()[1], "You must first select a state");
}

// Runs f on the modal window that the next call opens, then closes it.
template <class W, class F> void OnModal(F f) {
    // A zero-delay single shot only runs once Open below has entered the modal window's event
    // loop, so activeModalWidget is that window by then.
    QTimer::singleShot(0, [f] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        f(*w);
    });
}

TEST(RatesDialogs, OpenersHandOverWhatTheWindowsNeed) {
    FileTree f;
    // Emptying the registry first lets IsAvailable prove that RegisterRatesDialogs added the
    // names.
    modDialogs::Clear();
    RegisterRatesDialogs();
    for (const char* name : {"frmRates", "frmStateTax", "frmRateCalc"})
        EXPECT_TRUE(modDialogs::IsAvailable(name)) << name;

    DialogHandOver h;
    h.objXDB = &f.doc;
    // The values arrive as text: the state in lower case, the loan amount with currency signs, and
    // an empty loan date.
    h.values = {{"State", "ma"},
                {"LoanAmount", "$250,000.00"},
                {"SalesAmount", "300000"},
                {"PriorLoanAmt", "0"},
                {"PriorSalesAmt", "100000"},
                {"PriorLoanDate", ""},
                {"PriorSalesDate", "3/5/2020"}};
    // The window receives the state upper-cased, the loan as the number 250,000 and IsFromHUD set,
    // and it formats the prior sales amount in its box.
    OnModal<frmRates>([](frmRates& w) {
        EXPECT_EQ(w.windowTitle(), "State of Massachusetts");
        EXPECT_EQ(w.State, "MA");
        EXPECT_EQ(w.LoanAmount, 250000);
        EXPECT_TRUE(w.IsFromHUD);
        EXPECT_EQ(w.Text1[1]->text(), "$100,000.00");
        EXPECT_EQ(w.Text2[1]->text(), "3/5/2020");
        w.Combo1[1]->setCurrentIndex(w.Combo1[1]->findText("Simultaneous Issue - Standard Owners"));
        w.cmdOK->click();
    });
    const DialogResult r = modDialogs::Open("frmRates", h);
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.accepted);
    // As in the direct window test, 1,270 less the 175 simultaneous charge is written for the
    // owner.
    EXPECT_EQ(f.raw("Z", "sales-premium-amount"), "1095");

    // frmStateTax reads the state and the price from the document, because its handover carries
    // only objXDB.
    f.doc.SetNodeValue("G", "state", "CT");
    f.doc.SetNodeValue("line101", "amount", "100000");
    DialogHandOver tax;
    tax.objXDB = &f.doc;
    OnModal<frmStateTax>([](frmStateTax& w) {
        EXPECT_EQ(w.PurchaseAmount(), 100000);
        w.Command1[0]->click();
    });
    EXPECT_TRUE(modDialogs::Open("frmStateTax", tax).accepted);
    // 100,000 at the row 0 rate gives 750; onDisk shows that OK also saved the file.
    EXPECT_EQ(f.onDisk("line1205", "deed-amount"), "750");

    // The calculator opens with no handover, and rejecting it still counts as opened.
    OnModal<frmRateCalc>([](frmRateCalc& w) { w.reject(); });
    EXPECT_TRUE(modDialogs::Open("frmRateCalc").opened);
    // Cleared again so that later tests start with no registered dialogs.
    modDialogs::Clear();
}

} // namespace
