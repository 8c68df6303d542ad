// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/Nominal.h"
#include "model/ValueBands.h"

namespace {

struct Reading {
    std::array<int, 5> bands;
    int bandCount;
};

// Every offered choice of digit and multiplier bands (first digit 1..9) with every colour
// that has a tolerance; three bands carry none.
std::vector<Reading> EveryReading() {
    constexpr int kToleranceColours[] = {1, 2, 4, 5, 8, 9, 10, 11};
    std::vector<Reading> readings;
    for (int first = 4; first <= 12; ++first) {
        for (int second = 3; second <= 12; ++second) {
            for (int multiplier = 1; multiplier <= 12; ++multiplier) {
                readings.push_back({{first, second, multiplier, 0, 0}, 3});
                for (const int tolerance : kToleranceColours) {
                    readings.push_back({{first, second, multiplier, tolerance, 0}, 4});
                    for (int third = 3; third <= 12; ++third) {
                        readings.push_back({{first, second, third, multiplier, tolerance}, 5});
                    }
                }
            }
        }
    }
    return readings;
}

// Bands to result text, the text read back, and the bands of what was read: the whole
// round trip once over every reading.
void BM_RoundTripOfEveryReading(benchmark::State& state) {
    const std::vector<Reading> readings = EveryReading();
    for (auto _ : state) {
        int same = 0;
        for (const auto& [b, bandCount] : readings) {
            const model::Nominal nominal =
                model::CalcNominal(b[0], b[1], b[2], b[3], b[4], bandCount, ",");
            const auto entry =
                model::ParseValue(nominal.result + "  " + nominal.tolerance.value_or(""));
            if (!entry) continue;
            const auto bands = model::BandsFor(*entry, bandCount);
            const auto* result = std::get_if<model::BandsForValue>(&bands);
            same += result != nullptr && result->bands == b;
        }
        if (same != static_cast<int>(readings.size())) state.SkipWithError("round trip broke");
        benchmark::DoNotOptimize(same);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(readings.size()));
}
BENCHMARK(BM_RoundTripOfEveryReading)->Unit(benchmark::kMillisecond);

// What the dialog does on OK: read the entry, then find its bands.
void BM_ParseValueAndBandsFor(benchmark::State& state) {
    for (auto _ : state) {
        const auto entry = model::ParseValue("4,7 кОм ± 0,25 %");
        benchmark::DoNotOptimize(model::BandsFor(*entry, 4));
    }
}
BENCHMARK(BM_ParseValueAndBandsFor);

}  // namespace
