// Reading and writing by field key, merge expressions and the document-only merge fields.
#include "DocFixture.h"

using namespace filedatatest;
using testsupport::ScriptedPrompts;
using testsupport::TempTree;

namespace {

// Each test gets its own temporary file1.xml and a document loaded from it; the temporary tree
// goes away with the fixture.
struct Doc {
    TempTree tree;
    QString path;
    TestDoc doc;
    Doc() {
        path = tree.write(
            "file1.xml",
            SmallFile(
                {R"(<Z><requirements>Pay taxes</requirements><documents files="">)"
                 R"(<fields><Witness>Ann</Witness></fields></documents></Z>)",
                 R"(<B id="B" description="Type of loan" loan-number="L-77"/>)",
                 R"(<D id="D" fname1="John" mi1="Q" lname1="Public" fname2="Mary" mi2="" lname2="Roe"/>)",
                 R"(<H id="H" address="12 Main St" city="Springfield" state="MA" zip="01101"/>)",
                 R"(<I id="I" address="" city="" state="" zip=""/>)"}));
        EXPECT_TRUE(doc.xmlfile(path).ok);
    }
};

} // namespace

TEST(FieldKeys, GetValueSplitsTheKeyAndCreates) {
    Doc d;
    EXPECT_EQ(d.doc.GetValue("B_loan-number"), "L-77");
    // Spaces around the parts are trimmed, and anything after the second underscore is ignored.
    EXPECT_EQ(d.doc.GetValue(" B _ loan-number _ignored"), "L-77");
    // An empty attribute part reads the element's text; a key with no underscore at all gives an
    // empty result as well.
    EXPECT_EQ(d.doc.GetValue("B_"), QString()) << "element text of B";
    EXPECT_EQ(d.doc.GetValue("B"), QString());
    EXPECT_EQ(d.doc.GetValue("requirements_"), "Pay taxes");

    // A missing attribute reads as empty, and the read adds it and saves, as the next line checks
    // on disk.
    EXPECT_EQ(d.doc.GetValue("Z_loanterms-balloon"), QString());
    EXPECT_EQ(AttributesOnDisk(d.path, "Z"), "loanterms-balloon=") << "added and saved";
}

TEST(FieldKeys, NumericElementNameIsRefusedNotWritten) {
    // Keys come from grid templates and merge lists: a name XML cannot hold would make the
    // file unreadable, so it is refused with a message.
    Doc d;
    ScriptedPrompts prompts;
    // One scripted OK answers the single message that the refused key shows.
    prompts.answerMessage(platform::vbOK);
    EXPECT_EQ(d.doc.GetValue("1107_include"), QString());
    EXPECT_EQ(prompts.prompts().size(), 1);
    pugi::xml_document disk;
    EXPECT_TRUE(platform::LoadXmlFile(disk, d.path).ok);
    // "1107" is not a valid XML element name, so nothing was added to the saved file.
    EXPECT_FALSE(disk.document_element().child("1107"));
}

TEST(FieldKeys, SetValueStoresWhatTheUserTyped) {
    Doc d;
    // Counts NodeValueChanged emissions across the SetValue calls below.
    QSignalSpy spy(&d.doc, &clsDiravoXML::NodeValueChanged);
    d.doc.SetValue("Z_loanterms-balloon", "Yes");
    EXPECT_EQ(d.doc.GetValue("Z_loanterms-balloon"), "Yes")
        << "an older file lacking the attribute still keeps it";
    EXPECT_EQ(spy.count(), 1);
    d.doc.SetValue("B_loan-number", "L-78");
    EXPECT_EQ(d.doc.GetValue("B_loan-number"), "L-78");
    // The last argument false writes only to an attribute that already exists, so
    // payoff-loan-number1 stays missing.
    d.doc.SetValue("B_payoff-loan-number1", "P1", false);
    EXPECT_EQ(d.doc.GetNodeValue("B", "payoff-loan-number1"), kMissingNode)
        << "programmatic write without create";
    EXPECT_EQ(spy.count(), 3);
    d.doc.SetValue("requirements_", "Pay all taxes");
    EXPECT_EQ(d.doc.GetNodeText("requirements"), "Pay all taxes");
}

