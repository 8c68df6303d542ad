// SPDX-License-Identifier: MIT
#pragma once

// A typed value such as "4,7к 5%" read into a number and a tolerance.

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

}  // namespace model
