#pragma once
// The shipped blank file with a few extra elements, opened in a document whose recalculation
// runs for real; the members it dispatches to are opened for the tests.
#include "DocFixture.h"

#include "filedata/modFileInfo.h"
#include "filedata/modRecalcGlobals.h"

#include <cstring>
#include <sstream>

namespace gfetest {

class GfeDoc : public clsDiravoXML {
public:
    using clsDiravoXML::ClearRollup;
    using clsDiravoXML::FillGFE1200Line;
    using clsDiravoXML::FillGFE1300Line;
    using clsDiravoXML::FillGFE800Line;
    using clsDiravoXML::FillGFE900Line;
    using clsDiravoXML::SetFeeBucketValue;
    using clsDiravoXML::UpdatePageTotals;
    using clsDiravoXML::UpdateTenPercentCure;
};

// Blank file with `extra` elements appended to the root and attributes set on existing elements
// (`edits`: element name and attribute text such as `buyer-amount="150" GFE="(GFE 3)"`).
inline QByteArray BlankWith(const QString& extra, const QList<std::pair<QString, QString>>& edits = {}) {
    pugi::xml_document doc;
    const QByteArray blank = filedatatest::BlankFile();
    doc.load_buffer(blank.constData(), size_t(blank.size()), pugi::parse_default);
    pugi::xml_node root = doc.document_element();
    for (const auto& [element, attributes] : edits) {
        pugi::xml_document part;
        const QByteArray text = "<x " + attributes.toUtf8() + "/>";
        part.load_buffer(text.constData(), size_t(text.size()));
        const QByteArray name = element.toUtf8();
        pugi::xml_node target = root.find_node([&name](const pugi::xml_node& x) {
            return x.type() == pugi::node_element && std::strcmp(x.name(), name.constData()) == 0;
        });
        if (!target) target = root.append_child(name.constData());
        for (const pugi::xml_attribute& a : part.document_element().attributes()) {
            pugi::xml_attribute t = target.attribute(a.name());
            if (!t) t = target.append_attribute(a.name());
            t.set_value(a.value());
        }
    }
    pugi::xml_document more;
    const QByteArray wrapped = "<x>" + extra.toUtf8() + "</x>";
    more.load_buffer(wrapped.constData(), size_t(wrapped.size()));
    for (const pugi::xml_node& c : more.document_element().children())
        root.append_copy(c);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

// The stored text of an attribute (no display form); "<none>" / "<missing>" when absent.
inline QString Raw(clsDiravoXML& doc, const QString& element, const QString& attribute) {
    const QByteArray e = element.toUtf8();
    const pugi::xml_node n = doc.GetXMLDocument().find_node([&e](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::strcmp(x.name(), e.constData()) == 0;
    });
    if (!n) return QStringLiteral("<none>");
    const pugi::xml_attribute a = n.attribute(attribute.toUtf8().constData());
    return a ? QString::fromUtf8(a.value()) : QStringLiteral("<missing>");
}

// One test's file and document. Prompts are scripted: an unexpected message fails the test.
struct GfeFile {
    testsupport::TempTree tree;
    testsupport::ScriptedPrompts prompts;
    filedatatest::DecimalsGuard decimals;
    QString path;
    GfeDoc doc;
    bool cureLineSet = gblnCureLineSet;
    double split = gdblAgentSplit;
    QString propState = gstrPropState;
    QString iniFile = gstrINIFile;

    explicit GfeFile(const QByteArray& content, int16_t generalDecimals = 2) : decimals(generalDecimals) {
        path = tree.write(QStringLiteral("file.xml"), content);
        EXPECT_TRUE(doc.xmlfile(path).ok);
        gstrINIFile = tree.path(QStringLiteral("Rozuzoro.ini")); // none: the defaults hold
    }
    ~GfeFile() {
        gblnCureLineSet = cureLineSet;
        gdblAgentSplit = split;
        gstrPropState = propState;
        gstrINIFile = iniFile;
    }
    QString raw(const QString& element, const QString& attribute) { return Raw(doc, element, attribute); }
    // The value as saved on disk, to prove a member saved what it wrote.
    QString onDisk(const QString& element, const QString& attribute) {
        clsDiravoXML fresh;
        fresh.xmlfile(path);
        return Raw(fresh, element, attribute);
    }
};

} // namespace gfetest
