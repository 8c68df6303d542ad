// SPDX-License-Identifier: MIT
#include "model/SeriesTables.h"

#include <algorithm>

namespace model {

namespace {

struct ToleranceRow {
    // Whole ten-thousandths rather than a fraction, so that rows compare exactly: 0,5% is 50 and
    // 0,05% is 5.
    int tenThousandths;
    std::size_t series;
    bool alsoE24;
};

// Names must be spelled as in kSeriesNames: SeriesIndex answers any other with 7, one past the
// last table, and that still compiles.
constexpr std::array<ToleranceRow, 9> kToleranceRows{{
    {2000, SeriesIndex("E6"), false},
    {1000, SeriesIndex("E12"), false},
    {500, SeriesIndex("E24"), false},
    {200, SeriesIndex("E48"), true},
    {100, SeriesIndex("E96"), true},
    {50, SeriesIndex("E192"), true},
    {25, SeriesIndex("E192"), true},
    {10, SeriesIndex("E192"), true},
    {5, SeriesIndex("E192"), true},
}};

}  // namespace

std::optional<ToleranceSeries> ToleranceSeriesOf(Tolerance tolerance) {
    // The match is exact, without a nearest row: 300 (3%) finds nothing and gives an empty result.
    const auto found = std::find_if(kToleranceRows.begin(), kToleranceRows.end(),
                                    [tolerance](const ToleranceRow& row) {
                                        return row.tenThousandths == tolerance.tenThousandths;
                                    });
    if (found == kToleranceRows.end()) return std::nullopt;
    return ToleranceSeries{found->series, found->tenThousandths, found->alsoE24};
}

// The text is parsed first and then takes the overload above, so both forms share one table.
std::optional<ToleranceSeries> ToleranceSeriesOf(std::string_view tolerance) {
    const auto named = ToleranceNamed(tolerance);
    return named ? ToleranceSeriesOf(*named) : std::nullopt;
}

}  // namespace model
