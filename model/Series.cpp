// SPDX-License-Identifier: MIT
#include "model/Series.h"

#include "model/SeriesTables.h"

namespace model {

std::vector<int> SeriesValues(std::string_view name) {
    const std::size_t index = SeriesIndex(name);
    // An unknown name gives index 7, one past the last table, so this return must come before the
    // indexing below.
    if (index == kSeriesNames.size()) return {};
    return {kSeriesTables[index].begin(), kSeriesTables[index].end()};
}

std::string_view SeriesOfTolerance(std::string_view tolerance) {
    const auto found = ToleranceSeriesOf(tolerance);
    // The view points into constants, so it outlives the call.
    return found ? kSeriesNames[found->series] : std::string_view();
}

}  // namespace model
