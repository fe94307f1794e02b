#pragma once
// Closing files for the speed checks, made from the shipped blank file: every attribute filled
// the way a finished closing reads, the comparison elements a file gains in use and the
// commitment texts (about 62 KB); optionally also every additional line of the 800, 900, 1200
// and 1300 sections in use, their sections summed through the addendum (about 180 KB).
#include "platform/Xml.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace benchfiles {

inline QString DataFile(const char* name) {
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../data/") + QString::fromLatin1(name));
}

inline void FillAttributes(pugi::xml_node node, int& n) {
    for (pugi::xml_attribute a : node.attributes()) {
        const char* name = a.name();
        const QByteArray i = QByteArray::number(++n);
        if (std::strcmp(name, "id") == 0) continue;
        if (std::strstr(name, "amount"))
            a.set_value(("$" + QByteArray::number(1000 + n * 37) + ".25").constData());
        else if (std::strstr(name, "date"))
            a.set_value("3/15/2024");
        else if (std::strcmp(name, "paid-by") == 0)
            a.set_value("Buyer");
        else if (std::strcmp(name, "thru-to") == 0)
            a.set_value("thru");
        else if (std::strcmp(name, "description") == 0 && !*a.value())
            a.set_value(("Additional settlement charge item " + i).constData());
        else if (!*a.value())
            a.set_value(("Northeast Title and Escrow Services " + i).constData());
    }
}

inline QByteArray FilledClosingFile(bool everyLine = false) {
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, DataFile("hud.xml"))) return QByteArray();
    pugi::xml_node root = doc.document_element();
    pugi::xml_node L = root.child("L");
    std::vector<QByteArray> blankLines;
    for (pugi::xml_node line : L.children())
        if (line.attribute("buyer-amount")) blankLines.push_back(line.name());
    if (everyLine) {
        // The additional lines after the last one the blank file has, up to 98 of the section.
        for (int series : {800, 900, 1200, 1300}) {
            pugi::xml_node last;
            for (pugi::xml_node line : L.children()) {
                const int number = QByteArray(line.name()).mid(4).toInt();
                if (number > series && number < series + 100) last = line;
            }
            if (!last) continue;
            const int from = QByteArray(last.name()).mid(4).toInt() + 1;
            for (int number = series + 98; number >= from; --number) {
                pugi::xml_node added = L.insert_copy_after(last, last);
                added.set_name(("line" + QByteArray::number(number)).constData());
            }
        }
    }
    int n = 0;
    struct Filler : pugi::xml_tree_walker {
        int* n;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element) FillAttributes(node, *n);
            return true;
        }
    } filler;
    filler.n = &n;
    doc.traverse(filler);
    if (everyLine) {
        for (const char* total : {"line812", "line905", "line1210", "line1311"})
            if (pugi::xml_node t = L.child(total)) t.attribute("description").set_value("Total of Addendum");
    }

    // What a file gains in use: comparison columns of the charge lines, their GFE twins in O
    // (also the ten-per-cent and no-cap ones the comparison page binds), and the commitment texts.
    pugi::xml_node o = root.append_child("O");
    for (const char* a : {"GFETotal", "HUDTotal", "DIFFERENCE", "PERCENT", "Cure", "AggregateCure"})
        o.append_attribute(a).set_value("$1,250.00");
    for (pugi::xml_node line : L.children()) {
        if (!line.attribute("buyer-amount")) continue;
        for (const char* a : {"POCBy", "rollup", "GFE", "include-amount"})
            line.append_attribute(a).set_value(std::strcmp(a, "include-amount") == 0 ? "$1,234.25"
                                                                                     : "(GFE 3)");
    }
    // The lines of the blank file have their comparison twins; the additional ones count through
    // the addendum total.
    std::vector<QByteArray> twins;
    for (const QByteArray& line : blankLines) {
        const QByteArray number = line.mid(4);
        twins.push_back("GFE" + number);
        if (number.toInt() >= 1301 && number.toInt() <= 1398) twins.push_back("GFE2" + number);
    }
    for (const char* extra : {"GFE31101", "GFE31103", "GFE21301"})
        twins.push_back(extra);
    for (const QByteArray& twin : twins) {
        pugi::xml_node g = o.append_child(twin.constData());
        for (const char* a : {"description", "amountGFE", "amountHUD", "amountCure", "cureline", "rollup",
                              "fee-bucket", "B2-description", "B2-amountGFE", "B2-amountHUD",
                              "B3-description", "B3-amountGFE", "B3-amountHUD"})
            g.append_attribute(a).set_value(std::strstr(a, "amount") ? "$1,234.25" : "Comparison text");
    }
    const QByteArray legal =
        QByteArray("Beginning at a point on the northerly line of Elm Street, thence ").repeated(40);
    for (const char* t : {"legal-description", "exceptions", "requirements"})
        root.child("Z").child(t).append_child(pugi::node_pcdata).set_value(legal.constData());
    return platform::XmlToBytes(doc, pugi::format_default | pugi::format_no_declaration);
}

// Prints, after the run, each measured ratio next to its goal. A benchmark is named by the name
// Google Benchmark reports (with repetitions, the median is used).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string what, numerator, denominator;
        double goal;
    };
    explicit RatioReporter(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.benchmark_name();
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const std::string base = median ? name.substr(0, name.size() - std::strlen("_median")) : name;
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            // A median replaces the single runs of its repetitions.
            if (median || !m_times.count(base) || !m_fromMedian[base]) {
                m_times[base] = r.GetAdjustedRealTime() * UnitScale(r.time_unit);
                m_fromMedian[base] = median;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (real time, same run):\n");
        for (const Ratio& q : m_ratios) {
            if (!m_times.count(q.numerator) || !m_times.count(q.denominator) || m_times[q.denominator] <= 0) {
                std::printf("  %-50s not measured\n", q.what.c_str());
                continue;
            }
            const double x = m_times[q.numerator] / m_times[q.denominator];
            std::printf("  %-50s %7.2fx  (goal <= %.1fx)%s\n", q.what.c_str(), x, q.goal,
                        x <= q.goal ? "" : "  MISSED");
        }
    }
    // Milliseconds of a benchmark by its reported name; negative when it did not run.
    double Milliseconds(const std::string& name) const {
        const auto it = m_times.find(name);
        return it == m_times.end() ? -1 : it->second * 1e3;
    }

private:
    static double UnitScale(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond:
            return 1e-9;
        case benchmark::kMicrosecond:
            return 1e-6;
        case benchmark::kMillisecond:
            return 1e-3;
        default:
            return 1;
        }
    }
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_times; // seconds per iteration
    std::map<std::string, bool> m_fromMedian;
};

// Runs the benchmarks with repetitions interleaved at random (so a busy moment of the machine
// does not land on one side of a ratio only), unless the command line says otherwise.
inline int RunWithRatios(int argc, char** argv, RatioReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5",
                interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0) given = true;
    if (!given) {
        args.push_back(reps.data());
        args.push_back(interleave.data());
        args.push_back(aggregates.data());
    }
    int n = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace benchfiles
