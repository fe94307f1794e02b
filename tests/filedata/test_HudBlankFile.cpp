// The shipped blank file: every new closing file is a byte copy of it, so its layout is checked
// against the listing the program has always shipped, and its line texts against the statement
// layout that the grid, the arithmetic and the print follow.
#include "DocFixture.h"
#include "modHudLayout.h"

#include <map>
#include <vector>

using namespace filedatatest;

namespace {

// Returns the first child element with this name, or a null node that tests as false when there is
// none.
pugi::xml_node Child(const pugi::xml_node& n, const char* name) {
    return n.child(name);
}

// Names are collected in document order, so joining them checks the order of the attributes as
// well as which ones are present.
QStringList AttributeNames(const pugi::xml_node& n) {
    QStringList out;
    for (const pugi::xml_attribute& a : n.attributes())
        out << QString::fromUtf8(a.name());
    return out;
}

// A missing attribute reads as an empty string, so this alone cannot tell an absent attribute from
// an empty one; tests that care check the attribute itself.
QString Attr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

// Expands inclusive spans into one list. For example, {{906, 907}, {1114, 1115}} gives 906, 907,
// 1114, 1115. A span whose start is above its end adds nothing.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> out;
    for (const auto& [a, b] : spans)
        for (int i = a; i <= b; ++i)
            out.push_back(i);
    return out;
}

// Each test gets a fresh copy of the blank file's bytes and its own parse of them, so no test sees
// another's changes.
struct Blank : ::testing::Test {
    QByteArray bytes = BlankFile();
    pugi::xml_document doc;
    pugi::xml_node hud;
    void SetUp() override {
        // ASSERT inside SetUp ends the test before its body runs if the file is empty or fails to
        // parse.
        ASSERT_FALSE(bytes.isEmpty());
        ASSERT_TRUE(platform::LoadXmlText(doc, QString::fromUtf8(bytes), pugi::parse_default).ok);
        // The root element; every section is a direct child of it.
        hud = doc.document_element();
    }
    // Searches the whole document depth-first, across all sections, for the element named
    // "line<n>". It returns a null node when that line is absent.
    pugi::xml_node Line(int n) const {
        const QByteArray name = "line" + QByteArray::number(n);
        return doc.find_node([&name](const pugi::xml_node& x) { return name == x.name(); });
    }
};

} // namespace

TEST_F(Blank, TextLayoutIsTabsAndCrLfWithoutDeclaration) {
    // There is no XML declaration: the bytes begin with the root element, and the first section
    // sits one tab deep.
    EXPECT_TRUE(bytes.startsWith("<hud>\r\n\t<Z "));
    EXPECT_TRUE(bytes.endsWith("</hud>\r\n"));
    // Every LF must follow a CR and every CR must precede an LF. ASSERT stops at the first stray
    // byte and reports its offset.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n') {
            ASSERT_TRUE(i > 0 && bytes.at(i - 1) == '\r') << "bare LF at byte " << i;
        } else if (bytes.at(i) == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes.at(i + 1) == '\n') << "bare CR at " << i;
        }
    }
    // A space followed by a tab would mean mixed indentation.
    EXPECT_EQ(bytes.count(' ' + QByteArray("\t")), 0);
    // Line elements sit two tabs deep inside their section. The fields element under documents
    // sits three deep and is self-closing.
    EXPECT_NE(bytes.indexOf("\r\n\t\t<line101 "), -1) << "lines sit two tabs deep";
    EXPECT_NE(bytes.indexOf("\r\n\t\t\t<fields/>\r\n"), -1);
    // The bounds catch a truncated or doubled copy without pinning the exact byte count.
    EXPECT_GT(bytes.size(), 15000);
    EXPECT_LT(bytes.size(), 18000);
}

