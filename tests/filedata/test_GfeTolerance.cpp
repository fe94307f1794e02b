// GFE comparison lines, the ten-per-cent tolerance totals and the cure credit lines 204 to 209.
#include "GfeFixture.h"

using namespace gfetest;

namespace {

// Element holding the ten-per-cent totals, the difference, the percent and the typed cure.
const QString kO = QStringLiteral("O");

QString Line(int n) {
    return QStringLiteral("line%1").arg(n);
}

// Lines 204 to 209 with the given descriptions and amounts (empty description: a free line).
QList<std::pair<QString, QString>> CreditLines(const QStringList& descriptions, const QStringList& amounts) {
    // One (element, attributes) pair per description, starting at line204. amounts must have at
    // least as many entries, because it is read with the same index.
    QList<std::pair<QString, QString>> out;
    for (int i = 0; i < descriptions.size(); ++i)
        out.append(
            {Line(204 + i),
             QStringLiteral("description=\"%1\" amount=\"%2\"").arg(descriptions.at(i), amounts.at(i))});
    return out;
}

} // namespace

// --- comparison lines ------------------------------------------------------------------------

TEST(GfeComparison, FillersCopyTheLineIntoItsComparisonElement) {
    // Each case starts from the blank file plus extra elements and attribute edits, runs the
    // filler for one line and reads one attribute raw.
    struct Case {
        const char* name;
        QString extra;                            // elements added to the blank file
        QList<std::pair<QString, QString>> edits; // attributes put on existing lines
        int line;
        const char* element;
        const char* attribute;
        const char* expected;
    };
    // An 800 line needs the "(GFE 3)" choice, except 805 with a buyer-paid POC (100 + 40 = 140).
    // Descriptions are trimmed, and a 0 or empty amount empties the old one. 904 with rollup 2
    // goes to GFE3904 as "description to payee", and 1206 rolled up adds its POC (60 + 15 = 75).
    // 1302 goes to GFE21302 for 10% Aggreg and to GFE1302 B3 for No Cap.
    const Case cases[] = {
        {"808 (GFE 3) 150",
         "<O id=\"O\"/>",
         {{"line808", "description=\"Flood cert\" buyer-amount=\"150\" GFE=\"(GFE 3)\""}},
         808,
         "GFE808",
         "amountHUD",
         "150"},
        {"808 (GFE 3) takes the description",
         "<O id=\"O\"/><GFE808 description=\"\"/>",
         {{"line808", "description=\" Flood cert \" buyer-amount=\"150\" GFE=\"(GFE 3)\""}},
         808,
         "GFE808",
         "description",
         "Flood cert"},
        {"808 without a choice writes nothing",
         "<O id=\"O\"/><GFE808 amountHUD=\"\"/>",
         {{"line808", "description=\"Flood cert\" buyer-amount=\"150\" GFE=\"\""}},
         808,
         "GFE808",
         "amountHUD",
         ""},
        {"805 buyer-paid POC counts without a choice",
         "",
         {{"line805", "buyer-amount=\"100\" poc-amount=\"40\" POCBy=\"Buyer\""}},
         805,
         "GFE805",
         "amountHUD",
         "140"},
        {"809 gone to 0 empties its old amount",
         "<GFE809 amountHUD=\"75\"/>",
         {{"line809", "description=\"Courier\" buyer-amount=\"0\" GFE=\"(GFE 3)\""}},
         809,
         "GFE809",
         "amountHUD",
         ""},
        {"904 rollup 2 keeps the sign",
         "",
         {{"line904", "description=\"Flood\" payee=\"Acme\" buyer-amount=\"-25\" rollup=\"2\""}},
         904,
         "GFE3904",
         "amountHUD",
         "-25"},
        {"904 rollup 2 names the payee",
         "<GFE3904 description=\"\"/>",
         {{"line904", "description=\"Flood\" payee=\"Acme\" buyer-amount=\"-25\" rollup=\"2\""}},
         904,
         "GFE3904",
         "description",
         "Flood to Acme"},
        {"904 at 0 empties both elements",
         "<GFE904 amountHUD=\"5\"/><GFE3904 amountHUD=\"6\"/>",
         {{"line904", "description=\"Flood\" buyer-amount=\"\" rollup=\"2\""}},
         904,
         "GFE3904",
         "amountHUD",
         ""},
        {"1206 rolled up adds its POC",
         "",
         {{"line1206", "description=\"Deed\" include-amount=\"60\" poc-amount=\"15\" rollup=\"1\""}},
         1206,
         "GFE1206",
         "B2-amountHUD",
         "75"},
        {"1207 not rolled up, POC by seller, is emptied",
         "<line1207 description=\"Mtg\" poc-amount=\"15\" POCBy=\"Seller\" rollup=\"\"/>"
         "<GFE1207 B2-amountHUD=\"80\" B2-description=\"Mtg\"/>",
         {},
         1207,
         "GFE1207",
         "B2-amountHUD",
         ""},
        {"1302 10% Aggreg with buyer POC",
         "",
         {{"line1302", "include-amount=\"300\" poc-amount=\"50\" POCBy=\"Buyer\" GFE=\"10% Aggreg\""}},
         1302,
         "GFE21302",
         "B2-amountHUD",
         "350"},
        {"1302 No Cap",
         "",
         {{"line1302", "include-amount=\"300\" poc-amount=\"50\" POCBy=\"Buyer\" GFE=\"No Cap\""}},
         1302,
         "GFE1302",
         "B3-amountHUD",
         "350"},
        {"a missing line does nothing", "", {}, 898, "GFE898", "amountHUD", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfeFile f(BlankWith(c.extra, c.edits));
        // The line's hundred picks the filler, so 904 falls to the 900 one and 1206 to the 1200
        // one.
        if (c.line < 900)
            f.doc.FillGFE800Line(c.line);
        else if (c.line < 1200)
            f.doc.FillGFE900Line(c.line);
        else if (c.line < 1300)
            f.doc.FillGFE1200Line(c.line);
        else
            f.doc.FillGFE1300Line(c.line);
        EXPECT_EQ(f.raw(c.element, c.attribute), QString::fromLatin1(c.expected));
    }
}

TEST(GfeComparison, SwitchingA1300LineBetweenBucketsMovesItsAmount) {
    GfeFile f(BlankWith(
        "", {{"line1302", "include-amount=\"300\" poc-amount=\"50\" POCBy=\"Buyer\" GFE=\"10% Aggreg\""}}));
    // The first fill puts the included amount plus the buyer's POC, 300 + 50 = 350, under
    // GFE21302.
    f.doc.FillGFE1300Line(1302);
    EXPECT_EQ(f.raw("GFE21302", "B2-amountHUD"), "350");
    // GFE1302 gets no rollup attribute that it did not already have.
    EXPECT_EQ(f.raw("GFE1302", "rollup"), "<missing>") << "the rollup is written only where it exists";
    // After the switch to No Cap, the next fill moves 350 to GFE1302 B3 and empties GFE21302's
    // amount and description.
    f.doc.SetNodeValue(Line(1302), "GFE", "No Cap");
    f.doc.FillGFE1300Line(1302);
    EXPECT_EQ(f.raw("GFE1302", "B3-amountHUD"), "350");
    EXPECT_EQ(f.raw("GFE21302", "B2-amountHUD"), "");
    EXPECT_EQ(f.raw("GFE21302", "B2-description"), "");
}

TEST(GfeComparison, AddendumLinesStandForTheTotalLine) {
    struct Case {
        const char* description;
        const char* filled; // which element gets the amount
        const char* untouched;
    };
    // With the first description, GFE813 gets 40 and GFE812 does not. With any other wording, an
    // empty description included, GFE812 gets 40 and GFE813 does not.
    const Case cases[] = {
        {"Misc. Total of Addendum lines", "GFE813", "GFE812"},
        {"Misc. total of addendum", "GFE812", "GFE813"},
        {"", "GFE812", "GFE813"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        GfeFile f(
            BlankWith("<O id=\"O\"/>",
                      {{"line812", QStringLiteral("description=\"%1\" buyer-amount=\"40\" GFE=\"(GFE 3)\"")
                                       .arg(QString::fromLatin1(c.description))},
                       {"line813", "description=\"Extra\" buyer-amount=\"40\" GFE=\"(GFE 3)\""}}));
        f.doc.UpdateGFE800();
        EXPECT_EQ(f.onDisk(c.filled, "amountHUD"), "40");
        EXPECT_NE(f.onDisk(c.untouched, "amountHUD"), "40");
    }
}

TEST(GfeComparison, Update1201RollupAddsIncludedAndBuyerPaidRolledUpPoc) {
    GfeFile f(BlankWith(
        "<line1207 description=\"Mtg\" include-amount=\"20\" poc-amount=\"5\" POCBy=\"Buyer\" rollup=\"0\"/>"
        "<line1210 description=\"Other\" include-amount=\"7\" poc-amount=\"3\" POCBy=\"Buyer\"/>",
        {{"line1206", "include-amount=\"60\" poc-amount=\"15\" POCBy=\"Buyer\" rollup=\"1\""}}));
    f.doc.Update1201rollup();
    // 60 + 20 + 7 included; POC 15 (rolled up) and line 1210's 3; line 1207's POC is not rolled up.
    EXPECT_EQ(f.onDisk("line1201", "buyer-amount"), "105");
}

// --- ten-per-cent totals ---------------------------------------------------------------------

TEST(GfeTolerance, TenPercentTotalsDifferenceAndPercent) {
    struct Case {
        const char* name;
        QString extra;
        QList<std::pair<QString, QString>> edits;
        const char* gfeTotal;
        const char* hudTotal;
        const char* difference;
        const char* percent;
    };
    // 804 always counts, 808 only with rollup 1, and 1101 only with fee bucket 2. Amounts may
    // carry $ and commas. The difference is HUD minus GFE, and the percent is the difference over
    // the GFE total with three decimals (150 / 1000 = 15.000%). With no counted line, the totals
    // are $0.00 and the percent is empty.
    const Case cases[] = {
        {"804 always counts",
         "<O id=\"O\"/><GFE804 amountGFE=\"1000\" amountHUD=\"1150\"/>",
         {},
         "$1,000.00",
         "$1,150.00",
         "$150.00",
         "15.000%"},
        {"808 counts when rolled up",
         "<O id=\"O\"/><GFE808 description=\"Flood\" amountGFE=\"$1,000.00\" amountHUD=\"1,125\"/>",
         {{"line808", "rollup=\"1\""}},
         "$1,000.00",
         "$1,125.00",
         "$125.00",
         "12.500%"},
        {"808 not rolled up does not count",
         "<O id=\"O\"/><GFE808 description=\"Flood\" amountGFE=\"1000\" amountHUD=\"1125\"/>",
         {{"line808", "rollup=\"2\""}},
         "$0.00",
         "$0.00",
         "$0.00",
         ""},
        {"902, 1201, 21301 and the typed rows",
         "<O id=\"O\"/><GFE902 amountGFE=\"100\" amountHUD=\"110\"/><GFE1201 amountGFE=\"200\" "
         "amountHUD=\"190\"/><GFE21301 amountGFE=\"300\" amountHUD=\"330\"/><GFEBucket23 amountGFE=\"400\" "
         "amountHUD=\"400\"/>",
         {},
         "$1,000.00",
         "$1,030.00",
         "$30.00",
         "3.000%"},
        {"1101 in the 10% category",
         "<O id=\"O\"/><GFE1101 amountGFE=\"500\" amountHUD=\"600\"/><GFE1103 amountGFE=\"50\" "
         "amountHUD=\"90\"/>",
         {{"line1101", "fee-bucket-value=\"2\""}, {"line1103", "fee-bucket-value=\"3\""}},
         "$500.00",
         "$600.00",
         "$100.00",
         "20.000%"},
        {"HUD below GFE",
         "<O id=\"O\"/><GFE804 amountGFE=\"1000\" amountHUD=\"900\"/>",
         {},
         "$1,000.00",
         "$900.00",
         "-$100.00",
         "-10.000%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfeFile f(BlankWith(c.extra, c.edits));
        f.doc.updateGFEAmounts();
        EXPECT_EQ(f.onDisk("O", "GFETotal"), QString::fromLatin1(c.gfeTotal));
        EXPECT_EQ(f.onDisk("O", "HUDTotal"), QString::fromLatin1(c.hudTotal));
        EXPECT_EQ(f.onDisk("O", "DIFFERENCE"), QString::fromLatin1(c.difference));
        EXPECT_EQ(f.onDisk("O", "PERCENT"), QString::fromLatin1(c.percent));
    }
}

TEST(GfeTolerance, PercentIsEmptiedWhenThereIsNoEstimate) {
    // With no estimate amount there is nothing to divide by, so the old percent is emptied and the
    // difference is the whole 300.
    GfeFile f(BlankWith("<O id=\"O\" PERCENT=\"12.000%\"/><GFE804 amountGFE=\"\" amountHUD=\"300\"/>"));
    f.doc.updateGFEAmounts();
    EXPECT_EQ(f.raw("O", "PERCENT"), "");
    EXPECT_EQ(f.raw("O", "DIFFERENCE"), "$300.00");
}

TEST(GfeTolerance, TenPercentCureIsTakenFromTheUnreducedTotal) {
    // Before any cure, the GFE total is 1000 and the HUD total 1150.
    GfeFile f(BlankWith("<O id=\"O\" Cure=\"\"/><GFE804 amountGFE=\"1000\" amountHUD=\"1150\"/>"));
    f.doc.updateGFEAmounts();
    struct Step {
        const char* typed;
        const char* hudTotal;
        const char* difference;
        const char* percent;
        const char* cure;
        const char* aggregate;
        const char* line204;
    };
    // Each cure is taken from the unreduced HUD total 1150: 1150 - 60 = 1090, not the previous
    // 1100 - 60. The difference and percent follow, 90 / 1000 = 9.000%. A cure of 0 is kept as
    // typed and places no credit, and an empty cure restores the full totals.
    const Step steps[] = {
        {"50", "$1,100.00", "$100.00", "10.000%", "$50.00", "1100", "50"},
        {"60", "$1,090.00", "$90.00", "9.000%", "$60.00", "1090", "60"}, // H - 60, not H - 110
        {"$75.00", "$1,075.00", "$75.00", "7.500%", "$75.00", "1075", "75"},
        {"0", "$1,150.00", "$150.00", "15.000%", "0", "1150", ""},
        {"40", "$1,110.00", "$110.00", "11.000%", "$40.00", "1110", "40"},
        {"", "$1,150.00", "$150.00", "15.000%", "", "1150", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        // Typing the cure runs the recalculation, and Save puts the result on disk for onDisk.
        f.doc.SetNodeValue(kO, "Cure", QString::fromLatin1(s.typed));
        f.doc.Save();
        EXPECT_EQ(f.onDisk("O", "HUDTotal"), QString::fromLatin1(s.hudTotal));
        EXPECT_EQ(f.onDisk("O", "DIFFERENCE"), QString::fromLatin1(s.difference));
        EXPECT_EQ(f.onDisk("O", "PERCENT"), QString::fromLatin1(s.percent));
        EXPECT_EQ(f.onDisk("O", "Cure"), QString::fromLatin1(s.cure));
        EXPECT_EQ(f.onDisk("O", "AggregateCure"), QString::fromLatin1(s.aggregate));
        EXPECT_EQ(f.onDisk("line204", "amount"), QString::fromLatin1(s.line204));
        EXPECT_EQ(f.onDisk("line204", "description"),
                  *s.line204 ? QStringLiteral("Lender cure for 10% Tolerance Category: ") : QString());
    }
    EXPECT_TRUE(f.prompts.prompts().isEmpty());
}

TEST(GfeTolerance, TenPercentCureTakesTheFirstFreeCreditLine) {
    GfeFile f(BlankWith("<O id=\"O\" Cure=\"\"/><GFE804 amountGFE=\"1000\" amountHUD=\"1150\"/>",
                        CreditLines({"Seller credit", "Repairs"}, {"500", "250"})));
    f.doc.SetNodeValue(kO, "Cure", "50");
    EXPECT_EQ(f.raw("line206", "description"), "Lender cure for 10% Tolerance Category: ");
    EXPECT_EQ(f.raw("line206", "amount"), "50");
    EXPECT_EQ(f.raw("line205", "amount"), "250") << "other credits stay";
    // Set once a cure line is placed; the failing case below shows it cleared.
    EXPECT_TRUE(gblnCureLineSet);
    // The credit reaches the borrower's side like any other credit.
    EXPECT_EQ(f.raw("line220", "amount"), "800");

    f.doc.SetNodeValue(kO, "Cure", "65");
    EXPECT_EQ(f.raw("line206", "amount"), "65") << "a new amount rewrites the same line";
    EXPECT_EQ(f.raw("line207", "description"), "");

    f.doc.SetNodeValue(kO, "Cure", "");
    EXPECT_EQ(f.raw("line206", "description"), "");
    EXPECT_EQ(f.raw("line206", "amount"), "");
    EXPECT_EQ(f.raw("line220", "amount"), "750") << "removing the cure takes its credit back";
}

TEST(GfeTolerance, NoFreeCreditLineShowsTheMessageAndPlacesNothing) {
    const QStringList used = {"A", "B", "C", "D", "E", "F"};
    const QStringList amounts = {"1", "2", "3", "4", "5", "6"};
    GfeFile f(BlankWith("<O id=\"O\" Cure=\"\"/><GFE804 amountGFE=\"1000\" amountHUD=\"1150\"/>"
                        "<GFE801 amountHUD=\"500\" cureline=\"\" amountCure=\"500\"/>",
                        CreditLines(used, amounts)));
    gblnCureLineSet = true; // an earlier cure had been placed

    f.prompts.answerMessage(platform::vbOK);
    // The cure on O shows one message and resets gblnCureLineSet, and no credit line changes.
    f.doc.SetNodeValue(kO, "Cure", "50");
    ASSERT_EQ(f.prompts.prompts().size(), 1);
    EXPECT_EQ(f.prompts.prompts().at(0).title, "Free a line between 204 and 209");
    EXPECT_EQ(
        f.prompts.prompts().at(0).text,
        "There were NO Available 200 lines betweeen lines 204 and 209.\r\nPlease free up a line for the "
        "Cure and re-enter.");
    EXPECT_FALSE(gblnCureLineSet);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.raw(Line(204 + i), "description"), used.at(i));
        EXPECT_EQ(f.raw(Line(204 + i), "amount"), amounts.at(i));
    }

    gblnCureLineSet = true;
    f.prompts.answerMessage(platform::vbOK);
    // A no-change estimate on GFE801 runs into the same full lines through UpdateNoChangeAmount,
    // whose message title names it. The typed cureline is emptied while amountCure stays 500.
    f.doc.SetNodeValue("GFE801", "cureline", "200");
    ASSERT_EQ(f.prompts.prompts().size(), 2);
    EXPECT_EQ(f.prompts.prompts().at(1).title, "Free a line between 204 and 209 (UpdateNoChangeAmount)");
    EXPECT_FALSE(gblnCureLineSet);
    EXPECT_EQ(f.raw("GFE801", "cureline"), "") << "an estimate without its credit line is not kept";
    EXPECT_EQ(f.raw("GFE801", "amountCure"), "500");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.raw(Line(204 + i), "amount"), amounts.at(i));
}

TEST(GfeTolerance, CureThatIsNoAmountIsRefusedBeforeAnythingIsWritten) {
    // Existing Cure and cureline values that must survive the refused input.
    GfeFile f(BlankWith("<O id=\"O\" Cure=\"$50.00\"/><GFE801 amountHUD=\"500\" cureline=\"100\"/>"));
    QSignalSpy spy(&f.doc, &clsDiravoXML::NodeValueChanged);
    // Each refused text shows one message per attribute, six in all, with no write signalled and
    // nothing stored. "12abc" is refused even though it starts with digits, and "$" alone is no
    // amount.
    for (const char* typed : {"fifty", "12abc", "$"}) {
        SCOPED_TRACE(typed);
        f.prompts.answerMessage(platform::vbOK);
        f.doc.SetNodeValue(kO, "Cure", QString::fromLatin1(typed));
        f.prompts.answerMessage(platform::vbOK);
        f.doc.SetNodeValue("GFE801", "cureline", QString::fromLatin1(typed));
    }
    EXPECT_EQ(f.prompts.prompts().size(), 6);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(f.raw("O", "Cure"), "$50.00");
    EXPECT_EQ(f.raw("GFE801", "cureline"), "100");
    EXPECT_EQ(f.raw("line204", "description"), "");
}

// --- no-change cures -------------------------------------------------------------------------

TEST(GfeTolerance, NoChangeCureAmounts) {
    struct Case {
        const char* hud;
        const char* cure;
        const char* expected;
    };
    // amountCure is amountHUD minus the cure. 500 - 200 = 300, equal amounts give "0", and a
    // negative result such as 100 - 150 = -50 is kept. "$1,000.00" - "$250.00" = 750, and an empty
    // cure leaves -100. Both empty or both 0 give "".
    const Case cases[] = {
        {"500", "500", "0"},   {"500", "200", "300"},           {"", "", ""},         {"0", "0", ""},
        {"100", "150", "-50"}, {"$1,000.00", "$250.00", "750"}, {"-100", "", "-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hud) + " / " + c.cure);
        GfeFile f(BlankWith(QStringLiteral("<O id=\"O\"/><GFE801 amountHUD=\"%1\" cureline=\"%2\"/>")
                                .arg(QString::fromLatin1(c.hud), QString::fromLatin1(c.cure))));
        f.doc.UpdateAllNoChangeAmount();
        EXPECT_EQ(f.onDisk("GFE801", "amountCure"), QString::fromLatin1(c.expected));
    }
}

TEST(GfeTolerance, ExtraNoChangeRowKeepsOnlyAPositiveDifference) {
    GfeFile f(BlankWith("<O id=\"O\"/><GFEBucket11 amountHUD=\"100\"/>"));
    // For the added row, 100 - 150 is negative, so amountCure stays empty, yet the credit line is
    // still written.
    f.doc.UpdateNoChangeAmount("GFEBucket11", "cureline", "150");
    EXPECT_EQ(f.raw("GFEBucket11", "amountCure"), "");
    EXPECT_EQ(f.raw("line204", "description"), "Lender cure No Change Added line : ");
    f.doc.UpdateNoChangeAmount("GFEBucket11", "cureline", "40");
    EXPECT_EQ(f.raw("GFEBucket11", "amountCure"), "60");
    EXPECT_EQ(f.raw("line204", "amount"), "$40.00") << "the same line is rewritten";
    EXPECT_EQ(f.raw("line205", "description"), "");
}

TEST(GfeTolerance, NoChangeEstimateIsStoredCleanedAndCreditedOnce) {
    // Steps run in order on one file, each typing a cureline.
    GfeFile f(BlankWith("<O id=\"O\"/><GFE1203 amountHUD=\"500\" cureline=\"\" amountCure=\"\"/>"
                        "<GFE801 amountHUD=\"300\" cureline=\"\" amountCure=\"\"/>"));
    struct Step {
        const char* element;
        const char* typed;
        const char* stored;
        const char* amountCure;
        const char* line204;
        const char* progfill204;
        const char* line205;
    };
    // "$200" is stored as 200 and leaves 500 - 200 = 300; line204's progfill is "1" while it holds
    // a cure and "99" once freed. Emptying frees 204 and restores 500, and GFE801 then takes 204,
    // so GFE1203's "$1,000.00" (stored 1000.00, 500 - 1000 = -500) goes to 205. "0" is stored
    // empty and frees 205.
    const Step steps[] = {
        {"GFE1203", "$200", "200", "300", "Lender cure for HUD line 1203: ", "1", ""},
        {"GFE1203", "250", "250", "250", "Lender cure for HUD line 1203: ", "1", ""},
        {"GFE1203", "", "", "500", "", "99", ""},
        {"GFE801", "100", "100", "200", "Lender cure for HUD line 801: ", "1", ""},
        {"GFE1203", "$1,000.00", "1000.00", "-500", "Lender cure for HUD line 801: ", "1",
         "Lender cure for HUD line 1203: "},
        {"GFE1203", "0", "", "500", "Lender cure for HUD line 801: ", "1", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.element) + " <- " + s.typed);
        f.doc.SetNodeValue(QString::fromLatin1(s.element), "cureline", QString::fromLatin1(s.typed));
        EXPECT_EQ(f.raw(s.element, "cureline"), QString::fromLatin1(s.stored));
        EXPECT_EQ(f.raw(s.element, "amountCure"), QString::fromLatin1(s.amountCure));
        EXPECT_EQ(f.raw("line204", "description"), QString::fromLatin1(s.line204));
        EXPECT_EQ(f.raw("line204", "progfill"), QString::fromLatin1(s.progfill204));
        EXPECT_EQ(f.raw("line205", "description"), QString::fromLatin1(s.line205));
    }
    EXPECT_EQ(f.raw("line204", "amount"), "$100.00");
    EXPECT_TRUE(f.prompts.prompts().isEmpty());
}

TEST(GfeTolerance, CategoryCaptionStoresItsValue) {
    struct Case {
        const char* caption;
        const char* value;
    };
    const Case cases[] = {
        {"No Cap category", "3"}, {"10% tolerance category", "2"}, {"", "2"}, {"Other", "<missing>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        GfeFile f(BlankWith(""));
        // "No Cap category" stores 3, and "10% tolerance category" or an empty caption stores 2,
        // in all three attributes. Any other caption creates none of them.
        f.doc.SetFeeBucketValue("line1101", "fee-bucket", QString::fromLatin1(c.caption));
        for (const char* a : {"fee-bucket-value", "fee-bucket2-value", "fee-bucket3-value"})
            EXPECT_EQ(f.onDisk("line1101", a), QString::fromLatin1(c.value)) << a;
    }
}
