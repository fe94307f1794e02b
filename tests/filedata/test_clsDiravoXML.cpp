// Loading, lookup, reading, writing, creating, removing and saving of the file document.
#include "DocFixture.h"

#include "platform/Xslt.h"

#include <QDir>
#include <QFileDevice>

#include <unistd.h>

using namespace filedatatest;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// A small file: line802 stores a formatted amount, line11 has a two-digit number next to line1101,
// and Z carries nested documents and fields elements for the text and structure tests.
const QStringList kSmall = {
    R"(<Z dummy-field="1108"><legal-description/><documents files=""><fields/></documents></Z>)",
    R"(<B id="B" description="Type of loan" loan-number="L-77"/>)",
    R"(<G id="G" description="Property Address" address="12 Main St" city="Springfield" state="MA" zip="01101"/>)",
    R"(<L id="L" description="Settlement Charges">)",
    R"(	<line801 description="Loan origination fee" rate="" buyer-amount="1234.5"/>)",
    R"(	<line802 description="Loan discount" buyer-amount="$1,000.00"/>)",
    R"(	<line1101 description="Settlement or closing fee"/>)",
    R"(	<line11 description="odd"/>)",
    R"(</L>)",
};

// Writes the content to Files/Active/file1.xml in a fresh temporary tree and loads it, recording a
// failure if the load does not succeed.
struct Doc {
    TempTree tree;
    QString path;
    TestDoc doc;
    explicit Doc(const QByteArray& content = SmallFile(kSmall)) {
        path = tree.write(QStringLiteral("Files/Active/file1.xml"), content);
        EXPECT_TRUE(doc.xmlfile(path).ok);
    }
    // Raw bytes, so tests can compare the file byte for byte before and after a call.
    QByteArray disk() const { return tree.read(QStringLiteral("Files/Active/file1.xml")); }
};

} // namespace

// A missing attribute, element or text reads as kMissingNode; the repeated first read proves that
// the miss added nothing in memory either.
TEST(Document, ReadWithoutCreateGivesMissingNodeAndTouchesNothing) {
    Doc d;
    const QByteArray before = d.disk();
    EXPECT_EQ(d.doc.GetNodeValue("Z", "HUD1A"), kMissingNode);
    EXPECT_EQ(d.doc.GetNodeValue("line1299", "amount"), kMissingNode);
    EXPECT_EQ(d.doc.GetNodeText("nosuch"), kMissingNode);
    EXPECT_EQ(d.disk(), before);
    EXPECT_EQ(d.doc.GetNodeValue("Z", "HUD1A"), kMissingNode) << "the document itself must not change either";
}

// With create, a missing attribute is added empty after the existing ones and the file is saved at
// once; a missing element gets the given default, here "7", which is both stored and returned.
TEST(Document, ReadWithCreateAddsWhatIsMissingAndSavesAtOnce) {
    Doc d;
    EXPECT_EQ(d.doc.GetNodeValue("Z", "HUD1A", true), QString());
    EXPECT_EQ(AttributesOnDisk(d.path, "Z"), "dummy-field=1108;HUD1A=");

    EXPECT_EQ(d.doc.GetNodeValue("line1299", "amount", true, "7"), "7");
    pugi::xml_document disk;
    ASSERT_TRUE(platform::LoadXmlFile(disk, d.path));
    const pugi::xml_node last = disk.document_element().last_child().previous_sibling();
    EXPECT_STREQ(last.name(), "line1299") << "a missing line goes to the end of the root, not into L";
    EXPECT_STREQ(last.attribute("amount").value(), "7");
    EXPECT_FALSE(disk.document_element().child("L").child("line1299"));

    // GetNodeText with create adds an empty element, visible on disk straight away.
    EXPECT_EQ(d.doc.GetNodeText("newtext", true), QString());
    EXPECT_NE(d.disk().indexOf("<newtext/>"), -1);
}

