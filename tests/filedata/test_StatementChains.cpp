// The settlement statement entered as a user enters it: values committed the way the grid
// commits them, on a copy of the blank file, with the recalculation running. Each table row is
// a short chain of entries and the totals it must reach; the two whole files are worked by hand
// and must add up the same whatever the order of entry.
#include "GfeFixture.h"

#include "app/modGlobals.h"
#include "app/modLineTotal.h"
#include "filedata/modFileInfo.h"
#include "filedata/modRecalcGlobals.h"

#include <QFileInfo>

#include <vector>

using gfetest::Raw;

namespace {

// One step of a chain. Enter reads the key in one of three ways: the words "state", "gfe800" and
// "hud1a" are special actions, a key with a colon after its first character is a list choice, and
// anything else is an element and attribute joined by the first underscore. In a totals table the
// same struct pairs such a key with the exact text expected in the document.
struct Entry {
    const char* key; // "line810_buyer-amount", or a list choice such as "cbo1300:1302"
    const char* value;
};
using Entries = std::vector<Entry>;

// Program-wide values the arithmetic reads, kept from leaking between tests.
struct SavedGlobals {
    // The members copy the globals when the struct is built, and the destructor puts them back. A
    // Statement builds this before its constructor body changes any of them, so each test sees the
    // globals as they were before it ran.
    QString propState = gstrPropState, salesAmount = gstrSalesAmount, hud1a = gstrHUD1A,
            iniFile = gstrINIFile, loanOverride = gstrLoanLiabOverride, ownerOverride = gstrOwnerLiabOverride,
            construction = gstrConstructionFlag;
    double split = gdblAgentSplit;
    bool cureLineSet = gblnCureLineSet;
    // Every saved global is written back, including the ones Statement never sets, such as
    // gstrHUD1A and gblnCureLineSet. Entries can change these through the document's
    // recalculation.
    ~SavedGlobals() {
        gstrPropState = propState;
        gstrSalesAmount = salesAmount;
        gstrHUD1A = hud1a;
        gstrINIFile = iniFile;
        gstrLoanLiabOverride = loanOverride;
        gstrOwnerLiabOverride = ownerOverride;
        gstrConstructionFlag = construction;
        gdblAgentSplit = split;
        gblnCureLineSet = cureLineSet;
    }
};

// Every entry saves the file several times, each an atomic, synced write; in a memory file
// system that costs nothing, so these long chains stay quick wherever the suite runs.
struct MemoryTempFolder {
    // The default member initialisers run before the constructor body. So old and had hold TMPDIR
    // as it was before this object changed it.
    QByteArray old = qgetenv("TMPDIR");
    // had tells an unset TMPDIR apart from one set to an empty value, so the destructor can
    // restore the right one of the two.
    bool had = qEnvironmentVariableIsSet("TMPDIR");
    MemoryTempFolder() {
        // When /dev/shm cannot be written, TMPDIR is left alone and the suite still runs, only
        // more slowly.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
    }
    ~MemoryTempFolder() {
        // TMPDIR is set back when it was set before and removed when it was not, so no later test
        // inherits /dev/shm.
        if (had)
            qputenv("TMPDIR", old);
        else
            qunsetenv("TMPDIR");
    }
};

// A new closing file made from the blank file, as the program opens it.
class Statement {
public:
    // This is declared first so TMPDIR is changed before any later member is built. It is also
    // destroyed last, so TMPDIR is restored only after the temporary tree is gone.
    MemoryTempFolder memory;
    testsupport::TempTree tree;
    testsupport::ScriptedPrompts prompts; // any message box fails the test
    filedatatest::DecimalsGuard decimals{2};
    // This comes after the guards and before doc. The globals are captured before the constructor
    // body edits them, and restored only after the document is destroyed.
    SavedGlobals saved;
    // The document is opened on the copied blank file in the constructor body. Every Commit saves
    // it back to that copy.
    clsDiravoXML doc;
    // This counts how often the recalculation asked the line-total question. The handler always
    // answers No, and the purchase test expects the count to stay zero.
    int lineTotalQuestions = 0;

    // The order matters. The blank file is written and opened, the globals the arithmetic reads
    // are fixed, and only then are the file-info values read. The line-total handler is installed
    // last.
    Statement() {
        const QString path = tree.write(QStringLiteral("file1.xml"), filedatatest::BlankFile());
        EXPECT_TRUE(doc.xmlfile(path).ok);
        // The ini path points inside the temporary tree and nothing writes a file there.
        gstrINIFile = tree.path(QStringLiteral("Rozuzoro.ini")); // none: the defaults hold
        gstrPropState.clear();
        gstrSalesAmount.clear();
        // Both liability overrides start as the text "False", not empty, so each test begins from
        // the same choice.
        gstrLoanLiabOverride = QStringLiteral("False");
        gstrOwnerLiabOverride = QStringLiteral("False");
        gstrConstructionFlag = QStringLiteral("0");
        gdblAgentSplit = 70;
        // The file-info values are read from the freshly opened file, just as the hud1a entry
        // rereads them after changing the statement type.
        doc.GetValuesHUD();
        // The handler answers No to every question and counts each one. The handler it replaces is
        // kept so the destructor can put it back.
        m_previousHandler = SetLineTotalChangeHandler([this] {
            ++lineTotalQuestions;
            return int(platform::vbNo);
        });
    }
    // Only the handler is restored here. The members are then destroyed in reverse order: the
    // document, the globals, the decimals, the prompts, the tree and TMPDIR.
    ~Statement() { SetLineTotalChangeHandler(m_previousHandler); }
    // Copying is forbidden because the installed handler captures this. A copy would count into,
    // and be restored by, the wrong object.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Entries are applied strictly in order, and each one is recalculated before the next begins.
    // The any-order tests depend on this when they reorder the same list.
    void Enter(const Entries& entries) {
        for (const Entry& e : entries)
            Enter(QString::fromUtf8(e.key), QString::fromUtf8(e.value));
    }

