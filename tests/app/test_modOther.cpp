/*
 * Table-driven tests of amount parsing and field formatting. CleanAmount, CleanSignedAmount and
 * NumVal are compared over the same inputs. FormatByFieldName is driven by an attribute name, an
 * element name and three global decimals settings. Both its returned display and the value it may
 * rewrite in place are checked. The DecimalsSettings fixture saves those globals in SetUp and puts
 * them back in TearDown, so one table's settings never reach another test. The date wording
 * helpers are checked for their ordinal suffixes, two-digit years and text that is not a date.
 */
#include "app/modGlobals.h"
#include "app/modOther.h"

#include <gtest/gtest.h>

namespace {

// Each test chooses the decimals settings it needs; the previous ones come back afterwards.
class DecimalsSettings : public ::testing::Test {
protected:
    void SetUp() override {
        saved_[0] = gintGeneralDecimals;
        saved_[1] = gintHUDLine900Decimals;
        saved_[2] = gintHUDLine1000Decimals;
    }
    void TearDown() override {
        gintGeneralDecimals = saved_[0];
        gintHUDLine900Decimals = saved_[1];
        gintHUDLine1000Decimals = saved_[2];
    }
    // The globals are int16_t, so the table's int values are narrowed here. Every value the tables
    // use fits.
    static void Use(int general, int line900, int line1000) {
        gintGeneralDecimals = static_cast<int16_t>(general);
        gintHUDLine900Decimals = static_cast<int16_t>(line900);
        gintHUDLine1000Decimals = static_cast<int16_t>(line1000);
    }

private:
    int16_t saved_[3] = {};
};

struct CleanCase {
    const char* text;
    const char* clean;
    const char* signedClean;
    // NumVal reads parentheses as negative, while CleanSignedAmount only keeps an explicit minus
    // sign. For "(1,234.50)" it gives "1234.50" but NumVal gives -1234.5.
    double numVal;
    const char* numValVariable; // the caller's value after NumVal
};

// In these rows CleanAmount drops "$", ",", "(", ")", "-" and spaces. Take "$-1,234.5": the clean
// form is "1234.5", the signed form is "-1234.5" and NumVal gives -1234.5. Text that is not a
// whole number, such as "abc" or "12abc", makes NumVal return 0 and rewrite the caller's string to
// "0". Parsable text, including "1e3", is left as it was.
TEST(modOther, CleanAndNumValTable) {
    const CleanCase cases[] = {
        {"", "", "", 0, "0"},
        {"abc", "abc", "abc", 0, "0"},
        {"(1,234.50)", "1234.50", "1234.50", -1234.5, "(1,234.50)"},
        {"-5", "5", "-5", -5, "-5"},
        {"$ 1,000", "1000", "1000", 1000, "$ 1,000"},
        {"$-1,234.5", "1234.5", "-1234.5", -1234.5, "$-1,234.5"},
        {"-$1,234.50", "1234.50", "-1234.50", -1234.5, "-$1,234.50"},
        {"12abc", "12abc", "12abc", 0, "0"},
        {"1e3", "1e3", "1e3", 1000, "1e3"},
        {"1234.5", "1234.5", "1234.5", 1234.5, "1234.5"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CleanAmount(text).toStdString(), c.clean) << "text: \"" << c.text << "\"";
        EXPECT_EQ(CleanSignedAmount(text).toStdString(), c.signedClean) << "text: \"" << c.text << "\"";
        QString variable = text;
        EXPECT_EQ(NumVal(variable), c.numVal) << "text: \"" << c.text << "\"";
        EXPECT_EQ(variable.toStdString(), c.numValVariable) << "text: \"" << c.text << "\"";
    }
    // A null QString gives an empty result rather than failing.
    EXPECT_TRUE(CleanAmount(QString()).isEmpty());
}

struct MoneyCase {
    int general, line900, line1000;
    const char* value;
    const char* attribute;
    const char* element;
    const char* display;
    const char* valueAfter; // nullptr: unchanged
};

TEST_F(DecimalsSettings, MoneyDisplayFollowsDecimalsAndLine) {
    // Read each row as general/line900/line1000 decimals, value, attribute, element, display and
    // value afterwards. With 2 decimals, 2.675 shows as $2.68 and 0.125 as $0.13, so halves round
    // up. General decimals of 0 or 3 give the number unformatted. A line-900 setting above 0
    // applies to daily-amount on line901 and GFE901 without "$". A line-1000 setting applies to
    // rate-amount on line1002, line1003 and line1006, but not on line1007. Text that is not a
    // number shows "" on line101 and "O" but "$0.00" on line303 and the other listed lines.
    // Parenthesised values are rewritten to a minus form.
    const MoneyCase cases[] = {
        {2, 0, 0, "1234.5", "amount", "line101", "$1,234.50", nullptr},
        {2, 0, 0, "-1234.5", "amount", "line101", "-$1,234.50", nullptr},
        {2, 0, 0, "$1,234.50", "buyer-amount", "line101", "$1,234.50", nullptr},
        {2, 0, 0, "(1,234.50)", "buyer-amount", "line303", "-$1,234.50", "-1234.50"},
        {2, 0, 0, "abc", "amount", "line101", "", nullptr},
        {2, 0, 0, "abc", "amount", "line303", "$0.00", nullptr},
        {2, 0, 0, "abc", "amount", "line603", "$0.00", nullptr},
        {2, 0, 0, "abc", "amount", "line1007", "$0.00", nullptr},
        {2, 0, 0, "abc", "amount", "line1400", "$0.00", nullptr},
        {2, 0, 0, "abc", "amount", "line1604", "$0.00", nullptr},
        {2, 0, 0, "abc", "amount", "O", "", nullptr},
        {2, 0, 0, "12abc", "amount", "line101", "$12.00", nullptr},
        {2, 0, 0, "0", "amount", "line101", "$0.00", nullptr},
        {2, 0, 0, "2.675", "seller-amount", "line101", "$2.68", nullptr},
        {2, 0, 0, "0.125", "amount", "line101", "$0.13", nullptr},
        {2, 0, 0, "1e3", "amount", "line101", "$1,000.00", nullptr},
        {2, 0, 0, "204", "cureline", "O", "$204.00", nullptr},
        {4, 0, 0, "1234.5", "amount", "line101", "$1,234.5000", nullptr},
        {6, 0, 0, "299.178082191781", "amount", "line101", "$299.178082", nullptr},
        {0, 0, 0, "1234.5", "amount", "line101", "1234.5", nullptr},
        {0, 0, 0, "$1,234.50", "amount", "line101", "1234.5", nullptr},
        {0, 0, 0, "(300)", "amount", "line101", "-300", "-300"},
        {0, 0, 0, "abc", "amount", "line303", "0", nullptr},
        {3, 0, 0, "1234.5", "amount", "line101", "1234.5", nullptr},
        {2, 6, 0, "0.0123456", "daily-amount", "line901", "0.012346", nullptr},
        {2, 6, 0, "0.0123456", "daily-amount", "GFE901", "0.012346", nullptr},
        {2, 6, 0, "0.0123456", "daily-amount", "line902", "$0.01", nullptr},
        {2, 0, 0, "0.0123456", "daily-amount", "line901", "$0.01", nullptr},
        {2, 2, 0, "1234.567", "daily-amount", "line901", "1,234.57", nullptr},
        {2, 0, 4, "5.25", "rate-amount", "line1003", "5.2500", nullptr},
        {2, 0, 4, "5.25", "rate-amount", "line1002", "5.2500", nullptr},
        {2, 0, 4, "5.25", "rate-amount", "line1006", "5.2500", nullptr},
        {2, 0, 4, "5.25", "rate-amount", "line1007", "$5.25", nullptr},
        {2, 0, 4, "5.25", "amount", "line1003", "$5.25", nullptr},
        {2, 0, 0, "5.25", "rate-amount", "line1003", "$5.25", nullptr},
    };
    for (const auto& c : cases) {
        // Each row sets its own decimals; the fixture restores the saved values only once the
        // whole loop is done.
        Use(c.general, c.line900, c.line1000);
        QString value = QString::fromUtf8(c.value);
        const QString shown =
            FormatByFieldName(value, QString::fromUtf8(c.attribute), QString::fromUtf8(c.element));
        const std::string where = std::string(c.value) + " " + c.attribute + " on " + c.element +
                                  " decimals " + std::to_string(c.general) + "/" + std::to_string(c.line900) +
                                  "/" + std::to_string(c.line1000);
        EXPECT_EQ(shown.toStdString(), c.display) << where;
        // FormatByFieldName takes the value by reference. A row with nullptr expects the string to
        // come back unchanged.
        EXPECT_EQ(value.toStdString(), c.valueAfter ? c.valueAfter : c.value) << where;
    }
}

struct AttributeCase {
    const char* value;
    const char* attribute;
    const char* display;
    const char* valueAfter; // nullptr: unchanged
};

TEST_F(DecimalsSettings, AttributeRulesChooseTheDisplay) {
    // Every decimals setting is 2 here, so only the attribute decides each result. The element is
    // always line101.
    Use(2, 2, 2);
    // Policy-number attributes turn a leading zero into the letter O and write that back into the
    // value, and they upper-case the display. The date-like attributes listed show m/d/yyyy
    // without leading zeros. "date", "date-from", "to-date" and "policy-datetime-Other" show
    // m/d/yy. Text that does not parse as a date, such as "soon" or "12", passes through as it is.
    // "Amount" with a capital A is not formatted like "amount".
    const AttributeCase cases[] = {
        {"0123-45", "loan-policy-number", "O123-45", "O123-45"},
        {"0123-45", "sales-policy-number", "O123-45", "O123-45"},
        {"ab1", "loan-policy-number", "AB1", nullptr},
        {"01/05/2024", "settlement-date", "1/5/2024", nullptr},
        {"01/05/2024", "policy-datetime", "1/5/2024", nullptr},
        {"01/05/2024", "commitment-datetime", "1/5/2024", nullptr},
        {"1/5/24", "disbursement-date", "1/5/2024", nullptr},
        {"01/05/2024", "date", "1/5/24", nullptr},
        {"01/05/2024", "date-from", "1/5/24", nullptr},
        {"01/05/2024", "to-date", "1/5/24", nullptr},
        {"01/05/2024", "commitment-rev-date", "1/5/2024", nullptr},
        {"January 5, 2024", "policy-datetime-DeedDated", "1/5/2024", nullptr},
        {"01/05/2024", "policy-datetime-MortgageRecorded", "1/5/2024", nullptr},
        {"01/05/2024", "policy-datetime-Other", "1/5/24", nullptr},
        {"01/05/2024", "description", "01/05/2024", nullptr},
        {"soon", "date-from", "soon", nullptr},
        {"soon", "date", "soon", nullptr},
        {"soon", "settlement-date", "soon", nullptr},
        {"12", "date-from", "12", nullptr},
        {"1234.5", "description", "1234.5", nullptr},
        {"1234.5", "Amount", "1234.5", nullptr},
        {"", "amount", "", nullptr},
        {"", "date", "", nullptr},
    };
    for (const auto& c : cases) {
        QString value = QString::fromUtf8(c.value);
        const QString shown =
            FormatByFieldName(value, QString::fromUtf8(c.attribute), QStringLiteral("line101"));
        EXPECT_EQ(shown.toStdString(), c.display) << c.value << " as " << c.attribute;
        EXPECT_EQ(value.toStdString(), c.valueAfter ? c.valueAfter : c.value)
            << c.value << " as " << c.attribute;
    }
}

TEST(modOther, SignedAmountReadsBackTheNegativeDisplay) {
    // A credit shown as -$1,234.50 and stored again must come back negative.
    EXPECT_EQ(CleanSignedAmount(QStringLiteral("-$1,234.50")), QStringLiteral("-1234.50"));
}

struct WordingCase {
    const char* value;
    const char* ordinal;
    const char* longText;
};

// Days 11, 12 and 13 take "th" while 1, 21, 2, 22, 3 and 23 take "st", "nd" and "rd". The
// two-digit year 99 is read as 1999. Text that is not a date, and empty text, come back unchanged.
TEST(modOther, DateWordings) {
    const WordingCase cases[] = {
        {"1/1/2024", "1st day of January, 2024", "January 1, 2024"},
        {"1/5/2024", "5th day of January, 2024", "January 5, 2024"},
        {"2/2/2024", "2nd day of February, 2024", "February 2, 2024"},
        {"3/3/2024", "3rd day of March, 2024", "March 3, 2024"},
        {"4/11/2024", "11th day of April, 2024", "April 11, 2024"},
        {"4/12/2024", "12th day of April, 2024", "April 12, 2024"},
        {"4/13/2024", "13th day of April, 2024", "April 13, 2024"},
        {"5/21/2024", "21st day of May, 2024", "May 21, 2024"},
        {"6/22/2024", "22nd day of June, 2024", "June 22, 2024"},
        {"7/23/2024", "23rd day of July, 2024", "July 23, 2024"},
        {"12/31/99", "31st day of December, 1999", "December 31, 1999"},
        {"not a date", "not a date", "not a date"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrdinalDateText(QString::fromUtf8(c.value)).toStdString(), c.ordinal) << c.value;
        EXPECT_EQ(LongDateText(QString::fromUtf8(c.value)).toStdString(), c.longText) << c.value;
    }
}

} // namespace