// With two display decimals, stored amounts read as currency: "1234.5" gives "$1,234.50", while
// other attributes come back as stored. SumFields counts the formatted "$1,000.00" as 1000, so
// 1234.5 + 1000 = 2234.5.
TEST(Document, ReadsGiveTheDisplayForm) {
    DecimalsGuard decimals(2);
    Doc d;
    EXPECT_EQ(d.doc.GetNodeValue("line801", "buyer-amount"), "$1,234.50");
    EXPECT_EQ(d.doc.GetNodeValue("line802", "buyer-amount"), "$1,000.00");
    EXPECT_EQ(d.doc.GetNodeValue("B", "loan-number"), "L-77");
    EXPECT_EQ(d.doc.GetNodeValue("B", ""), QString()) << "an empty attribute name reads the element text";
    EXPECT_DOUBLE_EQ(d.doc.SumFields(800, "buyer-amount", 2, 1), 2234.5);
}

TEST(Document, WritesRaiseTheEventAndTheRecalculation) {
    struct Case {
        const char* name;
        const char* element;
        const char* attribute;
        bool create;
        const char* expectOnElement; // attributes of the element afterwards
    };
    const Case cases[] = {
        {"existing attribute", "line801", "rate", false,
         "description=Loan origination fee;rate=5;buyer-amount=1234.5"},
        {"missing attribute, no create: nothing stored", "line801", "poc-amount", false,
         "description=Loan origination fee;rate=;buyer-amount=1234.5"},
        {"missing attribute, create", "line801", "poc-amount", true,
         "description=Loan origination fee;rate=;buyer-amount=1234.5;poc-amount=5"},
        {"missing element, no create", "line1299", "amount", false, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d;
        QSignalSpy spy(&d.doc, &clsDiravoXML::NodeValueChanged);
        const QByteArray before = d.disk();
        d.doc.SetNodeValue(c.element, c.attribute, "5", c.create);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), c.element);
        EXPECT_EQ(spy.at(0).at(1).toString(), c.attribute);
        EXPECT_EQ(spy.at(0).at(2).toString(), "5");
        EXPECT_EQ(d.doc.cascade, QStringList{QString("%1_%2=5").arg(c.element, c.attribute)});
        EXPECT_EQ(d.disk(), before) << "SetNodeValue never saves";
        d.doc.Save();
        EXPECT_EQ(AttributesOnDisk(d.path, c.element), c.expectOnElement);
    }
}

// Create adds attributes, not elements: a missing element brings one message naming it, the event
// and the cascade entry still follow, and the element stays missing.
TEST(Document, CreateOnAMissingElementIsReportedAndStillRaisesTheEvent) {
    Doc d;
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    QSignalSpy spy(&d.doc, &clsDiravoXML::NodeValueChanged);
    d.doc.SetNodeValue("line1299", "amount", 5.0, true);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.texts().at(0).contains("line1299"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d.doc.cascade.size(), 1);
    EXPECT_EQ(d.doc.GetNodeValue("line1299", "amount"), kMissingNode);
}

// The NoEvent variant still emits the signal and stores the value, but it adds no cascade entry.
TEST(Document, NoEventVariantSkipsOnlyTheRecalculation) {
    Doc d;
    QSignalSpy spy(&d.doc, &clsDiravoXML::NodeValueChanged);
    d.doc.SetNodeValueNoEvent("line801", "rate", "2.5");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(d.doc.cascade.isEmpty());
    EXPECT_EQ(d.doc.GetNodeValue("line801", "rate"), "2.5");
}

