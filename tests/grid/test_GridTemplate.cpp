// Reading grid templates and navigation lists.
#include "GridTemplate.h"
#include "clsFlexGrid.h"
#include "clsGrid.h"
#include "clsGridEngine.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <gtest/gtest.h>

// Exercises the grid template reader and the cell model built from it. ParseColumnLine turns the
// first line into column widths, and ParseGridTemplate cuts the remaining lines into rows fitted
// to that column count, refusing oversize input with a message. Rows fed to a clsFlexGrid and
// passed to clsGrid::Init become cells that can be looked up by key or by position.
// ParseNavigationList and CellKeyOf are checked on their own, and clsGridEngine::setTemplate is
// driven through scripted prompts to show that a refused template reaches the user. Each test
// builds its own grid in the order SetCols, AddRow, Init.
TEST(GridTemplate, ColumnLineForms) {
    struct Case {
        const char* line;
        int width;
        QVector<int> expected;
    } cases[] = {
        {"220,400,420", 9000, {220, 400, 420}},
        {" 100 , 200 ", 9000, {100, 200}},
        {"E_12", 1250, {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        // 30 / 12 = 2.5 goes to the even neighbour, 2
        {"E_12", 80, {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"E_4", 120, {0, 18, 18, 18, 18}}, // 17.5 -> 18
    };
    // The E_ expectations fit an equal share of the width less 50, rounded half to even, after a
    // leading zero-width column. For example, (1250 − 50) / 12 = 100 and (120 − 50) / 4 = 17.5,
    // which becomes 18. Explicit width lists come back as written, without their surrounding
    // spaces.
    for (const Case& c : cases)
        EXPECT_EQ(ParseColumnLine(QString::fromLatin1(c.line), c.width), c.expected) << c.line;
}

TEST(GridTemplate, RowsAreCutAndPaddedToTheColumns) {
    // Three widths give three columns, and the widths line feeds no row, so the four remaining
    // CRLF-separated lines become four rows.
    const GridTemplateData d = ParseGridTemplate("10,10,10\r\na,b,c,d\r\n\r\nx\r\n2_,,,3_", 1000);
    ASSERT_EQ(d.rows.size(), 4);
    EXPECT_EQ(d.rows[0], (QStringList{"a", "b", "c"})); // the extra cell is dropped
    EXPECT_EQ(d.rows[1], (QStringList{"", "", ""}));    // an empty line is an empty row
    EXPECT_EQ(d.rows[2], (QStringList{"x", "", ""}));
    // Its fourth cell, "3_", lies past the third column and is dropped like the extra cell of the
    // first row.
    EXPECT_EQ(d.rows[3], (QStringList{"2_", "", ""})); // last line without a line break
}

TEST(GridTemplate, ModelTrimsSpansAndBindsByKey) {
    // Row 0 has padded text and an empty cell right after a key, and row 1 mixes captions with
    // prefixed keys.
    const GridTemplateData d = ParseGridTemplate(
        "10,10,10,10,10\r\n 801_rate ,,D_lname1 ,x_Lender:,\r\n401.,105,y_B_file-number,w_303_description,",
        1000);
    clsFlexGrid flex;
    flex.SetCols(5);
    for (const QStringList& r : d.rows)
        flex.AddRow(r);
    clsGrid model;
    model.Init(&flex);
    // The address begins with a digit, so it gains the "line" prefix, and its spaces are trimmed
    // before it becomes a key.
    clsCell* rate = model.Cell(QStringLiteral("line801_rate"));
    ASSERT_NE(rate, nullptr);
    // The empty cell to its right joins the span, so a lookup of either position returns this same
    // cell.
    EXPECT_EQ(rate->SpannedCols(), (QVector<int16_t>{0, 1}));
    EXPECT_EQ(model.Cells(0, 1), rate);
    EXPECT_NE(model.Cell(QStringLiteral("D_lname1")), nullptr);
    // The w_ style prefix comes off before the number rule runs, which gives the key
    // line303_description and the LineNo line303.
    EXPECT_EQ(model.Cell(QStringLiteral("line303_description"))->LineNo, QStringLiteral("line303"));
    // Hash maps each key to its anchor position, written as "row,col".
    EXPECT_EQ(model.Hash().value(QStringLiteral("D_lname1")), QStringLiteral("0,2"));
    EXPECT_EQ(model.Cell(QStringLiteral("missing_key")), nullptr);
    // Captions: "401." has no "_" and no style; "105" in column 0 would be a link
    EXPECT_FALSE(model.Cells(1, 0)->CanUpdate);
    // A cell with the x_ prefix, such as "x_Lender:", is shown but cannot be updated.
    EXPECT_FALSE(model.Cells(0, 3)->CanUpdate);
}

TEST(GridTemplate, NavigationListSkipsBlankAndShortLines) {
    // The fields are read in the order key, prev, next, up, down.
    const QVector<NavigationLine> l =
        ParseNavigationList("a,a,b,a,c\r\n\r\n   \r\nb,a,c\r\n c , b , c , a , c \r\n");
    // The empty line, the spaces-only line and the three-field line "b,a,c" are all skipped, which
    // leaves two entries.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].next, QStringLiteral("b"));
    // Fields are trimmed, so " c , b , c , a , c " yields key c and up a.
    EXPECT_EQ(l[1].key, QStringLiteral("c"));
    EXPECT_EQ(l[1].up, QStringLiteral("a"));
}

TEST(GridTemplate, FieldAddressNumberRule) {
    // Only an address that begins with a digit gains the "line" prefix. Letter-led names, names
    // with a trailing underscore and names already led by "line" come back unchanged.
    EXPECT_EQ(CellKeyOf(QStringLiteral("801_rate")), QStringLiteral("line801_rate"));
    EXPECT_EQ(CellKeyOf(QStringLiteral("B_loan-number")), QStringLiteral("B_loan-number"));
    EXPECT_EQ(CellKeyOf(QStringLiteral("requirements_")), QStringLiteral("requirements_"));
    EXPECT_EQ(CellKeyOf(QStringLiteral("line700_price-amount")), QStringLiteral("line700_price-amount"));
}

namespace {

// Returns n copies of the row, each ending in CRLF, so a template can be pushed to an exact row
// count.
QByteArray Rows(int n, const char* row) {
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += QByteArray(row) + "\r\n";
    return out;
}

} // namespace

// Column counts and widths come from the file: beyond the limits the template is refused with
// a message, before anything is allocated or converted.
TEST(GridTemplate, TemplatesBeyondTheLimitsAreRefused) {
    struct Case {
        QByteArray bytes;
        // The message is matched as a substring, so a case can give only part of it.
        const char* problem; // empty: accepted
    } cases[] = {
        {"E_100000000\r\na,b", "The grid template t.tpl has 100000001 columns; at most 100 are allowed."},
        {"E_1e300\r\na", "columns; at most 100 are allowed."},
        {"E_100\r\na", "The grid template t.tpl has 101 columns; at most 100 are allowed."},
        {"E_99\r\na", ""},
        {"10" + QByteArray(100, ',') + "\r\na", "has 101 columns; at most 100 are allowed."},
        {"220,2e12,400\r\na",
         "The grid template t.tpl gives column 1 the width 2e12; widths run up to 100000 twips."},
        {"220,-9e99\r\na", "gives column 1 the width -9e99"},
        {"100000,-100000\r\na", ""},
        {"10\r\n" + Rows(10001, "a"), "The grid template t.tpl has 10001 rows; at most 10000 are allowed."},
        {"10\r\n" + Rows(10000, "a"), ""},
    };
    // E_n yields n + 1 columns, so E_99 (100 columns) is the widest accepted and E_100 is refused.
    // One width followed by 100 commas also makes 101. Widths of magnitude 100000 pass, a negative
    // one included.
    for (const Case& c : cases) {
        const GridTemplateData d = ParseGridTemplate(c.bytes, 9000, QStringLiteral("t.tpl"));
        // Only the first 30 bytes label a failure, which keeps the 10001-row cases readable.
        const std::string head = c.bytes.left(30).toStdString();
        // An empty problem text marks a case that must load.
        if (*c.problem == 0) {
            EXPECT_TRUE(d.problem.isEmpty()) << head << ": " << d.problem.toStdString();
            EXPECT_FALSE(d.colWidths.isEmpty()) << head;
        } else {
            EXPECT_TRUE(d.problem.contains(QLatin1String(c.problem)))
                << head << ": " << d.problem.toStdString();
            // A refused template must leave both the widths and the rows empty.
            EXPECT_TRUE(d.colWidths.isEmpty() && d.rows.isEmpty()) << head;
        }
    }
}

// Rows past 32,767 used to wrap to negative positions in the cell model and crash.
TEST(GridTemplate, LargestTemplateKeepsEveryCellInPlace) {
    // Fills the grid to the row limit with one caption and one key per row. The model must
    // therefore hold exactly kMaxGridRows keys and find the last key on its own row.
    clsFlexGrid flex;
    flex.SetCols(2);
    for (int r = 0; r < kMaxGridRows; ++r)
        flex.AddRow({QStringLiteral("c%1").arg(r), QStringLiteral("B_f%1").arg(r)});
    clsGrid model;
    model.Init(&flex);
    clsCell* last = model.Cell(QStringLiteral("B_f%1").arg(kMaxGridRows - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Row, kMaxGridRows - 1);
    EXPECT_EQ(model.Cells(kMaxGridRows - 1, 1), last);
    EXPECT_EQ(model.Hash().size(), kMaxGridRows);
}

TEST(GridTemplate, PositionsOutsideTheGridTouchNoCell) {
    clsFlexGrid flex;
    flex.SetCols(2);
    flex.AddRow({QStringLiteral("a"), QStringLiteral("b")});
    // The positions are negative, one past the end, far off, and at the 16-bit minimum. At must
    // accept each one, and the text written to what it returns must never show through TextMatrix.
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {0, 2}, {40000, 1}, {-32768, -32768}}) {
        flex.At(r, c).text = QStringLiteral("stray");
        EXPECT_EQ(flex.TextMatrix(r, c), QString()) << r << "," << c;
    }
    EXPECT_EQ(flex.TextMatrix(0, 0), QStringLiteral("a"));
    EXPECT_EQ(flex.TextMatrix(0, 1), QStringLiteral("b"));
    // A later outside lookup must not return text written through an earlier one.
    EXPECT_NE(flex.At(5, 5).text, QStringLiteral("stray"));
}

// The grid shows the reason and stays empty; the program goes on.
TEST(GridTemplate, RefusedTemplateIsReportedAndLoadsNothing) {
    // TempTree puts the template on disk, and ScriptedPrompts answers the single message box with
    // OK in place of a user.
    testsupport::TempTree tree;
    testsupport::ScriptedPrompts prompts;
    const QString path = tree.write(QStringLiteral("wide.tpl"), "E_100000000\r\nB_a,B_b\r\n");
    prompts.answerMessage(platform::vbOK);
    clsGridEngine engine;
    engine.setTemplate(path);
    // The message carries the full path, so only its fixed start and its file-name end are
    // compared.
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("The grid template ")));
    EXPECT_TRUE(prompts.texts().first().endsWith(
        QStringLiteral("wide.tpl has 100000001 columns; at most 100 are allowed.")));
    // The refusal leaves the model with no keyed cells.
    EXPECT_EQ(engine.Model()->Hash().size(), 0);
}
