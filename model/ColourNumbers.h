// SPDX-License-Identifier: MIT
#pragma once

// The numbers of the twelve colours the window shows, 1 (silver) to 12 (white): the rows of
// the colour grid, the legends, the settings keys CL70..CL81, and the colours in the contract
// functions' arguments and the photo reader's readings. The numbering is the window's; the
// colour code itself is typed (Colour.h, ColourTable.h).

#include <array>
#include <cstddef>
#include <optional>

#include "model/Colour.h"

namespace model {

// 0 means that no colour was chosen.
inline constexpr int kNoColour = 0;
inline constexpr int kColourCount = 12;

// The colour of each number, by number − 1.
inline constexpr std::array<Colour, kColourCount> kNumberedColours{
    Colour::kSilver, Colour::kGold,   Colour::kBlack,  Colour::kBrown,
    Colour::kRed,    Colour::kOrange, Colour::kYellow, Colour::kGreen,
    Colour::kBlue,   Colour::kViolet, Colour::kGrey,   Colour::kWhite};

constexpr bool IsColour(int number) { return number >= 1 && number <= kColourCount; }

// Empty for kNoColour and any number outside 1..12.
constexpr std::optional<Colour> ColourOfNumber(int number) {
    if (!IsColour(number)) return std::nullopt;
    return kNumberedColours[static_cast<std::size_t>(number - 1)];
}

// kNoColour for a band left out and for a colour the window does not number.
constexpr int NumberOf(std::optional<Colour> colour) {
    for (std::size_t i = 0; colour && i < kNumberedColours.size(); ++i) {
        if (kNumberedColours[i] == *colour) return static_cast<int>(i) + 1;
    }
    return kNoColour;
}

// Bands by colour number and by colour, position by position.
constexpr BandColours ColoursOfNumbers(const std::array<int, kMostBands>& numbers) {
    BandColours colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = ColourOfNumber(numbers[i]);
    return colours;
}

constexpr std::array<int, kMostBands> NumbersOf(const BandColours& colours) {
    std::array<int, kMostBands> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = NumberOf(colours[i]);
    return numbers;
}

}  // namespace model
