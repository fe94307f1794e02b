// The state conveyance tax window on the blank closing file, with the recalculation on: the
// total it writes into line 1205 flows on into the line's amount and columns.
#include "RatesFixture.h"

#include "app/VbNumbers.h"
#include "rates/ConveyanceTaxCalc.h"
#include "rates/frmStateTax.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace ratestest;
using testsupport::ScriptedPrompts;

namespace {

// Checks the conveyance tax window for CT, MA and RI against the blank closing file, along with
// the ConveyanceTaxCalc helpers. TaxFile sets the state, county and purchase price in the
// document, sets gstrPropState and saves, so onDisk starts from a known file. TaxWindow points the
// window at the document, calls Load and shows it. Each row has a rate box in Text1 and an amount
// in Text2, Option1 picks the category, and Text2[6] holds the total. Command1[0] writes the total
// into line1205, while Command1[1] writes no total. Remembered reads the category and rates kept
// under kSection.
const QString kSection = QStringLiteral("State ConveyanceTax");

QString Remembered(const QString& key) {
    return platform::GetSetting(QString::fromLatin1(kAppName), kSection, key, "none");
}

struct TaxFile : FileTree {
    TaxFile(const char* state, const char* county, const char* price) {
        doc.SetNodeValue("G", "state", state);
        doc.SetNodeValue("G", "county", county);
        doc.SetNodeValue("line101", "amount", price);
        gstrPropState = QString::fromLatin1(state).toUpper();
        // Saved so the file on disk already holds the state, county and price before the window
        // runs.
        doc.Save();
    }
};

struct TaxWindow {
    frmStateTax w;
    explicit TaxWindow(clsDiravoXML& doc) {
        w.objXDB = &doc;
        // Load reads from objXDB, so objXDB must be set first.
        w.Load();
        w.show();
        QCoreApplication::processEvents();
    }
    // Sends FocusOut directly because the test moves no real focus; the event makes the box
    // reformat and the totals recalculate.
    void leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &out);
    }
    void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        leave(box);
    }
};

TEST(frmStateTax, ConnecticutResidentialDwellingSplitsAt800000) {
    TaxFile f("CT", "Hartford", "1000000");
    // DefaultOption 1 preselects Option1[1].
    platform::SaveSetting(QString::fromLatin1(kAppName), kSection, "DefaultOption", "1");
    TaxWindow t(f.doc);
    EXPECT_EQ(t.w.windowTitle(), "Conveyance State Tax - Connecticut, Hartford County");
    EXPECT_TRUE(t.w.Option1[1]->isChecked());
    // The first 800,000 at 0.0075 gives row 1 its 6,000, and the remaining 200,000 at 0.0125 gives
    // row 2 its 2,500.
    EXPECT_EQ(t.w.Label1[1]->text(), "$800,000.00 x ");
    EXPECT_EQ(t.w.Text2[1]->text(), "6000");
    EXPECT_EQ(t.w.Text2[2]->text(), "2500");
    EXPECT_EQ(t.w.Text2[6]->text(), "8500");
    EXPECT_TRUE(t.w.chkBuyer->isVisible());
    t.w.Command1[0]->click();
    EXPECT_EQ(f.onDisk("line1205", "deed-amount"), "8500") << "created: the blank file's line lacks it";
    EXPECT_EQ(f.onDisk("line1205", "amount"), "8500") << "the recalculation carries it into the line";
    EXPECT_EQ(f.onDisk("line1203", "buyer-amount"), "") << "not written in CT";
    EXPECT_EQ(t.w.result(), QDialog::Accepted);
}

TEST(frmStateTax, ConnecticutBelowTheSplit) {
    // Below the split, row 2 is disabled with a base of 0, and 500,000 at 0.0075 gives 3,750; an
    // empty county drops out of the caption.
    TaxFile f("CT", "", "$500,000.00");
    platform::SaveSetting(QString::fromLatin1(kAppName), kSection, "DefaultOption", "1");
    TaxWindow t(f.doc);
    EXPECT_EQ(t.w.windowTitle(), "Conveyance State Tax - Connecticut");
    EXPECT_FALSE(t.w.Text1[2]->isEnabled());
    EXPECT_EQ(t.w.Label1[2]->text(), "$0.00 x ");
    EXPECT_EQ(t.w.Text2[2]->text(), "0");
    EXPECT_EQ(t.w.Text2[6]->text(), "3750");
    // Another category: only its row counts.
    t.w.Option1[3]->click();
    EXPECT_EQ(t.w.Text2[6]->text(), "6250");
}

