/*
 * Pins down the number and date helpers from VbNumbers.h with table-driven cases. The helpers
 * covered are ToNumber's lenient leading-number read, the whole-text numeric test behind
 * NumericValue and IsNumeric, NumText's output, FormatNumber pictures, half-away and half-even
 * rounding, US date parsing and English date pictures. Each test walks a const array of small row
 * structs and streams the failing input into the gtest message, so a bad row names itself. The
 * tests share no state and can run in any order.
 */
#include "app/VbNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row for ToNumber: the input and the exact double expected. EXPECT_EQ compares doubles bit
// for bit, so an expected value such as 0.1 must be spelled so that it becomes the same double the
// parser produces.
struct TextNumber {
    const char* text;
    double number;
};

TEST(VbNumbers, ToNumberReadsTheLeadingNumber) {
    // The rows show the rules. Blanks and tabs inside the number are skipped, so " 1 2 3" gives
    // 123 and "- 5" gives -5. D works as an exponent letter like E. A dangling exponent or a
    // second point ends the number, so "1e+" gives 1 and "1.2.3" gives 1.2. &H and &o read hex and
    // octal, so &H1F gives 31. A comma, a dollar sign, a doubled sign or a carriage return stops
    // the read. An exponent too large for a double gives 0 rather than infinity.
    const TextNumber cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1e3", 1000},
        {"1D2", 100},
        {" 1 2 3", 123},
        {"\t-5", -5},
        {"- 5", -5},
        {"+7", 7},
        {"--5", 0},
        {"1,234.50", 1},
        {"$5", 0},
        {"-1234.50", -1234.5},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1e+", 1},
        {"2.5e-1x", 0.25},
        {"&H1F", 31},
        {"&o17", 15},
        {"&H", 0},
        {"-", 0},
        {".", 0},
        {"1\r2", 1},
        {"1e400", 0},
        {"1e-400", 0},
        {"0.1", 0.1},
        {"299.178082191781", 299.178082191781},
    };
    // QString::fromUtf8 turns each C literal into the QString the function takes, and the quoted
    // text in the message shows blanks and tabs at the ends.
    for (const auto& c : cases)
        EXPECT_EQ(ToNumber(QString::fromUtf8(c.text)), c.number) << "text: \"" << c.text << "\"";
}

// value is compared only for rows whose numeric flag is true; in the other rows it is 0 and is not
// read.
struct NumericCase {
    const char* text;
    bool numeric;
    double value;
};

TEST(VbNumbers, NumericTestTakesTheWholeUsText) {
    // Unlike ToNumber, the whole text must parse, so "12abc" and "1e" fail. US money forms pass:
    // parentheses or a trailing minus for a negative, a dollar sign before or after the sign,
    // thousands commas after a first digit, and blanks at the ends. A leading comma, a sign inside
    // parentheses, a doubled sign and a blank between digits ("1 000") fail. "1e400" overflows and
    // fails, while "1e-400" is numeric with value 0.
    const NumericCase cases[] = {
        {"", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"()", false, 0},
        {".", false, 0},
        {"12abc", false, 0},
        {"1e3", true, 1000},
        {"1e", false, 0},
        {"(1,234.50)", true, -1234.5},
        {"($1,234.50)", true, -1234.5},
        {"-5", true, -5},
        {"5-", true, -5},
        {" 42 ", true, 42},
        {"$ 1,000", true, 1000},
        {"$-1,234.5", true, -1234.5},
        {"-$1,234.50", true, -1234.5},
        {"1,234", true, 1234},
        {",5", false, 0},
        {"1.2.3", false, 0},
        {"(-5)", false, 0},
        {"--5", false, 0},
        {"- 5", true, -5},
        {".25", true, 0.25},
        {"&H10", true, 16},
        {"1e400", false, 0},
        {"1e-400", true, 0},
        {"1 000", false, 0},
    };
    // Both entry points run on the same row, so IsNumeric must agree with NumericValue's has_value
    // for every text.
    for (const auto& c : cases) {
        const auto v = NumericValue(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.numeric) << "text: \"" << c.text << "\"";
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << "text: \"" << c.text << "\"";
        // The guard keeps an empty optional from being dereferenced when a row expects a number
        // but none came back; that mismatch is already reported by the check above.
        if (v && c.numeric) {
            EXPECT_EQ(*v, c.value) << "text: \"" << c.text << "\"";
        }
    }
}

struct NumberText {
    double number;
    const char* text;
};

