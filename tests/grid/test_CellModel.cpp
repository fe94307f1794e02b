// How a template cell becomes a caption, a separator, an action cell or a bound field.
#include "GridFixture.h"
#include "GridTemplate.h"
#include "clsFlexGrid.h"
#include "clsGrid.h"
#include "modGridGlobals.h"

namespace {

// Builds a three-column grid whose last row holds the text under test in column 1, between a "cap"
// caption and a "u_" cell. Earlier rows hold the filler "x", so one template cell can be inspected
// alone.
struct One {
    clsFlexGrid flex;
    clsGrid model;
    // The text in column 1 of row 0 (column 0 holds a caption so the cell is never a line number).
    explicit One(const QString& text, int rows = 1) {
        // Three columns, to match the three items each added row carries.
        flex.SetCols(3);
        for (int r = 0; r < rows; ++r)
            flex.AddRow(
                {QStringLiteral("cap"), r == rows - 1 ? text : QStringLiteral("x"), QStringLiteral("u_")});
        // Init runs only after every row is added, so the model can build a cell for each of them;
        // cell() depends on that.
        model.Init(&flex);
    }
    // The cell under test is always the last row's column 1; with rows = 213 that is row 212.
    clsCell* cell() { return model.Cells(flex.Rows() - 1, 1); }
};

} // namespace