TEST(frmStateTax, MassachusettsByCounty) {
    const struct {
        const char* county;
        const char* price;
        const char* rate;
        const char* row;
        const char* stored;
        const char* caption;
    } cases[] = {
        {"Barnstable", "400000", "0.0057", "2280", "2280", "Conveyance Tax - MA, Barnstable County"},
        {"Barnstable County", "400000", "0.0057", "2280", "2280", "Conveyance Tax - MA, Barnstable County"},
        {"barnstable county", "400000", "0.0057", "2280", "2280", "Conveyance Tax - MA, barnstable County"},
        {"Worcester", "400000", "0.00456", "1824", "1824", "Conveyance Tax - MA, Worcester County"},
        {"Worcester", "123456", "0.00456", "562.95936", "562.96", "Conveyance Tax - MA, Worcester County"},
    };
    // Every spelling of a county finds the same rate; the caption keeps the name as typed, less
    // any suffix. 123,456 at 0.00456 is 562.95936 in the row but 562.96 as the total.
    for (const auto& c : cases) {
        TaxFile f("MA", c.county, c.price);
        // A remembered category of another state takes no part in MA.
        platform::SaveSetting(QString::fromLatin1(kAppName), kSection, "DefaultOption", "1");
        TaxWindow t(f.doc);
        EXPECT_EQ(t.w.windowTitle(), c.caption);
        EXPECT_EQ(t.w.Text1[0]->text(), c.rate) << c.county;
        EXPECT_EQ(t.w.Text2[0]->text(), c.row) << c.county;
        EXPECT_EQ(t.w.Text2[6]->text(), c.stored) << c.county;
        // In MA only row 0 is used, so the category options and the other rows are hidden.
        EXPECT_FALSE(t.w.Option1[1]->isVisible());
        EXPECT_FALSE(t.w.Text2[1]->isVisible());
        t.w.Command1[0]->click();
        EXPECT_EQ(f.onDisk("line1205", "deed-amount"), c.stored);
        EXPECT_EQ(f.onDisk("line1205", "seller-amount"), c.stored) << "paid by the seller";
        EXPECT_EQ(Remembered("DefaultOption"), "1") << "left as it was";
    }
}

TEST(frmStateTax, PaidByBuyerInMassachusetts) {
    TaxFile f("MA", "Worcester", "400000");
    // A paid-by of Buyer ticks chkBuyer on load; with it ticked, OK leaves seller-amount empty,
    // yet the line amount still receives 1,824.
    f.doc.SetNodeValue("line1205", "paid-by", "Buyer");
    f.doc.Save();
    {
        TaxWindow t(f.doc);
        EXPECT_TRUE(t.w.chkBuyer->isChecked());
        t.w.Command1[0]->click();
        EXPECT_EQ(f.onDisk("line1205", "seller-amount"), "");
        EXPECT_EQ(f.onDisk("line1205", "amount"), "1824");
    }
    TaxWindow again(f.doc);
    // Unticking writes paid-by into the document at once, and Cancel still saves it.
    again.w.chkBuyer->click();
    EXPECT_EQ(f.raw("line1205", "paid-by"), "Seller");
    again.w.Command1[1]->click();
    EXPECT_EQ(f.onDisk("line1205", "paid-by"), "Seller");
}

TEST(frmStateTax, RatesAreRememberedPerStateAndCounty) {
    // With no remembered category, only row 0 counts: 300,000 at 0.0075 gives 2,250.
    TaxFile f("CT", "Hartford", "300000");
    {
        TaxWindow t(f.doc);
        EXPECT_FALSE(t.w.Option1[2]->isChecked()) << "no category remembered yet";
        EXPECT_TRUE(t.w.Text1[0]->isEnabled());
        EXPECT_EQ(t.w.Text2[6]->text(), "2250") << "row 0 alone";
        t.w.Option1[2]->click();
        // 0.8% is kept as the fraction 0.008, which gives 2,400 on 300,000.
        t.type(t.w.Text1[3], "0.8%");
        EXPECT_EQ(t.w.Text1[3]->text(), "0.008") << "a rate typed with % is a percent";
        EXPECT_EQ(t.w.Text2[3]->text(), "2400");
        EXPECT_EQ(t.w.Text2[6]->text(), "2400");
        t.w.Command1[0]->click();
        // OK keeps each enabled row's rate under a key built from the state, the cleaned county
        // and the row number.
        EXPECT_EQ(Remembered("CT_Hartford_Perc3"), "0.008");
        EXPECT_EQ(Remembered("CT_Hartford_Perc0"), "none") << "only enabled rows";
        EXPECT_EQ(f.onDisk("line1205", "deed-amount"), "2400");
    }
    // "Hartford County" cleans to Hartford, so the same key is found.
    f.doc.SetNodeValue("G", "county", "Hartford County");
    {
        TaxWindow t(f.doc);
        EXPECT_TRUE(t.w.Option1[2]->isChecked());
        EXPECT_EQ(t.w.Text1[3]->text(), "0.008");
    }
    // New Haven has no stored rate, so row 3 shows its default, while the category comes from the
    // single DefaultOption.
    f.doc.SetNodeValue("G", "county", "New Haven");
    TaxWindow o(f.doc);
    EXPECT_TRUE(o.w.Option1[2]->isChecked()) << "the category is one value for all";
    EXPECT_EQ(o.w.Text1[3]->text(), "0.0075");
}

