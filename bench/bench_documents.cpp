// Speed of the word-processor document and of the disbursement worksheet:
// - load + save of a 50-page template (tables, mixed fonts, about 150 KB) against the plain
//   text reader of the same bytes (goal: at most 25 times, under 150 ms);
// - disbursements.xsl over a full closing file against an identity transform (goal: 3 times).
#include "app/modXsl.h"
#include "platform/Prompts.h"
#include "platform/RtfText.h"
#include "platform/WordDocument.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextTable>
#include <benchmark/benchmark.h>

namespace {

// Builds the shared test document once: 50 pages, each with four paragraphs mixing three character
// formats, followed by a 4-by-3 table, then saved as RTF. The function-local static means every
// benchmark reads the same bytes and only the first call pays for building them.
QByteArray FiftyPages() {
    static const QByteArray rtf = [] {
        platform::WordDocument doc;
        QTextCursor c(doc.body());
        QTextCharFormat plain, bold, italic;
        plain.setFontFamilies({QStringLiteral("Times New Roman")});
        plain.setFontPointSize(11);
        bold = plain;
        bold.setFontWeight(QFont::Bold);
        // italic starts from an empty format rather than a copy of plain, so it switches font
        // family and size as well as style.
        italic.setFontFamilies({QStringLiteral("Arial")});
        italic.setFontPointSize(10);
        italic.setFontItalic(true);
        for (int page = 0; page < 50; ++page) {
            for (int p = 0; p < 4; ++p) {
                c.insertText(QStringLiteral(
                                 "The Grantor, {{sellers}}, of {{sellersaddress}}, for consideration paid, "),
                             plain);
                c.insertText(QStringLiteral("grants to {{buyers}} "), bold);
                c.insertText(
                    QStringLiteral("with warranty covenants the land in {{propertycounty}} County, café. "),
                    italic);
                c.insertBlock();
            }
            // insertTable leaves the cursor in the first cell. The cells are filled through their
            // own cursors, so c does not move while they are filled.
            QTextTable* t = c.insertTable(4, 3);
            for (int r = 0; r < 4; ++r)
                for (int col = 0; col < 3; ++col)
                    t->cellAt(r, col).firstCursorPosition().insertText(
                        QStringLiteral("Line %1 {{amount%2}}").arg(r).arg(col), plain);
            // Moving to the end puts the cursor after the table, so the next page's paragraphs
            // follow it instead of landing in its last cell.
            c.movePosition(QTextCursor::End);
        }
        return doc.toRtf();
    }();
    return rtf;
}

// Baseline for the load-and-save goal: the plain-text reader on the same bytes. The KB counter
// records the input size next to the time.
void BM_RtfToPlainText(benchmark::State& state) {
    const QByteArray rtf = FiftyPages();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::RtfToPlainText(rtf));
    state.counters["KB"] = rtf.size() / 1024.0;
}
BENCHMARK(BM_RtfToPlainText)->Unit(benchmark::kMillisecond);

// Each iteration makes a fresh document, parses the RTF and writes it out again. Passing the saved
// bytes to DoNotOptimize keeps the save from being dropped.
void BM_WordDocumentLoadSave(benchmark::State& state) {
    const QByteArray rtf = FiftyPages();
    for (auto _ : state) {
        platform::WordDocument doc;
        doc.loadBytes(rtf);
        benchmark::DoNotOptimize(doc.toRtf());
    }
}
BENCHMARK(BM_WordDocumentLoadSave)->Unit(benchmark::kMillisecond);

// Rewrites the shipped hud.xml in two regex passes, so the worksheet gets many lines spread over a
// few payees, each line with its own amount.
QString FullClosingFile() {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/hud.xml"));
    f.open(QIODevice::ReadOnly);
    QString xml = QString::fromUtf8(f.readAll());
    // Every line paid to one of a dozen payees, with an amount.
    static const QRegularExpression kPayee(QStringLiteral(" payee=\"[^\"]*\""));
    static const QRegularExpression kAmount(QStringLiteral(" amount=\"[^\"]*\""));
    QString out;
    int n = 0;
    qsizetype last = 0;
    // Rebuilds the text by copying the span between matches and then the replacement; last holds
    // the end of the previous match. For example, the 14th payee (n = 13) becomes "Payee 1", since
    // 13 % 12 = 1.
    for (auto it = kPayee.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out += xml.mid(last, m.capturedStart() - last);
        out += QStringLiteral(" payee=\"Payee %1\"").arg(n++ % 12);
        last = m.capturedEnd();
    }
    out += xml.mid(last);
    // The second pass runs over the first pass's output with the counter restarted, so the first
    // amount becomes "$100.50" and the fifth "$104.50".
    n = 0;
    QString withAmounts;
    last = 0;
    for (auto it = kAmount.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        withAmounts += out.mid(last, m.capturedStart() - last);
        withAmounts += QStringLiteral(" amount=\"$%1.50\"").arg(100 + n++);
        last = m.capturedEnd();
    }
    withAmounts += out.mid(last);
    out = withAmounts;
    return out;
}

// Writes an XSLT 1.0 stylesheet that copies every attribute and node unchanged. Timing it gives
// the cost of reading and writing the same input without any worksheet logic. The file lives
// inside the temporary directory.
QString IdentityXsl(const QTemporaryDir& dir) {
    const QString path = dir.path() + QStringLiteral("/identity.xsl");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"@*|node()\"><xsl:copy><xsl:apply-templates select=\"@*|node()\"/></xsl:copy>"
        "</xsl:template></xsl:stylesheet>");
    return path;
}

void BM_IdentityTransform(benchmark::State& state) {
    // dir has to outlive the loop, because the stylesheet path points inside it.
    QTemporaryDir dir;
    const QString xml = FullClosingFile();
    const QString xsl = IdentityXsl(dir);
    QString out;
    for (auto _ : state)
        benchmark::DoNotOptimize(out = TransformXMLText(xml, xsl));
    state.counters["KB"] = out.size() / 1024.0;
}
BENCHMARK(BM_IdentityTransform)->Unit(benchmark::kMillisecond);

void BM_DisbursementWorksheet(benchmark::State& state) {
    const QString xml = FullClosingFile();
    const QString xsl = QStringLiteral(RZ_SOURCE_DIR "/data/disbursements.xsl");
    QString out;
    for (auto _ : state)
        benchmark::DoNotOptimize(out = TransformXMLText(xml, xsl));
    // Counts the occurrences of "nowrap" in the last output and reports the number under the name
    // payees.
    state.counters["payees"] = double(out.count(QStringLiteral("nowrap")));
}
BENCHMARK(BM_DisbursementWorksheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before the application object is made, so the benchmarks run
    // without a display. QGuiApplication supplies the fonts that text documents need.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
