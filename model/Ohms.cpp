// SPDX-License-Identifier: MIT
#include "model/Ohms.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace model {

namespace {

struct Unit {
    int exponent;  // the unit is 10^exponent ohms
    OhmUnit unit;
    std::string_view symbol;  // the contract's
};

// Largest first: a value takes the largest unit it reaches.
constexpr std::array<Unit, 3> kUnits{
    {{6, OhmUnit::kMegaOhm, "МОм"}, {3, OhmUnit::kKiloOhm, "кОм"}, {0, OhmUnit::kOhm, "Ом"}}};

}  // namespace

Ohms Normalised(Ohms value) {
    if (value.mantissa == 0) return {};
    while (value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        ++value.exponent;
    }
    return value;
}

bool SameValue(Ohms a, Ohms b) {
    const Ohms x = Normalised(a);
    const Ohms y = Normalised(b);
    return x.mantissa == y.mantissa && x.exponent == y.exponent;
}

namespace {

// The number of a value in its unit, followed by the unit's symbol where `withSymbol`; `unit`
// is set to the unit. The text is returned as it is made, never moved: this runs several
// times per show.
std::string Written(Ohms value, std::string_view decimalSeparator, bool withSymbol,
                    OhmUnit& chosen) {
    const Ohms exact = Normalised(value);
    char digits[24];
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, exact.mantissa).ptr;
    const int count = static_cast<int>(digitsEnd - digits);
    // The power of ten of the first digit.
    const int magnitude = count - 1 + exact.exponent;
    const auto reached = std::find_if(kUnits.begin(), kUnits.end(), [magnitude](const Unit& unit) {
        return magnitude >= unit.exponent;
    });
    const Unit& unit = reached == kUnits.end() ? kUnits.back() : *reached;
    const std::string_view symbol = withSymbol ? unit.symbol : std::string_view();
    chosen = unit.unit;
    // How many of the digits stand before the decimal separator (may be ≤ 0 or > count).
    const int whole = count + exact.exponent - unit.exponent;

    // The text is sized once and written in place: this runs several times per show.
    const std::string_view all(digits, static_cast<std::size_t>(count));
    const std::size_t separator = decimalSeparator.size();
    const auto size = static_cast<std::size_t>(whole <= 0       ? 1 - whole + count
                                               : whole >= count ? whole
                                                                : count) +
                      (whole < count ? separator : 0) + symbol.size();
    std::string text(size, '0');
    char* out = text.data();
    // Byte by byte: the parts are a few bytes, shorter than a call to copy them costs.
    const auto put = [&out](std::string_view part) {
        for (const char c : part) *out++ = c;
    };
    if (whole <= 0) {
        out += 1;  // the leading "0"
        put(decimalSeparator);
        out += -whole;  // zeros after the separator
        put(all);
    } else if (whole >= count) {
        put(all);
        out += whole - count;  // zeros before the unit
    } else {
        const auto split = static_cast<std::size_t>(whole);
        put(all.substr(0, split));
        put(decimalSeparator);
        put(all.substr(split));
    }
    put(symbol);
    return text;
}

}  // namespace

ValueInUnit InUnit(Ohms value, std::string_view decimalSeparator) {
    ValueInUnit written;
    written.number = Written(value, decimalSeparator, false, written.unit);
    return written;
}

std::string ResultText(Ohms value, std::string_view decimalSeparator) {
    OhmUnit unit{};
    return Written(value, decimalSeparator, true, unit);
}

}  // namespace model