    void Enter(const QString& key, const QString& value) {
        // The trace names the entry being applied, so a failure that happens during the chain
        // shows which key and value set it off.
        SCOPED_TRACE(key.toStdString() + " <- " + value.toStdString());
        // indexOf gives -1 when there is no colon. The colon > 0 test below therefore also sends a
        // key that starts with a colon to Commit.
        const int colon = int(key.indexOf(u':'));
        if (key == u"state") {
            // The grid names the state's cell before it passes the choice on, just as it does for
            // the lists below.
            doc.GridCell = QStringLiteral("G_state");
            doc.SetcboStateChanged(16, value); // the property's state in the page grid
        } else if (key == u"gfe800") {
            doc.UpdateGFE800(); // the grid, leaving a cell of the 800 lines
        } else if (key == u"hud1a") {
            // The HUD-1A box of the file editor: the statement type, read back into the
            // file-info fields, and the recording charges the editor then recomputes.
            Commit(QStringLiteral("Z_HUD1A"), value);
            doc.GetValuesHUD();
            doc.UpdateTransferCharges2(QStringLiteral("line1202"), QString());
        } else if (colon > 0) {
            const QString list = key.left(colon);
            const int line = key.mid(colon + 1).toInt();
            // The grid names the list's cell before it hands the choice on.
            doc.GridCell = QStringLiteral("line%1_%2").arg(line).arg(list == u"tothru" ? "thru-to" : "GFE");
            if (list == u"cbo800")
                doc.Setcbo800Changed(line, value);
            else if (list == u"cbo1200")
                doc.Setcbo1200Changed(line, value);
            else if (list == u"cbo1300")
                doc.Setcbo1300Changed(line, value);
            else if (list == u"tothru")
                doc.SetcboToThruChanged(line, value);
            else
                ADD_FAILURE() << "no such list " << list.toStdString();
        } else {
            // Plain cells, including the Z_ and O_ fields and the GFE comparison elements, are
            // written through Commit.
            Commit(key, value);
        }
    }

    // One committed cell, as the grid commits it: a missing element is made first (comparison
    // elements below O), the cell's key is the document's GridCell, the value is written with
    // create and the file saved. The reserve lines and the POC of line 1001 go through the
    // reserve rules the grid calls; a 1200 or 1300 line already placed follows its choice.
    void Commit(const QString& key, const QString& value) {
        // The key is split at its first underscore, so "GFE21302_B2-amountGFE" gives the element
        // GFE21302 and the attribute B2-amountGFE.
        const int cut = int(key.indexOf(u'_'));
        const QString element = key.left(cut), attribute = key.mid(cut + 1);
        // The element is made only when GetNodeText reports it missing. A GFE element goes under
        // O, and O itself is made under the root first if needed.
        if (doc.GetNodeText(element) == kMissingNode) {
            // The root element's name is read from the document rather than assumed.
            const QString root = QString::fromUtf8(doc.GetXMLDocument().document_element().name());
            if (element.startsWith(QStringLiteral("GFE"))) {
                if (doc.GetNodeText(QStringLiteral("O")) == kMissingNode) doc.SetNodeParent(root, "O");
                doc.SetNodeParent(QStringLiteral("O"), element);
            } else {
                doc.SetNodeParent(root, element);
            }
        }
        // The grid cell is set to the whole key before the write, since the write and the
        // recalculation it starts may read GridCell.
        doc.GridCell = key;
        // n is the line number of a "line" element, for example 1002 for "line1002". Any other
        // element gives 0, and the rules below then do not apply to it.
        const int n = element.startsWith(QStringLiteral("line")) ? element.mid(4).toInt() : 0;
        const bool reserveBasis = attribute == u"rate-amount" || attribute == u"no-of-months";
        if (n >= 1002 && n <= 1007 && (reserveBasis || attribute == u"include-amount")) {
            if (reserveBasis) doc.SetNodeValue(element, attribute, value, true);
            doc.UpdateBasedOnRateAmount(element, attribute, value);
        } else if (n == 1001 && attribute == u"poc-amount") {
            doc.Update1001POCAmount(element, attribute, value);
        } else {
            // The fourth argument creates the attribute when it is missing, as the grid's commit
            // does.
            doc.SetNodeValue(element, attribute, value, true);
        }
        const bool amount =
            attribute == u"buyer-amount" || attribute == u"include-amount" || attribute == u"poc-amount";
        // Amounts on 1206 to 1210 and on 1302 to 1311 repeat their line's earlier list choice. For
        // example, after "10% Aggreg" on 1302, a buyer amount of 300 makes Setcbo1300Changed(1302,
        // "10% Aggreg") run again, and GFE21301_amountHUD becomes 300.
        if (amount && ((n >= 1206 && n <= 1210) || (n >= 1302 && n <= 1311))) {
            // Both reads pass true, so a missing rollup or GFE attribute is created empty instead
            // of reported missing.
            const QString rollup = doc.GetNodeValue(element, QStringLiteral("rollup"), true);
            const QString choice = doc.GetNodeValue(element, QStringLiteral("GFE"), true);
            if (!rollup.isEmpty()) {
                if (n <= 1210)
                    doc.Setcbo1200Changed(n, choice);
                else
                    doc.Setcbo1300Changed(n, choice);
            }
        }
        // One save for each committed cell, made after the write and any repeated choice. The
        // state, list and gfe800 paths do not save here.
        doc.Save();
    }

