// The files index on an office-sized data tree: the rebuild reads every closing file; the list
// load reads the index and builds the rows of one status, newest first.
#include "app/modGlobals.h"
#include "mainwindow/clsFilesIndex.h"
#include "mainwindow/clsFilesList.h"
#include "mainwindow/modDataNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

namespace {

// Number of closing files generated. The same count is reported as items processed per rebuild or
// full read.
constexpr int kFiles = 10000;

// A closing file about the size of the blank file with its HUD lines.
QByteArray ClosingFile(int i) {
    // Each file gets fixed header elements with i worked into its numbers and names. Every third
    // file (i % 3 == 0) is Closed and the rest are Open.
    QByteArray x = "<hud>\r\n";
    x += "\t<Z loan-policy-number=\"LP" + QByteArray::number(i) + "\" sales-policy-number=\"OP" +
         QByteArray::number(i) + "\" loan-amount=\"\" sales-amount=\"\"/>\r\n";
    x += "\t<B file-number=\"" + QByteArray::number(i) + "\" order-status=\"" +
         (i % 3 == 0 ? "Closed" : "Open") + "\" type-of-loan=\"\"/>\r\n";
    x += "\t<D fname1=\"John\" lname1=\"Smith" + QByteArray::number(i) +
         "\" fname2=\"Mary\" lname2=\"Smith\" address=\"\" city=\"\" state=\"\" zip=\"\"/>\r\n";
    x += "\t<E fname1=\"Ann\" lname1=\"Lee\" fname2=\"\" lname2=\"\"/>\r\n";
    x += "\t<G address=\"" + QByteArray::number(i) +
         " Main St\" city=\"Boston\" state=\"MA\" zip=\"02110\"/>\r\n";
    x += "\t<I settlement-date=\"3/7/2024\" disbursement-date=\"\"/>\r\n";
    // One empty line element every 8 numbers from 100 to 1392: 163 elements in each file.
    for (int line = 100; line < 1400; line += 8)
        x += "\t<line" + QByteArray::number(line) +
             " description=\"\" buyer-amount=\"\" seller-amount=\"\" poc-amount=\"\" paid-to=\"\" "
             "rate-amount=\"\" "
             "no-of-months=\"\"/>\r\n";
    x += "</hud>\r\n";
    return x;
}

// Spreads the files over the five folders by i % 5, so each folder holds 2,000. Names start at
// 20240000; file 7, for example, goes to "Closed" as 20240007.
struct Tree {
    QTemporaryDir dir;
    QString data;
    Tree() {
        data = dir.path() + "/Data";
        const char* folders[] = {"Active", "Archived", "Closed", "Main Office", "deleted"};
        for (const char* f : folders)
            QDir().mkpath(FilesFolderPath(data) + "/" + f);
        for (int i = 0; i < kFiles; ++i) {
            QFile f(ClosingFilePath(data, folders[i % 5], QString::number(2024'0000 + i)));
            if (f.open(QIODevice::WriteOnly)) f.write(ClosingFile(i));
        }
    }
};

// The benchmarks in this file share one tree, so the 10,000 files are written only once, on first
// use. The directory goes away when the static is destroyed at exit.
Tree& SharedTree() {
    static Tree t;
    return t;
}

void RebuildIndex(benchmark::State& state) {
    Tree& t = SharedTree();
    clsFilesIndex index(t.data, "BENCH");
    for (auto _ : state) {
        const IndexResult r = index.Rebuild();
        // A failed rebuild marks the run as errored with the index's message.
        if (!r) state.SkipWithError(r.message.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
// Three iterations only, since each rebuild reads all 10,000 files.
BENCHMARK(RebuildIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// The raw work a rebuild cannot avoid: read every closing file of the tree and parse it.
size_t ReadAndParseAll(const QString& data) {
    const QDir files(FilesFolderPath(data));
    pugi::xml_document doc;
    size_t elements = 0;
    for (const QString& folder : files.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir dir(files.filePath(folder));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = f.readAll();
            if (doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default))
                elements += doc.document_element() ? 1 : 0;
        }
    }
    return elements;
}

void ReadAndParseFiles(benchmark::State& state) {
    Tree& t = SharedTree();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndParseAll(t.data));
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(ReadAndParseFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rebuild against its raw baseline in one run, alternating, medians: goal at most 1.5x.
void RebuildOverReadAndParse(benchmark::State& state) {
    Tree& t = SharedTree();
    clsFilesIndex index(t.data, "BENCH");
    std::vector<double> rebuild, raw;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(ReadAndParseAll(t.data));
        raw.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        if (!index.Rebuild()) state.SkipWithError("rebuild failed");
        rebuild.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // v is taken by value, so sorting leaves the recorded samples as they were. With 7 samples the
    // median is v[3], the fourth smallest; with an even count it takes the upper middle value.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["rebuild_ms"] = median(rebuild);
    state.counters["read_parse_ms"] = median(raw);
    // The ratio is 0 when the raw median is 0, so there is no division by zero.
    state.counters["ratio"] = median(raw) > 0 ? median(rebuild) / median(raw) : 0;
    // The result is printed as well as put into counters, so the ratio appears beside its goal in
    // the output.
    std::printf("files-index rebuild over %d files: %.1f ms, reading and parsing them: %.1f ms, ratio %.2f "
                "(goal at most 1.5)\n",
                kFiles, median(rebuild), median(raw), median(raw) > 0 ? median(rebuild) / median(raw) : 0.0);
}
BENCHMARK(RebuildOverReadAndParse)->Unit(benchmark::kMillisecond)->Iterations(7);

void LoadFilesList(benchmark::State& state) {
    Tree& t = SharedTree();
    clsFilesIndex index(t.data, "BENCH");
    // The index is built once, outside the timed loop; each iteration only reloads and sorts its
    // rows.
    if (!index.Rebuild()) state.SkipWithError("rebuild failed");
    // Every entry in one list: the folder filter would show a fifth.
    FilesFilter all;
    size_t rows = 0;
    for (auto _ : state) {
        FilesListResult r = LoadFilesRows(index.IndexPath(), all, gstrFileListColumns);
        clsListSort sort;
        sort.SetOrder(clsListSort::Descending);
        sort.SortListView(r.rows, 7, true);
        // Keeps the row count from the last iteration for the rows counter.
        rows = r.rows.size();
        benchmark::DoNotOptimize(r.rows.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(LoadFilesList)->Unit(benchmark::kMillisecond);

} // namespace
