/*
 * Tests the string helpers in modStrings: prefix, suffix and substring checks, cutting around
 * separators, XML escaping, name checks, casing, file-name and line-break cleanup, state names,
 * resource lookups, merge-field scans and text-file writing. The ResourceFiles fixture points
 * gstrResourcesPath at a temporary tree and restores the old path afterwards. ScriptedPrompts
 * records the messages the lookups raise, so each test asserts both the returned value and the
 * exact prompts, with their text, title and icon. TempTree provides the files that the merge-field
 * and file-writing tests read and write.
 */
#include "modGlobals.h"
#include "modStrings.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// Converting to std::string lets EXPECT_EQ compare with the char literals in the tables and print
// both sides when a check fails.
std::string S(const QString& s) {
    return s.toStdString();
}

} // namespace

// StartsWith and EndsWith match case, but Contains does not. An empty needle matches, and a needle
// longer than the text does not.
TEST(TextTests, CaseRulesOfTheSearches) {
    EXPECT_TRUE(StartsWith("FILE:NEW", "FILE:"));
    EXPECT_FALSE(StartsWith("FILE:NEW", "file:"));
    EXPECT_TRUE(StartsWith("FILE:NEW", ""));
    EXPECT_FALSE(StartsWith("FI", "FILE:"));
    EXPECT_TRUE(EndsWith("report.RTF", ".RTF"));
    EXPECT_FALSE(EndsWith("report.RTF", ".rtf"));
    EXPECT_FALSE(EndsWith("rtf", "x.rtf"));
    EXPECT_TRUE(Contains("FILE:NEW", "new"));
    EXPECT_TRUE(Contains("FILE:NEW", ""));
    EXPECT_FALSE(Contains("FILE:NEW", "old"));
}

TEST(TextTests, Cutting) {
    struct Case {
        const char* text;
        const char* sep;
        const char* after;
        const char* before;
        const char* afterLast;
        const char* beforeLast;
    };
    // When the separator is missing, the After forms give "" and the Before forms give the whole
    // text. The separator is matched without regard to case: "\\active\\" cuts
    // "Data\\Files\\ACTIVE\\x" into "Data\\Files" and "x".
    const Case cases[] = {
        {"FILES:FOLDERS:Active", ":", "FOLDERS:Active", "FILES", "Active", "FILES:FOLDERS"},
        {"FILES:FOLDERS:Active", "|", "", "FILES:FOLDERS:Active", "", "FILES:FOLDERS:Active"},
        {"Data\\Files\\ACTIVE\\x", "\\active\\", "x", "Data\\Files", "x", "Data\\Files"},
        {"a--b--c", "--", "b--c", "a", "c", "a--b"},
        {"", ":", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.sep);
        EXPECT_EQ(S(TextAfter(c.text, c.sep)), c.after);
        EXPECT_EQ(S(TextBefore(c.text, c.sep)), c.before);
        EXPECT_EQ(S(TextAfterLast(c.text, c.sep)), c.afterLast);
        EXPECT_EQ(S(TextBeforeLast(c.text, c.sep)), c.beforeLast);
    }
}

TEST(TextCleaning, XmlEscape) {
    EXPECT_EQ(S(XmlEscape("Smith & Sons <Trustee>")), "Smith &amp; Sons &lt;Trustee&gt;");
    // Existing entities are escaped again, so escaping twice is not the same as escaping once.
    EXPECT_EQ(S(XmlEscape("&amp;")), "&amp;amp;");
    EXPECT_EQ(S(XmlEscape("O'Neil \"Jr\"")), "O&apos;Neil &quot;Jr&quot;");
    EXPECT_EQ(S(XmlEscape("")), "");
}