    // Reads the stored text of a key in the same element_attribute form that Commit uses, without
    // any formatting.
    QString raw(const QString& key) {
        const int cut = int(key.indexOf(u'_'));
        return Raw(doc, key.left(cut), key.mid(cut + 1));
    }

    // Every expected total compared, the differing ones listed together.
    void ExpectTotals(const Entries& expected) {
        // Every mismatch is gathered before one assertion. One run therefore reports all the wrong
        // totals of a case, each with what it was and what was expected.
        QStringList wrong;
        for (const Entry& e : expected) {
            const QString got = raw(QString::fromUtf8(e.key));
            if (got != QString::fromUtf8(e.value))
                wrong << QStringLiteral("%1 is %2, expected %3").arg(e.key, got, QString::fromUtf8(e.value));
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    }

private:
    // The handler that was installed before this Statement existed, put back by the destructor.
    LineTotalChangeHandler m_previousHandler;
};

// A named chain of entries and the raw values it must leave behind. Totals that are not listed are
// not checked.
struct Case {
    const char* name;
    Entries entries;
    Entries totals;
};

// Each case gets a fresh Statement, so no entry, global or saved file carries over from one case
// to the next. The trace adds the case name to every failure inside it.
void RunTable(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Statement s;
        s.Enter(c.entries);
        s.ExpectTotals(c.totals);
    }
}

} // namespace

// --- the borrower's charges: line 1400, its copies 103 and 1602, and the borrower's cash ------

TEST(StatementChains, BorrowersChargesReachLine1400AndTheCashLine) {
    RunTable({
        {"lines after the section's total line count",
         {{"line810_buyer-amount", "100"}, {"line815_buyer-amount", "40"}},
         {{"line1400_buyer-amount", "140"},
          {"line1400_buyer-amount-1a", "140"},
          {"line103_amount", "140"},
          {"line120_amount", "140"},
          {"line303_amount", "140"},
          {"line303_description", "Cash from Borrower"}}},
        {"the 900 section likewise",
         {{"line904_buyer-amount", "60"}, {"line907_buyer-amount", "15.5"}},
         {{"line1400_buyer-amount", "75.5"}, {"line103_amount", "75.5"}}},
        {"a reserve line after 1007 is part of line 1001",
         {{"line1002_no-of-months", "3"},
          {"line1002_rate-amount", "100"},
          {"line1008_buyer-amount", "-50.25"}},
         {{"line1002_include-amount", "300"},
          {"line1001_buyer-amount", "249.75"},
          {"line1400_buyer-amount", "249.75"},
          {"line103_amount", "249.75"},
          {"line120_amount", "249.75"}}},
        // The monthly amount counts as it shows (two places here): 7 x 304.17.
        {"monthly amounts with decimals: the line total is in cents",
         {{"line1004_rate-amount", "304.1666"}, {"line1004_no-of-months", "7"}},
         {{"line1004_include-amount", "2129.19"}, {"line1001_buyer-amount", "2129.19"}}},
        {"origination charge and credit make up line 803",
         {{"line801_include-amount", "1000"}, {"line802_include-amount", "-250"}},
         {{"line803_buyer-amount", "750"}, {"line1400_buyer-amount", "750"}, {"line120_amount", "750"}}},
        {"an origination rate follows a loan amount typed after it",
         {{"line801_rate", "1.25"}, {"line202_amount", "200000"}},
         {{"line801_include-amount", "2500"},
          {"line803_buyer-amount", "2500"},
          {"line1400_buyer-amount", "2500"}}},
        {"a charge typed on 803 while 801 and 802 are empty stays",
         {{"line803_buyer-amount", "450"}, {"line808_buyer-amount", "20"}, {"gfe800", ""}},
         {{"line803_buyer-amount", "450"}, {"line1400_buyer-amount", "470"}}},
        {"the section 1300 total on 1301",
         {{"line1302_include-amount", "125"}, {"line1303_buyer-amount", "80"}},
         {{"line1301_buyer-amount", "125"}, {"line1400_buyer-amount", "205"}, {"line103_amount", "205"}}},
        {"the interest: daily amount with decimals, interest in cents",
         {{"line901_date-from", "1/15/2025"},
          {"line901_date-to", "1/31/2025"},
          {"line901_daily-amount", "12.3456"}},
         {{"line901_buyer-amount", "209.88"},
          {"line1400_buyer-amount", "209.88"},
          {"line120_amount", "209.88"}}},
        {"a split line amount: a whole cent each way",
         {{"line808_paid-by", "Split"}, {"line808_amount", "100.01"}},
         {{"line808_buyer-amount", "50.01"},
          {"line808_seller-amount", "50"},
          {"line1400_buyer-amount", "50.01"},
          {"line1400_seller-amount", "50"},
          {"line502_amount", "50"}}},
    });
}

