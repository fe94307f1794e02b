// Combo commits by position, the leave-cell rules, the comparison page and merge values.
#include "GridFixture.h"
#include "modFileInfo.h"
#include "modGridGlobals.h"

#include <map>

using gridtest::GridFixture;

namespace {

// Scans every row in order and returns the first whose line number matches; -1 when no row does.
int RowOfLine(clsGridEngine& e, int line) {
    for (int r = 0; r < e.flexGrid().Rows(); ++r)
        if (e.RowLineNumber(r) == line) return r;
    return -1;
}

} // namespace

// Drives the lookup combo as a pick on screen would. The current cell is set first because the
// commit chooses its target from the current row and column.
class ComboFixture : public GridFixture {
protected:
    // The combo over (row, col) with the given list, the choice picked and the value it started with.
    void Pick(int row, int col, QStringList items, const QString& choice, const QString& tag) {
        engine->flexGrid().SetCurrent(row, col);
        engine->cboLookUp.items = std::move(items);
        // A choice missing from the list gives index -1.
        engine->cboLookUp.index = int(engine->cboLookUp.items.indexOf(choice));
        // The tag holds the value before the pick; a pick equal to it writes nothing.
        engine->cboLookUp.tag = tag;
        engine->cboLookUp.visible = true;
        engine->CommitLookupChoice();
    }
};

// The same state list writes to different places by position. (21,9) writes H/pos-state. (7,10)
// writes D/state and also updates the buyer-state global and its changed flag.
TEST_F(ComboFixture, RoutingByRowAndColumn) {
    const QStringList states{"", "CT", "NY"};
    Pick(21, 9, states, "CT", "");
    EXPECT_EQ(Disk("H", "pos-state"), "CT");
    Pick(7, 10, states, "NY", "");
    EXPECT_EQ(Disk("D", "state"), "NY");
    EXPECT_EQ(gstrBuyerState, "NY");
    EXPECT_TRUE(gblnStateChanged);

    const int r107 = RowOfLine(*engine, 107);
    ASSERT_GE(r107, 32);
    Pick(r107, 3, {"to", "thru"}, "thru", "to");
    EXPECT_EQ(Disk("line107", "thru-to"), "thru");
    EXPECT_EQ(Disk("line407", "thru-to"), "thru");
    // Both lines go back to "to" and are saved, because Disk reads the file and not the document
    // in memory.
    doc.SetNodeValue("line107", "thru-to", "to", true);
    doc.SetNodeValue("line407", "thru-to", "to", true);
    doc.Save();
    Pick(r107, 5, {"to", "thru"}, "thru", "to");
    EXPECT_EQ(Disk("line107", "thru-to"), "thru");
    EXPECT_EQ(Disk("line407", "thru-to"), "to"); // column 5: no pair line

    // POC-by of line 1102, and the refusal on an addendum total line.
    Pick(125, 9, {"", "Buyer", "Lender"}, "Lender", "");
    EXPECT_EQ(Disk("line1102", "POCBy"), "Lender");
    doc.SetNodeValue("line812", "description", "Total of Addendum", true);
    doc.Save();
    Pick(95, 9, {"", "Buyer", "Lender"}, "Lender", "");
    EXPECT_NE(Disk("line812", "POCBy"), "Lender");
    EXPECT_EQ(engine->cboLookUp.index, 0);

    // Re-picking the group a line has writes nothing but still marks the comparison page stale.
    gblnGridComboChanged = false;
    Pick(91, 10, {"(GFE 3)", ""}, "(GFE 3)", "(GFE 3)");
    EXPECT_TRUE(gblnGridComboChanged);
    EXPECT_EQ(engine->cboLookUp.tag, "");
    Pick(124, 10, {"10% tolerance category", "No Cap category"}, "No Cap category", "");
    EXPECT_EQ(Disk("line1101", "fee-bucket-value"), "3");

    gblnLoanInfoChanged = false;
    // " VA " is trimmed before it reaches the disk and the editor text, and the loan-info flag is
    // set.
    Pick(3, 2, {"", "FHA", " VA "}, " VA ", "");
    EXPECT_EQ(Disk("B", "type-of-loan"), "VA");
    EXPECT_EQ(engine->Text1.text, "VA");
    EXPECT_TRUE(gblnLoanInfoChanged);
}