// NumText writes at most fifteen significant digits, rounded, with no exponent and no trailing
// zeros or point. 1/3 gives fifteen threes. 123456789012345678 becomes 123456789012346000, with
// zeros filling the integer part. 1e-7 is written out as 0.0000001. 0.1 + 0.2 is stored as
// 0.30000000000000004 and prints as 0.3 at fifteen digits. 999999999999999.9 carries up to
// 1000000000000000. Negative zero, infinity and NaN all print as 0.
TEST(VbNumbers, NumTextWritesFifteenDigitsWithoutExponent) {
    const NumberText cases[] = {
        {1200.0 * 91 / 365, "299.178082191781"},
        {0.1 + 0.2, "0.3"},
        {-300, "-300"},
        {0, "0"},
        {-0.0, "0"},
        {1234.5, "1234.5"},
        {-1234.5, "-1234.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-7, "0.0000001"},
        {0.000123456789012345678, "0.000123456789012346"},
        {999999999999999.9, "1000000000000000"},
        {100.10, "100.1"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumText(c.number).toStdString(), c.text) << "number: " << c.number;
}

struct PictureCase {
    double number;
    const char* picture;
    const char* text;
};

TEST(VbNumbers, FormatPicturesRoundHalfAwayOnTheDecimalForm) {
    const PictureCase cases[] = {
        {2.675, "$#,##0.00", "$2.68"},
        {0.125, "$#,##0.00", "$0.13"},
        {-0.125, "$#,##0.00", "-$0.13"},
        {1.005, "$#,##0.00", "$1.01"},
        {1234.5, "$#,##0.00", "$1,234.50"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
        {0, "$#,##0.00", "$0.00"},
        {-0.004, "$#,##0.00", "$0.00"},
        {999.995, "$#,##0.00", "$1,000.00"},
        {1234567.891, "$#,##0.00", "$1,234,567.89"},
        {100, "$#,##0.00", "$100.00"},
        {1200.0 * 91 / 365, "$#,##0.0000", "$299.1781"},
        {1200.0 * 91 / 365, "$#,##0.000000", "$299.178082"},
        {0.0123456, "#,##0.000000", "0.012346"},
        {5.25, "#,##0.0000", "5.2500"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.1 + 0.2, "0.00", "0.30"},
        {1234.5, "0.00", "1234.50"},
        {1234.5, "#,##0", "1,235"},
        {-0.5, "#,##0", "-1"},
        {0.4, "#,##0", "0"},
        {0.12345, "0.000%", "12.345%"},
        {0.035, "0%", "4%"},
        {0.5, "#.##", ".5"},
        {3, "0.##", "3"},
        {1234.5, "\\$0.0 \"USD\"", "$1234.5 USD"},
        {1e20, "#,##0", "100,000,000,000,000,000,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.number, QString::fromUtf8(c.picture)).toStdString(), c.text)
            << c.number << " with \"" << c.picture << "\"";
}

// away and even hold the expected results of RoundHalfAway and RoundHalfEven for the same number
// and decimals.
struct RoundCase {
    double number;
    int decimals;
    double away;
    double even;
};

TEST(VbNumbers, RoundingHalfAwayAndHalfEven) {
    // Both functions treat the decimal text as exact, so 2.675 and 2.665 count as ties. Half-away
    // gives 2.68 and 2.67, while half-even picks the even last digit: 2.68 and 2.66. Negatives
    // mirror positives: -1.005 gives -1.01 away and -1 even. Negative decimals round to tens or
    // hundreds, so 1250 to -2 gives 1300 away and 1200 even.
    const RoundCase cases[] = {
        {2.675, 2, 2.68, 2.68},
        {2.665, 2, 2.67, 2.66},
        {0.125, 2, 0.13, 0.12},
        {0.135, 2, 0.14, 0.14},
        {2.5, 0, 3, 2},
        {3.5, 0, 4, 4},
        {-2.5, 0, -3, -2},
        {0.5, 0, 1, 0},
        {1.2251, 2, 1.23, 1.23},
        {-1.005, 2, -1.01, -1},
        {1234.5678, 3, 1234.568, 1234.568},
        {1250, -2, 1300, 1200},
        {0.0049, 2, 0, 0},
        {0, 2, 0, 0},
        {9.995, 2, 10, 10},
        {1200.0 * 91 / 365, 2, 299.18, 299.18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfAway(c.number, c.decimals), c.away) << c.number << " to " << c.decimals;
        EXPECT_EQ(RoundHalfEven(c.number, c.decimals), c.even) << c.number << " to " << c.decimals;
    }
}

struct DateCase {
    const char* text;
    int y, m, d; // y == 0: no date
};

TEST(VbNumbers, DateTestReadsUsForms) {
    // Accepted forms are month/day/year with a slash or a dash (the same one both times, so
    // "1/5-2024" fails), ISO year-month-day, and full or three-letter English month names with an
    // optional period, comma and case. A trailing time of day is allowed. Two-digit years pivot at
    // 30: 00 to 29 become 2000 to 2029, and 30 to 99 become 1930 to 1999. Three-digit years,
    // missing years, impossible days such as 2/29/2023, month 0 or 13, trailing words, plain
    // decimals and partial month names are rejected.
    const DateCase cases[] = {
        {"1/5/2024", 2024, 1, 5},
        {"01/05/2024", 2024, 1, 5},
        {" 12/31/1999 ", 1999, 12, 31},
        {"1-5-2024", 2024, 1, 5},
        {"1/5/24", 2024, 1, 5},
        {"1/5/00", 2000, 1, 5},
        {"1/5/29", 2029, 1, 5},
        {"1/5/30", 1930, 1, 5},
        {"1/5/99", 1999, 1, 5},
        {"2024-01-05", 2024, 1, 5},
        {"January 5, 2024", 2024, 1, 5},
        {"january 5 2024", 2024, 1, 5},
        {"Jan 5, 2024", 2024, 1, 5},
        {"Sept. 9, 2024", 2024, 9, 9},
        {"5 January 2024", 2024, 1, 5},
        {"5-Jan-2024", 2024, 1, 5},
        {"1/5/2024 10:30:00 AM", 2024, 1, 5},
        {"1/5/2024 14:05", 2024, 1, 5},
        {"2/29/2024", 2024, 2, 29},
        {"2/29/2023", 0, 0, 0},
        {"2/30/2024", 0, 0, 0},
        {"13/5/2024", 0, 0, 0},
        {"0/5/2024", 0, 0, 0},
        {"1/5", 0, 0, 0},
        {"1/5/202", 0, 0, 0},
        {"1/5-2024", 0, 0, 0},
        {"1/5/2024 abc", 0, 0, 0},
        {"12.5", 0, 0, 0},
        {"1234.50", 0, 0, 0},
        {"Smith", 0, 0, 0},
        {"", 0, 0, 0},
        {"Janu 5, 2024", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto d = ParseDateText(QString::fromUtf8(c.text));
        if (c.y == 0) {
            EXPECT_FALSE(d.has_value()) << "text: \"" << c.text << "\"";
        } else {
            // ASSERT_TRUE stops the test at the first text that should parse but does not, so the
            // next line never dereferences an empty optional.
            ASSERT_TRUE(d.has_value()) << "text: \"" << c.text << "\"";
            EXPECT_EQ(*d, QDate(c.y, c.m, c.d)) << "text: \"" << c.text << "\"";
        }
    }
}

struct DatePicture {
    const char* picture;
    const char* text;
};

TEST(VbNumbers, DatePicturesUseEnglishNamesWithoutLocale) {
    // 5 January 2024 is a Friday. In these rows "MMMM" and "mmmm" both write the full English
    // month name and "YYYY" writes the year. Single m and d give no leading zero, and doubled ones
    // pad to two digits.
    const QDate date(2024, 1, 5);
    const DatePicture cases[] = {
        {"m/d/yyyy", "1/5/2024"},
        {"m/d/yy", "1/5/24"},
        {"mm/dd/yyyy", "01/05/2024"},
        {"MMMM, YYYY", "January, 2024"},
        {"MMMM d, YYYY", "January 5, 2024"},
        {"mmmm d, yyyy", "January 5, 2024"},
        {"mmm d", "Jan 5"},
        {"dddd", "Friday"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(date, QString::fromUtf8(c.picture)).toStdString(), c.text) << c.picture;
    // yy keeps the last two digits with a leading zero: 2009 gives 09.
    EXPECT_EQ(FormatDate(QDate(2009, 12, 25), QStringLiteral("m/d/yy")), QStringLiteral("12/25/09"));
    // A null QDate formats to an empty QString, whatever the picture.
    EXPECT_EQ(FormatDate(QDate(), QStringLiteral("m/d/yyyy")), QString());
}

} // namespace
