#pragma once
// A closing file made from the shipped blank file, the shipped HUD template loaded over it, and
// helpers to read what reached the disk.
#include "clsDiravoXML.h"
#include "clsGridEngine.h"
#include "modGlobals.h"
#include "modGridGlobals.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace gridtest {

// The interface colours as a fresh installation has them.
inline void UseDefaultColours() {
#if __has_include("modColors.h")
    ResetInterfaceColors();
#endif
}

inline QByteArray ShippedFile(const char* name) {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString ShippedPath(const char* name) {
    return QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name);
}

// The value of an attribute as stored on disk; "<none>" when the element or attribute is missing.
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

// Counts GridValueChanged and keeps the values it carried.
struct ValueEvents {
    explicit ValueEvents(clsGridEngine* e) {
        conn = QObject::connect(e, &clsGridEngine::GridValueChanged,
                                [this](const QString& n, const QString& a, const QString& v) {
                                    seen << n + u'_' + a + u'=' + v;
                                });
    }
    ~ValueEvents() { QObject::disconnect(conn); }
    int count() const { return int(seen.size()); }
    QStringList seen;
    QMetaObject::Connection conn;
};

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        UseDefaultColours();
        path = tree.write(QStringLiteral("file1.xml"), ShippedFile("hud.xml"));
        ASSERT_TRUE(doc.xmlfile(path));
        engine = std::make_unique<clsGridEngine>();
        engine->setTemplate(ShippedPath("hud.tpl"));
        engine->setXDB(&doc);
    }
    // Puts the current cell on the key's cell without running any commit.
    clsCell* Focus(const char* key) {
        clsCell* c = engine->Model()->Cell(QString::fromLatin1(key));
        if (!c) return nullptr;
        engine->flexGrid().SetCurrent(c->Row, c->col);
        return c;
    }
    // Types a text into the editor over the key's cell and commits it as the editor's leave does.
    void Type(const char* key, const QString& text) {
        ASSERT_NE(Focus(key), nullptr) << key;
        engine->Text1.tag =
            engine->flexGrid().TextMatrix(engine->flexGrid().Row, engine->flexGrid().Col).trimmed();
        engine->Text1.text = text;
        engine->SetCellText();
    }
    // Types a text into the key's cell and leaves the cell, as Tab does: the leave-cell rules,
    // then the commit.
    void Enter(const char* key, const QString& text) {
        ASSERT_NE(Focus(key), nullptr) << key;
        engine->Text1.tag =
            engine->flexGrid().TextMatrix(engine->flexGrid().Row, engine->flexGrid().Col).trimmed();
        engine->Text1.text = text;
        engine->LeaveCell();
    }
    QString Disk(const char* element, const char* attribute) const {
        return OnDisk(path, element, attribute);
    }

    testsupport::TempTree tree;
    QString path;
    clsDiravoXML doc;
    std::unique_ptr<clsGridEngine> engine;
};

} // namespace gridtest