TEST(TextCleaning, NameChecks) {
    struct Case {
        QString text;
        bool digits;
        bool allLetters;
        bool validName;
    };
    // Each row gives the text, whether digits are allowed, and the expected results of
    // IsAllLetters and IsValidName. IsAllLetters accepts empty text, while IsValidName rejects it.
    // IsValidName also allows "_" and "-", which IsAllLetters rejects. Spaces, dots and non-ASCII
    // letters fail both checks.
    const Case cases[] = {
        {"", false, true, false},
        {"AB12", false, false, false},
        {"AB12", true, true, true},
        {"abc", false, true, true},
        {QString::fromUtf8("Caf\xc3\xa9"), true, false, false},
        {"New_File-2", true, false, true},
        {"New_File-2", false, false, false},
        {"New File", true, false, false},
        {"file.xml", true, false, false},
        {"_-", false, false, true},
        // Letters that become A-Z only when upper-cased: the long s and the dotless i.
        {QString::fromUtf8("2024\xc5\xbf"), true, false, false},
        {QString::fromUtf8("F\xc4\xb1LE1"), true, false, false},
        {QString::fromUtf8("\xc5\xbf"), false, false, false},
        // The Kelvin sign lower-cases to k; it is no letter a-z either.
        {QString::fromUtf8("\xe2\x84\xaa"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.text) + (c.digits ? " digits" : " no digits"));
        EXPECT_EQ(IsAllLetters(c.text, c.digits), c.allLetters);
        EXPECT_EQ(IsValidName(c.text, c.digits), c.validName);
    }
    // The text is upper-cased and each character that is not A-Z or 0-9 is replaced by the whole
    // replacement string, so "x.y" with "--" becomes "X--Y". A non-ASCII letter counts as such a
    // character.
    EXPECT_EQ(S(KeepAlphanumeric("a-b c", "_")), "A_B_C");
    EXPECT_EQ(S(KeepAlphanumeric("a-b c", "")), "ABC");
    EXPECT_EQ(S(KeepAlphanumeric("x.y", "--")), "X--Y");
    EXPECT_EQ(S(KeepAlphanumeric(QString::fromUtf8("stra\xc3\x9f"
                                                   "e"),
                                 "_")),
              "STRA_E");
}

TEST(TextCleaning, ProperCaseSafeFileNameAndLineBreaks) {
    // Only a letter after a space or at the start is upper-cased, and everything else is
    // lower-cased. Apostrophes and hyphens do not start a new word, and runs of spaces are kept.
    EXPECT_EQ(S(ProperCase("jOHN  mCDONALD")), "John  Mcdonald");
    EXPECT_EQ(S(ProperCase("o'brien-smith")), "O'brien-smith");
    EXPECT_EQ(S(ProperCase(" lead and trail ")), " Lead And Trail ");
    EXPECT_EQ(S(ProperCase("")), "");

    // The space after the colon becomes "_", and ":", "[", "]" and "?" are dropped.
    EXPECT_EQ(S(SafeFileName("Smith: Deed [rev]?.rtf")), "Smith_Deed_rev.rtf");
    EXPECT_EQ(S(SafeFileName("a\\b/c*d\"e<f>g|h")), "abcdefgh");

    // A lone "\n", a lone "\r", a "\r\n" pair and "~" each become one "\r\n". So "\r\r\n\n" gives
    // three pairs: one for the "\r", one for the "\r\n" and one for the "\n".
    EXPECT_EQ(S(NormalizeLineBreaks("a\nb\rc\r\nd~e")), "a\r\nb\r\nc\r\nd\r\ne");
    EXPECT_EQ(S(NormalizeLineBreaks("\r\r\n\n")), "\r\n\r\n\r\n");
}

TEST(StateNames, KnownAndUnknownCodes) {
    // Codes are matched without regard to case. Codes that are not in the table (gu, VI), codes of
    // the wrong length and empty text come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"ma", "Massachusetts"}, {"DC", "Washington, DC"}, {"gu", "gu"},      {"VI", "VI"},
        {"pr", "Puerto Rico"},   {"wy", "Wyoming"},        {"Al", "Alabama"}, {"", ""},
        {"MAS", "MAS"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(S(StateNameFromCode(code)), name) << code;
}

class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldPath = gstrResourcesPath;
        // The path keeps its trailing slash, so the lookups can append a file name to it directly.
        gstrResourcesPath = tree.path("Resources/");
    }
    void TearDown() override { gstrResourcesPath = m_oldPath; }

    TempTree tree;

private:
    QString m_oldPath;
};

