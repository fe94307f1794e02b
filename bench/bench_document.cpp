// The file document on a realistic closing file: the blank file with every line filled.
// Goals: load + save under 1 ms; one write (without the recalculation) under 5 µs.
#include "filedata/clsDiravoXML.h"

#include "platform/Xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Fills every attribute of every heading block and statement line the way a finished closing
// reads: names, addresses, dates and amounts of realistic length.
QByteArray FilledClosingFile() {
    const QString blank =
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/hud.xml"));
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

struct File {
    QTemporaryDir dir;
    QString path;
    File() {
        path = dir.filePath(QStringLiteral("file1.xml"));
        platform::WriteFileAtomic(path, FilledClosingFile());
    }
};

void BM_LoadAndSave(benchmark::State& state) {
    File f;
    for (auto _ : state) {
        clsDiravoXML doc;
        doc.xmlfile(f.path);
        doc.Save();
    }
    state.counters["bytes"] = double(QFileInfo(f.path).size());
}
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    File f;
    for (auto _ : state) {
        clsDiravoXML doc;
        benchmark::DoNotOptimize(doc.xmlfile(f.path).ok);
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
    File f;
    clsDiravoXML doc;
    doc.xmlfile(f.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.Save().ok);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// A write near the end of the file, where the lookup walks furthest.
void BM_SetNodeValue(benchmark::State& state) {
    File f;
    clsDiravoXML doc;
    doc.xmlfile(f.path);
    int i = 0;
    for (auto _ : state)
        doc.SetNodeValue(QStringLiteral("line1604"), QStringLiteral("buyer-amount"), ++i % 2 ? "1" : "2");
}
BENCHMARK(BM_SetNodeValue)->Unit(benchmark::kMicrosecond);

void BM_GetNodeValue(benchmark::State& state) {
    File f;
    clsDiravoXML doc;
    doc.xmlfile(f.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            doc.GetNodeValue(QStringLiteral("line1604"), QStringLiteral("buyer-amount")));
}
BENCHMARK(BM_GetNodeValue)->Unit(benchmark::kMicrosecond);

} // namespace
