// The shipped rate tables: their structure, and the worked figures from the tables they carry.
#include "RatesFixture.h"

#include "app/VbNumbers.h"
#include "rates/clsRateCalc.h"

#include <QSet>

using namespace ratestest;

namespace {

// Reads the shipped rate tables from the source tree; an empty result stops Structure at its first
// assertion.
QByteArray Shipped() {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/rates.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing attribute gives an empty string, which the emptiness checks below count as missing.
QString A(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

TEST(ShippedRates, Structure) {
    const QByteArray bytes = Shipped();
    ASSERT_FALSE(bytes.isEmpty());
    for (char c : bytes)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 128) << "plain ASCII";
    // Equal counts mean every line feed is preceded by a carriage return, so no line ends in a
    // bare LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "CR LF line ends";
    EXPECT_FALSE(bytes.contains("<?xml")) << "no declaration";

    pugi::xml_document doc;
    // Reading the bytes as Latin-1 is exact here because the loop above proved them all ASCII.
    ASSERT_TRUE(platform::LoadXmlText(doc, QString::fromLatin1(bytes), pugi::parse_default));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "rates");

    int states = 0, rates = 0, endorsementLists = 0;
    QStringList empty;
    for (const pugi::xml_node st : root.children()) {
        ++states;
        const QString code = QString::fromUtf8(st.name());
        EXPECT_FALSE(A(st, "name").isEmpty()) << code.toStdString();
        if (!st.first_child()) empty << code;
        QSet<QString> codes;
        // Codes are gathered before the checking loop, so a use may point to a rate that comes
        // later in the same state.
        for (const pugi::xml_node r : st.children("rate"))
            codes << A(r, "code");
        for (const pugi::xml_node r : st.children()) {
            if (std::strcmp(r.name(), "endorsements") == 0) {
                ++endorsementLists;
                continue;
            }
            ASSERT_STREQ(r.name(), "rate") << code.toStdString();
            ++rates;
            const std::string where = (code + u' ' + A(r, "code")).toStdString();
            EXPECT_FALSE(A(r, "name").isEmpty()) << where;
            bool whole = false;
            A(r, "code").toInt(&whole);
            EXPECT_TRUE(whole) << where << ": codes are whole numbers";
            if (r.attribute("use")) {
                EXPECT_TRUE(codes.contains(A(r, "use"))) << where << ": use resolves";
            }
            // A rate without children is either a use of another rate or a rate with no table yet;
            // neither has brackets to check.
            if (!r.first_child()) continue;
            // A rate with its own table must not also name another rate through use.
            EXPECT_FALSE(r.attribute("use")) << where;
            for (const char* a : {"min", "reissue"})
                EXPECT_TRUE(IsNumeric(A(r, a))) << where << " " << a;
            EXPECT_EQ(A(r, "expires"), "10") << where;
            // -1 marks that no bracket of this rate has been read yet.
            double previous = -1;
            for (const pugi::xml_node b : r.children()) {
                EXPECT_STREQ(b.name(), "bound") << where;
                for (const pugi::xml_attribute a : b.attributes())
                    EXPECT_TRUE(IsNumeric(QString::fromUtf8(a.value()))) << where << " " << a.name();
                // Bounds are rounded half-even to whole dollars, so 999999999.99 counts as
                // 1000000000, and the bound after an upper bound of 100000 must be 100001.
                const double lo = RoundHalfEven(ToNumber(A(b, "lbound")), 0);
                const double hi = RoundHalfEven(ToNumber(A(b, "ubound")), 0);
                if (previous < 0) {
                    EXPECT_TRUE(lo == 0 || lo == 1) << where;
                } else {
                    EXPECT_EQ(lo, previous + 1) << where << ": brackets follow one another";
                }
                EXPECT_GT(hi, lo) << where;
                previous = hi;
            }
        }
    }
    // Counts for the whole shipped file: state elements, rate elements and endorsements lists.
    EXPECT_EQ(states, 56);
    EXPECT_EQ(rates, 145);
    EXPECT_EQ(endorsementLists, 4);
    // States with no child at all, in document order.
    EXPECT_EQ(empty.join(u' '),
              "AK AR AZ BC CO GU HI IA ID IL KS MI MN MO MP MT ND NE NM NV NY OK ON OR SD TN TX "
              "UK UT WA WI WY");
    for (const auto& [code, name] : {std::pair{"BC", "Bahamas"},
                                     {"GU", "Territory of Guam"},
                                     {"MP", "Northern Mariannas"},
                                     {"ON", "Canada"},
                                     {"UK", "United Kingdom"},
                                     {"WV", "West Virgina"},
                                     {"DC", "District of Columbia"}})
        EXPECT_EQ(A(root.child(code), "name"), name);
}

TEST(ShippedRates, GivesTheWorkedFigures) {
    // The same figures as the fixture tests, here priced from the shipped file, so its AL, CT, VT,
    // MA, KY, WV and CA tables must agree with them; the CT case at 12,000,000 reaches brackets
    // the fixture does not have.
    RatesTree t(Shipped());
    clsRateCalc calc;
    // The clock is pinned to December 31, 2015 for any date rule these calls reach.
    calc.Now = [] { return Day(2015, 12, 31); };
    const struct {
        const char* state;
        double amount;
        const char* code;
        double premium;
    } cases[] = {
        {"AL", 250000, "10", 549.998},      {"CT", 100000, "10", 379.9965},
        {"CT", 100000, "11", 417.99615},    {"VT", 30000, "10", 168},
        {"MA", 300000, "30", 1270},         {"KY", 100000, "11", 68.749375},
        {"WV", 100000, "17", 290},          {"WV", 100000, "41", 300},
        {"CA", 1000000.50, "10", 1574.997}, {"CT", 12000000, "10", 23654.98495},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(calc.GetPremium(c.state, c.amount, c.code, false, true), c.premium, 1e-9)
            << c.state << " " << c.code << " " << calc.LastException.toStdString();
    EXPECT_NEAR(calc.GetReissuePremium("MA", 300000, "20", 0, QString()), 657, 1e-9);
    EXPECT_NEAR(calc.GetReissuePremium("CT", 200000, "10", 100000, QString()), 552.99465, 1e-9);

    // A rate whose table the office has not entered says so instead of pricing anything.
    EXPECT_EQ(calc.GetPremium("GA", 100000, "30", false, true), -1);
    EXPECT_TRUE(
        calc.LastException.startsWith("GA code 20 (Owner's and Leasehold Title Insurance) has no rate table"))
        << calc.LastException.toStdString();
    // Two DE rates share code 30; the first in the file is taken, and its missing table makes the
    // call fail.
    EXPECT_EQ(calc.GetPremium("DE", 100000, "30", false, true), -1);
    EXPECT_TRUE(calc.LastException.contains("Reissue Premium")) << "the first rate of code 30";
}

} // namespace
