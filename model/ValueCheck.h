// SPDX-License-Identifier: MIT
#pragma once

// How plausible a reading is, as values: the range its tolerance allows, whether the standard
// series (IEC 60063) its tolerance implies holds it, the nearest standard values, and what the
// bands say read from the other end. ReadingCheck.h words the same for the contract; the window
// words it itself (ui/text/ReadingCheckText.h).

#include <array>
#include <optional>
#include <string_view>

#include "model/BandLayout.h"
#include "model/Colour.h"
#include "model/Ohms.h"
#include "model/Series.h"
#include "model/Tolerance.h"

namespace model {

// Series names in kSeriesNames order, held without an allocation.
struct SeriesList {
    std::array<std::string_view, kSeriesNames.size()> names{};
    std::size_t count = 0;
    const std::string_view* begin() const { return names.data(); }
    const std::string_view* end() const { return names.data() + count; }
    bool empty() const { return count == 0; }
};

struct OtherReading {
    Ohms value;
    Tolerance tolerance;
    bool standard = false;  // judged by the series its own tolerance implies
};

struct ValueCheck {
    Ohms lowest, highest;     // nominal minus and plus the tolerance, with a series
    std::string_view series;  // the implied series ("E24"); empty: unknown tolerance
    bool standard = false;
    Ohms below, above;    // nearest standard values, for a reading not standard
    SeriesList memberOf;  // every series holding it
    std::optional<OtherReading> otherEnd;
};

// As CheckReading judges (ReadingCheck.h). Empty when no digit band holds a digit or the
// value is 0.
std::optional<ValueCheck> CheckBands(const BandColours& bands, const BandLayout& layout);

// Everything but `otherEnd`, for a value and its tolerance, as a printed code gives them; an
// empty tolerance implies no series. Empty when the value is 0 or negative or has more than
// three significant digits.
std::optional<ValueCheck> CheckOhms(Ohms value, std::optional<Tolerance> tolerance);

// The check's verdict without its values, cheap enough to weigh thousands of candidate
// readings.
struct Plausibility {
    bool readable = false;
    bool standard = false;
};
Plausibility PlausibilityOf(const BandColours& bands, const BandLayout& layout);

}  // namespace model
