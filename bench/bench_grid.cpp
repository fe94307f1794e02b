// The field grid on a realistic closing file: every cell of the current HUD template bound.
// Goals: loading the template and binding the file at most 30x the document's own load of the
// same file; refreshing every cell well under that.
#include "BenchFiles.h"

#include "filedata/clsDiravoXML.h"
#include "grid/clsGridEngine.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

using benchfiles::DataFile;

struct Setup {
    QTemporaryDir dir;
    QString path;
    Setup() {
        path = dir.filePath(QStringLiteral("file1.xml"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(benchfiles::FilledClosingFile());
    }
};

void BM_DocumentLoad(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        clsDiravoXML doc;
        benchmark::DoNotOptimize(doc.xmlfile(s.path).ok);
    }
}
BENCHMARK(BM_DocumentLoad)->Unit(benchmark::kMillisecond);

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
    benchfiles::RatioReporter reporter({
        {"grid load and bind / document load", "BM_LoadTemplateAndBind", "BM_DocumentLoad", 30.0},
        {"refresh of every cell / document load", "BM_RefreshAllCells", "BM_DocumentLoad", 30.0},
    });
    return benchfiles::RunWithRatios(argc, argv, reporter);
}
