// SPDX-License-Identifier: MIT
#pragma once

// The standard series of IEC 60063 by name, and the series a tolerance implies.

#include <array>
#include <string_view>
#include <vector>

namespace model {

inline constexpr std::array<std::string_view, 7> kSeriesNames{"E3",  "E6",  "E12", "E24",
                                                              "E48", "E96", "E192"};

// One decade of a series in hundredths, ascending: E12 gives 100, 120, 150, ..., 820.
// Empty for a name not in kSeriesNames (names are exact: "e24" is unknown).
std::vector<int> SeriesValues(std::string_view name);

// The series a tolerance text implies: "20%" E6, "10%" E12, "5%" E24, "2%" E48, "1%" E96,
// "0,5%" "0,25%" "0,1%" "0,05%" E192. Anything else (including "??%" and "") gives "".
std::string_view SeriesOfTolerance(std::string_view tolerance);

}  // namespace model
