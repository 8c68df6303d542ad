// SPDX-License-Identifier: MIT
#pragma once

// What the chosen bands say, before any text is written: the first step of both the nominal
// value and the reading check.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/BandLayout.h"
#include "model/GridNumbering.h"
#include "model/Ohms.h"

namespace model {

// Band colour numbers by position 1..5.
using Bands = std::array<int, kColumnCount>;

constexpr int BandAt(const Bands& bands, int position) {
    return bands[static_cast<std::size_t>(position - 1)];
}

struct BandReading {
    std::int64_t digits = 0;                    // the digit bands as one decimal number
    std::optional<int> multiplierExponent;      // empty: no multiplier colour, the value is 0
    std::optional<std::string_view> tolerance;  // empty: the tolerance band holds no colour

    Ohms Value() const { return multiplierExponent ? Ohms{digits, *multiplierExponent} : Ohms{}; }
};

// Digit bands without a digit colour are skipped; empty when none of them holds one.
std::optional<BandReading> ReadBands(const Bands& bands, const BandLayout& layout);

}  // namespace model
