// One amount typed into the grid, with the recalculation and the save, against the raw work of
// changing that amount in the file: a pugixml load, one attribute set and a plain (unsynced)
// save of the same file, in the same folder and the same run.
// Goals: at most 2x the raw work on the filled file, at most 3x on the file with every line
// used; one save per commit.
#include "BenchFiles.h"

#include "filedata/clsDiravoXML.h"
#include "grid/clsGridEngine.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

using benchfiles::DataFile;

struct Setup {
    QTemporaryDir dir;
    QString path;
    explicit Setup(bool everyLine) {
        path = dir.filePath(QStringLiteral("file1.xml"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(benchfiles::FilledClosingFile(everyLine));
    }
};

const char* const kElement = "line1303";
const char* const kAttribute = "buyer-amount";

void BM_RawLoadSetSave(benchmark::State& state) {
    Setup s(state.range(0) != 0);
    const QByteArray path = s.path.toLocal8Bit();
    int i = 0;
    for (auto _ : state) {
        pugi::xml_document d;
        d.load_file(path.constData(), pugi::parse_default);
        pugi::xml_node n = d.find_node([](const pugi::xml_node& x) {
            return x.type() == pugi::node_element && std::strcmp(x.name(), kElement) == 0;
        });
        n.attribute(kAttribute).set_value(++i % 2 ? "125.50" : "130.75");
        d.save_file(path.constData(), "\t", pugi::format_raw | pugi::format_no_declaration);
    }
}
BENCHMARK(BM_RawLoadSetSave)->ArgName("everyLine")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TypedAmount(benchmark::State& state) {
    Setup s(state.range(0) != 0);
    clsDiravoXML doc;
    doc.xmlfile(s.path);
    clsGridEngine engine;
    engine.setTemplate(DataFile("hud.tpl"));
    engine.setXDB(&doc);
    clsCell* cell =
        engine.Model()->Cell(QString::fromLatin1(kElement) + u'_' + QString::fromLatin1(kAttribute));
    if (!cell) {
        state.SkipWithError("the template binds no such cell");
        return;
    }
    int written = 0;
    doc.SetSaveTrace([&written](clsDiravoXML::SaveStep step) {
        if (step == clsDiravoXML::SaveStep::Written) ++written;
    });
    // The first entry creates what the file lacks; the user's steady state is the one after it.
    auto type = [&](const char* amount) {
        engine.flexGrid().SetCurrent(cell->Row, cell->col);
        engine.Text1.tag = engine.flexGrid().TextMatrix(cell->Row, cell->col).trimmed();
        engine.Text1.text = QString::fromLatin1(amount);
        engine.SetCellText();
    };
    type("99.00");
    written = 0;
    int i = 0;
    for (auto _ : state)
        type(++i % 2 ? "125.50" : "130.75");
    state.counters["saves_per_commit"] = double(written) / double(state.iterations());
    state.counters["KB"] = double(QFileInfo(s.path).size()) / 1024.0;
}
BENCHMARK(BM_TypedAmount)->ArgName("everyLine")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchfiles::RatioReporter reporter({
        {"typed amount / raw load+set+save, filled file", "BM_TypedAmount/everyLine:0",
         "BM_RawLoadSetSave/everyLine:0", 2.0},
        {"typed amount / raw load+set+save, every line used", "BM_TypedAmount/everyLine:1",
         "BM_RawLoadSetSave/everyLine:1", 3.0},
    });
    return benchfiles::RunWithRatios(argc, argv, reporter);
}
