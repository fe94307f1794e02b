// Commit of typed values: decision order, line rules, header fields, dates and GFE entries.
#include "GridFixture.h"
#include "modFileInfo.h"
#include "modGridGlobals.h"

using gridtest::GridFixture;

// Each typed text is first normalised, then the result is checked. "010225" splits 2-2-2 into
// "01/02/2025", and a two-digit year becomes 20yy, so "99" gives 2099. A refused text comes back
// unchanged: a three-digit year, 13/45, 2/30/2024, or 1999. Empty text is accepted, and
// surrounding spaces are trimmed.
TEST(DateGrammar, Table) {
    struct Case {
        const char* typed;
        const char* normalised;
        bool accepted;
    } cases[] = {
        {"1-2-25", "1/2/2025", true},      {"01.02.2025", "01/02/2025", true},
        {"010225", "01/02/2025", true},    {"01022025", "01/02/2025", true},
        {"3/4/25", "3/4/2025", true},      {"3.4.2025", "3/4/2025", true},
        {"12-31-99", "12/31/2099", true},  {"06:01:2025", "06/01/2025", true},
        {"1/2/345", "1/2/345", false},     {"13/45/2025", "13/45/2025", false},
        {"2/30/2024", "2/30/2024", false}, {"1/", "1/", false},
        {"1/2/1999", "1/2/1999", false},   {"", "", true},
        {" 030425 ", "03/04/2025", true},  {"abc", "abc", false},
    };
    for (const Case& c : cases) {
        const QString n = clsGridEngine::NormaliseDateText(QString::fromLatin1(c.typed));
        EXPECT_EQ(n, QString::fromLatin1(c.normalised)) << c.typed;
        EXPECT_EQ(clsGridEngine::AcceptDateText(n), c.accepted) << c.typed;
    }
}

// The handler reads the file, so "06/01/2025|06/01/2025" shows the signal fires after the write.
// The settlement-date global is updated too.
TEST_F(GridFixture, DateIsWrittenNormalisedAndReportedAfterTheWrite) {
    QString seenOnDisk;
    QObject::connect(engine.get(), &clsGridEngine::GridValueChanged,
                     [&](const QString&, const QString&, const QString& v) {
                         seenOnDisk = Disk("I", "settlement-date") + "|" + v;
                     });
    Type("I_settlement-date", "060125");
    EXPECT_EQ(Disk("I", "settlement-date"), "06/01/2025");
    EXPECT_EQ(seenOnDisk, "06/01/2025|06/01/2025");
    EXPECT_EQ(gstrSettlementDate, "06/01/2025");
}

// Each bad date raises exactly one message, answered OK. The stored date stays, the editor is
// reset to it, and no change signal fires across both attempts.
TEST_F(GridFixture, RefusedDateKeepsTheStoredValue) {
    Type("line106_date-from", "1/5/2025");
    ASSERT_EQ(Disk("line106", "date-from"), "1/5/2025");
    gridtest::ValueEvents spy(engine.get());
    for (const char* bad : {"13/45/2025", "1/2/1999"}) {
        // Declared inside the loop, so each attempt counts its own prompts.
        testsupport::ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        Type("line106_date-from", bad);
        ASSERT_EQ(prompts.prompts().size(), 1);
        EXPECT_TRUE(prompts.prompts().first().text.contains("yyyy between 2000 and 2100"));
        EXPECT_EQ(Disk("line106", "date-from"), "1/5/2025") << bad;
        EXPECT_EQ(engine->Text1.text, doc.GetNodeValue("line106", "date-from").trimmed()) << bad;
    }
    EXPECT_EQ(spy.count(), 0);
}

