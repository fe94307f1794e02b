// The state reference data: the built-in list, Booleans as the files write them, the readers of
// the three state files, the mortgagee clause table and the shipped place list.
#include "EditorFixture.h"
#include "modMortgageeClauses.h"
#include "modStateData.h"

#include <QSet>

using namespace editortest;

namespace {

// The list has 56 entries, each starting with its two-letter code, and is sorted by code. An
// unknown code comes back unchanged from GetStateName and RateCalcTitle. Names are returned
// exactly as the list holds them. MA and VA get "Commonwealth of" before the name.
TEST(StateData, TheBuiltInListAndStateNames) {
    const QStringList list = LoadStateList();
    ASSERT_EQ(list.size(), 56);
    QStringList codes;
    for (const QString& e : list)
        codes << e.left(2);
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    EXPECT_EQ(GetStateName(list, "MA"), "Massachusetts");
    EXPECT_EQ(GetStateName(list, "WV"), "West Virgina");
    EXPECT_EQ(GetStateName(list, "BC"), "Bahamas");
    EXPECT_EQ(GetStateName(list, "PR"), "PR");
    EXPECT_EQ(GetStateName(list, "ma"), "ma") << "compared case-sensitively";
    EXPECT_EQ(RateCalcTitle(list, "MA"), "Commonwealth of Massachusetts Rate Calculator");
    EXPECT_EQ(RateCalcTitle(list, "VA"), "Commonwealth of Virginia Rate Calculator");
    EXPECT_EQ(RateCalcTitle(list, "VI"), "VI Rate Calculator");
    EXPECT_EQ(RateCalcTitle(list, "CT"), "Connecticut Rate Calculator");
}

// Per the cases, true and false are matched in any letter case. Integers are read after trimming
// whitespace, with any nonzero value true. Other text and empty text give no value.
TEST(StateData, OnValuesReadAsTheFilesWriteThem) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {{"True", true}, {"false", false}, {"TRUE", true},        {"1", true},       {"0", false},
                 {"-1", true},   {" 2 ", true},    {"yes", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadBoolean(c.text), c.value);
    }
    testsupport::TempTree t;
    const QString path =
        t.write("RatesEnabled.xml", "<r><!-- note --><MA><x on='True'/></MA><CT><x on='0'/></CT>"
                                    "<NH><x on='maybe'/></NH><VT/><deep><RI><y on='1'/></RI></deep></r>");
    EXPECT_EQ(ReadFirstChildOn(path, "MA").on, true);
    EXPECT_EQ(ReadFirstChildOn(path, "CT").on, false);
    EXPECT_EQ(ReadFirstChildOn(path, "RI").on, true) << "found anywhere below the root";
    // An unreadable value (NH), no child (VT) and no element (TX) all parse the file but give no
    // value and an error text.
    for (const char* bad : {"NH", "VT", "TX"}) {
        SCOPED_TRACE(bad);
        const StateFlag f = ReadFirstChildOn(path, bad);
        EXPECT_TRUE(f.parsed);
        EXPECT_FALSE(f.on.has_value());
        EXPECT_FALSE(f.error.isEmpty());
    }
    const QString broken = t.write("broken.xml", "<r><MA>");
    // Broken XML and a missing file are reported through parsed being false rather than through an
    // error on a value.
    EXPECT_FALSE(ReadFirstChildOn(broken, "MA").parsed);
    EXPECT_FALSE(ReadFirstChildOn(t.path("missing.xml"), "MA").parsed);
}

