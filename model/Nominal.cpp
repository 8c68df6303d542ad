#include "model/Nominal.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "model/GridNumbering.h"

namespace model {

namespace {

constexpr std::string_view kThreeBandTolerance = "20%";

// Values are counted in hundredths of an ohm, so that the ×0.01 and ×0.1 multipliers stay
// exact; 999 × 10^9 Ом is 9.99 × 10^13 hundredths, well inside 64 bits.
using Hundredths = std::int64_t;
constexpr Hundredths kHundredthsPerOhm = 100;

struct Unit {
    Hundredths size;
    std::string_view name;
};

// Largest first: a value takes the largest unit it reaches, ohms below one kilo-ohm.
constexpr std::array<Unit, 3> kUnits{{
    {kHundredthsPerOhm * 1'000'000, "МОм"},
    {kHundredthsPerOhm * 1'000, "кОм"},
    {kHundredthsPerOhm, "Ом"},
}};

// Band colour numbers by position 1..5.
using Bands = std::array<int, kColumnCount>;

constexpr int BandAt(const Bands& bands, int position) {
    return bands[static_cast<std::size_t>(position - 1)];
}

constexpr Hundredths PowerOfTen(int exponent) {
    Hundredths power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The digits of the digit bands read as one decimal number; bands without a digit colour
// are skipped.
std::int64_t DigitValue(const Bands& bands, int digitBands) {
    std::optional<std::int64_t> value;
    for (int position = 1; position <= digitBands; ++position) {
        if (const auto digit = DigitOf(BandAt(bands, position))) {
            value = value.value_or(0) * 10 + *digit;
        }
    }
    if (!value) throw NoDigitsError();
    return *value;
}

Hundredths ValueOf(std::int64_t digitValue, int multiplierColour) {
    const auto exponent = MultiplierExponentOf(multiplierColour);
    if (!exponent) return 0;
    return digitValue * PowerOfTen(*exponent + 2);
}

std::string ResultText(Hundredths value, std::string_view decimalSeparator) {
    const auto reached = std::find_if(kUnits.begin(), kUnits.end(),
                                      [value](const Unit& unit) { return value >= unit.size; });
    const Unit& unit = reached == kUnits.end() ? kUnits.back() : *reached;
    // Both operands are exact doubles and the quotient has at most three significant
    // digits, so rounding it to 15 digits gives the exact decimal back.
    const double inUnits = static_cast<double>(value) / static_cast<double>(unit.size);
    return NumberText(inUnits, decimalSeparator) + std::string(unit.name);
}

std::optional<std::string> ToleranceText(const BandLayout& layout, const Bands& bands) {
    if (!layout.toleranceBand) return std::string(kThreeBandTolerance);
    const auto text = ToleranceTextOf(BandAt(bands, *layout.toleranceBand));
    if (!text) return std::nullopt;
    return std::string(*text);
}

}  // namespace

NoDigitsError::NoDigitsError() : std::runtime_error("no digit band has a digit colour") {}

Nominal CalcNominal(int band1, int band2, int band3, int band4, int band5, int bandCount,
                    std::string_view decimalSeparator) {
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) return {};
    const Bands bands{band1, band2, band3, band4, band5};
    const auto digitValue = DigitValue(bands, layout->digitBands);
    return {
        ResultText(ValueOf(digitValue, BandAt(bands, layout->multiplierBand)), decimalSeparator),
        ToleranceText(*layout, bands)};
}

}  // namespace model