// --- the interest of line 901 and its seller's share -----------------------------------------

TEST(StatementChains, InterestKeepsTheSellersShareOffTheBorrower) {
    // 1/15 to 1/31 "thru" (the blank file's choice) is 17 days at 10.00: 170.00.
    const Entries interest = {
        {"line901_date-from", "1/15/2025"}, {"line901_date-to", "1/31/2025"}, {"line901_daily-amount", "10"}};
    // 1/15 thru 1/31 at 10.00 is 170.00. With a seller's share of 20 and the POC of 30 cleared,
    // the borrower keeps 170 - 20 = 150.
    Entries pocCleared = interest;
    pocCleared.insert(
        pocCleared.end(),
        {{"line901_seller-amount", "20"}, {"line901_poc-amount", "30"}, {"line901_poc-amount", ""}});
    // Here the POC stays and the seller's share comes last: 170 - 30 - 20 = 120 for the borrower.
    Entries sellerLast = interest;
    sellerLast.insert(sellerLast.end(), {{"line901_poc-amount", "30"}, {"line901_seller-amount", "20"}});
    RunTable({
        {"POC set, then cleared",
         pocCleared,
         {{"line901_buyer-amount", "150"},
          {"line1400_buyer-amount", "150"},
          {"line1400_seller-amount", "20"},
          {"line502_amount", "20"},
          {"line120_amount", "150"}}},
        {"POC and seller's share",
         sellerLast,
         {{"line901_buyer-amount", "120"}, {"line1400_buyer-amount", "120"}}},
    });
}

// --- the seller's charges: line 1400's seller column, 502, 520 and the seller's cash ---------

TEST(StatementChains, SellersChargesReachLine502AndTheCashLine) {
    // The commission is price times rate: 300,000 at 6% is 18,000, and the seller's cash on 603 is
    // 300,000 - 18,000 = 282,000. Shares of 10,000 and 7,000 on 701 and 702 give 17,000 instead.
    RunTable({
        {"a commission from price and rate is paid by the seller on 703",
         {{"line700_price-amount", "300000"}, {"line700_rate", "6"}},
         {{"line700_commission-amount", "18000"},
          {"line703_seller-amount", "18000"},
          {"line1400_seller-amount", "18000"},
          {"line502_amount", "18000"},
          {"line520_amount", "18000"},
          {"line420_amount", "300000"}, // the price typed on 700 is the sales price
          {"line603_amount", "282000"},
          {"line603_description", "Cash to Seller"}}},
        {"the rate first, the price from line 101 afterwards",
         {{"line700_rate", "5.5"}, {"line101_amount", "200,000.00"}},
         {{"line700_commission-amount", "11000"},
          {"line703_seller-amount", "11000"},
          {"line502_amount", "11000"},
          {"line420_amount", "200000"},
          {"line603_amount", "189000"},
          {"line603_description", "Cash to Seller"}}},
        {"the shares of 701 and 702 replace the computed commission",
         {{"line700_price-amount", "300000"},
          {"line700_rate", "6"},
          {"line701_commission-amount", "10000"},
          {"line702_commission-amount", "7000"}},
         {{"line700_commission-amount", "17000"},
          {"line703_seller-amount", "17000"},
          {"line502_amount", "17000"}}},
        {"seller amounts after the section's total line",
         {{"line810_seller-amount", "100"}, {"line815_seller-amount", "40"}},
         {{"line1400_seller-amount", "140"}, {"line502_amount", "140"}, {"line520_amount", "140"}}},
    });
}

// --- transfer taxes: line 1203 and everything it reaches ------------------------------------

