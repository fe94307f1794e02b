/*
 * Tests for loading and saving XML through pugixml documents. LoadXmlFile must report the file
 * name, a reason and a line, and must treat a missing or an empty file as an error. SaveXmlFile
 * must write the loaded text back byte for byte, and must leave an existing file as it was when it
 * cannot replace it.
 */
#include "platform/Xml.h"

#include "TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

TEST(Xml, ParseErrorNamesFileReasonAndLine) {
    testsupport::TempTree t;
    // The unclosed <a> is only found at </root>, which is on the third line, so the reported line
    // is 3.
    const QString path = t.write("broken.xml", "<root>\n  <a>\n</root>\n");
    pugi::xml_document doc;
    const XmlLoadResult r = LoadXmlFile(doc, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_TRUE(r.message().contains("broken.xml")) << r.message().toStdString();
    EXPECT_FALSE(r.reason.isEmpty());
}

TEST(Xml, MissingFileAndEmptyFileAreErrors) {
    testsupport::TempTree t;
    pugi::xml_document doc;
    EXPECT_FALSE(LoadXmlFile(doc, t.path("none.xml")).ok);
    EXPECT_FALSE(LoadXmlFile(doc, t.write("empty.xml", "")).ok);
}

TEST(Xml, SaveRoundTripKeepsTextExactly) {
    testsupport::TempTree t;
    // The CRLF line ends, the tab and the escaped ampersand must all survive a load and a save
    // unchanged.
    const QByteArray text = "<hud>\r\n\t<A a=\"1\" b=\"x &amp; y\"/>\r\n</hud>";
    const QString path = t.write("f.xml", text);
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlFile(doc, path).ok);
    ASSERT_TRUE(SaveXmlFile(doc, path).ok);
    EXPECT_EQ(t.read("f.xml"), text);
}

TEST(Xml, FailedSaveLeavesOldFileWhole) {
    testsupport::TempTree t;
    const QString path = t.write("ro/f.xml", "<old/>");
    // The folder, not the file, loses write permission, so nothing new can be created beside the
    // old file.
    QFile::setPermissions(t.path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    pugi::xml_document doc;
    doc.append_child("new");
    const WriteResult r = SaveXmlFile(doc, path);
    // Permissions are restored before any check, so the TempTree can still remove the folder when
    // the test fails or is skipped.
    QFile::setPermissions(t.path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("f.xml"));
    EXPECT_EQ(t.read("ro/f.xml"), QByteArray("<old/>"));
}

TEST(Xml, ReadOnlyFileIsNotReplaced) {
    testsupport::TempTree t;
    const QString path = t.write("f.xml", "<old/>");
    // Here only the file is read-only, and the message must give that reason.
    QFile::setPermissions(path, QFile::ReadOwner);
    pugi::xml_document doc;
    doc.append_child("new");
    const WriteResult r = SaveXmlFile(doc, path);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("read-only")) << r.message.toStdString();
    EXPECT_EQ(t.read("f.xml"), QByteArray("<old/>"));
}
