// The file document on a realistic closing file: the blank file with every line filled.
// Goals: load + save under 1 ms; one write (without the recalculation) under 5 µs.
#include "BenchFiles.h"

#include "filedata/clsDiravoXML.h"

#include "platform/Xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

struct File {
    QTemporaryDir dir;
    QString path;
    File() {
        path = dir.filePath(QStringLiteral("file1.xml"));
        platform::WriteFileAtomic(path, benchfiles::FilledClosingFile());
    }
};

void BM_LoadAndSave(benchmark::State& state) {
    File f;
    int i = 0;
    for (auto _ : state) {
        clsDiravoXML doc;
        doc.xmlfile(f.path);
        // An unchanged document is not written at all.
        doc.SetNodeValueNoEvent(QStringLiteral("B"), QStringLiteral("loan-number"), ++i % 2 ? "1" : "2");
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
    int i = 0;
    for (auto _ : state) {
        doc.SetNodeValueNoEvent(QStringLiteral("B"), QStringLiteral("loan-number"), ++i % 2 ? "1" : "2");
        benchmark::DoNotOptimize(doc.Save().ok);
    }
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