TEST_F(Blank, SectionsInOrderWithIdsAndCaptions) {
    QStringList order;
    for (const pugi::xml_node& c : hud.children())
        order << QString::fromUtf8(c.name());
    // Only elements are listed, because whitespace-only text is not kept by the default parse. The
    // order is checked too, and there is no section C.
    EXPECT_EQ(order.join(','), "Z,A,B,D,E,F,G,H,I,J,K,L,M,N");
    const std::pair<const char*, const char*> captions[] = {{"A", "Settlement Statement"},
                                                            {"B", "Type of loan"},
                                                            {"D", "Name of Borrower"},
                                                            {"E", "Name of Seller"},
                                                            {"F", "Lender"},
                                                            {"G", "Property Address"},
                                                            {"H", "Place of Settlement"},
                                                            {"I", "Settlement Date"},
                                                            {"J", "Summary of Borrower's Transaction"},
                                                            {"K", "Summary of Seller's Transaction"},
                                                            {"L", "Settlement Charges"},
                                                            {"M", "Disbursement to Others"},
                                                            {"N", "Net Settlement"}};
    for (const auto& [letter, caption] : captions) {
        const pugi::xml_node s = Child(hud, letter);
        // Only the first two attribute names are checked here. The heading test checks the full
        // lists of the sections that have headings.
        EXPECT_EQ(AttributeNames(s).mid(0, 2).join(','), "id,description") << letter;
        EXPECT_EQ(Attr(s, "id"), letter);
        EXPECT_EQ(Attr(s, "description"), caption);
    }
    // Z is the one section without an id.
    EXPECT_FALSE(Child(hud, "Z").attribute("id"));
    EXPECT_FALSE(Child(hud, "C"));
}

TEST_F(Blank, HeadingAndFileWideAttributes) {
    const pugi::xml_node z = Child(hud, "Z");
    // The exact order of Z's attributes is part of the layout, because new files are byte copies
    // of this one.
    EXPECT_EQ(
        AttributeNames(z).join(','),
        "commitment-datetime,policy-datetime,loan-policy-number,loan-amount,loan-premium-amount,"
        "sales-policy-number,sales-amount,sales-premium-amount,mortgage-deed,book,page,exceptions-omitted,"
        "add-schedule-b-exceptions,survey-affidavit,prior-policy-date,prior-loan-policy-amount,"
        "prior-sales-policy-amount,refinance,dummy-field");
    // The one Z attribute whose stored value is pinned.
    EXPECT_EQ(Attr(z, "dummy-field"), "1108");
    QStringList zChildren;
    for (const pugi::xml_node& c : z.children())
        zChildren << QString::fromUtf8(c.name());
    EXPECT_EQ(zChildren.join(','),
              "legal-description,exceptions,requirements,schedule-b-exceptions,documents");
    EXPECT_EQ(AttributeNames(z.child("documents")).join(','), "files");
    EXPECT_TRUE(z.child("documents").child("fields"));

    // Full attribute lists, in order, for the heading sections A through I. Each list begins with
    // id and description.
    const std::pair<const char*, const char*> headings[] = {
        {"A", "id,description,text"},
        {"B",
         "id,description,type-of-loan,file-number,loan-number,mortgage-ins-case-no,FHA,FMHA,CONVUNINS,VA,"
         "CONVINS,OTHER"},
        {"D", "id,description,fname1,mi1,lname1,vesting1,fname2,mi2,lname2,vesting2,address,city,state,zip"},
        {"E",
         "id,description,fname1,mi1,lname1,vesting1,tin1,fname2,mi2,lname2,vesting2,tin2,address,city,state,"
         "zip"},
        {"F", "id,description,lender,address,city,state,zip"},
        {"G", "id,description,condominium,unit,county,address,city,state,zip"},
        {"H", "id,description,agent-id,settlement-agent,address,city,state,zip,approved-attorney,pos-name,"
              "pos-address,pos-city,pos-state,pos-zip"},
        {"I", "id,description,settlement-date,disbursement-date"}};
    for (const auto& [letter, names] : headings)
        EXPECT_EQ(AttributeNames(Child(hud, letter)).join(','), names);
    EXPECT_EQ(Attr(Child(hud, "A"), "text"), "U.S. DEPARTMENT OF HOUSING AND URBAN DEVELOPMENT");
}