// A name with a blank or a leading digit is refused with one message each, three in all. The
// refused write emits nothing, the reads return empty, and after a save B keeps exactly its three
// attributes and the file still loads.
TEST(Document, NamesXmlCannotHoldAreRefusedAndNeverWritten) {
    Doc d;
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    QSignalSpy spy(&d.doc, &clsDiravoXML::NodeValueChanged);
    d.doc.SetNodeValue("line801", "my field", "x", true);
    EXPECT_EQ(spy.count(), 0) << "a refused write raises nothing";
    EXPECT_TRUE(d.doc.cascade.isEmpty());
    EXPECT_EQ(d.doc.GetNodeValue("line 1299", "amount", true), QString());
    EXPECT_EQ(d.doc.GetNodeValue("B", "1st", true), QString());
    EXPECT_EQ(prompts.prompts().size(), 3);
    EXPECT_TRUE(prompts.allAnswered());
    pugi::xml_document disk;
    EXPECT_TRUE(platform::LoadXmlFile(disk, d.path).ok) << "the file must stay readable";
    d.doc.Save();
    EXPECT_TRUE(platform::LoadXmlFile(disk, d.path).ok);
    EXPECT_EQ(AttributesOnDisk(d.path, "B"), "id=B;description=Type of loan;loan-number=L-77");
}

// A date entered as 1/5/2024 reads back as 1/5/24 and fills ClosingDateLong and ClosingDateNotary;
// OtherDate has no companions, and RecDateLong itself takes the long form. Memo's child element
// and text are replaced whole, markup characters round trip, a missing element is not created, and
// an empty attribute name makes SetNodeValue write the text and raise the event.
TEST(Document, ElementTextAndDateCompanions) {
    Doc d(SmallFile(
        {R"(<Z><documents files=""><fields><ClosingDate/><ClosingDateLong/>)"
         R"(<ClosingDateNotary/><OtherDate/><RecDateLong/><Memo><a/>old</Memo></fields></documents></Z>)"}));
    d.doc.SetNodeText("ClosingDate", "1/5/2024");
    EXPECT_EQ(d.doc.GetNodeText("ClosingDate"), "1/5/24");
    EXPECT_EQ(d.doc.GetNodeText("ClosingDateLong"), "January 5, 2024");
    EXPECT_EQ(d.doc.GetNodeText("ClosingDateNotary"), "5th day of January, 2024");

    d.doc.SetNodeText("OtherDate", "3/22/2024"); // no companions: only the element changes
    EXPECT_EQ(d.doc.GetNodeText("OtherDate"), "3/22/24");
    d.doc.SetNodeText("RecDateLong", "3/22/2024");
    EXPECT_EQ(d.doc.GetNodeText("RecDateLong"), "March 22, 2024");
    d.doc.SetNodeText("Memo", "new & <text>");
    EXPECT_EQ(d.doc.GetNodeText("Memo"), "new & <text>") << "the whole content is replaced";
    d.doc.SetNodeText("NoSuchElement", "x");
    EXPECT_EQ(d.doc.GetNodeText("NoSuchElement"), kMissingNode);

    QSignalSpy spy(&d.doc, &clsDiravoXML::NodeValueChanged);
    d.doc.SetNodeValue("Memo", "", "via value");
    EXPECT_EQ(d.doc.GetNodeText("Memo"), "via value");
    EXPECT_EQ(spy.count(), 1);
}

// Named attributes are joined with the separator, and empty values are skipped so no double blank
// appears; an empty separator becomes a blank written back to the caller's string. On the missing
// element F each named attribute is created empty and saved, and the result is empty.
TEST(Document, GetNodeValuesJoinsAndCreates) {
    Doc d;
    QString sep;
    EXPECT_EQ(d.doc.GetNodeValues("G", "city,state,zip", sep), "Springfield MA 01101");
    EXPECT_EQ(sep, " ") << "an empty separator becomes a blank for the caller too";
    d.doc.SetNodeValue("G", "state", "");
    EXPECT_EQ(d.doc.GetNodeValues("G", "city,state,zip"), "Springfield 01101");
    QString comma = ", ";
    d.doc.SetNodeValue("G", "state", "MA");
    EXPECT_EQ(d.doc.GetNodeValues("G", "address,city", comma), "12 Main St, Springfield");

    EXPECT_EQ(d.doc.GetNodeValues("F", "city,state,zip"), QString());
    EXPECT_EQ(AttributesOnDisk(d.path, "F"), "city=;state=;zip=") << "missing ones are created and saved";
}