TEST(StatementChains, StampsReachLine1203AndBothColumns) {
    RunTable({
        {"CT, both stamp lines paid by the borrower",
         {{"state", "CT"},
          {"line1204_paid-by", "Buyer"},
          {"line1205_paid-by", "Buyer"},
          {"line1204_deed-amount", "500"},
          {"line1205_mortgage-amount", "200"}},
         {{"line1203_buyer-amount", "700"},
          {"line1400_buyer-amount", "700"},
          {"line103_amount", "700"},
          {"line120_amount", "700"},
          {"line303_amount", "700"}}},
        {"MA, the seller pays 1204 and the borrower 1205",
         {{"state", "MA"},
          {"line1204_paid-by", "Seller"},
          {"line1205_paid-by", "Buyer"},
          {"line1204_deed-amount", "1368"},
          {"line1205_mortgage-amount", "150"}},
         {{"line1203_buyer-amount", "150"},
          {"line1204_seller-amount", "1368"},
          {"line1400_buyer-amount", "150"},
          {"line103_amount", "150"},
          {"line1400_seller-amount", "1368"},
          {"line502_amount", "1368"}}},
        {"CT, who pays 1204 changes after the stamp",
         {{"state", "CT"},
          {"line1204_paid-by", "Seller"},
          {"line1205_paid-by", "Seller"},
          {"line1204_deed-amount", "500"},
          {"line1204_paid-by", "Buyer"}},
         {{"line1203_buyer-amount", "500"},
          {"line1204_seller-amount", ""},
          {"line1400_buyer-amount", "500"},
          {"line120_amount", "500"},
          {"line1400_seller-amount", "0"},
          {"line502_amount", "0"}}},
        {"CT chosen after the stamps",
         {{"line1204_paid-by", "Buyer"},
          {"line1205_paid-by", "Seller"},
          {"line1204_deed-amount", "500"},
          {"line1205_deed-amount", "300"},
          {"line1205_seller-amount", "100"},
          {"state", "CT"}},
         {{"line1203_buyer-amount", "500"},
          {"line1205_seller-amount", "300"},
          {"line1400_buyer-amount", "500"},
          {"line1400_seller-amount", "300"},
          {"line502_amount", "300"}}},
        {"another state, a stamp corrected to 0",
         {{"state", "NY"},
          {"line1204_deed-amount", "300"},
          {"line1204_seller-amount", "100"},
          {"line1204_deed-amount", "0"}},
         {{"line1203_buyer-amount", ""},
          {"line1400_buyer-amount", "0"},
          {"line103_amount", "0"},
          {"line120_amount", "0"},
          {"line1400_seller-amount", "100"}}},
        {"CT, a stamp emptied",
         {{"state", "CT"},
          {"line1204_paid-by", "Buyer"},
          {"line1204_deed-amount", "500"},
          {"line1204_deed-amount", ""}},
         {{"line1203_buyer-amount", ""}, {"line1400_buyer-amount", "0"}, {"line303_amount", "0"}}},
        {"a deed amount on the stamp lines is a transfer tax, not a recording fee",
         {{"state", "NY"}, {"line1204_deed-amount", "400"}, {"line1205_deed-amount", "100"}},
         {{"line1203_buyer-amount", "500"},
          {"line1201_buyer-amount", ""},
          {"line1400_buyer-amount", "500"},
          {"line103_amount", "500"}}},
        {"a POC on 1203 typed after the stamps",
         {{"state", "NY"}, {"line1205_mortgage-amount", "1000"}, {"line1203_poc-amount", "250"}},
         {{"line1203_buyer-amount", "750"}, {"line1400_buyer-amount", "750"}}},
        {"a refinance with stamps on both lines takes both",
         {{"state", "NY"}, {"line1204_mortgage-amount", "600"}, {"line1205_mortgage-amount", "400"}},
         {{"line1203_buyer-amount", "1000"}, {"line1400_buyer-amount", "1000"}}},
    });
}

// --- the tolerance totals of the comparison page (O) -----------------------------------------

TEST(StatementChains, TenPercentTotalsFollowEveryEntryAndChoice) {
    // The tolerance percent is the difference over the estimate. For example, 300 against 250 is
    // 50, or 20.000%. Recording fees of 100 against 90 give 11.111%. A cure of 10 brings 120 down
    // to 110, which is 10.000% over 100.
    RunTable({
        {"a 1300 line in the ten-per-cent group, then a buyer amount on another line",
         {{"cbo1300:1302", "10% Aggreg"},
          {"line1302_buyer-amount", "300"},
          {"GFE21302_B2-amountGFE", "250"},
          {"line1303_buyer-amount", "80"}},
         {{"line1302_include-amount", "300"},
          {"line1301_buyer-amount", "300"},
          {"line1400_buyer-amount", "380"},
          {"GFE21301_amountHUD", "300"},
          {"GFE21301_amountGFE", "250"},
          {"O_GFETotal", "$250.00"},
          {"O_HUDTotal", "$300.00"},
          {"O_DIFFERENCE", "$50.00"},
          {"O_PERCENT", "20.000%"}}},
        {"the group's total already on the comparison page",
         {{"GFE21301_amountGFE", "250"},
          {"cbo1300:1302", "10% Aggreg"},
          {"line1302_buyer-amount", "300"},
          {"line1303_buyer-amount", "80"}},
         {{"GFE21301_amountHUD", "300"}, {"O_HUDTotal", "$300.00"}, {"O_PERCENT", "20.000%"}}},
        {"the same entries, the amount before the choice",
         {{"line1303_buyer-amount", "80"},
          {"line1302_buyer-amount", "300"},
          {"GFE21302_B2-amountGFE", "250"},
          {"cbo1300:1302", "10% Aggreg"}},
         {{"GFE21301_amountHUD", "300"}, {"O_HUDTotal", "$300.00"}, {"O_PERCENT", "20.000%"}}},
        {"a later No Cap choice on another line leaves the group alone",
         {{"cbo1300:1302", "10% Aggreg"},
          {"line1302_buyer-amount", "300"},
          {"GFE21302_B2-amountGFE", "250"},
          {"line1303_buyer-amount", "80"},
          {"cbo1300:1303", "No Cap"}},
         {{"GFE21301_amountHUD", "300"},
          {"GFE1301_amountHUD", "80"},
          {"line1301_buyer-amount", "380"},
          {"line1400_buyer-amount", "380"},
          {"O_HUDTotal", "$300.00"}}},
        {"moving the line to No Cap takes it out of the group",
         {{"cbo1300:1302", "10% Aggreg"},
          {"line1302_buyer-amount", "300"},
          {"GFE21302_B2-amountGFE", "250"},
          {"cbo1300:1302", "No Cap"}},
         {{"GFE21301_amountHUD", "0"}, {"GFE1301_amountHUD", "300"}, {"O_HUDTotal", "$0.00"}}},
        {"a POC the borrower paid on a group line",
         {{"cbo1300:1304", "10% Aggreg"}, {"line1304_buyer-amount", "200"}, {"line1304_poc-amount", "50"}},
         {{"GFE21304_B2-amountHUD", "250"}, {"GFE21301_amountHUD", "250"}, {"O_HUDTotal", "$250.00"}}},
        {"recording fees and their estimate",
         {{"line1202_deed-amount", "100"},
          {"line1202_deed-paid-by", "Buyer"},
          {"line1202_release-amount", "40"},
          {"line1202_release-paid-by", "Seller"},
          {"GFE1202_B2-D-amountGFE", "90"}},
         {{"line1201_buyer-amount", "100"},
          {"line1202_seller-amount", "40"},
          {"GFE1201_amountHUD", "100"},
          {"GFE1201_amountGFE", "90"},
          {"O_GFETotal", "$90.00"},
          {"O_HUDTotal", "$100.00"},
          {"O_PERCENT", "11.111%"},
          {"line1400_buyer-amount", "100"},
          {"line1400_seller-amount", "40"}}},
        {"a cure credits the borrower and leaves the total at the limit",
         {{"line1202_deed-amount", "120"}, {"GFE1202_B2-D-amountGFE", "100"}, {"O_Cure", "10"}},
         {{"O_HUDTotal", "$110.00"},
          {"O_DIFFERENCE", "$10.00"},
          {"O_PERCENT", "10.000%"},
          {"O_Cure", "$10.00"},
          {"line204_amount", "10"},
          {"line220_amount", "10"},
          {"line303_amount", "110"}}},
    });
}

