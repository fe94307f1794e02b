/*
 * Tests for TransformText and TransformFile. They check that both give the same output, that HTML
 * output is produced, and that imports resolve beside the stylesheet. They check that reading
 * other files, the network or DTDs is refused, and that writing files is refused. They also check
 * how each kind of failure is reported in XsltResult. Finally, XsltEdits must change parameters,
 * the output method and root attributes before the run. Sheet wraps a template body in a
 * text-output stylesheet, and Listener shows whether a transform tried to connect anywhere.
 */
#include "platform/Xslt.h"

#include "TempTree.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace platform;

namespace {

// Prints the root element's string value inside brackets, so the result shows exactly the text the
// transform saw and nothing around it.
const QByteArray kCopyText =
    R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/">[<xsl:value-of select="/*"/>]</xsl:template>
</xsl:stylesheet>)X";

// extraNs is spliced into the stylesheet's start tag, so it can carry namespace declarations and
// attributes such as extension-element-prefixes. version lets a case ask for 1.1.
QByteArray Sheet(const QByteArray& body, const QByteArray& extraNs = {}, const QByteArray& version = "1.0") {
    return "<xsl:stylesheet version=\"" + version + "\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" " +
           extraNs + ">\n<xsl:output method=\"text\"/>\n<xsl:template match=\"/\">" + body +
           "</xsl:template>\n</xsl:stylesheet>";
}

// A listening socket on the loopback: tells whether anything tried to connect.
class Listener {
public:
    // Binding with a zeroed address asks the system for a free loopback port, and getsockname
    // reads it back. If any step fails, m_port stays 0, which the test checks before use.
    Listener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(m_fd, 4) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            m_port = ntohs(a.sin_port);
    }
    ~Listener() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int port() const { return m_port; }
    // A pending connection makes a listening socket readable, so poll returns above 0 within the
    // 50 ms wait. With no attempt it times out and returns 0.
    bool contacted() const {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 50) > 0;
    }

private:
    int m_fd = -1;
    // Stays 0 when the socket could not be set up.
    int m_port = 0;
};

} // namespace

TEST(Xslt, TransformsFileAndTextAlike) {
    testsupport::TempTree t;
    const QString xsl = t.write("copy.xsl", kCopyText);
    const QString xml = t.write("in.xml", "<hud>Smith &amp; Jones</hud>");
    const XsltResult fromFile = TransformFile(xml, xsl);
    ASSERT_TRUE(fromFile.ok()) << fromFile.reason.toStdString();
    // The parser decodes &amp;, so value-of gives a bare ampersand.
    EXPECT_EQ(fromFile.text, "[Smith & Jones]");
    // A declaration naming another encoding must not garble text that is already decoded.
    const XsltResult fromText =
        TransformText(QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?><hud>Peña</hud>"), xsl);
    ASSERT_TRUE(fromText.ok()) << fromText.reason.toStdString();
    EXPECT_EQ(fromText.text, QString::fromUtf8("[Peña]"));
}

TEST(Xslt, HtmlOutputIsUtf8WithItsMetaElement) {
    testsupport::TempTree t;
    const QString xsl =
        t.write("h.xsl", R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="UTF-16"/>
<xsl:template match="/"><html><head><title>t</title></head><body><xsl:value-of select="/a"/></body></html></xsl:template>
</xsl:stylesheet>)X");
    // The stylesheet asks for UTF-16, yet the text must carry charset=UTF-8 in the meta element
    // that the html method adds to head.
    const XsltResult r = TransformText("<a>x</a>", xsl);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_TRUE(r.text.contains("Content-Type")) << r.text.toStdString();
    EXPECT_TRUE(r.text.contains("charset=UTF-8")) << r.text.toStdString();
    EXPECT_TRUE(r.text.contains("<body>x</body>")) << r.text.toStdString();
}

TEST(Xslt, ImportsNextToTheStylesheetAndOldNodeSetWork) {
    testsupport::TempTree t;
    t.write("sheets/lib.xsl",
            R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template name="greet">hi</xsl:template></xsl:stylesheet>)X");
    // lib.xsl lies in the same folder as main.xsl, so href="lib.xsl" only resolves relative to the
    // stylesheet. msxsl:node-set turns the fragment $v into a node set of two i elements. The
    // expected result is therefore the template's "hi", a dash and the count 2.
    const QString xsl = t.write(
        "sheets/main.xsl",
        R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:msxsl="urn:schemas-microsoft-com:xslt">
<xsl:import href="lib.xsl"/>
<xsl:output method="text"/>
<xsl:variable name="v"><i>1</i><i>2</i></xsl:variable>
<xsl:template match="/"><xsl:call-template name="greet"/>-<xsl:value-of select="count(msxsl:node-set($v)/i)"/></xsl:template>
</xsl:stylesheet>)X");
    const XsltResult r = TransformText("<a/>", xsl);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.text, "hi-2");
}

TEST(Xslt, ExternalEntitiesAndDtdsAreNotLoaded) {
    testsupport::TempTree t;
    const QString secret = t.write("secret.txt", "TOPSECRET");
    // If this DTD were read, the attribute leak would get the marker as its default value and
    // /a/@leak would show it.
    t.write("attrs.dtd", "<!ATTLIST a leak CDATA \"TOPSECRET\">");
    const QString xsl =
        t.write("copy.xsl", Sheet("[<xsl:value-of select=\"/a\"/>|<xsl:value-of select=\"/a/@leak\"/>]"));
    const QString url = QUrl::fromLocalFile(secret).toString();
    const QString xmlText =
        "<!DOCTYPE a SYSTEM \"attrs.dtd\" [<!ENTITY x SYSTEM \"" + url + "\">]><a>&x;</a>";
    const QString xmlFile = t.write("in.xml", xmlText.toUtf8());
    // The same input goes through both entry points, text and file.
    for (const XsltResult& r : {TransformText(xmlText, xsl), TransformFile(xmlFile, xsl)}) {
        EXPECT_FALSE(r.text.contains("TOPSECRET")) << r.text.toStdString();
    }
}

TEST(Xslt, DocumentFunctionReadsNoOtherFileAndNoNetwork) {
    testsupport::TempTree t;
    t.write("secret.xml", "<s>TOPSECRET</s>");
    Listener server;
    ASSERT_NE(server.port(), 0);
    const QByteArray http = "http://127.0.0.1:" + QByteArray::number(server.port()) + "/x.xml";
    // A relative name, a file URL to the same file, and an HTTP URL on the listener's port. Each
    // must be refused.
    const QByteArray targets[] = {"secret.xml", QUrl::fromLocalFile(t.path("secret.xml")).toEncoded(), http};
    for (const QByteArray& target : targets) {
        SCOPED_TRACE(target.toStdString());
        const QString xsl =
            t.write("doc.xsl", Sheet("<xsl:value-of select=\"document('" + target + "')\"/>"));
        const XsltResult r = TransformText("<a/>", xsl);
        // A refused document() call fails the whole transform rather than giving an empty node
        // set.
        EXPECT_EQ(r.failure, XsltResult::Failure::Transform);
        EXPECT_TRUE(r.reason.contains("may not read")) << r.reason.toStdString();
        EXPECT_FALSE(r.text.contains("TOPSECRET"));
    }
    // Checked once after all three targets. An attempt by any case would leave a connection
    // pending on the socket.
    EXPECT_FALSE(server.contacted());
}

TEST(Xslt, DocumentOfTheStylesheetItselfStillWorks) {
    testsupport::TempTree t;
    // document('') refers to the stylesheet itself. Reading it must stay allowed while every other
    // document is refused.
    const QString xsl = t.write(
        "self.xsl",
        R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform" xmlns:my="urn:my">
<xsl:output method="text"/>
<my:states><my:s code="CT">Connecticut</my:s></my:states>
<xsl:template match="/"><xsl:value-of select="document('')/*/my:states/my:s[@code='CT']"/></xsl:template>
</xsl:stylesheet>)X");
    const XsltResult r = TransformText("<a/>", xsl);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.text, "Connecticut");
}

