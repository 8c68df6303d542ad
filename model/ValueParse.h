// SPDX-License-Identifier: MIT
#pragma once

// A typed value such as "4,7к 5%" read into a number and a tolerance.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace model
