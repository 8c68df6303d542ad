// SPDX-License-Identifier: MIT
// The reading check against the nominal value it adds to, for the same bands.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "model/Nominal.h"
#include "model/ReadingCheck.h"

namespace {

struct Reading {
    std::string_view about;
    std::array<int, 5> bands;
    int bandCount;
};

// Colour numbers: 0 none, 1 silver, 2 gold, 3 black, 4 brown .. 12 white.
constexpr std::array<Reading, 4> kReadings{{
    {"4,7 kOhm 5%, standard", {7, 10, 5, 2, 0}, 4},
    {"109 Ohm 1%, nearest values", {4, 3, 12, 3, 4}, 5},
    {"10 kOhm 2%, other end", {4, 3, 6, 5, 0}, 4},
    {"509 Ohm 1%, nearest values and other end", {8, 3, 12, 3, 4}, 5},
}};

// The same bands through CalcNominal or CheckReading, which take the same arguments.
template <auto Calculation>
void BM_Reading(benchmark::State& state) {
    const auto& [about, b, bandCount] = kReadings[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculation(b[0], b[1], b[2], b[3], b[4], bandCount, ","));
    }
    state.SetLabel(std::string(about));
}
BENCHMARK(BM_Reading<model::CalcNominal>)
    ->Name("BM_CalcNominal")
    ->DenseRange(0, kReadings.size() - 1);
BENCHMARK(BM_Reading<model::CheckReading>)
    ->Name("BM_CheckReading")
    ->DenseRange(0, kReadings.size() - 1);

}  // namespace
