// SPDX-License-Identifier: MIT
#pragma once

// The resistor colour code (IEC 60062): what each band colour stands for as a digit, a
// multiplier and a tolerance, its designed screen colours and its name in the photo reader's
// answers. One row per colour: a new colour is one row here (and its word in the window's
// wording, ui/text/ModelWording.cpp).

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Colour.h"         // IWYU pragma: export
#include "model/ColourNumbers.h"  // IWYU pragma: export
#include "model/Tolerance.h"      // IWYU pragma: export

namespace model {

// Screen colours are platform colour integers: red in the low byte, then green, then blue.
inline constexpr std::int32_t kNavy = 8388608;
inline constexpr std::int32_t kWhite = 16777215;

struct ColourCode {
    Colour colour;
    std::optional<int> digit;  // 0..9; none for silver and gold
    int multiplierExponent;    // the multiplier band's ×10^multiplierExponent
    Tolerance tolerance;       // kUnmarkedTolerance where the colour marks none
    std::int32_t background;   // designed screen colours
    std::int32_t font;
    std::string_view name;  // English, as the photo reader writes it
};

// In the order of Colour's enumerators.
inline constexpr std::array kColourCode{
    ColourCode{Colour::kSilver, std::nullopt, -2, {1000}, 12369084, kNavy, "silver"},
    ColourCode{Colour::kGold, std::nullopt, -1, {500}, 62708, kNavy, "gold"},
    ColourCode{Colour::kBlack, 0, 0, kUnmarkedTolerance, 0, kWhite, "black"},
    ColourCode{Colour::kBrown, 1, 1, {100}, 19093, kWhite, "brown"},
    ColourCode{Colour::kRed, 2, 2, {200}, 255, kNavy, "red"},
    ColourCode{Colour::kOrange, 3, 3, kUnmarkedTolerance, 33023, kNavy, "orange"},
    ColourCode{Colour::kYellow, 4, 4, kUnmarkedTolerance, 57825, kNavy, "yellow"},
    ColourCode{Colour::kGreen, 5, 5, {50}, 32768, kWhite, "green"},
    ColourCode{Colour::kBlue, 6, 6, {25}, 16711680, kWhite, "blue"},
    ColourCode{Colour::kViolet, 7, 7, {10}, 16711808, kWhite, "violet"},
    ColourCode{Colour::kGrey, 8, 8, {5}, 9737364, kNavy, "grey"},
    ColourCode{Colour::kWhite, 9, 9, kUnmarkedTolerance, 16777215, kNavy, "white"},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kColourCode.size(); ++i) {
            if (static_cast<std::size_t>(kColourCode[i].colour) != i) return false;
        }
        return true;
    }(),
    "the colour code's rows follow Colour's enumerators");

constexpr const ColourCode& CodeOf(Colour colour) {
    return kColourCode[static_cast<std::size_t>(colour)];
}

constexpr std::optional<int> DigitOf(Colour colour) { return CodeOf(colour).digit; }
constexpr int MultiplierExponentOf(Colour colour) { return CodeOf(colour).multiplierExponent; }
constexpr Tolerance ToleranceOf(Colour colour) { return CodeOf(colour).tolerance; }

// The colour of a digit 0..9.
constexpr std::optional<Colour> ColourOfDigit(int digit) {
    for (const ColourCode& row : kColourCode) {
        if (row.digit == digit) return row.colour;
    }
    return std::nullopt;
}

constexpr std::optional<Colour> ColourOfMultiplierExponent(int exponent) {
    for (const ColourCode& row : kColourCode) {
        if (row.multiplierExponent == exponent) return row.colour;
    }
    return std::nullopt;
}

// The first colour that marks a tolerance; none for an unmarked one.
constexpr std::optional<Colour> ColourOfTolerance(Tolerance tolerance) {
    if (!tolerance.marked()) return std::nullopt;
    for (const ColourCode& row : kColourCode) {
        if (row.tolerance == tolerance) return row.colour;
    }
    return std::nullopt;
}

// The multipliers a band carries: silver's ×0,01 up to white's ×10^9.
inline constexpr int kSmallestMultiplierExponent =
    std::min_element(kColourCode.begin(), kColourCode.end(),
                     [](const ColourCode& a, const ColourCode& b) {
                         return a.multiplierExponent < b.multiplierExponent;
                     })
        ->multiplierExponent;
inline constexpr int kLargestMultiplierExponent =
    std::max_element(kColourCode.begin(), kColourCode.end(),
                     [](const ColourCode& a, const ColourCode& b) {
                         return a.multiplierExponent < b.multiplierExponent;
                     })
        ->multiplierExponent;

// ---- By colour number (ColourNumbers.h), for the settings' legends and the photo reader.

struct ColourInfo {
    std::int32_t background;  // designed background colour
    std::int32_t font;        // designed font colour
};

// The designed screen colours by colour number − 1.
inline constexpr std::array<ColourInfo, kColourCount> kColours = [] {
    std::array<ColourInfo, kColourCount> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const ColourCode& row = CodeOf(kNumberedColours[i]);
        colours[i] = {row.background, row.font};
    }
    return colours;
}();

// The colours' names in English, as the photo reader writes them and the window reads them,
// by colour number − 1.
inline constexpr std::array<std::string_view, kColourCount> kColourNames = [] {
    std::array<std::string_view, kColourCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = CodeOf(kNumberedColours[i]).name;
    return names;
}();

// The multiplier of a colour number as a power of ten; empty for no colour.
constexpr std::optional<int> MultiplierExponentOf(int number) {
    if (const auto colour = ColourOfNumber(number)) return MultiplierExponentOf(*colour);
    return std::nullopt;
}

}  // namespace model

// Code that took the grid numbering and the band counts from this header still finds them here.
#include "model/BandLayout.h"     // IWYU pragma: export
#include "model/GridNumbering.h"  // IWYU pragma: export
