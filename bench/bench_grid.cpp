// The field grid on a realistic closing file: every cell of the current HUD template bound.
// Goals: load the template and bind the file under 50 ms; refresh every cell under 20 ms.
#include "grid/clsGridEngine.h"

#include "filedata/clsDiravoXML.h"
#include "platform/Xml.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QString DataFile(const char* name) {
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../data/") + QString::fromLatin1(name));
}

// The blank file with every attribute filled as a finished closing reads, plus a value for every
// key the template binds that the blank file lacks (the comparison elements).
QByteArray FilledClosingFile() {
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, DataFile("hud.xml"))) return QByteArray();
    int n = 0;
    struct Filler : pugi::xml_tree_walker {
        int* n;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element) return true;
            for (pugi::xml_attribute a : node.attributes()) {
                const char* name = a.name();
                ++*n;
                if (std::strcmp(name, "id") == 0) continue;
                if (std::strstr(name, "amount"))
                    a.set_value(("$" + QByteArray::number(1000 + *n * 37) + ".25").constData());
                else if (std::strstr(name, "date"))
                    a.set_value("3/15/2024");
                else
                    a.set_value(("Text " + QByteArray::number(*n)).constData());
            }
            return true;
        }
    } filler;
    filler.n = &n;
    doc.traverse(filler);
    pugi::xml_node o = doc.document_element().append_child("O");
    for (int line : {801, 802, 803, 1101, 1103, 1201, 1202, 1301, 31101, 31103, 21301}) {
        pugi::xml_node g = o.append_child(("GFE" + QByteArray::number(line)).constData());
        g.append_attribute("amountGFE") = "$1,234.50";
        g.append_attribute("amountHUD") = "$1,200.00";
    }
    QByteArray out;
    struct Writer : pugi::xml_writer {
        QByteArray* out;
        void write(const void* data, size_t size) override {
            out->append(static_cast<const char*>(data), qsizetype(size));
        }
    } w;
    w.out = &out;
    doc.save(w, "\t", pugi::format_default | pugi::format_no_declaration);
    return out;
}

struct Setup {
    QTemporaryDir dir;
    QString path;
    Setup() {
        path = dir.filePath(QStringLiteral("file1.xml"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(FilledClosingFile());
    }
};

void BM_LoadTemplateAndBind(benchmark::State& state) {
    Setup s;
    clsDiravoXML doc;
    doc.xmlfile(s.path);
    for (auto _ : state) {
        clsGridEngine engine;
        engine.setTemplate(DataFile("hud.tpl"));
        engine.setXDB(&doc);
        benchmark::DoNotOptimize(engine.HashTable().size());
    }
}
BENCHMARK(BM_LoadTemplateAndBind)->Unit(benchmark::kMillisecond);

void BM_RefreshAllCells(benchmark::State& state) {
    Setup s;
    clsDiravoXML doc;
    doc.xmlfile(s.path);
    clsGridEngine engine;
    engine.setTemplate(DataFile("hud.tpl"));
    engine.setXDB(&doc);
    for (auto _ : state)
        engine.RefreshGrid();
}
BENCHMARK(BM_RefreshAllCells)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