TEST_F(GridFixture, LeaveCellPairLinesAndNoChange) {
    clsCell* c = Focus("line107_anual-amount");
    ASSERT_NE(c, nullptr);
    // An empty tag makes the typed text count as a change.
    engine->Text1.tag = "";
    engine->Text1.text = "1,200.00";
    engine->LeaveCell();
    EXPECT_EQ(Disk("line407", "anual-amount"), "1,200.00");
    EXPECT_EQ(Disk("line107", "anual-amount"), "1,200.00");

    Focus("line410_description");
    doc.SetNodeValue("line410", "cross-update", "True", true);
    doc.Save();
    engine->Text1.tag = "";
    engine->Text1.text = "Water";
    engine->LeaveCell();
    EXPECT_EQ(Disk("line110", "description"), "Water");

    // Leaving without a change writes nothing at all.
    const QByteArray before = tree.read("file1.xml");
    Focus("line108_amount");
    // Text equal to tag: the leave sees no change, and the file's bytes must stay identical.
    engine->Text1.text = engine->Text1.tag = "5";
    engine->LeaveCell();
    const QByteArray after = tree.read("file1.xml");
    // On a difference, prints 160 bytes of each version around the first differing byte, starting
    // 80 bytes before it.
    if (after != before) {
        int i = 0;
        while (i < after.size() && i < before.size() && after[i] == before[i])
            ++i;
        ADD_FAILURE() << "differs at: " << after.mid(qMax(0, i - 80), 160).toStdString()
                      << "\nwas: " << before.mid(qMax(0, i - 80), 160).toStdString();
    }
}

// A row counts as shown when its height is above zero. The case table gives which of rows 269,
// 288, 346 and 365 each fee bucket shows: "2" shows 269, "3" shows 346, and empty shows all four.
// Row 100 is always hidden and row 387 always shown.
TEST_F(GridFixture, ComparisonPageRowsPerGroup) {
    clsFlexGrid& f = engine->flexGrid();
    auto shown = [&](int r) { return f.RowHeight(r) > 0; };
    struct Case {
        const char* bucket;
        bool r269, r288, r346, r365;
    } cases[] = {
        {"2", true, false, false, false}, {"3", false, false, true, false}, {"", true, true, true, true}};
    for (const Case& c : cases) {
        // Every case starts from rows 0 to 387 all shown, so no hiding carries over from the case
        // before.
        engine->ShowRows(0, 387);
        doc.SetNodeValue("line1101", "fee-bucket-value", c.bucket, true);
        engine->RefreshPage3();
        EXPECT_EQ(shown(269), c.r269) << c.bucket;
        EXPECT_EQ(shown(288), c.r288) << c.bucket;
        EXPECT_EQ(shown(346), c.r346) << c.bucket;
        EXPECT_EQ(shown(365), c.r365) << c.bucket;
        EXPECT_FALSE(shown(100));
        EXPECT_TRUE(shown(387));
    }
    // No-cap group with details: buckets linked to each other in column 4.
    doc.SetNodeValue("line1101", "fee-bucket-value", "3", true);
    doc.SetNodeValue("GFE31101", "showDetails", "True", true);
    engine->RefreshPage3();
    EXPECT_TRUE(shown(347));
    clsCell* lp = engine->Model()->Cell("GFE31101_GLenderPremium");
    EXPECT_EQ(lp->PrevRow, 346);
    EXPECT_EQ(lp->PrevCol, 11);
    EXPECT_EQ(lp->NextRow, 349);
    EXPECT_EQ(engine->Model()->Cell("GFE31101_Guser6-fee")->NextRow, 366);

    // 10% group 1302-1321: the subtotal is the sum of the shown lines, written in US form.
    doc.SetNodeValue("GFE21301", "showDetails2", "1", true);
    engine->RefreshPage3(); // creates the detail elements
    // Lines with rollup 1 add up to the subtotal: 1000.50 + 99.5 = 1100 on GFE21301. The rollup 2
    // line's 500 is left out. "99.5" is rewritten as "$99.50".
    doc.SetNodeValue("GFE21302", "rollup", "1", true);
    doc.SetNodeValue("GFE21302", "B2-amountHUD", "$1,000.50", true);
    doc.SetNodeValue("GFE21303", "rollup", "1", true);
    doc.SetNodeValue("GFE21303", "B2-amountHUD", "99.5", true);
    doc.SetNodeValue("GFE21304", "rollup", "2", true);
    doc.SetNodeValue("GFE21304", "B2-amountHUD", "500", true);
    engine->RefreshPage3();
    EXPECT_EQ(Disk("GFE21301", "amountHUD"), "1100");
    EXPECT_EQ(Disk("GFE21303", "B2-amountHUD"), "$99.50");
    EXPECT_TRUE(shown(292));
    EXPECT_TRUE(shown(293));
    EXPECT_FALSE(shown(294));

    // The other comparison page shows rows 269 and 289 and hides row 220.
    engine->RefreshPage3a();
    EXPECT_TRUE(shown(269));
    EXPECT_TRUE(shown(289));
    EXPECT_FALSE(shown(220));
}

