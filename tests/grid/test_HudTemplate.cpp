// The shipped templates hold what other code addresses by row, column and key.
#include "GridFixture.h"
#include "GridTemplate.h"
#include "VbNumbers.h"
#include "clsFlexGrid.h"
#include "clsGrid.h"

#include <QSet>

namespace {

// Checks that the shipped templates keep what other code reaches by fixed row, column and key.
// Loaded parses a shipped template at the same width used elsewhere and builds its flex grid and
// cell model. KeyAt and LineOf then read keys and column 0 line numbers at given positions. The
// hud.tpl test pins individual keys as well as whole arithmetic runs of rows for proration,
// POC-by, GFE groups and comparison sections. The remaining tests read raw text from hud1986.tpl,
// hudlines.txt and order.tpl and compare exact lines and their links.
struct Loaded {
    clsFlexGrid flex;
    clsGrid model;
    explicit Loaded(const char* name) {
        const GridTemplateData d = ParseGridTemplate(gridtest::ShippedFile(name), 13700);
        flex.SetCols(int(d.colWidths.size()));
        for (const QStringList& r : d.rows)
            flex.AddRow(r);
        model.Init(&flex);
    }
    QString KeyAt(int r, int c) const {
        clsCell* cell = model.Cells(r, c);
        // Captions, blanks and read-only cells all yield an empty string. A later column of a span
        // yields the key of the span.
        return cell && cell->CanUpdate ? cell->hashKey : QString();
    }
};

int LineOf(const clsFlexGrid& flex, int row) {
    // The column 0 text is read as it stands, with no style prefix removed.
    return int(ToNumber(flex.TextMatrix(row, 0)));
}

} // namespace