// --- the title premiums and the policy limits -------------------------------------------------

TEST(StatementChains, PremiumsAndPolicyLimitsFollowWhereTheyAreTyped) {
    RunTable({
        {"the lender's premium on the policy data, changed there",
         {{"Z_loan-premium-amount", "1000"}, {"Z_loan-premium-amount", "1200"}},
         {{"line1104_include-amount", "1200"}, {"line1107_payee", "$840.00"}, {"line1108_payee", "$360.00"}}},
        {"the lender's premium typed on line 1104 returns to the policy data",
         {{"Z_loan-premium-amount", "1000"}, {"line1104_include-amount", "900"}},
         {{"Z_loan-premium-amount", "900"}, {"line1107_payee", "$630.00"}, {"line1108_payee", "$270.00"}}},
        {"the owner's premium on line 1103 joins the split",
         {{"line1104_include-amount", "1000"}, {"line1103_buyer-amount", "333.33"}},
         {{"Z_sales-premium-amount", "333.33"},
          {"line1107_payee", "$933.33"},
          {"line1108_payee", "$400.00"},
          {"line1400_buyer-amount", "333.33"}}},
        {"loan amount and price reach the policy limit lines",
         {{"line202_amount", "240,000.00"}, {"line101_amount", "300000"}},
         {{"line1105_include-amount", "240000"},
          {"line1106_include-amount", "300000"},
          {"Z_loan-amount", "240000"},
          {"Z_sales-amount", "300000"},
          {"line401_amount", "300000"},
          {"line700_price-amount", "300000"}}},
    });
}

// --- prorations on both sides -----------------------------------------------------------------

TEST(StatementChains, ProrationsReachBothSidesAndFollowTheYearlyAmount) {
    // 2024 is a leap year, so 1/1 thru 12/31 is all 366 days and the proration is the full yearly
    // 1,200.
    const Entries leapYear = {{"tothru:107", "thru"},
                              {"line107_date-from", "1/1/2024"},
                              {"line107_date-to", "12/31/2024"},
                              {"line107_anual-amount", "1,200.00"}};
    // The same chain with the yearly amount emptied afterwards.
    Entries cleared = leapYear;
    cleared.push_back({"line107_anual-amount", ""});
    // The same chain with a yearly amount that cannot be read as a number.
    Entries notAnAmount = leapYear;
    notAnAmount.push_back({"line107_anual-amount", "n/a"});
    // Across New Year each year counts its own days: 1,200 x 184/366 = 603.28 plus 1,200 x 181/365
    // = 595.07, which is 1,198.35 on 210, 510 and 220.
    RunTable({
        {"a whole leap year is the yearly amount",
         leapYear,
         {{"line107_amount", "1200"},
          {"line407_amount", "1200"},
          {"line120_amount", "1200"},
          {"line420_amount", "1200"},
          {"line303_amount", "1200"},
          {"line603_amount", "1200"}}},
        {"a period across New Year takes each year's days",
         {{"line210_date-from", "7/1/2024"},
          {"line210_date-to", "6/30/2025"},
          {"line210_anual-amount", "1200"}},
         {{"line210_amount", "1198.35"}, {"line510_amount", "1198.35"}, {"line220_amount", "1198.35"}}},
        {"a cleared yearly amount clears the charge on both sides",
         cleared,
         {{"line107_amount", ""}, {"line407_amount", ""}, {"line120_amount", "0"}, {"line420_amount", "0"}}},
        {"a yearly amount that is no amount prorates to nothing",
         notAnAmount,
         {{"line107_amount", ""}, {"line120_amount", "0"}}},
    });
}

// --- whole files worked by hand ---------------------------------------------------------------

