// SPDX-License-Identifier: MIT
#pragma once

// An exact resistance as a decimal, and its result text.

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// mantissa × 10^exponent ohms, mantissa ≥ 0. Every value the bands and the tolerances make
// has a mantissa of a few digits, so nothing is ever rounded.
struct Ohms {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

// The same value with the mantissa's trailing zeros moved into the exponent; 0 stays {0, 0}.
Ohms Normalised(Ohms value);

bool SameValue(Ohms a, Ohms b);

// The units a value is shown in.
enum class OhmUnit { kOhm, kKiloOhm, kMegaOhm };

// A value in the largest unit it reaches (ohms below one kilo-ohm): the number in plain
// positional decimals without trailing zeros, e.g. "4,7" kilo-ohms, "0,47" ohms, "99000"
// mega-ohms. The window words the unit (ui/text/ModelWording.h).
struct ValueInUnit {
    std::string number;
    OhmUnit unit = OhmUnit::kOhm;
};
ValueInUnit InUnit(Ohms value, std::string_view decimalSeparator);

// The contract's text of a value: InUnit's number and the unit's Russian symbol, e.g.
// "4,7кОм", "0,47Ом", "99000МОм".
std::string ResultText(Ohms value, std::string_view decimalSeparator);

}  // namespace model
