// Fields kept in step with others, the alert relay and the date-range proration.
#include "DocFixture.h"

#include "filedata/modFileInfo.h"

using namespace filedatatest;
using testsupport::TempTree;

namespace {

// Fixture for one test file: writes file1.xml into a temp tree from the given lines and expects it
// to load. The tree is declared before doc, so it is destroyed after doc and the file still exists
// while doc is torn down.
struct Doc {
    TempTree tree;
    QString path;
    TestDoc doc;
    explicit Doc(const QStringList& lines) {
        path = tree.write("file1.xml", SmallFile(lines));
        EXPECT_TRUE(doc.xmlfile(path).ok);
    }
};

// B starts with FHA, FMHA and OTHER marked and has no RHS attribute. D has a first name and E does
// not. F holds the two payoff lender fields.
const QStringList kParties = {
    R"(<B id="B" type-of-loan="" FHA="X" FMHA="X" CONVUNINS="" VA="" CONVINS="" OTHER="X"/>)",
    R"(<D id="D" fname1="John" lname2="" vesting1=""/>)",
    R"(<E id="E" fname1="" lname2="" vesting1=""/>)",
    R"(<F id="F" payoff-lender1="" payoff-lender2=""/>)",
};

} // namespace

// Both "504" and "line505" are accepted as line keys. Each call sets a global, saves the matching
// F attribute to disk at once, and adds one entry to cascade.
TEST(SyncRules, PayoffLendersFollowTheirLines) {
    Doc d(kParties);
    d.doc.UpdatePayoffLenders("504", "Old Bank");
    EXPECT_EQ(gstrPayoffLender1, "Old Bank");
    EXPECT_EQ(AttributesOnDisk(d.path, "F"), "id=F;payoff-lender1=Old Bank;payoff-lender2=") << "and saved";
    d.doc.UpdatePayoffLenders("line505", "Second Bank");
    EXPECT_EQ(gstrPayoffLender2, "Second Bank");
    EXPECT_EQ(AttributesOnDisk(d.path, "F"), "id=F;payoff-lender1=Old Bank;payoff-lender2=Second Bank");
    EXPECT_EQ(d.doc.cascade.size(), 2);
    // The globals outlive the test, so they are cleared here to keep later tests from seeing these
    // banks.
    gstrPayoffLender1.clear();
    gstrPayoffLender2.clear();
}

// The " and " connector is written into vesting1 only when it is empty and the party has a first
// name. A value already there is kept as typed.
TEST(SyncRules, VestingConnectorOnlyWhenNeeded) {
    Doc d(kParties);
    d.doc.UpdateVestingText("D");
    EXPECT_EQ(d.doc.GetNodeValue("D", "vesting1"), " and ");
    d.doc.SetNodeValue("D", "vesting1", "as tenants, and");
    d.doc.UpdateVestingText("D");
    EXPECT_EQ(d.doc.GetNodeValue("D", "vesting1"), "as tenants, and") << "typed again later: no change";
    d.doc.UpdateVestingText("E");
    EXPECT_EQ(d.doc.GetNodeValue("E", "vesting1"), "") << "a first party without a first name";
}