TEST_F(Blank, EveryLineInItsSectionInOrder) {
    // std::map visits the sections in key order (J, K, L, M, N). The ranges give each section's
    // line numbers in file order.
    const std::map<std::string, std::vector<int>> sections = {
        {"J", Range({{100, 112}, {120, 120}, {200, 220}, {300, 303}})},
        {"K", Range({{400, 412}, {420, 420}, {500, 520}, {600, 603}})},
        {"L", Range({{700, 704},
                     {800, 817},
                     {900, 905},
                     {1000, 1009},
                     {1100, 1113},
                     {1200, 1206},
                     {1300, 1308},
                     {1400, 1400}})},
        {"M", Range({{1500, 1520}})},
        {"N", Range({{1600, 1604}})}};
    for (const auto& [letter, numbers] : sections) {
        std::vector<int> found;
        for (const pugi::xml_node& l : Child(hud, letter.c_str()).children())
            found.push_back(QString::fromUtf8(l.name()).mid(4).toInt());
        // Comparing whole vectors fails on a gap, an extra line or two lines swapped.
        EXPECT_EQ(found, numbers) << letter;
    }
}

TEST_F(Blank, LineTextsAttributesAndDefaults) {
    struct Case {
        int line;
        const char* description;
        const char* attributes;
        const char* nonEmpty; // non-empty values other than the description
    };
    // X and P are attribute lists shared by several cases below.
    const char* X = "description,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount";
    const char* P = "description,date-from,thru-to,date-to,anual-amount,amount";
    const Case cases[] = {
        {100, "Gross Amount Due from Borrower", "description", ""},
        {101, "Contract sales price", "description,amount", ""},
        {103, "Settlement charges to borrower (line 1400)", "description,amount", "amount=0"},
        {104, "", "description,amount", ""},
        {106, "City/town taxes", "description,paid-by,date-from,thru-to,date-to,anual-amount,amount",
         "thru-to=thru"},
        {107, "County taxes", "description,paid-by,date-from,thru-to,date-to,anual-amount,amount",
         "thru-to=to"},
        {108, "Assessments", P, "thru-to=thru"},
        {209, "", "description,amount,paid-by", "paid-by=0"},
        {212, "Assessments", P, "thru-to=thru"},
        {303, "Cash from Borrower", "description,amount", "amount=0"},
        {407, "County taxes", P, "thru-to=to"},
        {505, "Payoff of second mortgage loan", "description,amount,details", ""},
        {602, "Less reductions in amounts due seller (line 520)", "description,amount", "amount=0"},
        {700, "Total Real Estate Broker Fees", "description,price-amount,rate,commission-amount", ""},
        {702, "Commission to", "description,commission-amount,payee", ""},
        {703, "Commission paid at settlement", X, "paid-by=Seller;seller-amount=0"},
        {801, "Our origination charge",
         "description,rate,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount",
         "paid-by=Buyer;buyer-amount=0"},
        {805, "Credit report to", X, "paid-by=Buyer;buyer-amount=0"},
        {817, "", X, ""},
        {901, "Daily interest charges from",
         "description,date-from,thru-to,date-to,daily-amount,payee,paid-by,amount,poc-amount,buyer-amount,"
         "seller-amount",
         "thru-to=thru;buyer-amount=0"},
        {902, "Mortgage insurance premium for",
         "description,no-of-months,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount",
         "paid-by=Buyer;buyer-amount=0"},
        {903, "Homeowner's insurance for",
         "description,no-of-years,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount",
         "paid-by=Buyer;buyer-amount=0"},
        {1005, "", "description,no-of-months,rate-amount,payee,poc-amount,buyer-amount", ""},
        {1008, "", "description,payee,poc-amount,buyer-amount", ""},
        {1107, "Agent's portion of total title insurance premium",
         "description,include,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount",
         "paid-by=Buyer;buyer-amount=0"},
        {1108, "Underwriter's portion of total title insurance premium",
         "description,include,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount",
         "payee=Vidizizozazu;paid-by=Buyer;buyer-amount=0"},
        {1110, "", "description,other-amount,include-amount", ""},
        {1201, "Government recording charges",
         "description,deed-amount,deed-paid-by,mortgage-amount,mortgage-paid-by,release-amount,release-paid-"
         "by,payee,"
         "poc-amount,buyer-amount,seller-amount",
         "deed-paid-by=Buyer;mortgage-paid-by=Buyer;release-paid-by=Seller"},
        {1203, "Transfer taxes",
         "description,deed-amount,mortgage-amount,payee,paid-by,amount,poc-amount,buyer-amount,seller-amount",
         "paid-by=Seller;seller-amount=0"},
        {1302, "", X, "paid-by=Buyer;buyer-amount=0"},
        {1400, "Total Settlement Charges (enter on lines 103 in Section J and 502 in Section K)",
         "description,buyer-amount,seller-amount,buyer-amount-1a",
         "buyer-amount=0;seller-amount=0;buyer-amount-1a=0"},
        {1519, "", "description,payee,buyer-amount", ""},
        {1520, "Total Disbursed (enter on line 1603)", "description,payee,buyer-amount", "buyer-amount=0"},
        {1600, "Loan Amount", "description,loan-amount", ""},
        {1604,
         "Equals Disbursements to Borrower (after expiration of any applicable rescission period required by "
         "law)",
         "description,payee,buyer-amount", "buyer-amount=0"},
    };
    for (const Case& c : cases) {
        const pugi::xml_node l = Line(c.line);
        // ASSERT ends the test at the first missing line, because the checks after it would only
        // compare empty strings.
        ASSERT_TRUE(l) << c.line;
        EXPECT_EQ(Attr(l, "description"), c.description) << c.line;
        EXPECT_EQ(AttributeNames(l).join(','), c.attributes) << c.line;
        QStringList values;
        for (const pugi::xml_attribute& a : l.attributes())
            if (*a.value() && std::strcmp(a.name(), "description") != 0)
                values << QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
        EXPECT_EQ(values.join(';'), c.nonEmpty) << c.line;
    }
}

