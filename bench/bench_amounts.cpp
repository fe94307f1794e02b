// The read path of every recalculation: stored text -> CleanAmount -> number -> display form.
#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modOther.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The texts mix plain, currency-formatted, parenthesised, long-fraction, empty, negative, spaced
// and trailing-junk inputs, so each timing averages over all of them.
const std::vector<QString>& StoredAmounts() {
    static const std::vector<QString> texts = {
        QStringLiteral("1234.5"),     QStringLiteral("$1,234.50"),
        QStringLiteral("(1,234.50)"), QStringLiteral("299.178082191781"),
        QStringLiteral(""),           QStringLiteral("-$45.00"),
        QStringLiteral("250000"),     QStringLiteral("0.3"),
        QStringLiteral("$ 1,000"),    QStringLiteral("12abc"),
    };
    return texts;
}

void AmountRoundTrip(benchmark::State& state) {
    // Each run sets gintGeneralDecimals from its argument, 2 or 0 as registered below, before the
    // loop starts.
    gintGeneralDecimals = static_cast<int16_t>(state.range(0));
    const auto& texts = StoredAmounts();
    const QString attribute = QStringLiteral("buyer-amount");
    const QString element = QStringLiteral("line101");
    size_t i = 0;
    for (auto _ : state) {
        QString stored = texts[i];
        // The index wraps after the tenth text, so every ten iterations cover each text once.
        if (++i == texts.size()) i = 0;
        const double number = ToNumber(CleanAmount(stored));
        // DoNotOptimize keeps the unused results from being removed, so the work is still
        // measured.
        benchmark::DoNotOptimize(number);
        QString shown = FormatByFieldName(stored, attribute, element);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AmountRoundTrip)->Arg(2)->Arg(0);

void NumTextOfCalculation(benchmark::State& state) {
    // The value starts near 299.178, with a long fraction like the stored sample, and grows by
    // 0.01 each pass so the input changes every time.
    double v = 1200.0 * 91 / 365;
    for (auto _ : state) {
        QString t = NumText(v);
        benchmark::DoNotOptimize(t);
        v += 0.01;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NumTextOfCalculation);

} // namespace