TEST(StateData, RecordingOfficeAndMortgageStrings) {
    testsupport::TempTree t;
    const QString path = t.write("s.xml", "<s><MA on='1' Officename='Registry of Deeds'><M a='Mortgage from' "
                                          "b='to'/><N c='x'/></MA><NH on='True' Officename=''/>"
                                          "<CT on='1' Officename='Town Clerk'><M a='T'/></CT><RI on='0' "
                                          "Officename='Land Evidence'/><VT Officename='Clerk'/>"
                                          "<ME on='1'><M a='first'/></ME><ME on='1'><M a='last'/></ME></s>");
    // An empty Officename falls back to "Recorder's Office". CT reads "Land Records" whatever the
    // file holds. RI, which is off, gets an empty office, and TX, with no element, gets no on
    // value.
    EXPECT_EQ(ReadStateOffice(path, "MA").office, "Registry of Deeds");
    EXPECT_EQ(ReadStateOffice(path, "NH").office, "Recorder's Office");
    EXPECT_EQ(ReadStateOffice(path, "CT").office, "Land Records");
    EXPECT_EQ(ReadStateOffice(path, "RI").on, false);
    EXPECT_EQ(ReadStateOffice(path, "RI").office, "");
    EXPECT_FALSE(ReadStateOffice(path, "TX").on.has_value()) << "no element: the office stays as it was";

    // Each child element becomes "element-attribute|value" pieces in document order: <M
    // a='Mortgage from' b='to'/> gives "M-a|Mortgage from-b|to".
    EXPECT_EQ(ReadStateMortgageStrings(path, "MA").strings, QStringList({"M-a|Mortgage from-b|to", "N-c|x"}));
    EXPECT_EQ(ReadStateMortgageStrings(path, "ME").strings, QStringList({"M-a|last"})) << "the last one wins";
    // RI is off and gives an empty list. VT has no on attribute, which is an error.
    EXPECT_TRUE(ReadStateMortgageStrings(path, "RI").strings.isEmpty()) << "off";
    EXPECT_FALSE(ReadStateMortgageStrings(path, "VT").error.isEmpty()) << "no on";

    // The shipped file: New England on, its pieces free of the separators the description splits at.
    const QString shipped = t.write("shipped.xml", Shipped("StateMortgageStrings.xml"));
    for (const char* s : {"MA", "CT", "RI", "NH", "VT", "ME"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(ReadStateOffice(shipped, s).on, true);
        const QStringList m = ReadStateMortgageStrings(shipped, s).strings;
        ASSERT_EQ(m.size(), 1);
        // Splitting at '-' and skipping the element name must leave pieces with exactly one '|'
        // each, which a '-' or '|' inside a shipped value would break.
        for (const QString& piece : m[0].split('-').mid(1))
            EXPECT_EQ(piece.count('|'), 1) << piece.toStdString();
    }
    EXPECT_EQ(ReadStateOffice(shipped, "FL").on, false);
}

TEST(StateData, MortgageeClauseByTypeOfLoan) {
    testsupport::TempTree t;
    const QString isaoaFirst = t.write(
        "a.xml", "<c><ISAOA clause='general'/><!-- x --><FHA clause='fha | hud'/><ConvIns clause='own'/>"
                 "<RHS/></c>");
    const QString ownFirst = t.write("b.xml", "<c><ConvIns clause='own'/><ISAOA clause='general'/></c>");
    const MortgageeClauseTable a = ReadMortgageeClauses(isaoaFirst);
    const MortgageeClauseTable b = ReadMortgageeClauses(ownFirst);
    // Table a has four entries: ISAOA, FHA, ConvIns and RHS without a clause.
    EXPECT_EQ(a.size(), 4) << "the comment is no entry";
    const struct {
        const char* name;
        const MortgageeClauseTable& table;
        const char* type;
        const char* clause;
    } cases[] = {
        {"ConvUnins takes ISAOA", a, "ConvUnins", "general"},
        {"empty type takes ISAOA", a, "", "general"},
        {"FHA, a clause holding |", a, "FHA", "fha | hud"},
        {"VA without an entry", a, "VA", ""},
        {"case matters", a, "fha", ""},
        {"ISAOA before ConvIns", a, "ConvIns", "general"},
        {"ConvIns before ISAOA", b, "ConvIns", "own"},
        {"RHS before an own entry", b, "RHS", "general"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseMortgageeClause(c.table, c.type), c.clause);
    }
    // Unclosed XML and a missing file both give an empty table, and an empty table always answers
    // "".
    EXPECT_TRUE(ReadMortgageeClauses(t.write("bad.xml", "<c><ISAOA clause='x'>")).isEmpty());
    EXPECT_TRUE(ReadMortgageeClauses(t.path("missing.xml")).isEmpty());
    EXPECT_EQ(ChooseMortgageeClause({}, ""), "");
    // The shipped table answers the three types that have their own wording.
    const MortgageeClauseTable shipped =
        ReadMortgageeClauses(t.write("m.xml", Shipped("Mortgagee-Clauses.xml")));
    EXPECT_TRUE(ChooseMortgageeClause(shipped, "FHA").contains("Housing and Urban Development"));
    EXPECT_TRUE(ChooseMortgageeClause(shipped, "VA").contains("Veterans Affairs"));
    EXPECT_TRUE(ChooseMortgageeClause(shipped, "").contains("successors and/or assigns"));
}

TEST(StateData, TheShippedPlaceList) {
    const QByteArray zip = Shipped("ziplist.txt");
    ASSERT_FALSE(zip.isEmpty());
    EXPECT_TRUE(zip.endsWith("\r\n"));
    EXPECT_EQ(zip.count("\n"), zip.count("\r\n")) << "every line ends CR LF";
    QList<QByteArray> lines = zip.split('\n');
    // Splitting at '\n' leaves an empty piece after the final CR LF.
    lines.removeLast(); // after the last CR LF
    EXPECT_EQ(lines[0], "\"City\",\"ST\",\"ZIP\",\"A/C\",\"FIPS\",\"County\",\"Pref?\",\"Type\"\r");
    // Row 0 is the header and row 1 a notice row, so ZIP checks start at row 2.
    EXPECT_TRUE(lines[1].contains(",\" 0000\",")) << "the notice row has no five-digit ZIP";
    QSet<QByteArray> zips;
    bool westSpringfield = false;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // chopped(1) drops the '\r'. Splitting at every comma assumes no quoted field holds one,
        // and the eight-field assert enforces that.
        const QList<QByteArray> f = lines[i].chopped(1).split(',');
        ASSERT_EQ(f.size(), 8) << lines[i].constData();
        // Dropping the first and last byte strips the quotes: "\"01089\"" becomes "01089".
        const QByteArray z = f[2].mid(1, f[2].size() - 2);
        ASSERT_EQ(z.size(), 5) << lines[i].constData();
        for (char ch : z)
            ASSERT_TRUE(ch >= '0' && ch <= '9') << lines[i].constData();
        EXPECT_FALSE(zips.contains(z)) << z.constData();
        zips.insert(z);
        if (lines[i] == "\"West Springfield\",\"MA\",\"01089\",,,,,\r") westSpringfield = true;
    }
    // The count is taken after duplicates fail the check above, so it counts distinct ZIPs.
    EXPECT_EQ(zips.size(), 42555);
    EXPECT_TRUE(westSpringfield);
}

} // namespace