namespace {

// A purchase with a loan in New York: the borrower pays the mortgage tax, the seller the
// transfer tax. Figures by hand:
//   803 = 801 (1% of the loan, 2,400.00) + 802 480.00 = 2,880.00
//   901 = 32.8767 a day, 7/1 thru 7/31 (31 days) = 1,019.1777 -> 1,019.18
//   1001 = 1002 (3 x 100.00 = 300.00) + 1004 (6 x 304.17 = 1,825.02) + 1008 (-200.34) = 1,924.68
//   1201 = 1202 deed 150.00 + mortgage 225.00 (the release 75.00 is the seller's, on 1202)
//   1203 = 1204 (1,200.00 less the seller's 1,200.00) + 1205 2,000.00 = 2,000.00
//   1301 = 1302 400.00 (ten-per-cent group)
//   1400 = 2,880 + 450 + 35 + 100 + 40 + 1,019.18 + 1,200 + 1,924.68 + 1,850 + 1,200 + 375
//          + 2,000 + 400 = 13,473.86; seller: 703 18,000 (6% of 300,000) + 1202 75 + 1204 1,200
//          = 19,275.00
//   106/406 = 3,650.00 x 184/365 (7/1 thru 12/31/2025) = 1,840.00
//   210/510 = 2,400.00 x 181/365 (1/1 thru 6/30/2025) = 1,190.1370 -> 1,190.14
//   ten-per-cent group: estimates 250 (recording) + 350 (1302) = 600; settlement 375 + 400 = 775;
//          cure 115 -> 660.00, difference 60.00, 10.000%; the cure is credited on line 204
//   120 = 300,000 + 13,473.86 + 1,840 = 315,313.86; 220 = 30,000 + 240,000 + 115 + 1,190.14
//          = 271,305.14; 303 = 44,008.72 from the borrower
//   420 = 301,840.00; 520 = 19,275 + 150,000 (payoff) + 1,190.14 = 170,465.14; 603 = 131,374.86
//   premium split at 70%: (1,000 lender's + 1,200 owner's) -> 1,540.00 and 660.00
const Entries kPurchase = {
    {"state", "NY"},
    {"line101_amount", "300,000.00"},
    {"line201_amount", "30000"},
    {"line202_amount", "240000"},
    {"line700_rate", "6"},
    {"line801_rate", "1"},
    {"line802_include-amount", "480"},
    {"line804_buyer-amount", "450"},
    {"line805_buyer-amount", "35"},
    {"line810_buyer-amount", "100"},
    {"line815_buyer-amount", "40"},
    {"line106_date-from", "7/1/2025"},
    {"line106_date-to", "12/31/2025"},
    {"line106_anual-amount", "3,650.00"},
    {"line210_date-from", "1/1/2025"},
    {"line210_date-to", "6/30/2025"},
    {"line210_anual-amount", "2400"},
    {"line901_date-from", "7/1/2025"},
    {"line901_date-to", "7/31/2025"},
    {"line901_daily-amount", "32.8767"},
    {"line903_buyer-amount", "1200"},
    {"line1002_no-of-months", "3"},
    {"line1002_rate-amount", "100"},
    {"line1004_no-of-months", "6"},
    {"line1004_rate-amount", "304.17"},
    {"line1008_buyer-amount", "-200.34"},
    {"line1101_buyer-amount", "1850"},
    {"line1103_buyer-amount", "1200"},
    {"line1104_include-amount", "1000"},
    {"line1202_deed-amount", "150"},
    {"line1202_deed-paid-by", "Buyer"},
    {"line1202_mortgage-amount", "225"},
    {"line1202_mortgage-paid-by", "Buyer"},
    {"line1202_release-amount", "75"},
    {"line1202_release-paid-by", "Seller"},
    {"line1204_deed-amount", "1200"},
    {"line1204_seller-amount", "1200"},
    {"line1205_mortgage-amount", "2000"},
    {"line1302_buyer-amount", "400"},
    {"cbo1300:1302", "10% Aggreg"},
    {"line504_amount", "150000"},
    {"GFE1202_B2-D-amountGFE", "100"},
    {"GFE1202_B2-M-amountGFE", "150"},
    {"GFE21302_B2-amountGFE", "350"},
    {"O_Cure", "115"},
};

// Every figure worked by hand in the comment on kPurchase, in the raw form the document stores.
// Amounts are plain, while payee and O_ fields are formatted with $ and %.
const Entries kPurchaseTotals = {
    {"line803_buyer-amount", "2880"},
    {"line901_buyer-amount", "1019.18"},
    {"line1001_buyer-amount", "1924.68"},
    {"line1201_buyer-amount", "375"},
    {"line1202_seller-amount", "75"},
    {"line1203_buyer-amount", "2000"},
    {"line1301_buyer-amount", "400"},
    {"line703_seller-amount", "18000"},
    {"line1400_buyer-amount", "13473.86"},
    {"line1400_buyer-amount-1a", "13473.86"},
    {"line1400_seller-amount", "19275"},
    {"line103_amount", "13473.86"},
    {"line502_amount", "19275"},
    {"line106_amount", "1840"},
    {"line406_amount", "1840"},
    {"line210_amount", "1190.14"},
    {"line510_amount", "1190.14"},
    {"line204_amount", "115"},
    {"line120_amount", "315313.86"},
    {"line220_amount", "271305.14"},
    {"line303_amount", "44008.72"},
    {"line303_description", "Cash from Borrower"},
    {"line420_amount", "301840"},
    {"line520_amount", "170465.14"},
    {"line603_amount", "131374.86"},
    {"line603_description", "Cash to Seller"},
    {"line1105_include-amount", "240000"},
    {"line1106_include-amount", "300000"},
    {"line1107_payee", "$1,540.00"},
    {"line1108_payee", "$660.00"},
    {"O_GFETotal", "$600.00"},
    {"O_HUDTotal", "$660.00"},
    {"O_DIFFERENCE", "$60.00"},
    {"O_PERCENT", "10.000%"},
    {"O_Cure", "$115.00"},
};

// A refinance on the HUD-1A in New Jersey, no sale. Figures by hand:
//   803 = 801 1,000.00; 901 = 27.3973 a day, 6/15 thru 6/30 (16 days) = 438.3568 -> 438.36
//   1001 = 1002 (2 x 95.50 = 191.00) + 1004 (4 x 250.00 = 1,000.00) = 1,191.00
//   1201 = 1202 mortgage 180.00 + release 95.00 (on the HUD-1A the borrower pays both) = 275.00
//   1203 = 1205 mortgage tax 1,000.00
//   1400 = 1,000 + 475 + 438.36 + 1,191 + 975 + 275 + 1,000 + 350 (line 1306) = 5,704.36
//   1520 = 150,000 + 12,000 = 162,000.00; 1604 = 200,000 - 5,704.36 - 162,000 = 32,295.64
//   premium split at 70% of 650.00: 455.00 and 195.00
const Entries kRefinance = {
    {"hud1a", "1"},
    {"state", "NJ"},
    {"line1600_loan-amount", "200000"},
    {"line801_include-amount", "1000"},
    {"line804_buyer-amount", "475"},
    {"line901_date-from", "6/15/2025"},
    {"line901_date-to", "6/30/2025"},
    {"line901_daily-amount", "27.3973"},
    {"line1002_no-of-months", "2"},
    {"line1002_rate-amount", "95.50"},
    {"line1004_no-of-months", "4"},
    {"line1004_rate-amount", "250"},
    {"line1101_buyer-amount", "975"},
    {"Z_loan-premium-amount", "650"},
    {"line1202_mortgage-amount", "180"},
    {"line1202_release-amount", "95"},
    {"line1205_mortgage-amount", "1000"},
    {"line1306_buyer-amount", "350"},
    {"line1501_buyer-amount", "150000"},
    {"line1502_buyer-amount", "12000"},
};

const Entries kRefinanceTotals = {
    {"line803_buyer-amount", "1000"},        {"line901_buyer-amount", "438.36"},
    {"line1001_buyer-amount", "1191"},       {"line1201_buyer-amount", "275"},
    {"line1203_buyer-amount", "1000"},       {"line1104_include-amount", "650"},
    {"line1107_payee", "$455.00"},           {"line1108_payee", "$195.00"},
    {"line1400_buyer-amount-1a", "5704.36"}, {"line1400_buyer-amount", "5704.36"},
    {"line1602_buyer-amount", "5704.36"},    {"line1520_buyer-amount", "162000"},
    {"line1603_buyer-amount", "162000"},     {"line1604_buyer-amount", "32295.64"},
    {"line1601_buyer-amount", ""},           {"line202_amount", "200000"},
    {"line1105_include-amount", "200000"},
};

// The same entries in other orders: backwards, and every other one first.
std::vector<std::pair<const char*, Entries>> Orders(const Entries& entries, bool keepFirst) {
    // fixed is how many leading entries keep their place. It is 1 when the statement type has to
    // stay first.
    const size_t fixed = keepFirst ? 1 : 0;
    // rend() - fixed stops the reversal before the kept entries. For the list a, b, c with fixed
    // 0, the result is c, b, a.
    Entries backwards(entries.begin(), entries.begin() + fixed);
    backwards.insert(backwards.end(), entries.rbegin(), entries.rend() - fixed);
    // The kept entries come first, then the odd offsets, then the even ones. For example, a, b, c,
    // d, e becomes b, d, a, c, e. With fixed 1, hud1a, s1, s2, s3 becomes hud1a, s2, s1, s3.
    Entries interleaved(entries.begin(), entries.begin() + fixed);
    for (size_t start : {fixed + 1, fixed})
        for (size_t i = start; i < entries.size(); i += 2)
            interleaved.push_back(entries[i]);
    // Three orders of the same entries, each named for the trace.
    return {{"as listed", entries}, {"backwards", backwards}, {"every other one first", interleaved}};
}

} // namespace

// Nothing is kept in place, so even the state choice moves, and the totals must still match the
// hand figures.
TEST(StatementChains, PurchaseWithLoanAddsUpInAnyOrder) {
    for (const auto& [order, entries] : Orders(kPurchase, false)) {
        SCOPED_TRACE(order);
        Statement s;
        s.Enter(entries);
        s.ExpectTotals(kPurchaseTotals);
        // The reserve lines are entered through their rate and months. The recalculation should
        // therefore never ask the line-total question in any order.
        EXPECT_EQ(s.lineTotalQuestions, 0) << "no reserve line had a total of its own";
    }
}

// keepFirst holds "hud1a" at the front, and only the entries after it are reordered.
TEST(StatementChains, RefinanceOnHud1aAddsUpInAnyOrder) {
    // The statement type is chosen first, as a new file's is.
    for (const auto& [order, entries] : Orders(kRefinance, true)) {
        SCOPED_TRACE(order);
        Statement s;
        s.Enter(entries);
        s.ExpectTotals(kRefinanceTotals);
    }
}
