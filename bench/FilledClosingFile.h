#pragma once
// The closing file of the document benchmark: the blank file with every heading block and
// statement line filled as a finished closing reads, its comparison twins and commitment texts.
#include "platform/Xml.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace benchfile {

// Fills every attribute of every heading block and statement line the way a finished closing
// reads: names, addresses, dates and amounts of realistic length.
inline QByteArray FilledClosingFile() {
    const QString blank =
        QStringLiteral(RZ_SOURCE_DIR "/data/hud.xml");
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, blank)) return QByteArray();
    int n = 0;
    struct Filler : pugi::xml_tree_walker {
        int* n;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element) return true;
            for (pugi::xml_attribute a : node.attributes()) {
                const char* name = a.name();
                const QByteArray i = QByteArray::number(++*n);
                if (std::strcmp(name, "id") == 0) continue;
                if (std::strstr(name, "amount"))
                    a.set_value(("$" + QByteArray::number(1000 + *n * 37) + ".25").constData());
                else if (std::strstr(name, "date"))
                    a.set_value("3/15/2024");
                else if (std::strcmp(name, "paid-by") == 0)
                    a.set_value("Buyer");
                else if (std::strcmp(name, "thru-to") == 0)
                    a.set_value("thru");
                else if (std::strcmp(name, "description") == 0 && !*a.value())
                    a.set_value(("Additional settlement charge item " + i).constData());
                else if (!*a.value())
                    a.set_value(("Northeast Title and Escrow Services " + i).constData());
            }
            return true;
        }
    } filler;
    filler.n = &n;
    doc.traverse(filler);

    // What a file gains in use: comparison columns of the charge lines, their GFE twins in O,
    // and the commitment texts.
    pugi::xml_node root = doc.document_element();
    pugi::xml_node o = root.append_child("O");
    for (const char* a : {"GFETotal", "HUDTotal", "DIFFERENCE", "PERCENT", "Cure", "AggregateCure"})
        o.append_attribute(a).set_value("$1,250.00");
    for (pugi::xml_node line : root.child("L").children()) {
        if (!line.attribute("buyer-amount")) continue;
        for (const char* a : {"POCBy", "rollup", "GFE", "include-amount"})
            line.append_attribute(a).set_value(std::strcmp(a, "include-amount") == 0 ? "$1,234.25"
                                                                                     : "(GFE 3)");
        const QByteArray twin = "GFE" + QByteArray(line.name()).mid(4);
        pugi::xml_node g = o.append_child(twin.constData());
        for (const char* a : {"description", "amountGFE", "amountHUD", "amountCure", "cureline", "rollup",
                              "fee-bucket", "B2-description", "B2-amountGFE", "B2-amountHUD",
                              "B3-description", "B3-amountGFE", "B3-amountHUD"})
            g.append_attribute(a).set_value(std::strstr(a, "amount") ? "$1,234.25" : "Comparison text");
    }
    const QByteArray legal =
        QByteArray("Beginning at a point on the northerly line of Elm Street, thence ").repeated(40);
    for (const char* t : {"legal-description", "exceptions", "requirements"})
        root.child("Z").child(t).append_child(pugi::node_pcdata).set_value(legal.constData());
    return platform::XmlToBytes(doc);
}

} // namespace benchfile
