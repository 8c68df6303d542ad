// SPDX-License-Identifier: MIT
#include "model/Nominal.h"

#include "model/BandReading.h"

namespace model {

NoDigitsError::NoDigitsError() : std::runtime_error("no digit band has a digit colour") {}

// The contract's wording of ReadBands: its texts, and the exception for no digits.
Nominal CalcNominal(int band1, int band2, int band3, int band4, int band5, int bandCount,
                    std::string_view decimalSeparator) {
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) return {};
    const auto reading = ReadBands(Bands{band1, band2, band3, band4, band5}, *layout);
    if (!reading) throw NoDigitsError();
    const Ohms value = reading->Value();
    Nominal nominal{ResultText(value, decimalSeparator), std::nullopt, value};
    if (reading->tolerance) nominal.tolerance = ToleranceText(*reading->tolerance);
    return nominal;
}

}  // namespace model