// B_file-number is read-only, so its disk value stays empty. line808_GFE is a list choice, so its
// attribute is never created.
TEST_F(GridFixture, DecisionOrder) {
    // Read-only cells and list choices are never written from the text editor.
    Type("B_file-number", "X-1");
    EXPECT_EQ(Disk("B", "file-number"), "");
    Type("line808_GFE", "(GFE 3)");
    EXPECT_EQ(Disk("line808", "GFE"), "<none>");
    // The same field twice in a row, and an annual amount right after an amount, are stored.
    Type("line1101_buyer-amount", "100");
    Type("line1101_buyer-amount", "200");
    EXPECT_EQ(Disk("line1101", "buyer-amount"), "200");
    Type("line107_amount", "50");
    EXPECT_EQ(Disk("line107", "amount"), "50");
    Type("line107_anual-amount", "600"); // the amount then follows the proration
    EXPECT_EQ(Disk("line107", "anual-amount"), "600");
    // An 800 line is written by the host's handler once one is installed; until then by the grid.
    engine->SetHostWritesLines(true);
    const QString rate = Disk("line801", "rate");
    Type("line801_rate", "1.5");
    EXPECT_EQ(Disk("line801", "rate"), rate);
    engine->SetHostWritesLines(false);
    Type("line801_rate", "1.75");
    EXPECT_EQ(Disk("line801", "rate"), "1.75");
}

namespace {

struct SeriesCase {
    const char* key;
    const char* typed;
    const char* element;
    const char* attribute;
    const char* stored;       // "<none>": the value stays as it was
    const char* storedByHost; // the same while the host writes the lines left to it
    // The number of GridValueChanged signals one entry must raise.
    int events;
};

// Typed values by statement series: stored (or left to the host), never dropped.
const SeriesCase kSeries[] = {
    {"line802_include-amount", "25", "line802", "include-amount", "25", "<none>", 1},
    {"line1004_include-amount", "25", "line1004", "include-amount", "25", "25", 1}, // the reserve rule
    {"line1204_deed-amount", "25", "line1204", "deed-amount", "25", "25", 1},       // the leave-cell rule
    {"line1202_deed-amount", "25", "line1202", "deed-amount", "25", "<none>", 1},
    {"line701_payee", "Broker", "line701", "payee", "Broker", "<none>", 2},
    {"line701_commission-amount", "300", "line701", "commission-amount", "300", "<none>", 2},
    {"line700_price-amount", "250000", "line700", "price-amount", "250000", "250000", 2},
    {"line901_daily-amount", "12.5", "line901", "daily-amount", "12.5", "<none>", 1},
    {"line105_amount", "$1,250.00", "line105", "amount", "1250.00", "1250.00", 1},
    {"line902_payee", "Acme MI", "line902", "payee", "Acme MI", "Acme MI", 1},
    {"line1302_buyer-amount", "75", "line1302", "buyer-amount", "75", "75", 1},
    {"line504_description", "First Bank", "line504", "description", "First Bank", "First Bank", 1},
    {"line303_amount", "1", "line303", "amount", "<none>", "<none>", 0},               // a total
    {"line1203_buyer-amount", "1", "line1203", "buyer-amount", "<none>", "<none>", 0}, // computed
};

} // namespace

class SeriesFixture : public GridFixture {
protected:
    void Run(bool host) {
        engine->SetHostWritesLines(host);
        for (const SeriesCase& c : kSeries) {
            const QString before = Disk(c.element, c.attribute);
            gridtest::ValueEvents spy(engine.get());
            Enter(c.key, QString::fromLatin1(c.typed));
            const QString want = QString::fromLatin1(host ? c.storedByHost : c.stored);
            EXPECT_EQ(Disk(c.element, c.attribute), want == u"<none>" ? before : want)
                << c.key << (host ? " (host)" : "");
            EXPECT_EQ(spy.count(), c.events) << c.key << (host ? " (host)" : "");
        }
    }
};

TEST_F(SeriesFixture, WithoutHostHandler) {
    Run(false);
    EXPECT_EQ(Disk("F", "payoff-lender1"), "First Bank");
}

TEST_F(SeriesFixture, WithHostHandler) {
    Run(true);
}