TEST(Xslt, WritingFilesIsRefused) {
    testsupport::TempTree t;
    const QString out = t.path("out/written.txt");
    const QByteArray href = out.toUtf8();
    struct Case {
        const char* name;
        QByteArray sheet;
        bool refusedByName; // else not even known as an instruction here
    } cases[] = {
        {"xsl:document",
         Sheet("<xsl:document href=\"" + href + "\" method=\"text\">x</xsl:document>", {}, "1.1"), true},
        {"exsl:document",
         Sheet("<exsl:document href=\"" + href + "\" method=\"text\">x</exsl:document>",
               "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\""),
         false},
        {"saxon:output",
         Sheet("<saxon:output href=\"" + href + "\" method=\"text\">x</saxon:output>",
               "xmlns:saxon=\"http://icl.com/saxon\" extension-element-prefixes=\"saxon\""),
         true},
    };
    // Every case must fail and create neither the file nor its folder. Only the cases with
    // refusedByName must also give the exact message naming the target path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // w.xsl is overwritten for each case.
        const QString xsl = t.write("w.xsl", c.sheet);
        const XsltResult r = TransformText("<a/>", xsl);
        EXPECT_FALSE(r.ok());
        if (c.refusedByName) {
            EXPECT_EQ(r.reason, "The stylesheet may not write " + out);
        }
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_FALSE(QFile::exists(t.path("out")));
    }
}

