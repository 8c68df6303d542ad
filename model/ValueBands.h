// SPDX-License-Identifier: MIT
#pragma once

// The other direction of the colour code: the band colours that carry a typed value under a
// band count.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Reading the typed value is reached through this header too.
#include "model/ValueParse.h"  // IWYU pragma: export

namespace model {

// The bands for an entry under a band count (3, 4 or 5): digit bands, multiplier, tolerance band.
// Index = band − 1; unused bands 0. A tolerance band of 0 means "none typed: keep the current one".
// Error texts are Russian, one line, and say what to change.
struct BandsForValue {
    std::array<int, 5> bands{};
};
std::variant<BandsForValue, std::string> BandsFor(const ValueEntry& entry, int bandCount);

// The band count nearest to bandCount, other than it, whose bands carry the entry; a tie goes
// to the larger count (from 4: 5 before 3). Empty when no other band count carries it.
std::optional<int> NearestBandCountFor(const ValueEntry& entry, int bandCount);

// A band count as the reasons name it: "3 полосы", "4 полосы", "5 полос".
std::string BandCountText(int bandCount);

}  // namespace model
