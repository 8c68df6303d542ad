// SPDX-License-Identifier: MIT
#pragma once

// What the chosen bands say, before any text is written: the first step of the nominal value,
// the reading check and the photo reader's ranking.

#include <array>
#include <cstdint>
#include <optional>

#include "model/BandLayout.h"
#include "model/Colour.h"
#include "model/GridNumbering.h"
#include "model/Ohms.h"
#include "model/Tolerance.h"

namespace model {

// Band colour numbers by position 1..5 (ColourNumbers.h), as the contract functions take them.
using Bands = std::array<int, kColumnCount>;

struct BandReading {
    std::int64_t digits = 0;                // the digit bands as one decimal number
    std::optional<int> multiplierExponent;  // empty: no multiplier colour, the value is 0
    std::optional<Tolerance> tolerance;     // empty: the tolerance band holds no colour

    Ohms Value() const { return multiplierExponent ? Ohms{digits, *multiplierExponent} : Ohms{}; }
};

// Digit bands without a digit colour are skipped; empty when none of them holds one.
std::optional<BandReading> ReadBands(const BandColours& bands, const BandLayout& layout);
std::optional<BandReading> ReadBands(const Bands& bands, const BandLayout& layout);

}  // namespace model
