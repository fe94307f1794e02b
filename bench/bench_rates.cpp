// The premium calculator on the shipped rate tables and on tables 20 times their size.
// Baseline: a raw pugixml load_file of the same file. Goals: making a calculator at most 1.3 times
// the baseline; one premium through a two-step "use" chain of the last state with rates (WV 41 ->
// 40 -> 10) at most 0.1 times it, so a lookup never costs a read of the file.
#include "rates/clsRateCalc.h"

#include "app/modStartup.h"
#include "platform/UserSettings.h"
#include "platform/Xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString ShippedRates() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/rates.xml"));
}

struct Files {
    QTemporaryDir dir;
    QString shipped = ShippedRates();
    QString large;
    Files() {
        qputenv("ROZUZORO_CONFIG_DIR", dir.filePath(QStringLiteral("config")).toUtf8());
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
        // The office's options as a workstation keeps them: the store exists and is read.
        platform::SaveSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions),
                              QStringLiteral("RoundPremiumRates"), QStringLiteral("0"));
        platform::SaveSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions),
                              QStringLiteral("Prior Policy Date Required For Reissue"), QStringLiteral("0"));
        // Nineteen renamed copies of every state ahead of the shipped states: WV stays near the end.
        pugi::xml_document doc;
        platform::LoadXmlFile(doc, shipped);
        pugi::xml_node root = doc.document_element();
        const pugi::xml_node first = root.first_child();
        for (int k = 1; k < 20; ++k)
            for (pugi::xml_node st = first; st; st = st.next_sibling()) {
                if (st.type() != pugi::node_element) continue;
                pugi::xml_node copy = root.insert_copy_before(st, first);
                copy.set_name((QByteArray("C") + QByteArray::number(k) + st.name()).constData());
            }
        large = dir.filePath(QStringLiteral("rates20.xml"));
        platform::SaveXmlFile(doc, large, pugi::format_default | pugi::format_no_declaration);
    }
    QString file(int which) const { return which ? large : shipped; }
};

Files& TheFiles() {
    static Files f;
    return f;
}

void BM_RawLoad(benchmark::State& state) {
    const QByteArray path = TheFiles().file(int(state.range(0))).toLocal8Bit();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(path.constData()));
    }
}
BENCHMARK(BM_RawLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CreateCalculator(benchmark::State& state) {
    const QString path = TheFiles().file(int(state.range(0)));
    for (auto _ : state) {
        clsRateCalc calc(path);
        benchmark::DoNotOptimize(calc.IsLoaded());
    }
}
BENCHMARK(BM_CreateCalculator)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetPremium(benchmark::State& state) {
    clsRateCalc calc(TheFiles().file(int(state.range(0))));
    if (calc.GetPremium(QStringLiteral("WV"), 250000, QStringLiteral("41"), false, true) < 0)
        state.SkipWithError(calc.LastException.toStdString().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            calc.GetPremium(QStringLiteral("WV"), 250000, QStringLiteral("41"), false, true));
}
BENCHMARK(BM_GetPremium)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// For comparison: a window's first premium also reads the office's rounding option and the rate's
// brackets from the DOM.
void BM_CreateAndFirstPremium(benchmark::State& state) {
    const QString path = TheFiles().file(int(state.range(0)));
    for (auto _ : state) {
        clsRateCalc calc(path);
        benchmark::DoNotOptimize(
            calc.GetPremium(QStringLiteral("WV"), 250000, QStringLiteral("41"), false, true));
    }
}
BENCHMARK(BM_CreateAndFirstPremium)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