TEST(frmStateTax, RowAmountsTypedByHandAndEnter) {
    TaxFile f("CT", "", "100000");
    TaxWindow t(f.doc);
    // Trailing text is cut from a typed amount, and the total rounds 123.456 to 123.46.
    t.type(t.w.Text2[0], "123.456abc");
    EXPECT_EQ(t.w.Text2[0]->text(), "123.456");
    EXPECT_EQ(t.w.Text2[6]->text(), "123.46");
    // A rate typed and confirmed with Enter counts without leaving the box.
    t.w.Text1[0]->setFocus();
    t.w.Text1[0]->setText("0.01");
    // OK takes the rate from the focused box without any FocusOut, giving 0.01 × 100,000 = 1,000;
    // where the platform gives no focus, this part is skipped.
    if (t.w.focusWidget() != t.w.Text1[0]) GTEST_SKIP() << "no focus on this platform";
    t.w.Command1[0]->click();
    EXPECT_EQ(f.onDisk("line1205", "deed-amount"), "1000");
}

TEST(frmStateTax, OtherStatesRefreshLine1203) {
    TaxFile f("RI", "", "200000");
    // Outside CT and MA, both buttons refresh line1203 from line1204's 100: Cancel leaves it at
    // 100, and OK adds the 1,500 total (200,000 at 0.0075) to give 1,600.
    f.doc.SetNodeValue("line1204", "deed-amount", "100", true);
    f.doc.Save();
    TaxWindow t(f.doc);
    EXPECT_FALSE(t.w.chkBuyer->isVisible());
    EXPECT_EQ(t.w.windowTitle(), "Conveyance State Tax - Rhode Island");
    t.w.Command1[1]->click();
    EXPECT_EQ(f.onDisk("line1205", "deed-amount"), "") << "Cancel writes no total";
    EXPECT_EQ(f.onDisk("line1203", "buyer-amount"), "100");
    EXPECT_EQ(f.onDisk("line1205", "paid-by"), "") << "paid-by is not touched outside CT and MA";

    TaxWindow ok(f.doc);
    ok.w.Command1[0]->click();
    EXPECT_EQ(f.onDisk("line1205", "deed-amount"), "1500");
    EXPECT_EQ(f.onDisk("line1203", "buyer-amount"), "1600");
}

TEST(frmStateTax, TheCloseBoxWritesNothing) {
    TaxFile f("RI", "", "200000");
    // The raw bytes of the file are compared before and after the window is closed with the close
    // box.
    const QByteArray before = f.tree.read("Data/Files/Active/file1.xml");
    {
        TaxWindow t(f.doc);
        t.w.close();
    }
    EXPECT_EQ(f.tree.read("Data/Files/Active/file1.xml"), before);
}

TEST(ConveyanceTaxCalc, Rules) {
    using namespace ConveyanceTaxCalc;
    // CleanCounty trims the name and drops a trailing County in any case, but leaves a word that
    // only begins with County.
    EXPECT_EQ(CleanCounty(" Barnstable COUNTY "), "Barnstable");
    EXPECT_EQ(CleanCounty("Countyline"), "Countyline");
    // RateText turns a percent into a fraction, adds a leading zero, and gives 0 for text that is
    // no number.
    EXPECT_EQ(RateText("0.75%"), "0.0075");
    EXPECT_EQ(RateText(".0125"), "0.0125");
    EXPECT_EQ(RateText("abc"), "0");
    EXPECT_EQ(PurchaseAmount("$1,250,000.00"), 1250000);
    EXPECT_EQ(PurchaseAmount("7"), 7);
    // An empty county leaves two underscores in the key.
    EXPECT_EQ(RateKey("CT", "", 0), "CT__Perc0");
    // Renders EnabledRows as one character per row, with x for an enabled row.
    const auto rows = [](int option, double p) {
        QString out;
        for (bool on : EnabledRows(option, p, false))
            out += on ? u'x' : u'.';
        return out;
    };
    // No category enables row 0 alone; category 1 adds row 2 only above 800,000; categories 2 and
    // 4 enable rows 3 and 5.
    EXPECT_EQ(rows(-1, 900000), "x.....");
    EXPECT_EQ(rows(1, 800000), ".x....");
    EXPECT_EQ(rows(1, 800001), ".xx...");
    EXPECT_EQ(rows(2, 1), "...x..");
    EXPECT_EQ(rows(4, 1), ".....x");
}

} // namespace