// The number after "line" is rounded down to its hundred, so 851 gives 800 and 1399 gives 1300;
// when "line" is not followed by digits the series is 0.
TEST(Document, SeriesOfALine) {
    const Doc d;
    const std::pair<const char*, int> cases[] = {{"line801", 800},   {"line851", 800},   {"line1101", 1100},
                                                 {"line1299", 1200}, {"line1311", 1300}, {"line1399", 1300},
                                                 {"line", 0},        {"lineX12", 0}};
    for (const auto& [name, series] : cases)
        EXPECT_EQ(d.doc.GetNodeSeries(name), series) << name;
}

// Remove1100ChildNodes matches the number exactly, so 1101 leaves line11 in place and 11 then
// removes it, leaving L with 801 and 802. SetNodeParent creates an empty line1299 under L, which
// has text but no amount, and it fails on a missing parent. GetNodeHash lists G's six attributes
// in order and is empty for index 1, and the final save must still load.
TEST(Document, StructureMembers) {
    Doc d;
    d.doc.Remove1100ChildNodes("L", 1101);
    EXPECT_EQ(d.doc.GetNodeValue("line1101", "description"), kMissingNode);
    EXPECT_EQ(d.doc.GetNodeValue("line11", "description"), "odd");
    d.doc.Remove1100ChildNodes("L", 11);
    EXPECT_EQ(d.doc.GetNodeValue("line11", "description"), kMissingNode);
    EXPECT_EQ(d.doc.GetChildNodeLength("L"), 2) << "layout text between elements does not count";

    EXPECT_TRUE(d.doc.SetNodeParent("L", "line1299"));
    EXPECT_EQ(d.doc.GetNodeValue("line1299", "amount"), kMissingNode);
    EXPECT_EQ(d.doc.GetNodeValue("line1299", ""), QString());
    EXPECT_FALSE(d.doc.SetNodeParent("NoParent", "line1399"));

    // Afterwards buyer-amount reads empty rather than missing, while RemoveExtraChildNodes takes
    // line802 out of L.
    d.doc.RemoveExtraChildNodesV51("line801", "buyer-amount");
    EXPECT_EQ(d.doc.GetNodeValue("line801", "buyer-amount"), QString());
    d.doc.RemoveExtraChildNodes("L", "line802");
    EXPECT_EQ(d.doc.GetNodeValue("line802", "description"), kMissingNode);

    const NodeDictionary hash = d.doc.GetNodeHash(0, "G");
    ASSERT_EQ(hash.size(), 6);
    EXPECT_EQ(hash.at(0), std::make_pair(QString("id"), QString("G")));
    EXPECT_EQ(hash.at(5), std::make_pair(QString("zip"), QString("01101")));
    EXPECT_TRUE(d.doc.GetNodeHash(1, "G").isEmpty());
    EXPECT_EQ(d.doc.GetChildNodesText("documents", 0), "fields=");

    d.doc.Save();
    pugi::xml_document disk;
    EXPECT_TRUE(platform::LoadXmlFile(disk, d.path).ok);
}

// The first call creates an O container, saved with id=O, whose children list as "dummy=O"; after
// GFE801 is moved from O to L the listing is unchanged and the element is still in the saved file.
TEST(Document, MoveNodeMakesASectionContainer) {
    Doc d;
    d.doc.MoveNode("hud", "id", "O");
    EXPECT_EQ(AttributesOnDisk(d.path, "O"), "id=O");
    EXPECT_EQ(d.doc.GetChildNodesText("O", 0), "dummy=O");

    d.doc.SetNodeParent("O", "GFE801");
    d.doc.MoveNode("O", "GFE801", "L");
    EXPECT_EQ(d.doc.GetChildNodesText("O", 0), "dummy=O");
    EXPECT_NE(d.disk().indexOf("<GFE801/>"), -1);
}

