// SPDX-License-Identifier: MIT
#pragma once

// How plausible a reading is, in the contract's texts: the range its tolerance allows, whether
// it is a value of the standard series (IEC 60063) its tolerance implies, and what the bands
// say read from the other end. A thin wording of ValueCheck.h's values, which the program uses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ohms.h"
// The series names and functions are reached through this header too.
#include "model/Series.h"  // IWYU pragma: export
// The checks as values, which these functions word.
#include "model/ValueCheck.h"  // IWYU pragma: export

namespace model {

struct OtherEnd {
    std::string result;  // as CalcNominal writes it
    std::string tolerance;
    bool standard = false;  // judged by the series its own tolerance implies
};

struct ReadingCheck {
    std::string lowest, highest;  // nominal minus and plus the tolerance, as result texts
    std::string series;           // the implied series ("E24"); empty: unknown tolerance
    bool standard = false;
    std::string below, above;           // nearest standard values under and over the nominal
    std::vector<std::string> memberOf;  // every series holding the reading, in kSeriesNames order
    std::optional<OtherEnd> otherEnd;
};

// A reading is standard when the implied series holds its digits (trailing zeros aside), or,
// for E48, E96 and E192, when E24 holds them: precision parts are also made in E24 values.
// `below` and `above` are filled only for a reading that is not standard; `lowest`,
// `highest`, `series`, `below` and `above` stay empty when the tolerance implies no series.
// `otherEnd` is the chosen bands in the opposite order, present when a part could carry
// that reading and its result or tolerance differs.
//
// Same arguments as CalcNominal. Empty (no check) when the band count has no layout, when
// no digit band holds a digit (where CalcNominal throws), or when the value is 0.
std::optional<ReadingCheck> CheckReading(int band1, int band2, int band3, int band4, int band5,
                                         int bandCount, std::string_view decimalSeparator);

// The same check for a value and its tolerance text, as a printed code gives them: everything
// but `otherEnd`. Empty when the value is 0 or negative or has more than three significant
// digits.
std::optional<ReadingCheck> CheckValue(Ohms value, std::string_view tolerance,
                                       std::string_view decimalSeparator);

// The check's verdict without its texts (PlausibilityOf, ValueCheck.h), by colour numbers:
// whether a part could carry the bands (a first digit that is not 0, a digit in every digit
// band, a multiplier, a tolerance band naming a tolerance of a series) and whether the value
// is standard as CheckReading judges it.
Plausibility ReadingPlausibility(int band1, int band2, int band3, int band4, int band5,
                                 int bandCount);

}  // namespace model
