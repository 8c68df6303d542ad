// SPDX-License-Identifier: MIT
#include "model/BandReading.h"

#include "model/ColourTable.h"

namespace model {

std::optional<BandReading> ReadBands(const BandColours& bands, const BandLayout& layout) {
    // Filled in place field by field: building a temporary and copying it costs more than
    // the reading itself, and this runs for every calculation and check.
    std::optional<BandReading> reading;
    for (int position = 1; position <= layout.digitBands; ++position) {
        const auto colour = BandAt(bands, position);
        if (const auto digit = colour ? DigitOf(*colour) : std::nullopt) {
            if (!reading) reading.emplace();
            reading->digits = reading->digits * 10 + *digit;
        }
    }
    if (!reading) return reading;
    if (const auto multiplier = BandAt(bands, layout.multiplierBand)) {
        reading->multiplierExponent = MultiplierExponentOf(*multiplier);
    }
    if (!layout.toleranceBand) {
        reading->tolerance = kToleranceWithoutBand;
    } else if (const auto tolerance = BandAt(bands, *layout.toleranceBand)) {
        reading->tolerance = ToleranceOf(*tolerance);
    }
    return reading;
}

std::optional<BandReading> ReadBands(const Bands& bands, const BandLayout& layout) {
    return ReadBands(ColoursOfNumbers(bands), layout);
}

}  // namespace model