TEST(FieldKeys, MergeExpressions) {
    struct Case {
        const char* expression;
        const char* expected;
    };
    // Terms are joined by '+': a key gives its value, punctuation terms act as separators and a
    // bare word such as "and" is read as an element name. Commas attach without a space, a lone
    // '.' between values stands between spaces, leading and trailing separators are dropped, \n
    // becomes " \r\n ", and an empty term between two plus signs gives an empty result.
    const Case cases[] = {
        {"H_address+,+H_city+,+H_state+.+H_zip", "12 Main St, Springfield, MA . 01101"},
        {"I_address+,+I_city+,+I_state+.+I_zip", ""},
        {"D_fname1+D_mi1+D_lname1+and+D_fname2+D_mi2+D_lname2", "John Q Public Mary Roe"},
        {"H_address+\\n+H_city+,+H_state+H_zip", "12 Main St \r\n Springfield, MA 01101"},
        {"H_city++H_state", ""},
        {"B_loan-number+.", "L-77"},
        {",+,+H_city", "Springfield"},
    };
    Doc d;
    for (const Case& c : cases)
        EXPECT_EQ(d.doc.GetValueOfElement(c.expression), c.expected) << c.expression;
    // The word "and" was taken as an element, which was created and saved with empty text.
    EXPECT_EQ(d.doc.GetNodeText("and"), QString()) << "a word in an expression names an element";
    pugi::xml_document disk;
    ASSERT_TRUE(platform::LoadXmlFile(disk, d.path).ok);
    EXPECT_TRUE(disk.document_element().child("and"));
}

TEST(FieldKeys, MergeExpressionWithAnInvalidNameGivesNothing) {
    Doc d;
    ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // "zip code" holds a space, so it is refused with one message, the whole expression gives
    // nothing and no attribute is created.
    EXPECT_EQ(d.doc.GetValueOfElement("H_city+H_zip code"), QString());
    EXPECT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(d.doc.GetNodeValue("H", "zip code"), kMissingNode);
}

TEST(FieldKeys, DocumentOnlyMergeFields) {
    Doc d;
    EXPECT_TRUE(d.doc.AddDocFields("Witness", "Bob"));
    EXPECT_TRUE(d.doc.AddDocFields("Notary", "Carl"));
    // Merge fields are child elements of the fields node, kept in insertion order. Storing Witness
    // again replaced its text in place instead of adding a second child.
    const pugi::xml_node fields = d.doc.GetDocFieldsNode();
    ASSERT_TRUE(fields);
    QStringList stored;
    for (const pugi::xml_node& c : fields.children())
        stored << QString::fromUtf8(c.name()) + u'=' + c.text().get();
    EXPECT_EQ(stored.join(','), "Witness=Bob,Notary=Carl");

    // Empty text removes the field, and AddDocFields still reports success.
    EXPECT_TRUE(d.doc.AddDocFields("Witness", ""));
    EXPECT_EQ(d.doc.GetNodeText("Witness"), kMissingNode) << "an empty text removes the field";

    // A merge field sharing its name with a part of the file must not take that part with it.
    EXPECT_TRUE(d.doc.AddDocFields("requirements", "as merged"));
    EXPECT_EQ(d.doc.GetNodeText("requirements"), "Pay taxes");
    // GetChildNodesText joins the fields children as name=text pairs with ';'. Witness is gone,
    // while Notary and the new merge field remain.
    EXPECT_EQ(d.doc.GetChildNodesText("fields", 0), "Notary=Carl;requirements=as merged");

    TempTree t;
    TestDoc bare;
    // A file with neither a fields nor a documents element has nowhere to put a merge field, so
    // AddDocFields fails and no fields node is made.
    ASSERT_TRUE(bare.xmlfile(t.write("f.xml", SmallFile({"<B/>"}))).ok);
    EXPECT_FALSE(bare.AddDocFields("Witness", "x")) << "no fields and no documents";
    EXPECT_FALSE(bare.GetDocFieldsNode());
}