// Setting file-number, clearing it again and saving must give the blank file byte for byte. A
// create-read saves the whole document, so the earlier unsaved line101 write reaches the disk too;
// a fresh load then matches memory, and line107 keeps its attribute order.
TEST(Document, BlankFileRoundTripKeepsEverything) {
    Doc d(BlankFile());
    ASSERT_TRUE(d.doc.IsLoaded());
    d.doc.SetNodeValue("B", "file-number", "F-1");
    d.doc.SetNodeValue("B", "file-number", "");
    ASSERT_TRUE(d.doc.Save().ok);
    EXPECT_EQ(d.disk(), BlankFile()) << "an unchanged file is written back byte for byte";

    d.doc.SetNodeValue("line101", "amount", "250000");
    d.doc.GetNodeValue("line1299", "amount", true);
    TestDoc again;
    ASSERT_TRUE(again.xmlfile(d.path).ok);
    EXPECT_EQ(again.GetXMLString(), d.doc.GetXMLString());
    EXPECT_EQ(again.GetNodeValue("line101", "amount"), "250000");
    EXPECT_EQ(AttributesOnDisk(d.path, "line107"),
              "description=County taxes;paid-by=;date-from=;thru-to=to;date-to=;anual-amount=;amount=");
}

TEST(Document, MalformedFileIsReportedAndLeftAlone) {
    TempTree tree;
    const QString good = tree.write("good.xml", SmallFile(kSmall));
    const QByteArray broken = "<hud>\r\n\t<B loan-number=\"1\">\r\n</hud>\r\n";
    const QString bad = tree.write("broken.xml", broken);
    TestDoc doc;
    ASSERT_TRUE(doc.xmlfile(good).ok);
    {
        ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        const platform::XmlLoadResult r = doc.xmlfile(bad);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(prompts.prompts().size(), 1);
        const QString text = prompts.texts().at(0);
        EXPECT_TRUE(text.contains("broken.xml")) << text.toStdString();
        EXPECT_TRUE(text.contains("line 3")) << text.toStdString();
    }
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_EQ(doc.GetFilePath(), bad);
    EXPECT_EQ(doc.GetNodeValue("B", "loan-number"), kMissingNode);
    doc.SetNodeValue("B", "loan-number", "2");
    doc.GetNodeValue("B", "x", true);
    EXPECT_FALSE(doc.Save().ok);
    EXPECT_EQ(tree.read("broken.xml"), broken);

    // A missing file is reported as well, while an empty path returns no reason and keeps the
    // remembered path.
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    EXPECT_FALSE(doc.xmlfile(tree.path("gone.xml")).ok) << "a missing file is reported too";
    EXPECT_TRUE(doc.xmlfile(QString()).reason.isEmpty());
    EXPECT_EQ(doc.GetFilePath(), tree.path("gone.xml")) << "an empty path does nothing";
}

