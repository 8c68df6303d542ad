// SPDX-License-Identifier: MIT
#pragma once

// The other direction of the colour code: a typed value such as "4,7к 5%" read into a number
// and a tolerance, and the band colours that carry it under a band count.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace model {

struct ValueEntry {
    std::int64_t mantissa =
        0;  // the value is mantissa · 10^exponent ohms, mantissa without trailing zeros
    int exponent = 0;
    std::string
        tolerance;  // as the colour table writes it ("5%", "0,25%"), or empty when none was typed
    friend bool operator==(const ValueEntry&, const ValueEntry&) = default;
};

// Reads what a user types: a number with an optional multiplier letter and unit ("4,7кОм",
// "4.7 kOhm"), or a letter code ("4K7", "R47", "2к2"), then an optional tolerance ("± 1 %").
// Empty on anything it cannot read (never throws).
std::optional<ValueEntry> ParseValue(std::string_view text);

// Why ParseValue refuses a text: the first thing it could not read.
enum class ValueRefusal {
    kNoNumber,             // nothing, or no number where the value starts: "", "K", "-5"
    kSmallM,               // "4,7m", "4,7 мОм": milli or mega?
    kSecondDecimalMark,    // "4,7,1", "4,7k7", "4K7,5": a letter code's letter is its mark
    kSecondMultiplier,     // "4K7K", "4kM"
    kDigitsAroundMark,     // "5,", ",5", "4, 7"
    kSpaceInNumber,        // "4 K7"
    kUnknownCharacter,     // "4,7x", "1e3"
    kToleranceNeedsSpace,  // "10k5%", "5%"
    kBadTolerance,         // "4,7к 5", "4,7к ±%"
    kExtraText,            // "4,7к 5% 1%"
    kZero,                 // "0", "R0"
    kTooManyDigits,        // more significant digits than 64 bits hold
};

struct ValueRefused {
    ValueRefusal reason;
    std::string text;  // the unknown character, or the extra text, UTF-8; empty for the others
    friend bool operator==(const ValueRefused&, const ValueRefused&) = default;
};

// ParseValue with the reason for a refusal (never throws).
std::variant<ValueEntry, ValueRefused> ReadValue(std::string_view text);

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
