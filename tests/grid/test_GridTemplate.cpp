// Reading grid templates and navigation lists.
#include "GridTemplate.h"
#include "clsFlexGrid.h"
#include "clsGrid.h"

#include <gtest/gtest.h>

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
    for (const Case& c : cases)
        EXPECT_EQ(ParseColumnLine(QString::fromLatin1(c.line), c.width), c.expected) << c.line;
}

TEST(GridTemplate, RowsAreCutAndPaddedToTheColumns) {
    const GridTemplateData d = ParseGridTemplate("10,10,10\r\na,b,c,d\r\n\r\nx\r\n2_,,,3_", 1000);
    ASSERT_EQ(d.rows.size(), 4);
    EXPECT_EQ(d.rows[0], (QStringList{"a", "b", "c"})); // the extra cell is dropped
    EXPECT_EQ(d.rows[1], (QStringList{"", "", ""}));    // an empty line is an empty row
    EXPECT_EQ(d.rows[2], (QStringList{"x", "", ""}));
    EXPECT_EQ(d.rows[3], (QStringList{"2_", "", ""})); // last line without a line break
}

TEST(GridTemplate, ModelTrimsSpansAndBindsByKey) {
    const GridTemplateData d = ParseGridTemplate(
        "10,10,10,10,10\r\n 801_rate ,,D_lname1 ,x_Lender:,\r\n401.,105,y_B_file-number,w_303_description,",
        1000);
    clsFlexGrid flex;
    flex.SetCols(5);
    for (const QStringList& r : d.rows)
        flex.AddRow(r);
    clsGrid model;
    model.Init(&flex);
    clsCell* rate = model.Cell(QStringLiteral("line801_rate"));
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->SpannedCols(), (QVector<int16_t>{0, 1}));
    EXPECT_EQ(model.Cells(0, 1), rate);
    EXPECT_NE(model.Cell(QStringLiteral("D_lname1")), nullptr);
    EXPECT_EQ(model.Cell(QStringLiteral("line303_description"))->LineNo, QStringLiteral("line303"));
    EXPECT_EQ(model.Hash().value(QStringLiteral("D_lname1")), QStringLiteral("0,2"));
    EXPECT_EQ(model.Cell(QStringLiteral("missing_key")), nullptr);
    // Captions: "401." has no "_" and no style; "105" in column 0 would be a link
    EXPECT_FALSE(model.Cells(1, 0)->CanUpdate);
    EXPECT_FALSE(model.Cells(0, 3)->CanUpdate);
}

TEST(GridTemplate, NavigationListSkipsBlankAndShortLines) {
    const QVector<NavigationLine> l =
        ParseNavigationList("a,a,b,a,c\r\n\r\n   \r\nb,a,c\r\n c , b , c , a , c \r\n");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].next, QStringLiteral("b"));
    EXPECT_EQ(l[1].key, QStringLiteral("c"));
    EXPECT_EQ(l[1].up, QStringLiteral("a"));
}

TEST(GridTemplate, FieldAddressNumberRule) {
    EXPECT_EQ(CellKeyOf(QStringLiteral("801_rate")), QStringLiteral("line801_rate"));
    EXPECT_EQ(CellKeyOf(QStringLiteral("B_loan-number")), QStringLiteral("B_loan-number"));
    EXPECT_EQ(CellKeyOf(QStringLiteral("requirements_")), QStringLiteral("requirements_"));
    EXPECT_EQ(CellKeyOf(QStringLiteral("line700_price-amount")), QStringLiteral("line700_price-amount"));
}