// Only a choice made in the B_type-of-loan grid cell rewrites the marks. FHA, RHS, CONVUNINS, VA
// and CONVINS are cleared and the chosen one is set; FMHA and OTHER are left as they were.
TEST(SyncRules, LoanTypeMarksFollowTheGridChoiceOnly) {
    struct Case {
        const char* name;
        const char* gridCell;
        const char* value;
        const char* marks; // FHA,RHS,CONVUNINS,VA,CONVINS,FMHA,OTHER afterwards
    };
    const Case cases[] = {
        {"ConvUnins chosen in the grid", "B_type-of-loan", "ConvUnins", ",,X,,,X,X"},
        {"empty choice clears the five", "B_type-of-loan", "", ",,,,,X,X"},
        {"RHS on a file without the mark", "B_type-of-loan", "RHS", ",X,,,,X,X"},
        {"written by code", "line801_rate", "VA", "X,<none>,,,,X,X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(kParties);
        d.doc.GridCell = c.gridCell;
        d.doc.SetLoanTypeFlags("type-of-loan", c.value);
        QStringList marks;
        for (const char* m : {"FHA", "RHS", "CONVUNINS", "VA", "CONVINS", "FMHA", "OTHER"}) {
            const QString v = d.doc.GetNodeValue("B", m);
            marks << (v == kMissingNode ? QString("<none>") : v);
        }
        EXPECT_EQ(marks.join(','), c.marks);
    }
}

// RaiseAlert emits OnAlert exactly once, passing the message and the alert type through unchanged.
TEST(SyncRules, AlertRelayPassesBothArguments) {
    Doc d(kParties);
    QSignalSpy spy(&d.doc, &clsDiravoXML::OnAlert);
    d.doc.RaiseAlert("look", 2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "look");
    EXPECT_EQ(spy.at(0).at(1).toInt(), 2);
}

// Worked example for "quarter to": "to" leaves out the last day, so the days are 31+29+31=91, and
// 1200*91/366 = 298.36. Across New Year, 1200*184/366 + 1200*181/365 = 603.28 + 595.07 = 1198.35.
// Trailing zeros are dropped ("3650"). Parentheses or a minus sign make the result negative.
TEST(Proration, Table) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* thruTo;
        const char* stored; // anual-amount in the file
        const char* typed;  // value handed in by the recalculation ("" for a date write)
        bool editingDateTo;
        const char* amount;
        int alert; // 0 none, else the alert type raised
    };
    // A same-day "thru" span counts one day: 365*1/366 rounds to 1, with alert type 3 and an empty
    // message. A same-day "to" span, or reversed dates, raises alert 2 only while date-to is being
    // edited.
    const Case cases[] = {
        // A day is a day of its own year: 2024 has 366 of them; amounts are in cents.
        {"leap year less its last day", "1/1/2024", "12/31/2024", "to", "3,650.00", "", false, "3640.03", 0},
        {"whole leap year is the yearly amount", "1/1/2024", "12/31/2024", "thru", "3,650.00", "", false,
         "3650", 0},
        {"whole common year", "1/1/2025", "12/31/2025", "thru", "1200", "", false, "1200", 0},
        {"across New Year: each year's days", "7/1/2024", "6/30/2025", "thru", "1200", "", false, "1198.35",
         0},
        {"quarter to", "1/1/2024", "4/1/2024", "to", "$1,200.00", "", false, "298.36", 0},
        {"typed yearly amount", "1/1/2024", "4/1/2024", "to", "", "1,200.00", false, "298.36", 0},
        {"yearly amount that is no amount", "1/1/2024", "4/1/2024", "to", "n/a", "", false, "", 0},
        {"no yearly amount", "1/1/2024", "4/1/2024", "to", "", "", false, "", 0},
        {"same day to, editing", "7/1/2024", "7/1/2024", "to", "365", "", true, "", 2},
        {"same day to, not editing", "7/1/2024", "7/1/2024", "to", "365", "", false, "", 0},
        {"same day thru", "7/1/2024", "7/1/2024", "thru", "365", "", true, "1", 3},
        {"reversed dates", "3/15/2024", "3/1/2024", "thru", "365", "", true, "", 2},
        {"empty first date", "", "3/1/2024", "thru", "365", "", true, "", 0},
        {"no date at all", "soon", "3/1/2024", "thru", "365", "", false, "", 0},
        {"credit typed in parentheses", "1/1/2024", "4/1/2024", "to", "", "(1,200.00)", false, "-298.36", 0},
        {"the same credit stored", "1/1/2024", "4/1/2024", "to", "(1,200.00)", "", false, "-298.36", 0},
        {"credit stored with a minus", "1/1/2024", "4/1/2024", "to", "-1200", "", false, "-298.36", 0},
        {"four-digit year kept", "12/1/1929", "12/31/1929", "thru", "365", "", false, "31", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(
            {QString(
                 R"(<J id="J"><line106 description="City/town taxes" paid-by="" date-from="%1" thru-to="%2" )"
                 R"(date-to="%3" anual-amount="%4" amount="old"/></J>)")
                 .arg(c.from, c.thruTo, c.to, c.stored)});
        // The grid cell tells ProrateLine whether the user is editing date-to, and that decides
        // whether the date alerts above fire.
        d.doc.GridCell = c.editingDateTo ? "line106_date-to" : "line106_amount";
        QSignalSpy alerts(&d.doc, &clsDiravoXML::OnAlert);
        QSignalSpy changes(&d.doc, &clsDiravoXML::NodeValueChanged);
        // A non-empty typed value is passed as a change to anual-amount and used in place of the
        // stored amount. Otherwise the call reports a date-to write.
        d.doc.ProrateLine("line106", *c.typed ? "anual-amount" : "date-to", c.typed);
        EXPECT_EQ(d.doc.GetNodeValue("line106", "amount"), c.amount);
        EXPECT_EQ(AttributesOnDisk(d.path, "line106").section(';', -1), QString("amount=") + c.amount)
            << "saved";
        // In every case, including failed ones, amount is written once, saved to disk and
        // announced by exactly one NodeValueChanged.
        ASSERT_EQ(alerts.count(), c.alert ? 1 : 0);
        if (c.alert) {
            EXPECT_EQ(alerts.at(0).at(1).toInt(), c.alert);
            EXPECT_EQ(alerts.at(0).at(0).toString(),
                      c.alert == 2
                          ? "The first date has to be less than the second date inorder to compute properly!"
                          : "");
        }
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes.at(0).at(1).toString(), "amount");
    }
}

// date-from, date-to and anual-amount are appended empty after the existing attributes, and amount
// is cleared; no thru-to is created.
TEST(Proration, MissingAttributesAreCreatedEmpty) {
    Doc d({R"(<K id="K"><line406 description="City/town taxes" amount="12"/></K>)"});
    d.doc.ProrateLine("line406", "date-to", "");
    EXPECT_EQ(AttributesOnDisk(d.path, "line406"),
              "description=City/town taxes;amount=;date-from=;date-to=;anual-amount=");
}
