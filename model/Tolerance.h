// SPDX-License-Identifier: MIT
#pragma once

// A resistor's tolerance as a number, and the tolerance of a part that has no tolerance band.

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The tolerance as a share of the nominal in ten-thousandths: 5 % is 500, 0,05 % is 5. Zero
// for a tolerance band whose colour marks none (black, orange, yellow, white).
struct Tolerance {
    int tenThousandths = 0;
    constexpr bool marked() const { return tenThousandths > 0; }
    friend constexpr bool operator==(Tolerance, Tolerance) = default;
};

inline constexpr Tolerance kUnmarkedTolerance{};

// The tolerance of a layout without a tolerance band: 20 %.
inline constexpr Tolerance kToleranceWithoutBand{2000};

// The tolerance a text such as "5%" or "0,25%" names, written as the value reader writes it
// (a comma as the decimal mark, no leading or trailing zeros); empty for any other text and
// for shares finer than 0,01 %.
std::optional<Tolerance> ToleranceNamed(std::string_view text);

// The per cents of a marked tolerance as the tolerance label writes them, a comma as the
// decimal mark whatever the locale: "5", "0,25".
std::string PercentText(Tolerance tolerance);

// The contract's text of a tolerance: "5%", "0,25%", and "??%" for an unmarked one. The window
// words tolerances itself (ui/text/ModelWording.h).
std::string ToleranceText(Tolerance tolerance);

}  // namespace model