// A description matching the settlement agent, in any case, is written with the agent's capitals;
// "agent's" is capitalised and other names kept. Empty text falls back to "Agent's". Each case
// first resets the description to "x".
TEST_F(GridFixture, AgentPortionAndPolicyFields) {
    doc.SetNodeValue("H", "settlement-agent", "Acme Title", true);
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {
        {"acme title", "Acme Title portion of total title insurance premium"},
        {"agent's", "Agent's portion of total title insurance premium"},
        {"Smith Abstract", "Smith Abstract portion of total title insurance premium"},
        {"", "Agent's portion of total title insurance premium"},
    };
    for (const Case& c : cases) {
        doc.SetNodeValue("line1107", "description", "x", true);
        Type("line1107_description", QString::fromLatin1(c.typed));
        EXPECT_EQ(Disk("line1107", "description"), QString::fromLatin1(c.written)) << c.typed;
    }
    Type("line101_amount", "$300,000.00");
    EXPECT_EQ(gstrSalesAmount, "300000.00");
    EXPECT_EQ(Disk("line200", "Alert"), "Review Policy Premiums");
}

// Typed text is trimmed. The file-info and state flags are cleared, and the loan-info flag is set.
TEST_F(GridFixture, HeaderFields) {
    gblnFileInfoCurrent = true;
    gblnStateChanged = true;
    Type("D_lname1", "  Smith  ");
    EXPECT_EQ(Disk("D", "lname1"), "Smith");
    EXPECT_EQ(gstrBuyerLName1, "Smith");
    EXPECT_FALSE(gblnFileInfoCurrent);
    EXPECT_FALSE(gblnStateChanged);
    gblnLoanInfoChanged = false;
    Type("B_loan-number", "L-77");
    EXPECT_EQ(gstrLoanNumber, "L-77");
    EXPECT_TRUE(gblnLoanInfoChanged);
    Type("H_settlement-agent", "Acme");
    EXPECT_EQ(Disk("H", "settlement-agent"), "Acme");
}

// With bucket 2, the total counts fees that have a HUD-1 amount: 100 + 45 = $145.00. The notary
// fee is left out, and GFE31101 is untouched.
TEST_F(GridFixture, TitleFeeBucketTotal) {
    doc.SetNodeValue("line1101", "fee-bucket-value", "2", true);
    Type("GFE1101_GLenderPremium", "100");
    doc.SetNodeValue("GFE1101", "attorney-fee", "50", true);
    Type("GFE1101_Gattorney-fee", "45");
    Type("GFE1101_Gnotary-fee", "10"); // no HUD-1 amount: does not count
    EXPECT_EQ(Disk("GFE1101", "GLenderPremium"), "$100.00");
    EXPECT_EQ(Disk("GFE1101", "amountGFE"), "$145.00");
    EXPECT_EQ(Disk("GFE31101", "amountGFE"), "<none>");
    EXPECT_EQ(engine->Model()->Cell("GFE1101_amountGFE")->value(), "$145.00");
}

TEST_F(GridFixture, ComparisonEntries) {
    Type("GFE802_amountGFE", "-50");
    EXPECT_EQ(Disk("GFE802", "amountGFE"), "-50");
    Type("GFE802_amountGFE", "($50.00)");
    EXPECT_EQ(Disk("GFE802", "amountGFE"), "50.00");
    Type("GFE1206_amountGFE", "1234.5");
    EXPECT_EQ(Disk("GFE1206", "amountGFE"), "$1,234.50");
    Type("GFE31103_amountGFE", "300");
    EXPECT_EQ(Disk("GFE1103", "amountGFE"), "300");
    for (int n = 204; n <= 209; ++n)
        doc.SetNodeValue(QString("line%1").arg(n), "description", "taken", true);
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    Type("GFE801_cureline", "25");
    EXPECT_EQ(prompts.prompts().first().title, "Free a line between 204 and 209");
    EXPECT_EQ(engine->Text1.text, "");
    EXPECT_EQ(Disk("GFE801", "cureline"), "");
}
