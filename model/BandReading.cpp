// SPDX-License-Identifier: MIT
#include "model/BandReading.h"

#include "model/ColourTable.h"

namespace model {

std::optional<BandReading> ReadBands(const Bands& bands, const BandLayout& layout) {
    // Filled in place field by field: building a temporary and copying it costs more than
    // the reading itself, and this runs for every calculation and check.
    std::optional<BandReading> reading;
    for (int position = 1; position <= layout.digitBands; ++position) {
        if (const auto digit = DigitOf(BandAt(bands, position))) {
            if (!reading) reading.emplace();
            reading->digits = reading->digits * 10 + *digit;
        }
    }
    if (!reading) return reading;
    reading->multiplierExponent = MultiplierExponentOf(BandAt(bands, layout.multiplierBand));
    reading->tolerance = layout.toleranceBand
                             ? ToleranceTextOf(BandAt(bands, *layout.toleranceBand))
                             : std::optional<std::string_view>(kToleranceWithoutBand);
    return reading;
}

}  // namespace model
