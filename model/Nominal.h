// SPDX-License-Identifier: MIT
#pragma once

// The nominal value of a resistor from its band colours, in the contract's texts: a thin
// wording of ReadBands (BandReading.h), which the program uses.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/NumberText.h"  // IWYU pragma: export
#include "model/Ohms.h"

namespace model {

struct Nominal {
    std::string result;                    // e.g. "4,7кОм"; empty when nothing was computed
    std::optional<std::string> tolerance;  // empty: the tolerance shown before stays
    Ohms value;                            // what `result` writes, exactly
};

// No digit band holds a digit colour (all are unchosen, silver or gold).
struct NoDigitsError : std::runtime_error {
    NoDigitsError();
};

// Band colour numbers 0..12 (any band may hold any of them) and the band count 3, 4 or 5;
// any other band count computes nothing. Throws NoDigitsError.
Nominal CalcNominal(int band1, int band2, int band3, int band4, int band5, int bandCount,
                    std::string_view decimalSeparator);

}  // namespace model
