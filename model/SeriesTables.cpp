// SPDX-License-Identifier: MIT
#include "model/SeriesTables.h"

#include <algorithm>

namespace model {

namespace {

// Ties a tolerance text to its series. Rows are matched by exact text, so "0.5%" with a point or
// "5 %" with a space finds nothing.
struct ToleranceRow {
    std::string_view tolerance;
    ToleranceSeries series;
};

// Each series name must be spelled as in kSeriesNames: SeriesIndex answers 7 for another name, and
// that would still compile but index past the tables.
constexpr std::array<ToleranceRow, 9> kToleranceRows{{
    {"20%", {SeriesIndex("E6"), 2000, false}},
    {"10%", {SeriesIndex("E12"), 1000, false}},
    {"5%", {SeriesIndex("E24"), 500, false}},
    {"2%", {SeriesIndex("E48"), 200, true}},
    {"1%", {SeriesIndex("E96"), 100, true}},
    {"0,5%", {SeriesIndex("E192"), 50, true}},
    {"0,25%", {SeriesIndex("E192"), 25, true}},
    {"0,1%", {SeriesIndex("E192"), 10, true}},
    {"0,05%", {SeriesIndex("E192"), 5, true}},
}};

}  // namespace

std::optional<ToleranceSeries> ToleranceSeriesOf(std::string_view tolerance) {
    const auto found =
        std::find_if(kToleranceRows.begin(), kToleranceRows.end(),
                     [tolerance](const ToleranceRow& row) { return row.tolerance == tolerance; });
    if (found == kToleranceRows.end()) return std::nullopt;
    return found->series;
}

}  // namespace model
