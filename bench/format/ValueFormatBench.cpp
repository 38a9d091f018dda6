// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/ValueFormat.h"

#include <benchmark/benchmark.h>

namespace {

using calcorella::DisplaySettings;

// Times turning doubles into text by two routes: FormatAll calls FormatFloat with a given format
// and digits, and BM_DisplayValue calls DisplayValue with Extended Arabic-Indic numerals. Both go
// through the same six values, from everyday sizes to the smallest double above zero.
constexpr double Values[] = {2.5, 1.0 / 3.0, 123456789012345.0, 1e20, -1.5e-7, 4.9e-324};

void FormatAll(benchmark::State& state, calcorella::FloatFormatKind format, int digits) {
    const DisplaySettings separators;
    for (auto _ : state) {
        for (const double v : Values) {
            benchmark::DoNotOptimize(calcorella::FormatFloat(v, format, 15, digits, separators));
        }
    }
    // Six values are formatted per iteration, so the reported rate is per number, not per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(Values)));
}

void BM_FormatGeneral(benchmark::State& state) {
    FormatAll(state, calcorella::FloatFormatKind::General, 22);
}
void BM_FormatFixed(benchmark::State& state) {
    FormatAll(state, calcorella::FloatFormatKind::Fixed, 15);
}

void BM_DisplayValue(benchmark::State& state) {
    DisplaySettings settings;
    settings.NumeralStyle = calcorella::NumeralStyleKind::ExtendedArabicIndic;
    for (auto _ : state) {
        for (const double v : Values)
            benchmark::DoNotOptimize(calcorella::DisplayValue(v, settings));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(Values)));
}

BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_FormatFixed);
BENCHMARK(BM_DisplayValue);

} // namespace
