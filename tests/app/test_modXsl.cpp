/*
 * These tests cover the XSLT helpers: export transforms, the TransformXMLText and TransformXMLFile
 * calls, and how each reports failure. An export maps a format name onto the sheet's "output"
 * parameter, stamps a today date on the data's root without saving it, and writes the result
 * followed by CRLF. A failing export leaves the target file as it was and shows a message.
 * ScriptedPrompts queues the answers to messages and records their titles, icons and texts for
 * checking.
 */
#include "modXsl.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"
#include "VbNumbers.h"
#include "platform/Prompts.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The export contract: output and payee.show.details parameters and an output element, the
// date read from the root element.
const QByteArray kExportSheet =
    R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="output" select="'none'"/>
<xsl:param name="payee.show.details" select="1"/>
<xsl:output method="html"/>
<xsl:template match="/"><xsl:if test="$output = 'excel'"><sheet/></xsl:if><xsl:if test="$output != 'excel'"><xsl:value-of select="concat($output, ',', $payee.show.details, ',', /hud/@today, ',', /hud/@file)"/></xsl:if></xsl:template>
</xsl:stylesheet>)X";

// This sheet has no "output" parameter, so exporting with it must fail. It is also the HTML sheet
// for the TransformXML tests.
const QByteArray kHtmlSheet =
    R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html"/>
<xsl:template match="/"><html><head><title>List</title></head><body><p><xsl:value-of select="/list"/></p></body></html></xsl:template>
</xsl:stylesheet>)X";

// The data carries no today attribute, so the date in each result must come from the export
// itself.
const QByteArray kData = "<hud file=\"2024-017\"/>";

QString Today() {
    // Formatted the same way the export's date is expected to appear, so the expected strings
    // match on any day.
    return FormatDate(QDate::currentDate(), QStringLiteral("m/d/yyyy"));
}

} // namespace

TEST(ExportForms, FormatNamesMapAndSetTheStylesheet) {
    testsupport::TempTree t;
    const QString xsl = t.write("disbursements.xsl", kExportSheet);
    struct Case {
        const char* format;
        QString expected;
    } cases[] = {
        {"txt", "text,0," + Today() + ",2024-017"},
        {"csv", "csv,0," + Today() + ",2024-017"},
        {"iif", "quickbooks,0," + Today() + ",2024-017"},
        {"qif", "quicken,0," + Today() + ",2024-017"},
        {"CSV", "CSV,0," + Today() + ",2024-017"}, // names are case-sensitive
        {"o'brien", "o'brien,0," + Today() + ",2024-017"},
        {"xls", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sheet/>\n"},
    };
    testsupport::ScriptedPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(TransformForExport(XmlSource::fromText(kData), xsl, c.format), c.expected);
    }
    EXPECT_EQ(ExportOutputValue("xls"), "excel");
    // None of these formats raises a message.
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

TEST(ExportForms, ExportWritesTheTextAndALineBreak) {
    testsupport::TempTree t;
    const QString xsl = t.write("disbursements.xsl", kExportSheet);
    const QString data = t.write("file.xml", kData);
    EXPECT_TRUE(ExportToFile(XmlSource::fromFile(data), xsl, "csv", t.path("out.csv")));
    // The written file is the transform text plus a CRLF.
    EXPECT_EQ(t.read("out.csv"), ("csv,0," + Today() + ",2024-017\r\n").toUtf8());
    EXPECT_EQ(t.read("file.xml"), kData) << "the today stamp is never saved";
}

TEST(ExportForms, FailedExportKeepsTheExistingFile) {
    testsupport::TempTree t;
    const QString noParam = t.write("bad.xsl", kHtmlSheet);
    const QString broken = t.write("broken.xsl", "<xsl:stylesheet");
    const QString good = t.write("good.xsl", kExportSheet);
    const QString out = t.write("out.csv", "earlier export\r\n");
    testsupport::ScriptedPrompts prompts;
    // One OK is queued for each of the three failures.
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK).answerMessage(platform::vbOK);

    // The three failures are a sheet without an "output" parameter, a malformed sheet and
    // malformed data.
    EXPECT_FALSE(ExportToFile(XmlSource::fromText(kData), noParam, "csv", out));
    EXPECT_FALSE(ExportToFile(XmlSource::fromText(kData), broken, "csv", out));
    EXPECT_FALSE(ExportToFile(XmlSource::fromText("<hud>"), good, "csv", out));
    EXPECT_EQ(t.read("out.csv"), "earlier export\r\n");

    ASSERT_EQ(prompts.prompts().size(), 3);
    // The missing-parameter failure gets a critical message with " - Get HTML" in its title and
    // text naming "output". The broken sheet gets a plain-titled message that names the file.
    EXPECT_EQ(prompts.prompts()[0].title, platform::AppTitle() + " - Get HTML");
    EXPECT_EQ(prompts.prompts()[0].icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(prompts.prompts()[0].text.contains("output")) << prompts.prompts()[0].text.toStdString();
    EXPECT_EQ(prompts.prompts()[1].title, platform::AppTitle());
    EXPECT_TRUE(prompts.prompts()[1].text.contains("broken.xsl")) << prompts.prompts()[1].text.toStdString();
}

TEST(TransformXML, PatchesOnlyTheFirstMetaTexts) {
    testsupport::TempTree t;
    const QString xsl = t.write("listview.xsl", kHtmlSheet);
    testsupport::ScriptedPrompts prompts;
    // The expected HTML has the X-UA-Compatible meta tag, and the "UTF-16" inside the list text
    // turned into "UTF-8".
    const QString html = TransformXMLText("<list>Content-Type text/html UTF-16</list>", xsl);
    EXPECT_TRUE(
        html.contains("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=EmulateIE8; charset=UTF-8\">"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<p>Content-Type text/html UTF-8</p>")) << html.toStdString();
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

TEST(TransformXML, FileAndTextAreNeverConfused) {
    testsupport::TempTree t;
    const QString xsl = t.write("listview.xsl", kHtmlSheet);
    const QString file = t.write("list.xml", "<list>from file</list>");
    testsupport::ScriptedPrompts prompts;
    EXPECT_TRUE(TransformXMLFile(file, xsl).contains("from file"));
    // A path is never parsed as XML, nor XML text opened as a path.
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    // Given a path, the text form fails with a message, as does a missing file. The second message
    // names the missing file.
    EXPECT_EQ(TransformXMLText(file, xsl), QString());
    EXPECT_EQ(TransformXMLFile(t.path("missing.xml"), xsl), QString());
    ASSERT_EQ(prompts.prompts().size(), 2);
    EXPECT_TRUE(prompts.prompts()[1].text.contains("missing.xml")) << prompts.prompts()[1].text.toStdString();
}

TEST(TransformXML, ParseErrorShowsReasonLineAndSourceText) {
    testsupport::TempTree t;
    const QString xsl = t.write("listview.xsl", kHtmlSheet);
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    EXPECT_EQ(TransformXMLText("<list>\n<item>\n<bad></list>", xsl), QString());
    ASSERT_EQ(prompts.prompts().size(), 1);
    const QStringList parts = prompts.prompts()[0].text.split('\n');
    ASSERT_EQ(parts.size(), 3) << prompts.prompts()[0].text.toStdString();
    EXPECT_FALSE(parts[0].isEmpty());
    EXPECT_EQ(parts[1], "3");
    EXPECT_EQ(parts[2], "<bad></list>");
}
