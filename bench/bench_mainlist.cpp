// The main list of 10,000 closing files, loaded from the files index and shown in the report
// view the way the main window fills it, against parsing the same index.
// Goals: loaded and shown in at most 80 ms, and at most 25x the parse.
#include "BenchFiles.h"

#include "app/modGlobals.h"
#include "mainwindow/clsFilesList.h"
#include "mainwindow/clsMainList.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kEntries = 10000;

struct Index {
    QTemporaryDir dir;
    QString path;
    Index() {
        path = dir.filePath(QStringLiteral("index.xml"));
        QByteArray x = "<files>\r\n";
        for (int i = 0; i < kEntries; ++i) {
            const QByteArray n = QByteArray::number(2024'0000 + i);
            const QByteArray day = QByteArray::number(1 + i % 28), month = QByteArray::number(1 + i % 12);
            x += "<file number=\"" + n + "\" folder=\"" + (i % 4 ? "active" : "closed") + "\" in_use=\"" +
                 (i % 50 ? "" : "WS2") + "\" read_only=\"0\" status=\"Open\" buyers=\"John Smith" + n +
                 " and Mary Smith\" sellers=\"Ann Lee\" property_info=\"" + n +
                 " Main St, Boston, MA 02110\" loan_pol=\"LP" + n + "\" owner_pol=\"OP" + n +
                 "\" closing=\"" + month + "/" + day + "/2024\" modified=\"" + month + "/" + day + "/2024 " +
                 QByteArray::number(1 + i % 12) + ":" + QByteArray::number(10 + i % 50) + ":05 " +
                 (i % 2 ? "PM" : "AM") + "\"/>\r\n";
        }
        x += "</files>\r\n";
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(x);
    }
};

Index& SharedIndex() {
    static Index i;
    return i;
}

void BM_ParseIndex(benchmark::State& state) {
    const QByteArray path = SharedIndex().path.toLocal8Bit();
    for (auto _ : state) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_file(path.constData(), pugi::parse_default));
    }
}
BENCHMARK(BM_ParseIndex)->Unit(benchmark::kMillisecond);

// The rows alone, without the view: where the list's time goes.
void BM_LoadRows(benchmark::State& state) {
    const QString path = SharedIndex().path;
    for (auto _ : state) {
        FilesListResult r =
            LoadFilesRows(path, FilesFilter::Status(QStringLiteral("Open")), gstrFileListColumns);
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_LoadRows)->Unit(benchmark::kMillisecond);

void BM_SortRows(benchmark::State& state) {
    FilesListResult r =
        LoadFilesRows(SharedIndex().path, FilesFilter::Status(QStringLiteral("Open")), gstrFileListColumns);
    clsListSort sort;
    for (auto _ : state) {
        sort.SortListView(r.rows, 7, true);
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_SortRows)->Unit(benchmark::kMillisecond);

// What the main window does for a place of closing files: rows from the index, the columns
// sized, newest first, the first row selected, and the view laid out and painted.
void BM_LoadAndShowList(benchmark::State& state) {
    const QString path = SharedIndex().path;
    clsMainList list;
    list.resize(1000, 700);
    list.show();
    QApplication::processEvents();
    clsListSort sort;
    size_t rows = 0;
    for (auto _ : state) {
        FilesListResult r =
            LoadFilesRows(path, FilesFilter::Status(QStringLiteral("Open")), gstrFileListColumns);
        QList<int> widths;
        for (const ListColumn& c : r.columns)
            widths << (c.factor > 0 ? int(list.fontMetrics().horizontalAdvance(c.measure) * c.factor + 0.5)
                                    : 0);
        list.SetContent(r.columns, widths, std::move(r.rows));
        sort.SetOrder(clsListSort::Descending);
        sort.SortListView(list.Rows(), 7, true);
        list.RowsChanged();
        if (list.RowCount() > 0) list.SelectRow(0);
        // The pending layout and the paint of what is visible.
        QApplication::processEvents();
        rows = size_t(list.RowCount());
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadAndShowList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchfiles::RatioReporter reporter({
        {"list loaded and shown / index parse", "BM_LoadAndShowList", "BM_ParseIndex", 25.0},
    });
    const int rc = benchfiles::RunWithRatios(argc, argv, reporter);
    const double ms = reporter.Milliseconds("BM_LoadAndShowList");
    if (ms >= 0)
        std::printf("  %-50s %7.1f ms (goal <= 80 ms)%s\n", "list of 10,000 loaded and shown", ms,
                    ms <= 80 ? "" : "  MISSED");
    return rc;
}