TEST_F(Blank, ZeroTotalsAndProrationChoices) {
    // Only these lines carry a stored amount of zero, and only these a to/thru choice.
    QStringList zeroAmounts, thruTo;
    // Walks every section, Z and the heading sections included. Their children carry neither an
    // amount of "0" nor a thru-to, so they add nothing to either list.
    for (const pugi::xml_node& section : hud.children()) {
        for (const pugi::xml_node& l : section.children()) {
            const QString n = QString::fromUtf8(l.name()).mid(4);
            // An exact text match, so "0.00" or "$0" would not be counted.
            if (Attr(l, "amount") == u"0") zeroAmounts << n;
            // The presence of thru-to is what counts, even with an empty value; its value is
            // recorded next to the line number.
            if (l.attribute("thru-to")) thruTo << n + u'=' + Attr(l, "thru-to");
        }
    }
    EXPECT_EQ(zeroAmounts.join(','), "103,120,220,301,302,303,420,502,520,601,602,603");
    EXPECT_EQ(
        thruTo.join(','),
        "106=thru,107=to,108=thru,210=thru,211=thru,212=thru,406=thru,407=to,408=thru,510=thru,511=thru,"
        "512=thru,901=thru");
}

TEST_F(Blank, LineTextsAreTheStatementLayoutsCaptions) {
    // Every line of the blank file is a line of the layout, described as the layout captions it;
    // a line the user describes starts empty (or with the layout's default text).
    int lines = 0;
    // Only the line sections are walked. mid(4) turns "line101" into 101 for the layout lookup.
    for (const char* section : {"J", "K", "L", "M", "N"}) {
        for (const pugi::xml_node& l : Child(hud, section).children()) {
            const int n = QString::fromUtf8(l.name()).mid(4).toInt();
            const hudlayout::Line* layout = hudlayout::FindLine(n);
            // FindLine gives null for a number the layout lacks. ASSERT stops here because the
            // next line dereferences the result.
            ASSERT_NE(layout, nullptr) << "line " << n << " is in the blank file but not in the layout";
            EXPECT_EQ(Attr(l, "description").toStdString(), std::string(layout->caption)) << "line " << n;
            ++lines;
        }
    }
    // The span lengths give J 39, K 39, L 70, M 21 and N 5, which makes 174.
    EXPECT_EQ(lines, 174);
    // The layout's lines that the blank file leaves to be created on first use.
    std::vector<int> missing;
    // Line searches the whole document, so a layout line counts as missing only if it is absent
    // from every section. The expected list assumes Lines() yields numbers in ascending order.
    for (const hudlayout::Line& l : hudlayout::Lines())
        if (!Line(l.number)) missing.push_back(l.number);
    EXPECT_EQ(missing, Range({{906, 907}, {1114, 1115}, {1207, 1210}, {1309, 1311}}));
}
