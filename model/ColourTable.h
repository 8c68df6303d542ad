// SPDX-License-Identifier: MIT
#pragma once

// The twelve band colours of the resistor colour code: digits, multipliers, tolerances and
// their designed screen colours.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/ColourNumbers.h"  // IWYU pragma: export

namespace model {

// Screen colours are platform colour integers: red in the low byte, then green, then blue.
inline constexpr std::int32_t kNavy = 8388608;
inline constexpr std::int32_t kWhite = 16777215;

struct ColourInfo {
    std::string_view caption;    // the legend's text, UTF-8
    std::int32_t background;     // designed background colour
    std::int32_t font;           // designed font colour
    std::string_view tolerance;  // tolerance text; a comma is always the decimal mark
};

// Indexed by colour number − 1.
inline constexpr std::array<ColourInfo, kColourCount> kColours{{
    {"Серебрянный", 12369084, kNavy, "10%"},
    {"Золотой", 62708, kNavy, "5%"},
    {"Черный", 0, kWhite, "??%"},
    {"Коричневый", 19093, kWhite, "1%"},
    {"Красный", 255, kNavy, "2%"},
    {"Оранжевый", 33023, kNavy, "??%"},
    {"Желтый", 57825, kNavy, "??%"},
    {"Зеленый", 32768, kWhite, "0,5%"},
    {"Голубой", 16711680, kWhite, "0,25%"},
    {"Фиолетовый", 16711808, kWhite, "0,1%"},
    {"Серый", 9737364, kNavy, "0,05%"},
    {"Белый", 16777215, kNavy, "??%"},
}};

// The table row of a colour number 1..12.
constexpr const ColourInfo& Colour(int colour) {
    return kColours[static_cast<std::size_t>(colour - 1)];
}

// The colours' names in English, as the photo reader writes them and the window reads them,
// by colour number − 1.
inline constexpr std::array<std::string_view, kColourCount> kColourNames{
    "silver", "gold",  "black", "brown",  "red",  "orange",
    "yellow", "green", "blue",  "violet", "grey", "white"};

// The colour of a digit 0..9: black 0 up to white 9.
constexpr int ColourOfDigit(int digit) { return digit + 3; }

// The digit a colour stands for: black 0 up to white 9; silver, gold and "none" have none.
constexpr std::optional<int> DigitOf(int colour) {
    if (colour >= ColourOfDigit(0) && colour <= kColourCount) return colour - ColourOfDigit(0);
    return std::nullopt;
}

// The colour of a multiplier 10^exponent, exponent −2..9: silver −2, gold −1, black 0 up to
// white 9.
constexpr int ColourOfMultiplierExponent(int exponent) { return exponent + 3; }

// The multiplier of a colour as a power of ten: silver −2, gold −1, black 0 up to white 9.
constexpr std::optional<int> MultiplierExponentOf(int colour) {
    if (IsColour(colour)) return colour - ColourOfMultiplierExponent(0);
    return std::nullopt;
}

constexpr std::optional<std::string_view> ToleranceTextOf(int colour) {
    if (IsColour(colour)) return Colour(colour).tolerance;
    return std::nullopt;
}

}  // namespace model

// Code that took the grid numbering and the band counts from this header still finds them here.
#include "model/BandLayout.h"     // IWYU pragma: export
#include "model/GridNumbering.h"  // IWYU pragma: export