TEST_F(ResourceFiles, ConveyanceTaxLookup) {
    tree.write("Resources/conv_tax.xml", "<conv_tax>\n"
                                         "  <NH><city name=\"Concord\" amount=\"0.75\"/></NH>\n"
                                         "  <ID>\n"
                                         "    <!-- panhandle -->\n"
                                         "    <city name=\"Boise\" amount=\"0.5\"/>\n"
                                         "    <city name=\"Coeur d'Alene\" amount=\"1.25\"/>\n"
                                         "  </ID>\n"
                                         "</conv_tax>\n");
    ScriptedPrompts prompts;
    // Cities are matched without regard to case, inside the element named by the state code, and
    // XML comments are skipped. An unknown city or state returns the third argument without
    // raising a prompt.
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID", "coeur d'alene", 0.25), 1.25);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID", "BOISE", 0.25), 0.5);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("NH", "Concord", 0.25), 0.75);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID", "Nampa", 0.25), 0.25);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("MA", "Boston", 0.25), 0.25);
    // Names from data that are no XML names, or would be XPath, find nothing.
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID']|//*[1", "Boise", 0.3), 0.3);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("", "Boise", 0.3), 0.3);
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

TEST_F(ResourceFiles, ConveyanceTaxFailuresGiveZeroAfterAMessage) {
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // Failures return 0.0 rather than the default. A missing file raises one critical message that
    // names the full path.
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID", "Boise", 0.25), 0.0);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(S(prompts.prompts()[0].text), S(tree.path("Resources/conv_tax.xml") + " file not found"));
    EXPECT_EQ(S(prompts.prompts()[0].title), S(platform::AppTitle() + " - Conveyance Tax"));
    EXPECT_EQ(prompts.prompts()[0].icon, platform::MsgIcon::Critical);

    const QByteArray broken = "<conv_tax>\n<ID>\n<city name=\"Boise\" amount=\"0.5\">\n</conv_tax>\n";
    tree.write("Resources/conv_tax.xml", broken);
    prompts.answerMessage(platform::vbOK);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID", "Boise", 0.25), 0.0);
    ASSERT_EQ(prompts.prompts().size(), 2);
    const platform::PromptRecord& p = prompts.prompts()[1];
    EXPECT_EQ(S(p.title), S(platform::AppTitle() + " - Get Resource Text"));
    EXPECT_EQ(p.icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(p.text.contains("conv_tax.xml") && p.text.contains("line 4")) << S(p.text);
    EXPECT_EQ(tree.read("Resources/conv_tax.xml"), broken);

    tree.write("Resources/conv_tax.xml",
               "<t><ID><city amount=\"1\"/><city name=\"Boise\" amount=\"abc\"/></ID>"
               "<NH><city name=\"Concord\" amount=\"abc\"/></NH></t>");
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    // The city without a name is skipped. Each amount that is not a number gives 0.0 and raises
    // its own message quoting the bad text, which makes four prompts in all.
    EXPECT_DOUBLE_EQ(GetConveyanceTax("ID", "Boise", 0.25), 0.0);
    EXPECT_DOUBLE_EQ(GetConveyanceTax("NH", "Concord", 0.25), 0.0);
    ASSERT_EQ(prompts.prompts().size(), 4);
    EXPECT_TRUE(prompts.prompts()[3].text.contains("abc")) << S(prompts.prompts()[3].text);
}

TEST_F(ResourceFiles, ResourceValueLookup) {
    tree.write("Resources/requirements-autotext.xml",
               "<autotext><PAYOFF>Payoff of mortgage~to be recorded\nat closing</PAYOFF>"
               "<Coeur_d-Alene>x</Coeur_d-Alene></autotext>");
    tree.write("Resources/autotext.xml", "<autotext><TAX>Taxes &amp; <b>assessments</b></TAX></autotext>");
    ScriptedPrompts prompts;
    // "~" and newlines in a stored value become "\r\n". Entities are decoded, and the text of
    // nested elements is joined into the value.
    EXPECT_EQ(S(GetResourceValue("requirements-autotext", "PAYOFF", false)),
              "Payoff of mortgage\r\nto be recorded\r\nat closing");
    // Callers name the general file "Autotext".
    EXPECT_EQ(S(GetResourceValue("Autotext", "TAX", true)), "Taxes & assessments");
    EXPECT_EQ(S(GetResourceValue("requirements-autotext", "MISSING", false)), "");
    // A key that is not an XML name finds nothing, even though an element with a similar name
    // exists.
    EXPECT_EQ(S(GetResourceValue("requirements-autotext", "Coeur d'Alene", false)), "");
    // Names that are not plain names never become a path, and say nothing.
    EXPECT_EQ(S(GetResourceValue("requirements autotext", "PAYOFF", true)), "");
    EXPECT_EQ(S(GetResourceValue("../Resources/autotext", "TAX", true)), "");
    EXPECT_EQ(S(GetResourceValue("autotext.xml", "TAX", true)), "");
    EXPECT_TRUE(prompts.prompts().isEmpty());

    prompts.answerMessage(platform::vbOK);
    // With the last argument true, a missing key raises a message that names the key and the file.
    // With false, as in the earlier lookups, it stays silent.
    EXPECT_EQ(S(GetResourceValue("requirements-autotext", "MISSING", true)), "");
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(S(prompts.prompts()[0].text), "'MISSING' not found in requirements-autotext.xml");
    EXPECT_EQ(S(prompts.prompts()[0].title), S(platform::AppTitle() + " - requirements-autotext"));
}

TEST_F(ResourceFiles, ResourceValueFailures) {
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // A missing file raises a message even when the last argument is false.
    EXPECT_EQ(S(GetResourceValue("exceptions-autotext", "X", false)), "");
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(S(prompts.prompts()[0].text), "exceptions-autotext file not found");
    EXPECT_EQ(S(prompts.prompts()[0].title), S(platform::AppTitle() + " - exceptions-autotext"));
    EXPECT_EQ(prompts.prompts()[0].icon, platform::MsgIcon::Critical);

    tree.write("Resources/exceptions-autotext.xml", "<autotext><X>one</Y></autotext>");
    prompts.answerMessage(platform::vbOK);
    // Mismatched tags make the parse fail; the message carries the "Get Resource Text" title and
    // the file name.
    EXPECT_EQ(S(GetResourceValue("exceptions-autotext", "X", false)), "");
    ASSERT_EQ(prompts.prompts().size(), 2);
    EXPECT_EQ(S(prompts.prompts()[1].title), S(platform::AppTitle() + " - Get Resource Text"));
    EXPECT_TRUE(prompts.prompts()[1].text.contains("exceptions-autotext.xml"))
        << S(prompts.prompts()[1].text);
}

TEST(MergeFields, ScanOfPlainText) {
    // Fields are listed in the order found, duplicates included, joined with commas. The innermost
    // "{{" before a "}}" starts a field. An empty field still takes up a slot, as ",Name" shows.
    // Single braces are ignored. A third closing brace adds a second entry, "a}".
    const std::pair<const char*, const char*> cases[] = {
        {"{{buyer}} and {{seller}} and {{buyer}}", "buyer,seller,buyer"},
        {"{{a {{b}}", "b"},
        {"{{}}", ""},
        {"x {{}} {{Name}}", ",Name"},
        {"no fields here", ""},
        {"}} {{open", ""},
        {"{{a}}}", "a,a}"},
        {"{single} {{Two Words}}", "Two Words"},
    };
    for (const auto& [text, list] : cases)
        EXPECT_EQ(S(MergeFieldListFromText(text)), list) << text;
}

TEST(MergeFields, TemplateFile) {
    TempTree tree;
    const QString rtf =
        tree.write("deed.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Times \\{\\{font\\}\\};}}"
                               "\\pard Grantor \\{\\{seller\\}\\}\\par to {\\b \\{\\{buyer\\}\\}}"
                               " and \\{\\{buyer\\}\\}\\par}");
    // In RTF, escaped braces are read as "{{" and "}}". Braces inside the font table give no
    // field.
    EXPECT_EQ(S(GetMergeFieldList(rtf)), "seller,buyer,buyer");
    EXPECT_EQ(S(GetMergeFieldList(tree.write("plain.txt", "Dear {{Buyer_Name}},"))), "Buyer_Name");
    QString error;
    // An unreadable file gives an empty list, and the optional error string names the file.
    EXPECT_EQ(S(GetMergeFieldList(tree.path("missing.rtf"), &error)), "");
    EXPECT_TRUE(error.contains("missing.rtf")) << S(error);
}

TEST(TextFiles, WriteReplacesWholeAndEndsWithCrLf) {
    TempTree tree;
    ScriptedPrompts prompts;
    const QString path = tree.write("out.htm", "old content that is longer");
    // The old, longer content is replaced in full, the bytes are written as given, and "\r\n" is
    // added at the end.
    EXPECT_TRUE(WriteTextFile(path, "<p>\xc2\xbd</p>", true));
    EXPECT_EQ(tree.read("out.htm"), "<p>\xc2\xbd</p>\r\n");

    // With the last argument false, a failure raises no prompt, and the missing folders are not
    // created.
    EXPECT_FALSE(WriteTextFile(tree.path("no/such/folder/out.htm"), "x", false));
    EXPECT_TRUE(prompts.prompts().isEmpty());
    EXPECT_FALSE(QFile::exists(tree.path("no/such/folder/out.htm")));

    prompts.answerMessage(platform::vbOK);
    // With the last argument true, a failure raises a message naming the path, titled with the
    // plain application title.
    EXPECT_FALSE(WriteTextFile(tree.path("no/out.htm"), "x", true));
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(S(prompts.prompts()[0].text), S("Cannot open filename " + tree.path("no/out.htm")));
    EXPECT_EQ(S(prompts.prompts()[0].title), S(platform::AppTitle()));
}
