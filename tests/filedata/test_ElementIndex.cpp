// The document finds elements through an index kept by every structure change; after each change
// its look-ups must give what a plain walk of the tree gives.
#include "DocFixture.h"

#include <QSet>

#include <functional>
#include <map>
#include <utility>

using namespace filedatatest;

namespace {

// Every element carries a unique n, so a look-up that finds the wrong one of two namesakes shows.
const QStringList kFile = {
    R"(<Z n="z"><legal-description n="ld"/><documents n="docs"><fields n="f"/></documents></Z>)",
    R"(<B n="b" loan-number="L-1"/>)",
    R"(<L n="l">)",
    R"(	<line801 n="801" buyer-amount="10"/>)",
    R"(	<line802 n="802"/>)",
    R"(	<line1101 n="1101"/>)",
    R"(	<note n="note-in-L">inside</note>)",
    R"(</L>)",
    R"(<M n="m"><note n="note-in-M">later</note></M>)",
};

// Elements of each name in document order, by walking the tree.
std::map<QString, QList<pugi::xml_node>> Walk(const clsDiravoXML& doc) {
    std::map<QString, QList<pugi::xml_node>> out;
    // Recursion visits a parent before its children and siblings left to right, so each name's
    // list is in document order. Text and other non-element nodes are skipped.
    std::function<void(const pugi::xml_node&)> visit = [&](const pugi::xml_node& n) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            out[QString::fromUtf8(c.name())].append(c);
            visit(c);
        }
    };
    visit(doc.GetXMLDocument()); // the const view leaves the index alone
    return out;
}

// Attribute name and value pairs in the node's own order, which is the form GetNodeHash is
// expected to return.
NodeDictionary Attributes(const pugi::xml_node& n) {
    NodeDictionary d;
    for (const pugi::xml_attribute& a : n.attributes())
        d.append({QString::fromUtf8(a.name()), QString::fromUtf8(a.value())});
    return d;
}

// Compares every look-up of the document with the walk, for the names in the file and the
// names an operation may have taken away.
void ExpectLookupsMatchTheTree(clsDiravoXML& doc, const QSet<QString>& gone, const char* step) {
    const clsDiravoXML& view = doc;
    const auto tree = Walk(view);
    // Names that an operation removed are checked too. With an empty list they must give an empty
    // hash at index 0 and kMissingNode, so a stale index entry shows.
    QSet<QString> names = gone;
    for (const auto& [name, nodes] : tree)
        names.insert(name);
    for (const QString& name : names) {
        // tree.at would throw for a name the walk no longer finds, so the count test comes first.
        const QList<pugi::xml_node> nodes = tree.count(name) ? tree.at(name) : QList<pugi::xml_node>();
        for (int i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(doc.GetNodeHash(i, name), Attributes(nodes[i]))
                << step << ": " << name.toStdString() << " #" << i;
        // The position one past the last namesake must be empty, which catches an index that still
        // holds extra or stale entries.
        EXPECT_TRUE(doc.GetNodeHash(int(nodes.size()), name).isEmpty()) << step << ": " << name.toStdString();
        // A default pugi attribute converts to false, so a name with no elements expects
        // kMissingNode.
        const pugi::xml_attribute n = nodes.isEmpty() ? pugi::xml_attribute() : nodes[0].attribute("n");
        const QString first = n ? QString::fromUtf8(n.value()) : kMissingNode;
        EXPECT_EQ(doc.GetNodeValue(name, "n"), first) << step << ": " << name.toStdString();
        // A handle bound now must reach the same first element as the look-up by name.
        const clsDiravoXML::ElementRef bound = doc.BindElement(name);
        EXPECT_EQ(doc.GetNodeValue(bound, "n"), first) << step << ": " << name.toStdString() << " (bound)";
    }
}

} // namespace

TEST(ElementIndex, EveryStructureChangeKeepsTheLookupsOfAPlainWalk) {
    DocOn<clsDiravoXML> d(SmallFile(kFile));
    clsDiravoXML& doc = d.doc;
    // Handles made before the changes follow them.
    const clsDiravoXML::ElementRef line801 = doc.BindElement("line801");
    // No line1299 exists yet; the second step appends it under L.
    const clsDiravoXML::ElementRef later = doc.BindElement("line1299");

    // Changes run in table order and build on each other. gone lists the names a step took away,
    // which the walk can no longer supply.
    const struct {
        const char* step;
        std::function<void()> change;
        QSet<QString> gone;
    } steps[] = {
        {"loaded", [] {}, {}},
        {"element appended to a section", [&] { doc.SetNodeParent("L", "line1299"); }, {}},
        {"element created by a read", [&] { doc.GetNodeValue("line1399", "n", true, "1399"); }, {}},
        {"a subtree with a namesake that comes first in the file",
         [&] {
             // Z comes before L in the file, so the line801 in this block becomes the first
             // namesake, and look-ups by name must switch to it.
             doc.SetNodeXML(
                 "Z", "block",
                 R"(<block n="blk"><line801 n="801-in-Z"/><inner n="in"><deep n="dp"/></inner></block>)");
         },
         {}},
        {"that subtree removed again",
         [&] { doc.RemoveExtraChildNodes("Z", "block"); },
         {"block", "inner", "deep"}},
        {"element moved to another section", [&] { doc.MoveNode("L", "line802", "M"); }, {}},
        {"first child removed by position", [&] { doc.RemoveChildNode("L", 0); }, {"line801"}},
        {"1100 line removed", [&] { doc.Remove1100ChildNodes("L", 1101); }, {"line1101"}},
        {"the first of two namesakes removed", [&] { doc.RemoveExtraChildNodes("L", "note"); }, {}},
        {"merge field stored, replaced and removed",
         [&] {
             doc.AddDocFields("f1", "one");
             doc.AddDocFields("f1", "two");
             doc.AddDocFields("f2", "three");
             doc.RemoveFieldsChildNode("f2");
         },
         {"f2"}},
        {"element text replacing child elements",
         [&] { doc.SetNodeText("Z", "text"); },
         {"legal-description", "documents", "fields", "f1"}},
        {"section container made by a move", [&] { doc.MoveNode("hud", "id", "P"); }, {}},
        {"the DOM edited directly",
         [&] {
             // prepend_child goes straight to pugi and bypasses the document's own methods, yet
             // the walk finds this line1399 first.
             doc.GetXMLDocument().document_element().prepend_child("line1399").append_attribute("n") =
                 "direct";
         },
         {}},
        {"reloaded from disk",
         [&] {
             // Saving and reopening the same path rebuilds everything from disk.
             doc.Save();
             doc.xmlfile(d.path);
         },
         {}},
    };
    for (const auto& s : steps) {
        s.change();
        ExpectLookupsMatchTheTree(doc, s.gone, s.step);
    }
    // The block's line801 went with its subtree, and RemoveChildNode took L's first child, so no
    // line801 is left (that step's gone set says so) and the handle finds nothing.
    EXPECT_EQ(doc.GetNodeValue(line801, "n"), kMissingNode) << "the bound element was removed";
    // An empty string rather than kMissingNode means that a handle made before line1299 existed
    // now resolves to it.
    EXPECT_EQ(doc.GetNodeValue(later, QString()), QString())
        << "the bound element was added after the handle";
    EXPECT_EQ(doc.GetNodeValue("line1399", "n"), "direct")
        << "the first of two, even one added behind the index";
}
