// What the editor's boxes and its page loading write into the closing file, through the real
// document on a file made from the shipped blank file.
#include "EditorFixture.h"
#include "clsEditorContext.h"
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "grid/modGridGlobals.h"
#include "modFileEditorRules.h"

using namespace editortest;
using testsupport::ScriptedPrompts;

namespace {

// Members are built in declaration order. The tree, and with it the globals, is therefore ready
// before the document opens file100. ClrALL followed by GetALL reloads every value from the file
// just written.
struct Doc {
    EditorTree tree;
    QString path;
    clsDiravoXML doc;
    explicit Doc(const QByteArray& content) {
        path = tree.write("100", content);
        EXPECT_TRUE(doc.xmlfile(path).ok);
        doc.ClrALL();
        doc.GetALL();
    }
    // The value is read from disk, so assertions see only what the code under test actually saved.
    QString disk(const char* e, const char* a) const { return OnDisk(path, e, a); }
};

TEST(EditorRules, PartyTextsFollowTheSalesAmount) {
    // nullptr: the attribute keeps what it held before the change.
    const struct {
        const char* name;
        const char* salesAmount;
        bool sellerSide;
        const char* commitVested;
        const char* buyerListVested;
        const char* policyVested;
        const char* sellerListVested;
    } cases[] = {
        {"refinance, buyer change", "", false, "John Smith and Mary Smith", "John Smith and Mary Smith",
         "John Smith and Mary Smith", nullptr},
        {"sale, buyer change", "250000", false, nullptr, nullptr, "John Smith and Mary Smith", nullptr},
        {"sale, seller change", "250000", true, "Ann Lee, trustee", nullptr, nullptr, "Ann Lee, trustee"},
        {"refinance, seller change", "", true, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each vested attribute is seeded with "before" so an untouched one can be told apart. The
        // seller phrase ", trustee" in vest0 is why the seller texts read "Ann Lee, trustee".
        Doc d(BlankWith({{"Z", "sales-amount", c.salesAmount},
                         {"E", "vest0", ", trustee"},
                         {"Z", "CommitVested", "before"},
                         {"D", "ListVested", "before"},
                         {"D", "PolicyVested", "before"},
                         {"E", "ListVested", "before"}}));
        // Seller boxes 0 and 2 hold seller 1's first and last name, giving "Ann Lee".
        if (c.sellerSide) {
            StoreSellerBox(d.doc, 0, "Ann");
            StoreSellerBox(d.doc, 2, "Lee");
            EXPECT_EQ(d.disk("E", "List"), "Ann Lee");
        } else {
            // Buyer boxes 0/2 and 3/5 are the first and last names of buyers 1 and 2: John+Smith
            // and Mary+Smith join to "John Smith and Mary Smith".
            for (const auto& [i, text] : {std::pair{0, "John"}, {2, "Smith"}, {3, "Mary"}, {5, "Smith"}})
                StoreBuyerBox(d.doc, i, text);
            EXPECT_EQ(d.disk("D", "List"), "John Smith and Mary Smith");
            EXPECT_EQ(d.disk("D", "vesting1"), " and ") << "the document's default for two names";
        }
        const auto expect = [&](const char* e, const char* a, const char* v) {
            EXPECT_EQ(d.disk(e, a), v ? QString::fromUtf8(v) : QStringLiteral("before")) << e << "/" << a;
        };
        expect("Z", "CommitVested", c.commitVested);
        expect("D", "ListVested", c.buyerListVested);
        expect("D", "PolicyVested", c.policyVested);
        if (c.sellerSide) expect("E", "ListVested", c.sellerListVested);
        // The globals are checked only in cases where the matching attribute is expected to be
        // written.
        if (c.commitVested) {
            EXPECT_EQ(gstrCommitVested, c.commitVested);
        }
        if (c.policyVested) {
            EXPECT_EQ(gstrPolicyVested, c.policyVested);
        }
    }
}

// The buyer side is set up with a second name and " and ", and the seller side with a second name
// and " or ", so emptying the same box on each side shows which side clears its vesting.
TEST(EditorRules, EmptiedNamesClearTheirVestingAndTheSellerLists) {
    Doc d(BlankWith({{"D", "fname2", "Mary"},
                     {"D", "lname2", "Smith"},
                     {"D", "vesting1", " and "},
                     {"E", "fname2", "Bo"},
                     {"E", "lname2", "Ray"},
                     {"E", "vesting1", " or "},
                     {"E", "List", "stale"},
                     {"E", "ListVested", "stale"}}));
    // Box 5 is buyer 2's last name. Emptying it drops buyer 2, so the " and " that joined the two
    // buyers goes too.
    StoreBuyerBox(d.doc, 5, "");
    EXPECT_EQ(d.disk("D", "vesting1"), "");
    EXPECT_EQ(d.disk("E", "List"), "") << "no seller 1: every buyer change empties the seller lists";
    EXPECT_EQ(d.disk("E", "ListVested"), "");
    StoreSellerBox(d.doc, 5, "");
    EXPECT_EQ(d.disk("E", "vesting1"), " or ") << "sellers have no such step";
    EXPECT_EQ(gstrBuyerLName2, "");
    EXPECT_EQ(gstrSellerLName2, "");
}

TEST(EditorRules, PropertyBoxesFullAddressAndRecordingAuthority) {
    // Outside Connecticut: the first county becomes the authority with the state's office.
    {
        Doc d(BlankWith({{"G", "state", "MA"}}));
        EditorState st;
        QString label;
        // The text typed into box 1 ("Apt 2") appears nowhere in the full address. The state comes
        // from the G element between city and ZIP.
        for (const auto& [i, text] :
             {std::pair{0, "12 Main St"}, {2, "Springfield"}, {4, "01101"}, {1, "Apt 2"}})
            StorePropertyBox(d.doc, st, i, text, label);
        EXPECT_EQ(d.disk("G", "propertyfulladdress"), "12 Main St, Springfield, MA, 01101");
        EXPECT_EQ(gstrPropFullAddress, "12 Main St, Springfield, MA, 01101");
        EXPECT_EQ(label, "");
        // Box 6 is the county. The label is the county, a space, and the state's office from the
        // state reference file.
        StorePropertyBox(d.doc, st, 6, "Hampden", label);
        EXPECT_EQ(label, "Hampden Registry of Deeds");
        EXPECT_EQ(d.disk("G", "recauth"), "Hampden");
        EXPECT_EQ(d.disk("G", "recauthalt"), "False");
        EXPECT_EQ(d.disk("G", "RecordingAuthority"), "Hampden Registry of Deeds");
        EXPECT_TRUE(st.mblnStateOfficeOn);
        // An alternate chosen in the picker stays when another county is typed.
        d.doc.SetNodeValue("G", "recauthalt", "True");
        d.doc.SetNodeValue("G", "recauthOfficeAlt", "Land Court", true);
        StorePropertyBox(d.doc, st, 6, "Hampshire", label);
        EXPECT_EQ(label, "Hampden Land Court");
        StorePropertyBox(d.doc, st, 6, "", label);
        EXPECT_EQ(label, "") << "clearing the county clears the label";
    }
    // Connecticut: the county is never stored and the first town is the authority.
    {
        Doc d(BlankWith({{"G", "state", "CT"}}));
        EditorState st;
        QString label;
        StorePropertyBox(d.doc, st, 6, "Hartford County", label);
        EXPECT_EQ(d.disk("G", "county"), "");
        // In Connecticut it is box 2, the town, that sets recauth, and the office is "Land
        // Records".
        StorePropertyBox(d.doc, st, 2, "Glastonbury", label);
        EXPECT_EQ(label, "Glastonbury Land Records");
        EXPECT_EQ(d.disk("G", "recauthOffice"), "Land Records");
        StorePropertyBox(d.doc, st, 2, "Manchester", label);
        EXPECT_EQ(d.disk("G", "recauth"), "Glastonbury") << "later towns leave it alone";
    }
    // No property state: the full address holds the agent's state.
    {
        // The blank file has no property state, so the MA written into the fixture's INI fills
        // that place.
        Doc d(BlankWith({}));
        EditorState st;
        QString label;
        StorePropertyBox(d.doc, st, 2, "Boston", label);
        EXPECT_EQ(d.disk("G", "propertyfulladdress"), "Boston, MA");
    }
}

// In these cases, answering Yes closes the file and asks for an index update. No or Cancel keeps
// the stored status and reselects it, or "Open" when the stored one is empty. Choosing the current
// status or the empty entry changes nothing.
TEST(EditorRules, FileStatusAsksBeforeClosingOrCancelling) {
    const struct {
        const char* name;
        const char* stored;
        const char* chosen;
        int answer; // 0: no question
        const char* after;
        const char* reselect;
        bool index;
    } cases[] = {
        {"close, yes", "Open", "Closed", platform::vbYes, "Closed", "", true},
        {"close, no", "Open", "Closed", platform::vbNo, "Open", "Open", false},
        {"cancel, cancel", "Open", "Cancelled", platform::vbCancel, "Open", "Open", false},
        {"empty, cancel declined", "", "Cancelled", platform::vbNo, "", "Open", false},
        {"reopen without asking", "Closed", "Open", 0, "Open", "", false},
        {"already closed", "Closed", "Closed", 0, "Closed", "Closed", false},
        {"the empty entry", "Closed", "", 0, "Closed", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(BlankWith({{"B", "order-status", c.stored}}));
        d.doc.SetNodeValue("B", "order-status", c.stored); // the reader wrote "Open" over an empty one
        d.doc.Save();
        ScriptedPrompts p;
        // An answer is scripted only where a question is expected, and allAnswered then checks
        // that the scripted answer was used.
        if (c.answer) p.answerMessage(c.answer);
        const StatusOutcome out = ApplyFileStatus(d.doc, c.chosen);
        EXPECT_EQ(d.disk("B", "order-status"), c.after);
        EXPECT_EQ(out.reselect, c.reselect);
        EXPECT_EQ(out.updateIndex, c.index);
        EXPECT_TRUE(p.allAnswered());
        if (c.answer) {
            EXPECT_EQ(p.prompts()[0].buttons, platform::MsgButtons::YesNoCancel);
            // The title follows the status chosen, not the one stored.
            EXPECT_EQ(p.prompts()[0].title, QString(c.chosen) == "Closed" ? "Close File" : "Cancel File");
        }
    }
}

// Accepted dates are stored as M/D/YYYY without leading zeros. The shown text keeps the typed
// digits with "/" separators and a four-digit year: "031524" is stored as "3/15/2024" and shown as
// "03/15/2024". A refused date leaves the stored "1/2/2024" in both places after one OK message.
// Empty text clears the date and counts as accepted.
TEST(EditorRules, DatesAreStoredAsMonthDayYearAndARefusalKeepsTheStoredDate) {
    const struct {
        const char* typed;
        bool ok;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"3/15/24", true, "3/15/2024", "3/15/2024"},   {"03-15-2024", true, "3/15/2024", "03/15/2024"},
        {"031524", true, "3/15/2024", "03/15/2024"},   {"03152024", true, "3/15/2024", "03/15/2024"},
        {"13/01/2024", false, "1/2/2024", "1/2/2024"}, {"2/30/2024", false, "1/2/2024", "1/2/2024"},
        {"soon", false, "1/2/2024", "1/2/2024"},       {"", true, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Doc d(BlankWith({{"I", "settlement-date", "1/2/2024"}}));
        ScriptedPrompts p;
        if (!c.ok) p.answerMessage(platform::vbOK);
        QString shown;
        EXPECT_EQ(StoreDateBox(d.doc, 0, c.typed, shown), c.ok);
        EXPECT_EQ(d.disk("I", "settlement-date"), c.stored);
        EXPECT_EQ(shown, c.shown);
        if (!c.ok) {
            EXPECT_TRUE(p.texts()[0].startsWith("Not a valid date format.\r\nmm between 01 and 12"));
        }
    }
}

TEST(EditorRules, PageLoadingUpkeep) {
    // Fee buckets are written without a recalculation.
    {
        Doc d(BlankWith({}));
        QStringList traced;
        // Every cascade message is collected. An empty list afterwards means the bucket writes set
        // off no recalculation.
        d.doc.SetCascadeTrace([&](int, const QString& m) { traced << m; });
        WriteFeeBucketDefaults(d.doc);
        d.doc.Save();
        // The callback refers to the local list, so it is removed before the block ends.
        d.doc.SetCascadeTrace({});
        EXPECT_TRUE(traced.isEmpty()) << traced.join(",").toStdString();
        // Both line1101 and line1103 get bucket 3's value "2" and its text.
        for (const char* line : {"line1101", "line1103"}) {
            EXPECT_EQ(d.disk(line, "fee-bucket3-value"), "2");
            EXPECT_EQ(d.disk(line, "fee-bucket"), "10% tolerance category");
        }
    }
    // A bucket already chosen stays.
    {
        // Only buckets without a chosen value receive the default, so these stored 3 and 5
        // survive.
        Doc d(BlankWith({{"line1101", "fee-bucket-value", "3"}, {"line1101", "fee-bucket2-value", "5"}}));
        WriteFeeBucketDefaults(d.doc);
        d.doc.Save();
        EXPECT_EQ(d.disk("line1101", "fee-bucket-value"), "3");
        EXPECT_EQ(d.disk("line1101", "fee-bucket2-value"), "5");
    }
    // Massachusetts has no prior loan policy amount; Connecticut keeps it; once per window.
    for (const char* state : {"MA", "CT"}) {
        SCOPED_TRACE(state);
        Doc d(BlankWith({{"G", "state", state},
                         {"Z", "prior-loan-policy-Amount", "90000"},
                         {"Z", "prior-loan-policy-amount", "80000"}}));
        EditorState st;
        CleanREFIData(d.doc, st);
        const bool ma = QString(state) == "MA";
        EXPECT_EQ(d.disk("Z", "prior-loan-policy-Amount"), ma ? "" : "90000");
        EXPECT_EQ(d.disk("Z", "prior-loan-policy-amount"), ma ? "" : "80000");
        EXPECT_TRUE(st.mblnRefinanceDone);
        d.doc.SetNodeValue("Z", "prior-loan-policy-amount", "70000");
        d.doc.Save();
        // mblnRefinanceDone is already true, so this second call leaves the new 70000 in place in
        // both states.
        CleanREFIData(d.doc, st);
        EXPECT_EQ(d.disk("Z", "prior-loan-policy-amount"), "70000");
    }
    // Estate: an empty interest becomes Fee Simple; another text is a leasehold.
    {
        Doc d(BlankWith({{"Z", "policy-interest", ""}}));
        // ApplyEstateDefault reads the gstrPolicyInterest global, which persists between tests, so
        // it is cleared first.
        gstrPolicyInterest.clear();
        // With an empty interest it writes "Fee Simple" and returns false. With other text in the
        // global it returns true.
        EXPECT_FALSE(ApplyEstateDefault(d.doc));
        d.doc.Save();
        EXPECT_EQ(d.disk("Z", "policy-interest"), "Fee Simple");
        gstrPolicyInterest = "Leasehold";
        EXPECT_TRUE(ApplyEstateDefault(d.doc));
    }
}

TEST(EditorRules, ComparisonNodesAreCreatedOnceUnderO) {
    Doc d(BlankWith({}));
    ASSERT_EQ(d.disk("O", "x"), "<none>") << "the blank file has no O";
    // The flag is set to true first, to show that the call overwrites it from the file: a missing
    // attribute reads as false.
    gvarShowDetails1101 = true;
    LoadGFEDetailFlags(d.doc);
    pugi::xml_document x;
    ASSERT_TRUE(x.load_file(d.path.toLocal8Bit().constData()));
    const pugi::xml_node o = x.document_element().child("O");
    ASSERT_TRUE(o);
    for (const char* e : {"GFE1101", "GFE1201", "GFE1202", "GFE1206", "GFE1220", "GFE21301", "GFE1301",
                          "GFE1302", "GFE1321", "GFE21302", "GFE21321"})
        EXPECT_TRUE(o.child(e)) << e;
    EXPECT_FALSE(o.child("GFE1101").attribute("showDetails")) << "a missing attribute stays missing";
    EXPECT_STREQ(o.child("GFE1210").attribute("rollup").value(), "0");
    EXPECT_TRUE(o.child("GFE1310").attribute("B3-amountHUD"));
    EXPECT_TRUE(o.child("GFE21310").attribute("B2-amountHUD"));
    EXPECT_FALSE(gvarShowDetails1101);
    // A byte-for-byte comparison of the whole file proves that the second call creates and writes
    // nothing.
    const QByteArray once = d.tree.t.read("RZServer/Data/Files/Active/file100.xml");
    LoadGFEDetailFlags(d.doc);
    EXPECT_EQ(d.tree.t.read("RZServer/Data/Files/Active/file100.xml"), once)
        << "a second pass changes nothing";

    // Stored flags: True is read, an empty value is written back as False.
    Doc f(BlankWith({{"O", "x", ""}, {"GFE1101", "showDetails", "True"}, {"GFE1301", "showDetails3", ""}}));
    LoadGFEDetailFlags(f.doc);
    EXPECT_TRUE(gvarShowDetails1101);
    // An empty showDetails3 reads as false and is written back as "False".
    EXPECT_FALSE(gblnShowDetails1301);
    EXPECT_EQ(f.disk("GFE1301", "showDetails3"), "False");
}

} // namespace
