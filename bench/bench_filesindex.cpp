// The files index on an office-sized data tree: the rebuild reads every closing file; the list
// load reads the index and builds the rows of one status, newest first.
#include "mainwindow/clsFilesIndex.h"
#include "mainwindow/clsFilesList.h"
#include "mainwindow/modDataNames.h"
#include "app/modGlobals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 10000;

// A closing file about the size of the blank file with its HUD lines.
QByteArray ClosingFile(int i) {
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
    for (int line = 100; line < 1400; line += 8)
        x += "\t<line" + QByteArray::number(line) +
             " description=\"\" buyer-amount=\"\" seller-amount=\"\" poc-amount=\"\" paid-to=\"\" "
             "rate-amount=\"\" "
             "no-of-months=\"\"/>\r\n";
    x += "</hud>\r\n";
    return x;
}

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

Tree& SharedTree() {
    static Tree t;
    return t;
}

void RebuildIndex(benchmark::State& state) {
    Tree& t = SharedTree();
    clsFilesIndex index(t.data, "BENCH");
    for (auto _ : state) {
        const IndexResult r = index.Rebuild();
        if (!r) state.SkipWithError(r.message.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(RebuildIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

void LoadFilesList(benchmark::State& state) {
    Tree& t = SharedTree();
    clsFilesIndex index(t.data, "BENCH");
    if (!index.Rebuild()) state.SkipWithError("rebuild failed");
    // Every entry in one list: the folder filter would show a fifth.
    FilesFilter all;
    size_t rows = 0;
    for (auto _ : state) {
        FilesListResult r = LoadFilesRows(index.IndexPath(), all, gstrFileListColumns);
        clsListSort sort;
        sort.SetOrder(clsListSort::Descending);
        sort.SortListView(r.rows, 7, true);
        rows = r.rows.size();
        benchmark::DoNotOptimize(r.rows.data());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(LoadFilesList)->Unit(benchmark::kMillisecond);

} // namespace