// Each case's prefix decides binding, tab stop, action, bold, colours, alignment and, for unbound
// cells, the displayed text with the prefix removed. An unknown-looking prefix such as "s_" keeps
// its full text.
TEST(CellModel, CellTextTable) {
    gridtest::UseDefaultColours();
    // The two colours must differ, or the read-only check after the table could not tell prefix
    // from colour.
    ASSERT_NE(glngColorDisabled, glngColorEditable);
    struct Case {
        const char* text;
        bool bound, tabStop, action, bold;
        // Colours are held as pointers to the globals, so each comparison reads the colour in
        // force when the case runs, not when the table was built.
        int32_t* back;
        int32_t* fore;
        int align;
        // nullptr skips the text check; bound cells are not compared on their text here.
        const char* shown; // trimmed display text
    } cases[] = {
        {"h_Heading", false, false, false, true, &glngColorHeading, &glngColorHighLite, 0, "Heading"},
        {"1_Sub", false, false, false, true, &glngColorSubHeading, &glngColorNormalText, 0, "Sub"},
        {"2_", false, false, false, false, &glngColorBorders, &glngColorNormalText, 0, ""},
        {"s_Keep", false, false, false, false, &glngColorDisabled, &glngColorNormalText, 0, "s_Keep"},
        {"u_Plain", false, false, false, false, &glngColorBackground, &glngColorNormalText, 0, "Plain"},
        {"v_Go", false, false, true, false, &glngColorBackground, &glngColorLink, 4, "Go"},
        {"x_Lender:", false, false, true, false, &glngColorBackground, &glngColorLink, 0, "Lender:"},
        {"z_Mid", false, false, false, false, &glngColorBackground, &glngColorNormalText, 4, "Mid"},
        {"a_Bold mid", false, false, false, true, &glngColorBackground, &glngColorNormalText, 4, "Bold mid"},
        {"b_Bold", false, false, false, true, &glngColorBackground, &glngColorNormalText, 0, "Bold"},
        {"c_Right", false, false, false, false, &glngColorBackground, &glngColorNormalText, 7, "Right"},
        {"y_B_file-number", true, false, false, false, &glngColorDisabled, &glngColorNormalText, 0, nullptr},
        {"w_303_description", true, false, false, true, &glngColorBackground, &glngColorNormalText, 0,
         nullptr},
        {"t_B_x", true, false, false, false, &glngColorDisabled, &glngColorNormalText, 0, nullptr},
        {"801_rate", true, true, false, false, &glngColorEditable, &glngColorNormalText, 0, nullptr},
        {"801_buyer-amount", true, true, false, false, &glngColorEditable, &glngColorNormalText, 7, nullptr},
        {"901_thru-to", true, true, true, false, &glngColorLookup, &glngColorLink, 0, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh one-row grid per case, so the cell under test sits at row 0 and At(0, 1) is its
        // display cell.
        One o(QString::fromLatin1(c.text));
        clsCell* cell = o.cell();
        const FlexCell& fc = o.flex.At(0, 1);
        // Failures are labelled with the case's template text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cell->CanUpdate, c.bound);
        EXPECT_EQ(cell->TabStop, c.tabStop);
        EXPECT_EQ(cell->IsAction, c.action);
        EXPECT_EQ(fc.bold, c.bold);
        EXPECT_EQ(fc.backColor, *c.back);
        EXPECT_EQ(fc.foreColor, *c.fore);
        EXPECT_EQ(fc.alignment, c.align);
        if (c.shown) {
            EXPECT_EQ(fc.text.trimmed(), QString::fromLatin1(c.shown));
        }
    }
    // Read-only by the prefix, whatever colours the user chose.
    glngColorEditable = glngColorDisabled;
    One same(QStringLiteral("801_rate"));
    EXPECT_TRUE(same.cell()->TabStop);
    // The colour globals are shared by every test, so the defaults are put back before the next
    // check and the next test.
    gridtest::UseDefaultColours();
    // A "w_" cell with a number: "w_303_description" gives LineNo "line303" and hash key
    // "line303_description".
    One w(QStringLiteral("w_303_description"));
    EXPECT_EQ(w.cell()->LineNo, QStringLiteral("line303"));
    EXPECT_EQ(w.cell()->hashKey, QStringLiteral("line303_description"));
}

TEST(CellModel, InputTypeTable) {
    struct Case {
        const char* address;
        int kind;
    } cases[] = {
        {"D_state", 10},
        {"H_pos-state", 10},
        {"F_payoff-lender-state1", 10},
        {"B_order-status", 18},
        {"B_type-of-loan", 11},
        {"Z_refinance", 12},
        {"Z_survey-affidavit", 12},
        {"line1_paid-by", 13},
        {"line1202_release-paid-by", 13},
        {"search-text_", 14},
        {"901_thru-to", 16},
        {"Z_premium-type", 17},
        {"1101_fee-bucket2", 19},
        {"810_GFE", 20},
        {"905_GFE", 27},
        {"1208_GFE", 26},
        {"1305_GFE", 25},
        {"1101_GFE", 20},
        {"801_POCBy", 21},
        {"legal-description_", 4},
        {"801_buyer-amount", 0},
        {"D_fname1", 0},
    };
    for (const Case& c : cases) {
        One o(QString::fromLatin1(c.address));
        EXPECT_EQ(o.cell()->InputType, c.kind) << c.address;
    }
}

// Blank tails differ by row and column: (0,1) gives 29 characters, (1,12) gives 71, (2,13) gives
// 25. On row 0, "$0.00" is shown with no tail added.
TEST(CellModel, DisplayTextAndBlankTails) {
    One even(QStringLiteral("801_buyer-amount"));
    even.cell()->setText(QStringLiteral("$0.00"));
    EXPECT_EQ(even.flex.At(0, 1).text, QStringLiteral("$0.00"));
    EXPECT_EQ(clsCell::GetBlank(0, 1).size(), 25 + 4);
    EXPECT_EQ(clsCell::GetBlank(1, 12).size(), 51 + 20);
    EXPECT_EQ(clsCell::GetBlank(2, 13).size(), 25);
    // Row 212 repeats the tail, so the "$0.00" shows it once.
    One row212(QStringLiteral("801_buyer-amount"), 213);
    row212.cell()->setText(QStringLiteral("$0.00"));
    EXPECT_EQ(row212.flex.At(212, 1).text, QStringLiteral("$0.00") + clsCell::GetBlank(212, 1));
}

// The template's first line lists the column widths; the two rows after it become grid rows. The
// test then checks the default Prev/Next links and how document events reach cells.
TEST(CellModel, DefaultLinksAndDocumentChanges) {
    const GridTemplateData d =
        ParseGridTemplate("10,10,10\r\ncap,D_fname1,D_lname1\r\nZ_loan-amount,u_,E_city", 1000);
    clsFlexGrid flex;
    flex.SetCols(3);
    for (const QStringList& r : d.rows)
        flex.AddRow(r);
    clsGrid model;
    model.Init(&flex);
    clsCell* first = model.Cell(QStringLiteral("D_fname1"));
    // D_fname1 at (0,1) links back to (0,0) and forward to column 2. D_lname1 at the row's end
    // links down to row 1.
    EXPECT_EQ(first->PrevRow, 0);
    EXPECT_EQ(first->PrevCol, 0);
    EXPECT_EQ(model.Cells(0, 0)->NextCol, 1);
    EXPECT_EQ(first->NextCol, 2);
    EXPECT_EQ(model.Cell(QStringLiteral("D_lname1"))->NextRow, 1);
    // An event naming an element and attribute updates the cell bound to them: D/lname1 is shown
    // at (0,2).
    model.HandleEvent(QStringLiteral("D"), QStringLiteral("lname1"), QStringLiteral("Smith"));
    EXPECT_EQ(flex.TextMatrix(0, 2).trimmed(), QStringLiteral("Smith"));
    model.HandleEvent(QStringLiteral("Z"), QStringLiteral("loan-amount"), QStringLiteral("5"));
    // Z_loan-amount sits in column 0, and the event does not put "5" there.
    EXPECT_NE(flex.TextMatrix(1, 0).trimmed(), QStringLiteral("5"));
    // The call has no expectation; it must just return when no cell matches.
    model.HandleEvent(QStringLiteral("Q"), QStringLiteral("none"), QStringLiteral("5")); // no cell: nothing
}