TEST(HudTemplate, CurrentLayoutHoldsTheAddressedCells) {
    Loaded t("hud.tpl");
    ASSERT_EQ(t.flex.Rows(), 388);
    ASSERT_EQ(t.flex.Cols(), 13);
    struct Case {
        int row, col;
        const char* key;
    } cases[] = {
        {3, 2, "B_type-of-loan"},
        {7, 9, "D_state"},
        {11, 9, "E_state"},
        {14, 9, "F_state"},
        {16, 9, "G_state"},
        {19, 9, "H_state"},
        {21, 9, "H_pos-state"},
        {104, 3, "line901_thru-to"},
        {124, 10, "line1101_fee-bucket"},
        {126, 10, "line1103_fee-bucket"},
        {269, 5, "line1101_fee-bucket2"},
        {289, 5, "line1103_fee-bucket2"},
        {346, 5, "line1101_fee-bucket3"},
        {366, 5, "line1103_fee-bucket3"},
        {95, 9, "line812_POCBy"},
        {109, 9, "line905_POCBy"},
        {219, 11, "GFE1201_amountGFE"},
        {220, 2, "GFE1202_B2-D-amountGFE"},
        {220, 5, "GFE1202_B2-M-amountGFE"},
        {220, 9, "GFE1202_B2-R-amountGFE"},
        {269, 11, "GFE1101_amountGFE"},
        {346, 11, "GFE31101_amountGFE"},
        {289, 11, "GFE1103_amountGFE"},
        {366, 11, "GFE31103_amountGFE"},
        {290, 11, "GFE21301_amountGFE"},
        {324, 11, "GFE1301_amountGFE"},
        {75, 3, "line700_price-amount"},
        {118, 5, "line1004_rate-amount"},
        {170, 11, "line1400_buyer-amount"},
        {170, 12, "line1400_seller-amount"},
        {172, 11, "line1400_buyer-amount-1a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.KeyAt(c.row, c.col), QString::fromLatin1(c.key)) << c.row << "," << c.col;

    // Proration rows: thru-to of the line named in column 0 (left) and of its pair (right).
    for (int r = 32; r <= 60; ++r) {
        for (int c : {3, 5, 10}) {
            clsCell* cell = t.model.Cells(r, c);
            if (!cell || cell->InputType < 10) continue;
            const int n = LineOf(t.flex, r);
            const QString own = QStringLiteral("line%1_thru-to").arg(c < 7 ? n : n + 300);
            EXPECT_EQ(cell->hashKey, own) << r << "," << c;
        }
    }
    for (int n : {106, 107, 108, 210, 211, 212}) {
        clsCell* cell = t.model.Cell(QStringLiteral("line%1_thru-to").arg(n));
        ASSERT_NE(cell, nullptr) << n;
        // The left half of the pair is in column 3 and the partner line's date is in column 10 of
        // the same row.
        EXPECT_TRUE(cell->Row >= 32 && cell->Row <= 60) << n;
        EXPECT_EQ(cell->col, 3);
        EXPECT_EQ(LineOf(t.flex, cell->Row), n);
        EXPECT_EQ(t.KeyAt(cell->Row, 10), QStringLiteral("line%1_thru-to").arg(n + 300));
    }
    // POC-by in column 9, GFE group in column 10, of the line named in column 0.
    QVector<int> pocRows{80, 86, 87, 88, 89, 91, 92, 93, 94, 95, 108, 109, 115, 124, 125, 126, 145};
    for (int r = 133; r <= 139; ++r)
        pocRows << r;
    for (int r = 149; r <= 153; ++r)
        pocRows << r;
    for (int r = 159; r <= 168; ++r)
        pocRows << r;
    for (int r : pocRows)
        EXPECT_EQ(t.KeyAt(r, 9), QStringLiteral("line%1_POCBy").arg(LineOf(t.flex, r))) << r;
    QVector<int> gfeRows{91, 92, 93, 94, 95, 108, 109};
    for (int r = 149; r <= 153; ++r)
        gfeRows << r;
    for (int r = 159; r <= 168; ++r)
        gfeRows << r;
    for (int r : gfeRows)
        EXPECT_EQ(t.KeyAt(r, 10), QStringLiteral("line%1_GFE").arg(LineOf(t.flex, r))) << r;
    EXPECT_EQ(LineOf(t.flex, 95), 812);
    EXPECT_EQ(LineOf(t.flex, 109), 905);
    EXPECT_EQ(LineOf(t.flex, 118), 1004);

    // Comparison rows: 1206-1220, 808-822, 904-915 (both groups), 1302-1321 (both), buckets.
    const QStringList buckets = QStringLiteral("LenderPremium;attorney-fee;settlement-fee;abstract-fee;"
                                               "titleexam-fee;docprep-fee;notary-fee;courier-fee;"
                                               "dischargetracking-fee;mcl-fee;rundown-fee;wire-fee;user1-fee;"
                                               "user2-fee;user3-fee;user4-fee;user5-fee;user6-fee")
                                    .split(QLatin1Char(';'));
    for (int n = 1206; n <= 1220; ++n)
        EXPECT_EQ(t.KeyAt(221 + n - 1206, 2), QStringLiteral("GFE%1_amountGFE").arg(n));
    for (int n = 808; n <= 822; ++n)
        EXPECT_EQ(LineOf(t.flex, 240 + n - 808), n);
    for (int n = 904; n <= 915; ++n) {
        EXPECT_EQ(LineOf(t.flex, 256 + n - 904), n);
        EXPECT_EQ(LineOf(t.flex, 370 + n - 904), n);
    }
    for (int n = 1302; n <= 1321; ++n) {
        EXPECT_EQ(t.KeyAt(292 + n - 1302, 11), QStringLiteral("GFE2%1_B2-amountGFE").arg(n));
        EXPECT_EQ(t.KeyAt(326 + n - 1302, 11), QStringLiteral("GFE%1_B3-amountGFE").arg(n));
    }
    // The 18 bucket names fill rows 271 to 288 and rows 348 to 365, both in column 4.
    for (int i = 0; i < buckets.size(); ++i) {
        EXPECT_EQ(t.KeyAt(271 + i, 4), QStringLiteral("GFE1101_G") + buckets[i]);
        EXPECT_EQ(t.KeyAt(348 + i, 4), QStringLiteral("GFE31101_G") + buckets[i]);
    }
    // "Details?" cells of the host, and the action cell's place.
    for (int r : {219, 269, 290, 324, 346}) {
        bool found = false;
        for (int c = 0; c < 13; ++c)
            found |= t.flex.TextMatrix(r, c).trimmed() == QLatin1String("Details?");
        EXPECT_TRUE(found) << r;
    }
    // Row 118, column 10 holds a cell that is shown but not updatable.
    ASSERT_NE(t.model.Cells(118, 10), nullptr);
    EXPECT_FALSE(t.model.Cells(118, 10)->CanUpdate);
    // Every row on which the cell model repeats the blank tail is a comparison row.
    for (int r = 204; r <= 387; ++r)
        EXPECT_FALSE(t.flex.TextMatrix(r, 0).isNull());
}

TEST(HudTemplate, NavigationListsNameBoundCells) {
    Loaded t("hud.tpl");
    for (const char* name : {"hud_tabs.txt", "hud1a_tabs.txt"}) {
        const QVector<NavigationLine> lines = ParseNavigationList(gridtest::ShippedFile(name));
        ASSERT_FALSE(lines.isEmpty()) << name;
        QSet<QString> keys;
        for (const NavigationLine& l : lines) {
            // All five fields must name a cell on the grid, and the key must be a tab stop that
            // appears only once.
            for (const QString& k : {l.key, l.prev, l.next, l.up, l.down})
                EXPECT_NE(t.model.Cell(k), nullptr) << name << ": " << k.toStdString();
            EXPECT_TRUE(t.model.Cell(l.key)->TabStop) << l.key.toStdString();
            EXPECT_FALSE(keys.contains(l.key)) << l.key.toStdString();
            keys.insert(l.key);
        }
        // The last entry's next points at itself, just as the first entry's prev does.
        EXPECT_EQ(lines.last().next, lines.last().key) << name;
    }
    const QVector<NavigationLine> tabs = ParseNavigationList(gridtest::ShippedFile("hud_tabs.txt"));
    EXPECT_EQ(tabs.first().key, QStringLiteral("B_type-of-loan"));
    EXPECT_EQ(tabs.first().prev, QStringLiteral("B_type-of-loan"));
    // No thru-to date takes part in tabbing.
    for (const NavigationLine& l : tabs)
        EXPECT_FALSE(l.key.endsWith(QLatin1String("_thru-to")));
}

TEST(HudTemplate, Layout1986QuotedRows) {
    Loaded t("hud1986.tpl");
    ASSERT_EQ(t.flex.Rows(), 174);
    const QList<QByteArray> lines = gridtest::ShippedFile("hud1986.tpl").split('\n');
    auto row = [&](int r) { return QString::fromLatin1(lines[r + 1]).trimmed(); };
    // Thirteen widths, which matches the 13 columns the statement scans use.
    EXPECT_EQ(QString::fromLatin1(lines[0]).trimmed(),
              QStringLiteral("220,400,420,300,400,200,300,305,420,400,500,500,500"));
    EXPECT_EQ(
        row(74),
        QStringLiteral("2_,line700_price-amount,,z_@,700_rate,% =,y_700_commission-amount,,3_,,z_POC,"
                       "z_Paid from buyer's funds at settlement,z_Paid from seller's funds at settlement"));
    EXPECT_EQ(row(80), QStringLiteral("801,Loan origination fee,,801_rate,%  "
                                      "to,801_payee,,,,,801_poc-amount,801_buyer-amount,801_seller-amount"));
    EXPECT_EQ(row(98), QStringLiteral("901,Interest "
                                      "from,901_date-from,,901_thru-to,901_date-to,,@,901_daily-amount,/"
                                      "day,901_poc-amount,901_buyer-amount,901_seller-amount"));
    EXPECT_EQ(row(104),
              QStringLiteral("1001,Hazard insurance,,1001_no-of-months,,month(s) @ ,,1001_rate-amount,,per "
                             "month ,1001_poc-amount,1001_buyer-amount,3_"));
    EXPECT_EQ(row(120), QStringLiteral("2_,(includes above item numbers,,,1107_include,,,),2_,,,,"));
    EXPECT_EQ(row(122),
              QStringLiteral("2_,(includes above item numbers,,,1108_include,,,) ,x_Rate Calc,2_,,,"));
    EXPECT_EQ(row(123),
              QStringLiteral("1109,Lender's coverage,,,,1109_other-amount,,( ,1109_include-amount,),3_,,"));
    EXPECT_EQ(row(129),
              QStringLiteral("1201,Recording fees:,,x_Deed,1201_deed-amount,,x_Mortgage "
                             ",,1201_mortgage-amount,,1201_poc-amount,1201_buyer-amount,1201_seller-amount"));
    EXPECT_EQ(row(130), QStringLiteral("2_,x_Release,1201_release-amount,,,,4_,,,,,,"));
    EXPECT_EQ(
        row(71),
        QStringLiteral("u_303.,w_303_description,,,,y_303_amount,,u_603,w_603_description,,,,y_603_amount"));
    EXPECT_EQ(row(173), QStringLiteral("2_,,,,,,,,,,,,,3_"));
    EXPECT_FALSE(lines.last().endsWith('\n'));
    // Row 173's fourteenth cell is dropped: column 12 continues the row's separator.
    EXPECT_NE(t.flex.TextMatrix(173, 12).trimmed(), QStringLiteral("3_"));
    // Keys in hud1986.tpl are found through the same number rule, so "905_buyer-amount" is bound
    // as line905_buyer-amount.
    EXPECT_EQ(t.KeyAt(3, 2), QStringLiteral("B_type-of-loan"));
    EXPECT_EQ(t.KeyAt(102, 11), QStringLiteral("line905_buyer-amount"));
    EXPECT_EQ(t.KeyAt(143, 12), QStringLiteral("line1308_seller-amount"));
}

TEST(HudTemplate, HudLinesIsCircular) {
    const QList<QByteArray> lines = gridtest::ShippedFile("hudlines.txt").trimmed().split('\n');
    EXPECT_EQ(QString::fromLatin1(lines.first()).trimmed(), QStringLiteral("101,1519,102"));
    EXPECT_EQ(QString::fromLatin1(lines.last()).trimmed(), QStringLiteral("1519,1518,101"));
    // Each line reads "line, previous, next". Every next must equal the first field of the
    // following line, and the last line wraps to the first.
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = QString::fromLatin1(lines[i]).trimmed().split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 3);
        EXPECT_EQ(
            f[2],
            QString::fromLatin1(lines[(i + 1) % lines.size()]).trimmed().split(QLatin1Char(',')).first());
    }
}

TEST(HudTemplate, OrderSummaryRows) {
    const QList<QByteArray> lines = gridtest::ShippedFile("order.tpl").split('\n');
    // 33 parts with a non-empty last one mean the file ends without a trailing line break after
    // row 32.
    ASSERT_EQ(lines.size(), 33);
    EXPECT_EQ(QString::fromLatin1(lines[0]).trimmed(), QStringLiteral("E_12"));
    EXPECT_EQ(QString::fromLatin1(lines[1]).trimmed(),
              QStringLiteral("4_,File #:,y_B_file-number,,,Closing "
                             "Date:,I_settlement-date,,1_Status,B_order-status,x_Save,x_Close,4_"));
    // The last row has 12 cells, one short of E_12's 13 columns, and relies on the reader's
    // padding.
    EXPECT_EQ(QString::fromLatin1(lines[32]).trimmed(), QStringLiteral("2_,,,,,,,,,,,"));
}
