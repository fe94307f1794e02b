// The file editor on the document benchmark's filled closing file, offscreen. Goals, each against
// its baseline here: opening the editor (window, both loads, every fill and its stores) within
// 3 x the grid's own load and bind of hud.tpl on that file; one keystroke in a buyer box within
// 3 x one plain save of the file.
#include "FilledClosingFile.h"

#include "app/modGlobals.h"
#include "app/modStartup.h"
#include "filedata/clsDiravoXML.h"
#include "fileeditor/frmFile2.h"
#include "fileeditor/modFileEditorWindows.h"
#include "grid/clsGridEngine.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray Shipped(const char* name) {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A data tree with the shipped templates and reference files and one filled closing file.
struct Tree {
    QTemporaryDir dir;
    QString path;
    Tree() {
        const QString root = dir.path();
        const auto put = [&](const QString& rel, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(root + "/" + rel).absolutePath());
            platform::WriteFileAtomic(root + "/" + rel, bytes);
        };
        put("RZServer/Rozuzoro.ini", "[Agent]\r\nName=Bay Title\r\nState=MA\r\n");
        gstrINIFile = root + "/RZServer/Rozuzoro.ini";
        gstrDataLocation = root + "/RZServer";
        gstrAppPath = root + "/RZClient";
        SetDataPaths();
        gstrFilesIndexPath = gstrDataPath + "/Files/index.xml";
        for (const char* f : {"hud.tpl", "hud_tabs.txt", "hud1a_tabs.txt"})
            put(QStringLiteral("RZClient/Templates/") + f, Shipped(f));
        for (const char* f : {"RatesEnabled.xml", "StateMortgageStrings.xml", "Mortgagee-Clauses.xml"})
            put(QStringLiteral("RZServer/Data/Resources/") + f, Shipped(f));
        put("RZServer/Documents/MA/keep", "");
        path = root + "/RZServer/Data/Files/Active/file1.xml";
        put("RZServer/Data/Files/Active/file1.xml", benchfile::FilledClosingFile());
    }
};

// Answers every prompt (a missing index entry is reported) without a window.
struct Quiet : platform::PromptResponder {
    int messageBox(const platform::PromptRecord&, int d) override { return d; }
    void timedMessage(const platform::PromptRecord&) override {}
    std::optional<QString> inputBox(const platform::PromptRecord&) override { return std::nullopt; }
    QString openFileName(const platform::PromptRecord&) override { return {}; }
    QString saveFileName(const platform::PromptRecord&) override { return {}; }
    QString folderName(const platform::PromptRecord&) override { return {}; }
    std::optional<QColor> colour(const platform::PromptRecord&, const QColor&) override {
        return std::nullopt;
    }
} quiet;

std::unique_ptr<frmFile2> OpenEditor(const QString& path) {
    gstrOpenFilePath = path;
    DialogHandOver h;
    h.values.insert(QStringLiteral("FilePath"), path);
    const DialogResult r = OpenFileEditor(h);
    return std::unique_ptr<frmFile2>(
        qobject_cast<frmFile2*>(r.values.value(QStringLiteral("window")).value<QObject*>()));
}

void BM_GridLoadAndBind(benchmark::State& state) {
    Tree t;
    clsDiravoXML doc;
    doc.xmlfile(t.path);
    for (auto _ : state) {
        clsGridEngine engine;
        engine.setTemplate(gstrTemplatesPath + QStringLiteral("/hud.tpl"));
        engine.setXDB(&doc);
        benchmark::DoNotOptimize(engine.HashTable().size());
    }
}
BENCHMARK(BM_GridLoadAndBind)->Unit(benchmark::kMillisecond);

void BM_OpenEditor(benchmark::State& state) {
    Tree t;
    OpenEditor(t.path); // the first opening brings the file to the current layout
    for (auto _ : state) {
        std::unique_ptr<frmFile2> ed = OpenEditor(t.path);
        benchmark::DoNotOptimize(ed.get());
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

void BM_RawSave(benchmark::State& state) {
    Tree t;
    pugi::xml_document doc;
    platform::LoadXmlFile(doc, t.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::SaveXmlFile(doc, t.path).ok);
}
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond);

void BM_BuyerKeystroke(benchmark::State& state) {
    Tree t;
    std::unique_ptr<frmFile2> ed = OpenEditor(t.path);
    QLineEdit* box = ed->txtBuyerInfo[0];
    const QString base = box->text();
    int i = 0;
    for (auto _ : state)
        box->setText(++i % 2 ? base + QLatin1Char('x') : base); // one typed character, stored at once
}
BENCHMARK(BM_BuyerKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetResponder(&quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::SetResponder(nullptr);
    return 0;
}
