/*
 * Builds a throwaway data tree laid out the way the setup program leaves it, so each file editor
 * test starts from known files and globals. EditorTree writes an INI with an Agent section, points
 * the path globals at the tree, calls SetDataPaths, copies shipped templates and state reference
 * files into place, creates the MA and CT document folders and resets the editor globals. Shipped
 * reads a file from the source data folder. BlankWith builds a closing file from the shipped blank
 * hud.xml with chosen attributes set, and OnDisk reads one attribute back from disk. The index
 * helpers work on the Active folder that file and write address.
 */
#pragma once
// A data tree as the setup program leaves it, with closing files made from the shipped blank
// file, for the file editor tests: shared INI with an agent, the shipped templates and state
// reference files, state document folders, the files index.
#include "ScriptedPrompts.h"
#include "TempTree.h"

#include "app/modDialogs.h"
#include "app/modGlobals.h"
#include "app/modStartup.h"
#include "clsEditorContext.h"
#include "filedata/modFileInfo.h"
#include "mainwindow/clsFilesIndex.h"
#include "platform/Xml.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

// Qt's namespace is opened so that argument-dependent lookup finds this PrintTo, and gtest then
// prints failing QString values as quoted text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace editortest {

// An unopenable or missing file yields an empty array rather than an error, so a missing shipped
// file shows up as empty content in whatever is written from it.
inline QByteArray Shipped(const char* name) {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The blank file with attributes set: {"G", "state", "MA"} ... (created when missing).
struct Attr {
    const char* element;
    const char* attribute;
    QString value;
};
// Each element is found with a depth-first search below the root, and the first element with that
// name wins. If there is none, a new one is appended as the root's last child. For example, {"G",
// "state", "MA"} sets state="MA" on the first G, creating G or the attribute as needed. Later
// entries for the same element reuse the node that was found or made earlier. Values are stored as
// UTF-8.
inline QByteArray BlankWith(std::initializer_list<Attr> attrs) {
    pugi::xml_document d;
    const QByteArray blank = Shipped("hud.xml");
    d.load_buffer(blank.constData(), size_t(blank.size()), platform::kXmlKeepAll);
    for (const Attr& a : attrs) {
        // find_node on the root element visits only its descendants, so the root itself can never
        // match.
        pugi::xml_node e = d.document_element().find_node([&](const pugi::xml_node& n) {
            return n.type() == pugi::node_element && std::strcmp(n.name(), a.element) == 0;
        });
        if (!e) e = d.document_element().append_child(a.element);
        pugi::xml_attribute at = e.attribute(a.attribute);
        if (!at) at = e.append_attribute(a.attribute);
        at.set_value(a.value.toUtf8().constData());
    }
    return platform::XmlToBytes(d);
}

// The stored value of element/attribute in the file on disk; "<none>" when missing.
inline QString OnDisk(const QString& path, const char* element, const char* attribute) {
    pugi::xml_document d;
    if (!d.load_file(path.toLocal8Bit().constData())) return QStringLiteral("<unreadable>");
    const pugi::xml_node n = d.find_node([element](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::strcmp(x.name(), element) == 0;
    });
    if (!n) return QStringLiteral("<none>");
    const pugi::xml_attribute a = n.attribute(attribute);
    return a ? QString::fromUtf8(a.value()) : QStringLiteral("<none>");
}

class EditorTree {
public:
    testsupport::TempTree t;
    // The agent state goes into the INI's State line. All INI lines end in CR LF.
    explicit EditorTree(const QByteArray& agentState = "MA") {
        t.write("RZServer/Rozuzoro.ini",
                "[Settings]\r\nDataLocation=x\r\n[Agent]\r\nName=Bay Title\r\nAddress=1 "
                "Court Sq\r\nCity=Boston\r\nState=" +
                    agentState + "\r\nZip=02108\r\nAppr=1\r\nPhone=617-555-0100\r\n");
        gstrINIFile = t.path("RZServer/Rozuzoro.ini");
        gstrDataLocation = t.path("RZServer");
        gstrAppPath = t.path("RZClient");
        // SetDataPaths runs only after the INI path and data location are set. gstrFilesIndexPath
        // is built from gstrDataPath afterwards, so it depends on the value that call leaves.
        SetDataPaths();
        gstrFilesIndexPath = gstrDataPath + "/Files/index.xml";
        gstrFileFolders = "Active";
        gstrStatusComboList = "|Open|Closed|Cancelled";
        // A shipped file that cannot be read is still written, but empty, because Shipped returns
        // an empty array.
        for (const char* f : {"hud.tpl", "hud_tabs.txt", "hud1a_tabs.txt", "hud.xml"})
            t.write(QStringLiteral("RZClient/Templates/") + f, Shipped(f));
        for (const char* f : {"RatesEnabled.xml", "StateMortgageStrings.xml", "Mortgagee-Clauses.xml",
                              "requirements-autotext.xml", "exceptions-autotext.xml"})
            t.write(QStringLiteral("RZServer/Data/Resources/") + f, Shipped(f));
        t.write("RZServer/Data/Resources/autotext.xml", "<root/>");
        // Each empty "keep" file exists only to make its state folder exist.
        for (const char* s : {"MA", "CT"})
            t.write(QStringLiteral("RZServer/Documents/") + s + "/keep", "");
        // These globals outlive a test in the same process, so they are reset here before any test
        // code reads them.
        gblnMortgageeClausesLoaded = false;
        gastrMortgageeClauses.clear();
        gstrOpenFilePath.clear();
        modDialogs::Clear();
        clsEditorContext::ClearPages();
    }
    // Clearing again on destruction keeps scripted dialogs and pages from leaking into the next
    // fixture.
    ~EditorTree() {
        modDialogs::Clear();
        clsEditorContext::ClearPages();
    }
    QString file(const QString& number) const {
        return t.path("RZServer/Data/Files/Active/file" + number + ".xml");
    }
    QString write(const QString& number, const QByteArray& content) const {
        return t.write("RZServer/Data/Files/Active/file" + number + ".xml", content);
    }
    // EXPECT_TRUE records a failed rebuild but lets the test go on.
    void rebuildIndex() const { EXPECT_TRUE(bool(clsFilesIndex(gstrDataPath, "WS9").Rebuild())); }
    // When the number has no entry or the attribute is absent, pugixml's null handles make this
    // return "".
    QString entry(const QString& number, const char* attribute) const {
        pugi::xml_document d;
        EXPECT_TRUE(bool(clsFilesIndex().Load(d)));
        return QString::fromUtf8(clsFilesIndex::FindEntry(d, number).attribute(attribute).value());
    }
};

} // namespace editortest
