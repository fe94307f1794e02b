// The statement layout held against what shows and computes each line: the grid template's
// captions and bindings, the template editor's grid template, and the arithmetic run from values
// typed into the grid.
#include "GridFixture.h"
#include "GridTemplate.h"
#include "VbNumbers.h"
#include "clsFlexGrid.h"
#include "clsGrid.h"
#include "modFileInfo.h"
#include "modHudLayout.h"
#include "modOther.h"

#include <QSet>

#include <map>
#include <set>

using gridtest::GridFixture;
using hudlayout::Entry;

namespace {

// Holds the statement layout table from hudlayout against three things. The first is the shipped
// hud.tpl grid template, whose captions, bound keys and tab stops must agree with each line's
// fields. The second is hud1986.tpl, which the template editor addresses by row. The third is the
// arithmetic run when values are entered through GridFixture, with results read back from the
// stored document. Template parses a shipped file and builds its flex grid and cell model, so raw
// text can be compared with bound cells. Bare and LineOfRow pull line numbers out of
// style-prefixed text, and RepeatsThePreviousLine thins out identical free lines so each kind is
// entered once.
QString Q(std::string_view s) {
    // The size is passed explicitly because a string_view need not end in a NUL.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A cell's text without its style prefix.
QString Bare(QString t) {
    t = t.trimmed();
    static const QString prefixes = QStringLiteral("hj01234stuvwxyzabc");
    // Strips one listed character followed by "_". For example, "y_303_amount" becomes
    // "303_amount" and "h_M. …" becomes "M. …". "801_rate" is kept whole because its second
    // character is not "_".
    if (t.size() >= 2 && t[1] == u'_' && prefixes.contains(t[0])) t = t.mid(2);
    return t.trimmed();
}

// Keeps the parsed text next to the built grid and model, so tests can compare what the file says
// with what was bound.
struct Template {
    GridTemplateData raw;
    clsFlexGrid flex;
    clsGrid model;
    explicit Template(const char* name) {
        raw = ParseGridTemplate(gridtest::ShippedFile(name), 13700);
        flex.SetCols(int(raw.colWidths.size()));
        for (const QStringList& r : raw.rows)
            flex.AddRow(r);
        model.Init(&flex);
    }
    // value() returns an empty string for rows and columns past the end, so lookups need no bounds
    // checks.
    QString Raw(int r, int c) const { return raw.rows.value(r).value(c).trimmed(); }
    clsCell* Bound(int r, int c) const {
        clsCell* cell = model.Cells(r, c);
        // A cell counts only when it is updatable and anchored at this exact position. A span
        // reached through one of its later columns yields null, so each binding is seen once.
        return cell && cell->CanUpdate && cell->Row == r && cell->col == c ? cell : nullptr;
    }
    // Callers treat 0 as "no line number here", for example on blank rows, separators and headings
    // like "M. …".
    int LineOfRow(int r, int col = 0) const { return int(ToNumber(Bare(Raw(r, col)))); }
};

// Attributes that hold an amount of a statement line.
const QSet<QString> kAmountAttributes = {
    "amount",          "anual-amount",   "daily-amount", "price-amount",  "commission-amount", "rate-amount",
    "include-amount",  "poc-amount",     "buyer-amount", "seller-amount", "buyer-amount-1a",   "deed-amount",
    "mortgage-amount", "release-amount", "loan-amount",  "other-amount"};

bool IsReadOnlyAddress(const QString& raw) {
    // The statement-row scan requires these prefixes on exactly the amounts the table marks as
    // computed.
    return raw.startsWith(u"y_") || raw.startsWith(u"w_") || raw.startsWith(u"t_") || raw.startsWith(u"j_");
}

} // namespace

TEST(HudLayout, TableIsWellFormed) {
    int previous = 0;
    QSet<int> headings;
    for (const hudlayout::Line& l : hudlayout::Lines()) {
        // Line numbers must rise strictly, because FindLine and the scans below rely on statement
        // order.
        EXPECT_GT(l.number, previous) << "lines in statement order";
        previous = l.number;
        if (l.heading) {
            EXPECT_TRUE(l.Fields().empty()) << l.number;
            EXPECT_EQ(l.number % 100, 0) << l.number;
            headings.insert(l.number);
        }
        if (l.text == hudlayout::Text::Caption) {
            EXPECT_FALSE(l.caption.empty()) << l.number;
        }
        // A grid template cannot hold a comma in a caption.
        EXPECT_EQ(l.caption.find(','), std::string_view::npos) << l.number;
        // An attribute may appear only once per line, since the grid key is the line number plus
        // the attribute.
        QSet<QString> seen;
        for (const hudlayout::Field& f : l.Fields()) {
            EXPECT_FALSE(seen.contains(Q(f.attribute))) << l.number;
            seen.insert(Q(f.attribute));
        }
    }
    // 700 and 1400 are not in the set, so those lines carry fields rather than serving only as
    // headings.
    EXPECT_EQ(headings, (QSet<int>{100, 200, 300, 400, 500, 600, 800, 900, 1000, 1100, 1200, 1300, 1500}));
    // The decisions the arithmetic relies on.
    EXPECT_EQ(hudlayout::FindLine(803)->FindField("buyer-amount")->entry, Entry::Computed);
    EXPECT_EQ(hudlayout::FindLine(1301)->FindField("buyer-amount")->entry, Entry::Computed);
    EXPECT_EQ(hudlayout::FindLine(1203)->FindField("buyer-amount")->entry, Entry::Computed);
    EXPECT_EQ(hudlayout::FindLine(1203)->caption, "Transfer taxes");
    EXPECT_NE(hudlayout::FindLine(1202)->FindField("deed-amount"), nullptr);
    EXPECT_NE(hudlayout::FindLine(1204)->FindField("deed-amount"), nullptr);
    EXPECT_EQ(hudlayout::FindLine(1202)->FindField("buyer-amount"), nullptr);
    // Each listed reserve or title line must store its amount in include-amount, except 1103.
    for (int n : {1002, 1003, 1004, 1005, 1006, 1007, 1102, 1103, 1104, 1105, 1106}) {
        if (n == 1103) continue; // a charge of its own column
        EXPECT_NE(hudlayout::FindLine(n)->FindField("include-amount"), nullptr) << n;
    }
    // FallbackAttribute names the older attribute that is read when include-amount is absent, or
    // returns an empty string when there is none. The old-attributes test below depends on this.
    EXPECT_EQ(hudlayout::FallbackAttribute("line1105", "include-amount"), "amount");
    EXPECT_EQ(hudlayout::FallbackAttribute("line1004", "include-amount"), "buyer-amount");
    EXPECT_EQ(hudlayout::FallbackAttribute("line1101", "buyer-amount"), "");
    // Keys that are not "line" followed by a number, and numbers outside the table, find no line.
    EXPECT_EQ(hudlayout::FindLineOf("line12x"), nullptr);
    EXPECT_EQ(hudlayout::FindLineOf("GFE1101"), nullptr);
    EXPECT_EQ(hudlayout::FindLine(1700), nullptr);
}

TEST(HudLayout, GridTemplateShowsEachLineAsTheTableSays) {
    Template t("hud.tpl");
    // Rows 2 to 203 hold the statement pages, and the rows after them hold comparison sections.
    ASSERT_EQ(t.flex.Rows(), 388);
    std::set<int> shown;
    // Statement pages: rows 2 to 203. Page 1 has the borrower's lines on the left (from column 0)
    // and the seller's on the right (from column 7).
    for (int r = 2; r <= 203; ++r) {
        // Rows 24 to 73 carry two statement halves, so both column 0 and column 7 are read for
        // line numbers.
        const std::vector<int> starts = (r >= 24 && r <= 73) ? std::vector<int>{0, 7} : std::vector<int>{0};
        for (int s : starts) {
            const QString numberCell = Bare(t.Raw(r, s));
            const int n = int(ToNumber(numberCell));
            if (n == 0) continue;
            const hudlayout::Line* line = hudlayout::FindLine(n);
            ASSERT_NE(line, nullptr) << "row " << r << " shows line " << n << ", which the layout lacks";
            shown.insert(n);
            // A number cell may carry its caption inline after ". ". Otherwise the caption sits in
            // the next column.
            const qsizetype dot = numberCell.indexOf(QLatin1String(". "));
            const QString raw = t.Raw(r, s + 1);
            const QString caption = dot > 0 ? numberCell.mid(dot + 2).trimmed() : Bare(raw);
            // A row whose column 11 binds buyer-amount-1a shows the line's alternate caption.
            const bool hud1aTotal = t.Bound(r, 11) && t.Bound(r, 11)->attrName == u"buyer-amount-1a";
            const QString expected = Q(hud1aTotal ? line->hud1aCaption : line->caption);
            switch (line->text) {
            case hudlayout::Text::Caption:
                EXPECT_EQ(caption, expected) << "row " << r << ", line " << n;
                break;
            case hudlayout::Text::Typed:
            case hudlayout::Text::Computed: {
                // Typed and computed lines must bind line<n>_description in the column after the
                // number. Only the typed ones may take a tab stop.
                clsCell* d = t.Bound(r, s + 1);
                ASSERT_NE(d, nullptr) << "row " << r << ": line " << n << " binds its description";
                EXPECT_EQ(d->hashKey, QStringLiteral("line%1_description").arg(n)) << r;
                EXPECT_EQ(d->TabStop, line->text == hudlayout::Text::Typed) << "line " << n;
                break;
            }
            }
        }
    }
    // Section M's heading is the section's own.
    bool mHeading = false;
    for (int r = 2; r <= 203; ++r)
        mHeading |= t.Raw(r, 0) == QStringLiteral("h_M. ") + Q(hudlayout::FindLine(1500)->caption);
    EXPECT_TRUE(mHeading);

    // Every amount of a shown line is bound, editable exactly when the user types it.
    std::set<int> notShown;
    // Every field of a shown line must be bound on a statement row. Its tab stop must be set
    // exactly when the table marks the field as typed.
    for (const hudlayout::Line& l : hudlayout::Lines()) {
        if (!shown.count(l.number)) {
            notShown.insert(l.number);
            continue;
        }
        for (const hudlayout::Field& f : l.Fields()) {
            const QString key = QStringLiteral("line%1_").arg(l.number) + Q(f.attribute);
            clsCell* cell = t.model.Cell(key);
            ASSERT_NE(cell, nullptr) << key.toStdString() << " is not on the grid";
            EXPECT_LE(cell->Row, 203) << key.toStdString();
            EXPECT_EQ(cell->TabStop, f.entry == Entry::Typed) << key.toStdString();
        }
    }
    // Line 704 has no row left in the 700 block; line 1009 is a spare reserve line.
    EXPECT_EQ(notShown, (std::set<int>{704, 1009, 1500}));

    // No statement row binds an amount the table does not give its line (the 1986 form's
    // attributes, a computed total made editable).
    for (int r = 2; r <= 203; ++r) {
        // Covers each statement cell. Description cells, unknown lines and attributes that are not
        // amounts are skipped, so only amount bindings are judged against the table.
        for (int c = 0; c < 13; ++c) {
            clsCell* cell = t.Bound(r, c);
            if (!cell) continue;
            const hudlayout::Line* line = hudlayout::FindLineOf(cell->LineNo.toStdString());
            if (!line || !kAmountAttributes.contains(cell->attrName)) continue;
            const hudlayout::Field* f = line->FindField(cell->attrName.toStdString());
            EXPECT_NE(f, nullptr) << "row " << r << " binds " << cell->hashKey.toStdString();
            if (f) {
                EXPECT_EQ(IsReadOnlyAddress(t.Raw(r, c)), f->entry == Entry::Computed) << r << "," << c;
            }
        }
    }
}

TEST(HudLayout, TransferTaxRowsHoldNoRecordingFee) {
    Template t("hud.tpl");
    // The row captioned "Transfer taxes" shows their total; the deed and mortgage stamps are
    // typed on the city/county and state rows under it, never on a recording line.
    int row = -1;
    // The loop does not stop at a match, so the last row captioned "Transfer taxes" in rows 74 to
    // 171 is taken.
    for (int r = 74; r <= 171; ++r)
        if (Bare(t.Raw(r, 1)) == u"Transfer taxes") row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(t.LineOfRow(row), 1203);
    for (int c = 0; c < 13; ++c) {
        clsCell* cell = t.Bound(row, c);
        if (cell) {
            EXPECT_TRUE(cell->LineNo == u"line1203") << cell->hashKey.toStdString();
        }
    }
    EXPECT_EQ(t.LineOfRow(row + 1), 1204);
    EXPECT_EQ(t.LineOfRow(row + 2), 1205);
    EXPECT_EQ(Bare(t.Raw(row + 1, 1)), QStringLiteral("City/County tax/stamps"));
    EXPECT_EQ(Bare(t.Raw(row + 2, 1)), QStringLiteral("State tax/stamps"));
    // From row − 3 to row + 2 the rows run 1201, 1202, the release of 1202, 1203, 1204 and 1205.
    EXPECT_EQ(t.LineOfRow(row - 2), 1202); // deed, mortgage, then the release below them
    EXPECT_EQ(t.model.Cell("line1202_release-amount")->Row, row - 1);
    EXPECT_EQ(t.LineOfRow(row - 3), 1201);
}

TEST(HudLayout, TemplateEditorLayoutHasTheRowsItsWindowSwitches) {
    // The template editor keeps the 1986 form's 174 rows: its page switch and its command cells
    // are placed by row.
    Template t("hud1986.tpl");
    ASSERT_EQ(t.flex.Rows(), 174);
    // Collects line numbers from column 0, and from column 7 only on the two-sided rows 22 to 71.
    auto linesIn = [&](int from, int to) {
        std::set<int> out;
        for (int r = from; r <= to; ++r)
            for (int s : {0, 7}) {
                const int n = t.LineOfRow(r, s);
                if (n > 0 && (s == 0 || (r >= 22 && r <= 71))) out.insert(n);
            }
        return out;
    };
    const std::set<int> page1 = linesIn(0, 71);
    const std::set<int> page2 = linesIn(72, 144);
    const std::set<int> hud1a = linesIn(145, 172);
    EXPECT_TRUE(page1.count(101) && page1.count(303) && page1.count(401) && page1.count(603));
    // Page 1 ends at 603 and page 2 begins at 700, which is where the editor switches pages.
    EXPECT_EQ(*page1.rbegin(), 603);
    EXPECT_EQ(*page2.begin(), 700);
    EXPECT_TRUE(page2.count(1308) && page2.count(1400));
    EXPECT_EQ(*hud1a.begin(), 1400);
    EXPECT_TRUE(hud1a.count(1501) && hud1a.count(1519) && hud1a.count(1520) && hud1a.count(1604));
    for (const std::set<int>* page : {&page1, &page2, &hud1a})
        for (int n : *page)
            EXPECT_NE(hudlayout::FindLine(n), nullptr) << n << " is no line of the statement";
    EXPECT_EQ(t.LineOfRow(102), 905);
    EXPECT_EQ(t.LineOfRow(143), 1308);
    EXPECT_EQ(t.Bound(144, 11)->hashKey, QStringLiteral("line1400_buyer-amount"));
    EXPECT_EQ(t.Bound(145, 11)->hashKey, QStringLiteral("line1400_buyer-amount-1a"));
    // Rows 8 to 11 are the sellers of section E, and only they.
    for (int r = 2; r <= 21; ++r)
        for (int c = 0; c < 13; ++c)
            if (clsCell* cell = t.Bound(r, c)) {
                // In the header block, bound cells of element E appear on rows 8 to 11 and on no
                // other row.
                EXPECT_EQ(cell->LineNo == u"E", r >= 8 && r <= 11) << r << "," << c;
            }
    // Column 12 holds the seller's amounts of page 2.
    for (int r = 72; r <= 144; ++r)
        for (int c = 0; c < 13; ++c)
            if (clsCell* cell = t.Bound(r, c); cell && cell->attrName == u"seller-amount") {
                EXPECT_EQ(c, 12) << r;
            }
    // The command cells, on the lines the editor answers them for.
    auto rowOf = [&](int line) {
        for (int r = 0; r < t.flex.Rows(); ++r)
            if (t.LineOfRow(r) == line) return r;
        return -1;
    };
    auto hasCell = [&](int r, const char* text) {
        for (int c = 0; c < 13; ++c)
            if (t.Raw(r, c) == QLatin1String(text)) return true;
        return false;
    };
    // The right column of page 1 holds command cells written "x_" plus the line number and a dot.
    EXPECT_TRUE(hasCell(13, "x_Lender:"));
    for (int n : {402, 412, 501, 519}) {
        bool found = false;
        for (int r = 22; r <= 71; ++r)
            found |= t.Raw(r, 7) == QStringLiteral("x_%1.").arg(n);
        EXPECT_TRUE(found) << n;
    }
    const int r1108 = rowOf(1108), r1201 = rowOf(1201);
    // "x_Rate Calc" sits on the row after 1108, and that row carries no line number of its own.
    EXPECT_TRUE(hasCell(r1108 + 1, "x_Rate Calc"));
    EXPECT_EQ(t.LineOfRow(r1108 + 1), 0);
    // The recording rows carry the Deed and Mortgage commands, and the row after 1201 carries
    // Release.
    EXPECT_TRUE(hasCell(r1201, "x_Deed") && hasCell(r1201, "x_Mortgage"));
    EXPECT_TRUE(hasCell(r1201 + 1, "x_Release"));
    EXPECT_EQ(t.LineOfRow(r1201 + 1), 0);
    EXPECT_TRUE(hasCell(rowOf(1202), "x_Deed"));
    EXPECT_TRUE(hasCell(rowOf(1203), "x_Deed"));
}

// Values typed into the grid reach the totals, with the recalculation running, as a user's
// entries would run it.
struct Chain {
    // The name labels the case in test output and in the generated test name.
    const char* name;
    std::vector<std::pair<const char*, const char*>> entries;                // key, typed text
    // Each expectation is an element, an attribute and the stored text. An empty text means
    // nothing was stored there.
    std::vector<std::tuple<const char*, const char*, const char*>> expected; // element, attribute, stored
};

// gtest calls this to print a parameter, so a failure shows the case name instead of raw bytes.
void PrintTo(const Chain& c, std::ostream* os) {
    *os << c.name;
}

class EntryChain : public GridFixture, public ::testing::WithParamInterface<Chain> {};

TEST_P(EntryChain, ReachesItsTotals) {
    const Chain& c = GetParam();
    // Both are cleared before entering values, so amounts left by an earlier case cannot take part
    // in this one.
    gstrSalesAmount.clear();
    gstrLoanAmount.clear();
    for (const auto& [key, text] : c.entries)
        Enter(key, QString::fromLatin1(text));
    for (const auto& [element, attribute, value] : c.expected)
        EXPECT_EQ(Disk(element, attribute), QString::fromLatin1(value)) << element << "/" << attribute;
}

INSTANTIATE_TEST_SUITE_P(
    HudLayout, EntryChain,
    ::testing::Values(
        Chain{"SalesPrice",
              {{"line101_amount", "260000"}},
              {{"line101", "amount", "260000"},
               {"line120", "amount", "260000"},
               {"line301", "amount", "260000"},
               {"line303", "amount", "260000"}}},
        Chain{"OriginationCharge",
              {{"line801_include-amount", "1500"}},
              {{"line801", "include-amount", "1500"},
               {"line803", "buyer-amount", "1500"},
               {"line1400", "buyer-amount", "1500"},
               {"line103", "amount", "1500"},
               {"line120", "amount", "1500"}}},
        Chain{"TransferTaxOnTheCityCountyRow",
              {{"line101_amount", "260000"}, {"line1204_deed-amount", "1300"}},
              {{"line1203", "buyer-amount", "1300"},
               {"line1201", "buyer-amount", ""},
               {"line1202", "deed-amount", ""},
               {"line1400", "buyer-amount", "1300"}}},
        Chain{"RecordingFeeOfTheDeed",
              {{"line1202_deed-amount", "150"}},
              {{"line1201", "buyer-amount", "150"},
               {"line1203", "buyer-amount", ""},
               {"line1400", "buyer-amount", "150"}}},
        Chain{"ReserveMonthsTimesRate",
              {{"line1002_no-of-months", "3"}, {"line1002_rate-amount", "100"}},
              {{"line1002", "include-amount", "300"},
               {"line1001", "buyer-amount", "300"},
               {"line1400", "buyer-amount", "300"}}},
        Chain{"ReserveTypedInline",
              {{"line1004_include-amount", "250"}},
              {{"line1004", "include-amount", "250"}, {"line1001", "buyer-amount", "250"}}},
        Chain{"AggregateLineCountsInTheReserves",
              {{"line1008_include-amount", "-50"}, {"line1004_include-amount", "250"}},
              {{"line1008", "include-amount", "-50"}, {"line1001", "buyer-amount", "200"}}},
        Chain{"LenderPolicyLimitFollowsTheLoan",
              {{"line202_amount", "200000"}},
              {{"line1105", "include-amount", "200000"}}},
        Chain{"TitleChargeInBothColumns",
              {{"line1101_buyer-amount", "500"}, {"line1101_seller-amount", "200"}},
              {{"line1400", "buyer-amount", "500"},
               {"line1400", "seller-amount", "200"},
               {"line502", "amount", "200"},
               {"line520", "amount", "200"}}},
        Chain{"DisbursementsAndNetSettlement",
              {{"line1600_loan-amount", "200000"}, {"line1501_buyer-amount", "1000"}},
              {{"line1520", "buyer-amount", "1000"},
               {"line1603", "buyer-amount", "1000"},
               {"line1604", "buyer-amount", "199000"}}},
        Chain{"CommissionReachesTheSellersCharges",
              {{"line700_price-amount", "250000"}, {"line700_rate", "6"}},
              {{"line700", "commission-amount", "15000"}, {"line703", "seller-amount", "15000"}}}),
    [](const ::testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });

namespace {

// A free line exactly like the one before it in its section: its entries take the same road.
bool RepeatsThePreviousLine(const hudlayout::Line& l) {
    // These lines are never treated as repeats because they follow rules of their own.
    static const QSet<int> own = {505, 812, 905, 1210, 1311, 1519}; // rules of their own
    const hudlayout::Line* p = hudlayout::FindLine(l.number - 1);
    // A repeat is a captionless typed line whose predecessor is also captionless and typed, lies
    // in the same hundred block (for example 1304 and 1305), and has the same attributes in the
    // same order.
    if (!p || own.contains(l.number) || l.text != hudlayout::Text::Typed || !l.caption.empty() ||
        p->text != hudlayout::Text::Typed || !p->caption.empty() || p->number / 100 != l.number / 100 ||
        p->Fields().size() != l.Fields().size())
        return false;
    for (std::size_t i = 0; i < l.Fields().size(); ++i)
        if (p->Fields()[i].attribute != l.Fields()[i].attribute) return false;
    return true;
}

} // namespace

TEST_F(GridFixture, EveryTypedAmountIsStoredAsTyped) {
    // Each amount the user types on the statement pages is stored where the table says, and
    // no cell shows a value the file does not hold (the grid writes the lines a host would).
    Template t("hud.tpl");
    int checked = 0;
    for (const hudlayout::Line& l : hudlayout::Lines()) {
        // Repeats take the same path as the line before them, so entering one per kind is enough.
        if (RepeatsThePreviousLine(l)) continue;
        for (const hudlayout::Field& f : l.Fields()) {
            if (f.entry != Entry::Typed) continue;
            const QString key = QStringLiteral("line%1_").arg(l.number) + Q(f.attribute);
            clsCell* cell = t.model.Cell(key);
            // Cells past row 203 are comparison rows rather than statement entries, so they are
            // skipped.
            if (!cell || cell->Row > 203) continue;
            const QString el = QStringLiteral("line%1").arg(l.number);
            Enter(key.toLatin1().constData(), QStringLiteral("12.34"));
            const QString stored = doc.GetNodeValue(el, Q(f.attribute), false);
            // CleanSignedAmount removes display formatting, so "12.34" must survive the store and
            // read back.
            EXPECT_EQ(CleanSignedAmount(stored), QStringLiteral("12.34")) << key.toStdString();
            ++checked;
        }
    }
    // The count guards against a run where a change in keys silently skips every entry.
    EXPECT_GT(checked, 120);
}

TEST_F(GridFixture, TypedDescriptionsAreStored) {
    for (const hudlayout::Line& l : hudlayout::Lines()) {
        if (l.text != hudlayout::Text::Typed || l.number == 1107) continue; // 1107: the agent's rule
        if (RepeatsThePreviousLine(l)) continue;
        const QString key = QStringLiteral("line%1_description").arg(l.number);
        clsCell* cell = engine->Model()->Cell(key);
        if (!cell || cell->Row > 203) continue;
        Enter(key.toLatin1().constData(), QStringLiteral("Water bill"));
        EXPECT_EQ(Disk(QStringLiteral("line%1").arg(l.number).toLatin1().constData(), "description"),
                  QStringLiteral("Water bill"))
            << key.toStdString();
    }
}

TEST_F(GridFixture, ComputedAmountsAreWrittenByTheArithmetic) {
    // A purchase typed as a user would; every computed amount of the table is then written by the
    // document's own members (the grid never writes them: their cells are read-only).
    std::set<std::pair<QString, QString>> written;
    // Records every element and attribute the document reports as written, whoever wrote it.
    QObject::connect(&doc, &clsDiravoXML::NodeValueChanged,
                     [&](const QString& n, const QString& a, const QString&) {
                         written.insert({n, a});
                     });
    doc.SetNodeValue("Z", "loan-premium-amount", "900", true);
    doc.SetNodeValue("line1202", "release-paid-by", "Seller", true);
    const std::pair<const char*, const char*> entries[] = {
        {"line101_amount", "250000"},       {"line401_amount", "250000"},
        {"line201_amount", "5000"},         {"line202_amount", "200000"},
        {"line700_price-amount", "250000"}, {"line700_rate", "6"},
        {"line801_include-amount", "1000"}, {"line1002_no-of-months", "3"},
        {"line1002_rate-amount", "100"},    {"line1101_buyer-amount", "500"},
        {"line1103_buyer-amount", "800"},   {"line1202_deed-amount", "100"},
        {"line1202_release-amount", "25"},  {"line1204_deed-amount", "1250"},
        {"line1302_buyer-amount", "300"},   {"line1501_buyer-amount", "100"},
        {"line1600_loan-amount", "200000"},
    };
    for (const auto& [key, text] : entries)
        Enter(key, QString::fromLatin1(text));
    // Sets the current cell and the combo state that a pick of "10% Aggreg" would leave, then
    // commits that pick.
    engine->flexGrid().SetCurrent(159, 10); // line 1302 into the required services of line 1301
    engine->cboLookUp.items = {"No Cap", "10% Aggreg", ""};
    engine->cboLookUp.index = 1;
    engine->cboLookUp.tag = "";
    engine->cboLookUp.visible = true;
    engine->CommitLookupChoice();

    // Every computed field of the table must appear among the recorded writes.
    for (const hudlayout::Line& l : hudlayout::Lines()) {
        for (const hudlayout::Field& f : l.Fields()) {
            if (f.entry != Entry::Computed) continue;
            const QString el = QStringLiteral("line%1").arg(l.number);
            EXPECT_TRUE(written.count({el, Q(f.attribute)})) << el.toStdString() << "/" << f.attribute;
        }
    }
    EXPECT_EQ(Disk("line803", "buyer-amount"), "1000");
    EXPECT_EQ(Disk("line1201", "buyer-amount"), "100");
    EXPECT_EQ(Disk("line1202", "seller-amount"), "25");
    EXPECT_EQ(Disk("line1203", "buyer-amount"), "1250");
    EXPECT_EQ(Disk("line1001", "buyer-amount"), "300");
}

TEST_F(GridFixture, OldAttributesAreReadWhereTheFileLacksTheNewOne) {
    // A file written before the reserves and policy limits used include-amount shows their old
    // amounts; what is typed then goes into include-amount.
    doc.SetNodeValue("line1003", "buyer-amount", "480", true);
    doc.SetNodeValue("line1105", "amount", "200000", true);
    doc.SetNodeValue("line1106", "include-amount", "250000", true); // the new one wins
    doc.SetNodeValue("line1106", "amount", "1", true);
    // The values were stored directly, so the grid is refreshed to show them.
    engine->RefreshGrid();
    // CleanAmount removes display formatting before ToNumber reads the shown value.
    auto shown = [&](const char* key) { return ToNumber(CleanAmount(engine->Model()->Cell(key)->value())); };
    EXPECT_EQ(shown("line1003_include-amount"), 480);
    EXPECT_EQ(shown("line1105_include-amount"), 200000);
    EXPECT_EQ(shown("line1106_include-amount"), 250000);
    Enter("line1003_include-amount", "500");
    EXPECT_EQ(Disk("line1003", "include-amount"), "500");
    // Typing writes only include-amount, and the old buyer-amount keeps its 480.
    EXPECT_EQ(Disk("line1003", "buyer-amount"), "480");
}