TEST(Xslt, BrokenInputsGiveClearMessages) {
    testsupport::TempTree t;
    const QString good = t.write("copy.xsl", kCopyText);
    const QString broken = t.write("broken.xsl", "<xsl:stylesheet version=\"1.0\"\n"
                                                 "  xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
                                                 "<xsl:template match=\"/\"><b></xsl:template>\n"
                                                 "</xsl:stylesheet>\n");
    XsltResult r = TransformText("<a/>", broken);
    EXPECT_EQ(r.failure, XsltResult::Failure::StylesheetParse);
    EXPECT_EQ(r.fileName, broken);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.sourceLine, "<xsl:template match=\"/\"><b></xsl:template>");
    EXPECT_FALSE(r.reason.isEmpty());

    // This is well-formed XML, but a value-of without select and the undeclared prefix nope fail
    // when the stylesheet is compiled. That is Failure::Stylesheet, not StylesheetParse.
    const QString invalid = t.write("invalid.xsl", Sheet("<xsl:value-of/><xsl:value-of select=\"nope:x\"/>"));
    r = TransformText("<a/>", invalid);
    EXPECT_EQ(r.failure, XsltResult::Failure::Stylesheet) << r.reason.toStdString();
    EXPECT_FALSE(r.reason.isEmpty());

    // Source given as text has no file, so fileName stays empty.
    r = TransformText("<a><b></a>", good);
    EXPECT_EQ(r.failure, XsltResult::Failure::SourceParse);
    EXPECT_EQ(r.line, 1);
    EXPECT_TRUE(r.fileName.isEmpty());

    r = TransformFile(t.path("missing.xml"), good);
    EXPECT_EQ(r.failure, XsltResult::Failure::SourceParse);
    EXPECT_EQ(r.fileName, t.path("missing.xml"));
    EXPECT_FALSE(r.reason.isEmpty());

    // A missing stylesheet file counts as a stylesheet parse failure.
    r = TransformText("<a/>", t.path("missing.xsl"));
    EXPECT_EQ(r.failure, XsltResult::Failure::StylesheetParse);

    const QString stops =
        t.write("stop.xsl", Sheet("<xsl:message terminate=\"yes\">no totals</xsl:message>"));
    r = TransformText("<a/>", stops);
    EXPECT_EQ(r.failure, XsltResult::Failure::Transform);
    EXPECT_TRUE(r.reason.contains("no totals")) << r.reason.toStdString();
}

TEST(Xslt, EditsSetParametersOutputMethodAndRootAttributes) {
    testsupport::TempTree t;
    const QString xsl =
        t.write("p.xsl", R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="output" select="'none'"/>
<xsl:param name="details">1</xsl:param>
<xsl:output method="html"/>
<xsl:template match="/"><xsl:value-of select="concat($output, ',', $details, ',', /hud/@today)"/></xsl:template>
</xsl:stylesheet>)X");
    // rootAttributes replaces the root's today="old". paramSelects are XPath expressions, so 'csv'
    // needs quotes to be a string, while 0 is a number. outputMethod "text" overrides the sheet's
    // html, so no markup wraps the result.
    XsltEdits e;
    e.rootAttributes = {{"today", "3/4/2024"}};
    e.paramSelects = {{"output", "'csv'"}, {"details", "0"}};
    e.outputMethod = "text";
    const XsltResult r = TransformText("<hud today=\"old\"/>", xsl, e);
    ASSERT_TRUE(r.ok()) << r.reason.toStdString();
    EXPECT_EQ(r.text, "csv,0,3/4/2024");

    XsltEdits missing;
    // A parameter the stylesheet does not declare is a stylesheet failure, and its reason names
    // that parameter.
    missing.paramSelects = {{"payee.show.details", "0"}};
    const XsltResult m = TransformText("<hud/>", xsl, missing);
    EXPECT_EQ(m.failure, XsltResult::Failure::Stylesheet);
    EXPECT_TRUE(m.reason.contains("payee.show.details")) << m.reason.toStdString();
}