TEST_F(GridFixture, ActionCellAndMerge) {
    // SetCell at (5,3) makes (118,10) the "Get 106 Basis" action cell without moving the current
    // row; BlankCell then clears that action flag.
    engine->flexGrid().SetCurrent(5, 3);
    engine->SetCell();
    EXPECT_EQ(engine->flexGrid().TextMatrix(118, 10), "Get 106 Basis");
    EXPECT_TRUE(engine->Model()->Cells(118, 10)->IsAction);
    EXPECT_EQ(engine->flexGrid().Row, 5); // the current cell stays
    engine->BlankCell();
    EXPECT_FALSE(engine->Model()->Cells(118, 10)->IsAction);

    doc.SetNodeValue("H", "address", "1 Main St", true);
    doc.SetNodeValue("H", "city", "Hartford", true);
    doc.SetNodeValue("H", "state", "CT", true);
    doc.SetNodeValue("H", "zip", "06101", true);
    // Field tokens joined by "+" become values, and the literals "," and "." come out as ", " and
    // " ".
    EXPECT_EQ(engine->GetFieldValue("H_address+,+H_city+,+H_state+.+H_zip"), "1 Main St, Hartford, CT 06101");
    doc.SetNodeValue("D", "fname1", "John", true);
    doc.SetNodeValue("D", "lname1", "Smith", true);
    // Empty middle names and an empty second buyer drop out, and the "and" between them goes too.
    EXPECT_EQ(engine->GetFieldValue("D_fname1+D_mi1+D_lname1+and+D_fname2+D_mi2+D_lname2"), "John Smith");
    // A token that names no field comes back as it was typed.
    EXPECT_EQ(engine->GetFieldValue("line703x"), "line703x");
    EXPECT_EQ(engine->FormatFieldValue("yes", "X"), "X");
    EXPECT_EQ(engine->FormatFieldValue("no", "x"), "");
    EXPECT_EQ(engine->FormatFieldValue("CT", "lstate"), "Connecticut");
    EXPECT_EQ(engine->FormatFieldValue("1234.5", "$#,##0.00"), "1,234.50");

    // Each element is stored as its src and fm joined by "|", in file order: "G_state|lstate".
    const QString xml = tree.write(
        "Resources/elements.xml",
        "<?xml version=\"1.0\"?>\r\n<elements>\r\n<FileNum caption=\"FileNum\" src=\"B_file-number\" "
        "fm=\"\" ml=\"0\"/>\r\n<State caption=\"State\" src=\"G_state\" fm=\"lstate\" "
        "ml=\"0\"/>\r\n</elements>\r\n");
    engine->LoadElements(xml);
    ASSERT_EQ(engine->Elements().size(), 2);
    EXPECT_EQ(engine->Elements()[1].second, "G_state|lstate");
    EXPECT_EQ(engine->States().size(), 56);
}

// The shipped list has no XML declaration; 79 entries are loaded in file order. An empty fm leaves
// a trailing "|".
TEST_F(GridFixture, ShippedMergeElements) {
    // The list the setup program installs in the resources folder: 79 elements, no declaration.
    const QByteArray bytes = gridtest::ShippedFile("elements.xml");
    ASSERT_TRUE(bytes.startsWith("<elements>"));
    engine->LoadElements(gridtest::ShippedPath("elements.xml"));
    const OrderedDictionary& e = engine->Elements();
    ASSERT_EQ(e.size(), 79);
    EXPECT_EQ(e.first().first, "FileNum");
    EXPECT_EQ(e.last().first, "AllExceptions");
    const std::map<QString, QString> telling = {
        {"AgentFullAddress", "H_address+,+H_city+,+H_state+.+H_zip|"},
        {"BuyerStateLong", "D_state|lstate"},
        {"LoanPolAmount", "Z_loan-amount|$#,##0.00"},
        {"ClosingDate", "I_settlement-date|m/d/yyyy"},
        {"SurveyAff_YN", "Z_survey-affidavit|X"},
        {"ClosingDateNotary", "I_settlement-date|Notary"},
        {"BuyerDir", "line303_amount|"},
        {"AllExceptions", "exceptions_+schedule-b-exceptions_|"},
    };
    int found = 0;
    for (const auto& [name, spec] : e) {
        const auto t = telling.find(name);
        if (t == telling.end()) continue;
        EXPECT_EQ(spec, t->second) << name.toStdString();
        ++found;
    }
    EXPECT_EQ(found, int(telling.size()));
    // These attributes are read straight from the file with pugixml, so the double and trailing
    // spaces in captions are checked as stored.
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(bytes.constData(), size_t(bytes.size())));
    const pugi::xml_node root = d.document_element();
    EXPECT_STREQ(root.child("AgentAddressBlock").attribute("ml").value(), "1");
    EXPECT_STREQ(root.child("AgentCity").attribute("ml").value(), "1");
    EXPECT_STREQ(root.child("LoanPolAmount").attribute("caption").value(), "Loan Policy  Amount");
    EXPECT_STREQ(root.child("Buyer").attribute("caption").value(), "Buyer ");

    // A shipped element evaluated against the file.
    doc.SetNodeValue("H", "address", "1 Main St", true);
    doc.SetNodeValue("H", "city", "Hartford", true);
    doc.SetNodeValue("H", "state", "CT", true);
    doc.SetNodeValue("H", "zip", "06101", true);
    // The fourth entry, by index, evaluated against the agent's address.
    EXPECT_EQ(engine->GetFieldValue(e[3].second), "1 Main St, Hartford, CT 06101");
}
