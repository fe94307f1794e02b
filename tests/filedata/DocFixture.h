#pragma once
// Small closing files for the document tests and a document that shows its recalculation calls.
#include "filedata/clsDiravoXML.h"

#include "app/modGlobals.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QFile>
#include <QStringList>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace filedatatest {

// The real document; it only notes each recalculation call and opens the members the
// recalculation uses, so tests can drive them directly.
class TestDoc : public clsDiravoXML {
public:
    using clsDiravoXML::ProrateLine;
    using clsDiravoXML::RaiseAlert;
    using clsDiravoXML::SetLoanTypeFlags;
    using clsDiravoXML::UpdateVestingText;
    QStringList cascade; // "element_attribute=value" per call

protected:
    void AfterNodeChanged(const QString& n, const QString& a, const QString& v) override {
        cascade << n + u'_' + a + u'=' + v;
    }
};

// A closing file in a temporary tree of its own, opened as the document class D.
template <class D> struct DocOn {
    testsupport::TempTree tree;
    QString path;
    D doc;
    explicit DocOn(const QByteArray& content) {
        path = tree.write("file1.xml", content);
        EXPECT_TRUE(doc.xmlfile(path).ok);
    }
    // The stored text, not the display form.
    QString raw(const QString& element, const QString& attribute) const {
        for (const auto& [k, v] : doc.GetNodeHash(0, element))
            if (k == attribute) return v;
        return kMissingNode;
    }
    void put(const QString& element, const QString& attribute, const QString& value) {
        doc.SetNodeValueNoEvent(element, attribute, value, true);
    }
};

inline QByteArray BlankFile() {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/hud.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of a few lines in the shipped layout (tabs, CR LF).
inline QByteArray SmallFile(const QStringList& bodyLines) {
    QByteArray out = "<hud>\r\n";
    for (const QString& l : bodyLines)
        out += "\t" + l.toUtf8() + "\r\n";
    out += "</hud>\r\n";
    return out;
}

// Element (first of that name) and its attributes as stored on disk, e.g. "amount=;paid-by=0".
inline QString AttributesOnDisk(const QString& path, const char* element) {
    pugi::xml_document d;
    if (!platform::LoadXmlFile(d, path)) return QStringLiteral("<unreadable>");
    const pugi::xml_node n = d.find_node([element](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::strcmp(x.name(), element) == 0;
    });
    if (!n) return QStringLiteral("<none>");
    QStringList parts;
    for (const pugi::xml_attribute& a : n.attributes())
        parts << QString::fromUtf8(a.name()) + u'=' + QString::fromUtf8(a.value());
    return parts.join(u';');
}

// Keeps the decimals settings of one test from leaking into the next.
struct DecimalsGuard {
    int16_t g = gintGeneralDecimals, h9 = gintHUDLine900Decimals, h10 = gintHUDLine1000Decimals;
    explicit DecimalsGuard(int16_t general) { gintGeneralDecimals = general; }
    ~DecimalsGuard() {
        gintGeneralDecimals = g;
        gintHUDLine900Decimals = h9;
        gintHUDLine1000Decimals = h10;
    }
};

} // namespace filedatatest
