/*
 * Tests RtfToPlainText, which turns RTF bytes into the text a reader would see, and IsRtf. Header
 * groups such as the font, colour, style and info tables, \* groups and pictures give no text.
 * \par and \line become line breaks and \tab a tab. Escaped braces come out as braces, so {{...}}
 * merge fields survive.
 */
#include "platform/RtfText.h"

#include <gtest/gtest.h>

using platform::IsRtf;
using platform::RtfToPlainText;

namespace {

std::string Plain(const QByteArray& rtf) {
    return RtfToPlainText(rtf).toStdString();
}

} // namespace

TEST(RtfText, TemplateWithTablesAndMergeFields) {
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n"
                           "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1 Arial;}}\r\n"
                           "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                           "{\\stylesheet{\\s0 Normal;}}\r\n"
                           "{\\info{\\title Deed \\{\\{title\\}\\}}{\\author Office}}\r\n"
                           "{\\*\\generator Writer 1.0;}{\\*\\userfield \\{\\{hidden\\}\\}}\r\n"
                           "\\pard\\plain\\f0\\fs24 WARRANTY DEED\\par\r\n"
                           "Grantor: {\\b \\{\\{seller\\}\\}}\\tab Grantee: \\{\\{buyer\\}\\}\\par\r\n"
                           "}";
    // The {{title}} in \info and the {{hidden}} in a \* group are dropped; only body text remains.
    EXPECT_EQ(Plain(rtf), "WARRANTY DEED\nGrantor: {{seller}}\tGrantee: {{buyer}}\n");
}

TEST(RtfText, CharactersAndEscapes) {
    struct Case {
        const char* rtf;
        const char* text; // UTF-8
    };
    const Case cases[] = {
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"{\\rtf1 caf\\'e9 \\'93q\\'94}", "caf\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d"},
        {"{\\rtf1 \\u8364?1}", "\xe2\x82\xac"
                               "1"},
        {"{\\rtf1\\uc2 \\u-3972??x}", "\xef\x81\xbc"
                                      "x"},
        {"{\\rtf1 \\u8220\\'93q\\u8221\\'94}", "\xe2\x80\x9cq\xe2\x80\x9d"},
        {"{\\rtf1 a\\line b\\~c\\-d}", "a\nb\xc2\xa0"
                                       "cd"},
        {"{\\rtf1 {\\field{\\*\\fldinst MERGEFIELD x}{\\fldrslt \\{\\{x\\}\\}}}}", "{{x}}"},
        {"{\\rtf1 {\\pict\\pngblip 89504e47}after}", "after"},
        {"{\\rtf1 a\\bin3 {}}b}", "ab"},
        {"{\\rtf1 broken {unclosed", "broken unclosed"},
        {"{\\rtf1 x}}}", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plain(c.rtf), c.text) << c.rtf;
}

TEST(RtfText, RecognisesRtf) {
    EXPECT_TRUE(IsRtf("{\\rtf1\\ansi x}"));
    // Blanks and line breaks before "{\rtf" are allowed.
    EXPECT_TRUE(IsRtf("\r\n {\\rtf1 x}"));
    EXPECT_FALSE(IsRtf("Dear {{buyer}}"));
    EXPECT_FALSE(IsRtf(""));
}

// Counts and codes come from the file: a template from outside must give text, never a crash
// or a read past its end.
TEST(RtfText, HostileCountsAreHeldToTheInput) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    // Counts larger than the rest of the input are held to it: a huge \bin skips to the end, a
    // negative one skips nothing, and \bin5 with two bytes left takes only those. A \' without two
    // hex digits after it gives no character, and what follows stays text.
    const Case cases[] = {
        // The 24-byte template that overflowed the position and read before the buffer.
        {"{\\rtf1\\bin9999999999999999999}", ""},
        {"{\\rtf1 a\\bin99999999999999999999999999999999 bcd}", "a"},
        {"{\\rtf1 a\\bin2147483648 b}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 a\\bin5 b}", "a"},
        {"{\\rtf1\\uc99999999999 \\u65 bc}", "A"},
        // No character, but its fallback is still skipped.
        {"{\\rtf1 \\u99999999999 ?x}", "x"},
        {"{\\rtf1 \\u-99999?x}", "x"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'4", "a4"},
        {"{\\rtf1 a\\'-1b}", "a-1b"},
        {"{\\rtf1 a\\'+fb}", "a+fb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plain(c.rtf), c.text) << c.rtf;
}
