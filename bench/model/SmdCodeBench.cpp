// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/SmdCode.h"

namespace {

// Every code of three and four digits and every EIA-96 number with every letter.
std::vector<std::string> EveryCode() {
    std::vector<std::string> codes;
    for (const int width : {3, 4}) {
        for (int number = 0; number < (width == 3 ? 1000 : 10000); ++number) {
            std::string code = std::to_string(number);
            code.insert(0, static_cast<std::size_t>(width) - code.size(), '0');
            codes.push_back(code);
        }
    }
    for (int number = 1; number <= 96; ++number) {
        for (const char letter : std::string_view("ZYRXSABHCDEF")) {
            codes.push_back(std::string(number < 10 ? "0" : "") + std::to_string(number) + letter);
        }
    }
    return codes;
}

// What the SMD dialog does at each key: read the code.
void BM_ReadSmdCode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(model::ReadSmdCode(" 68c "));
}
BENCHMARK(BM_ReadSmdCode);

// What each «Показать!» adds to the reading check's tool tip: the markings of the value.
void BM_MarkingsOf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(model::MarkingsOf({499, 2}));
}
BENCHMARK(BM_MarkingsOf);

// Every code read, and the markings of each value written: the model tests' round trips.
void BM_RoundTripOfEveryCode(benchmark::State& state) {
    const std::vector<std::string> codes = EveryCode();
    for (auto _ : state) {
        for (const std::string& code : codes) {
            const auto read = model::ReadSmdCode(code);
            benchmark::DoNotOptimize(model::MarkingsOf(std::get<model::SmdReading>(read).value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()));
}
BENCHMARK(BM_RoundTripOfEveryCode)->Unit(benchmark::kMillisecond);

}  // namespace
