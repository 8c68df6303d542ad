// SPDX-License-Identifier: MIT
#pragma once

// The band colours of the resistor colour code as a type, and the bands of a reading.

#include <array>
#include <cstdint>
#include <optional>

namespace model {

// In the order of the colour code's rows (kColourCode, ColourTable.h): a new colour is a new
// enumerator here and its row there.
enum class Colour : std::uint8_t {
    kSilver,
    kGold,
    kBlack,
    kBrown,
    kRed,
    kOrange,
    kYellow,
    kGreen,
    kBlue,
    kViolet,
    kGrey,
    kWhite,
};

// The most bands a layout has (BandLayout.h).
inline constexpr int kMostBands = 5;

// A reading's bands by position 1..kMostBands (index = position − 1); empty where a band is
// left out: no colour chosen, or past the layout's bands.
using BandColours = std::array<std::optional<Colour>, kMostBands>;

constexpr std::optional<Colour> BandAt(const BandColours& bands, int position) {
    return bands[static_cast<std::size_t>(position - 1)];
}

}  // namespace model