TEST(Document, FailedSaveIsReportedOnceAndKeepsTheOldFile) {
    // The file vanished (folder moved by another workstation): reported, not recreated.
    {
        Doc d;
        d.doc.SetNodeValue("line801", "rate", "9");
        QDir(d.tree.path("Files/Active")).removeRecursively();
        ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        // The vanished folder is not recreated; the message names the file, and a second Save with
        // the same failure adds no prompt.
        const platform::WriteResult r = d.doc.Save();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains("file1.xml"));
        EXPECT_EQ(d.doc.Save().ok, false) << "the same failure again asks no second time";
        EXPECT_EQ(prompts.prompts().size(), 1);
        EXPECT_FALSE(QFile::exists(d.path));
        EXPECT_EQ(d.doc.GetNodeValue("line801", "rate"), "9") << "the entry stays in memory";
    }
    // A file made read-only is not made writable behind the user's back.
    {
        Doc d;
        const QByteArray before = d.disk();
        // Owner and group may only read; the save must fail with a "read-only" message and leave
        // both the bytes and the permissions as they were.
        QFile::setPermissions(d.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        d.doc.SetNodeValue("line801", "rate", "9");
        ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        EXPECT_FALSE(d.doc.Save().ok);
        EXPECT_TRUE(prompts.texts().value(0).contains("read-only"));
        EXPECT_EQ(d.disk(), before);
        EXPECT_FALSE(QFile::permissions(d.path) & QFileDevice::WriteOwner);
    }
    // A folder the user may not write to.
    if (geteuid() != 0) {
        // Root ignores folder permissions, so this case runs only for other users; the write bit
        // is restored before the file is compared.
        Doc d;
        const QByteArray before = d.disk();
        QFile::setPermissions(d.tree.path("Files/Active"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        d.doc.SetNodeValue("line801", "rate", "9");
        ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        EXPECT_FALSE(d.doc.Save().ok);
        QFile::setPermissions(d.tree.path("Files/Active"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(d.disk(), before);
    }
}

// A vertical tab (a word processor's manual line break) pasted into a field used to be saved as
// "&#11;", which XML 1.0 forbids: every document and print of the file failed afterwards.
TEST(Document, CharactersXmlCannotHoldAreStoredAsBlanks) {
    // Vertical tab, form feed, escape and NUL each become one blank, as do the two noncharacters
    // and the lone surrogate; tab, CR and LF stay, and valid UTF-8 text passes unchanged.
    struct Case {
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("Line one\vLine two"), QStringLiteral("Line one Line two")},
        {QStringLiteral("a\fb\x1b"
                        "c") +
             QChar(0) + QStringLiteral("d"),
         QStringLiteral("a b c d")},
        {QStringLiteral("tab\tcr\rlf\n"), QStringLiteral("tab\tcr\rlf\n")},
        {QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("y"),
         QStringLiteral("x   y")},
        {QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x8f\xa0 \xe2\x82\xac"),
         QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x8f\xa0 \xe2\x82\xac")},
    };
    // Each write path is covered: an event write, a NoEvent write, a create-read default and
    // element text, each checked in memory and again after a reload from disk.
    for (const Case& c : cases) {
        Doc d;
        d.doc.SetNodeValue("G", "address", c.typed);
        d.doc.SetNodeValueNoEvent("B", "loan-number", c.typed);
        d.doc.GetNodeValue("G", "county", true, c.typed); // a created attribute with its default
        d.doc.SetNodeText("legal-description", c.typed);
        d.doc.Save();
        ASSERT_FALSE(d.disk().contains("&#11;"));
        EXPECT_EQ(d.doc.GetNodeValue("G", "address"), c.stored) << c.typed.toStdString();

        pugi::xml_document disk;
        ASSERT_TRUE(platform::LoadXmlFile(disk, d.path).ok);
        const pugi::xml_node root = disk.document_element();
        EXPECT_EQ(QString::fromUtf8(root.child("G").attribute("address").value()), c.stored);
        EXPECT_EQ(QString::fromUtf8(root.child("G").attribute("county").value()), c.stored);
        EXPECT_EQ(QString::fromUtf8(root.child("B").attribute("loan-number").value()), c.stored);
        EXPECT_EQ(QString::fromUtf8(root.child("Z").child("legal-description").text().get()), c.stored);

        // What the documents and prints do with the file.
        const QString xsl =
            d.tree.write(QStringLiteral("t.xsl"),
                         R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">)"
                         R"(<xsl:output method="text"/><xsl:template match="/">)"
                         R"(<xsl:value-of select="//G/@address"/></xsl:template></xsl:stylesheet>)");
        // r.ok() fails if the processor rejects the file, so a forbidden character left in the
        // saved file would show up here.
        const platform::XsltResult r = platform::TransformFile(d.path, xsl);
        EXPECT_TRUE(r.ok()) << r.reason.toStdString();
    }
}
