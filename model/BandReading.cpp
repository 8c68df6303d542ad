#include "model/BandReading.h"

namespace model {

namespace {

constexpr std::string_view kThreeBandTolerance = "20%";

std::optional<std::int64_t> DigitValue(const Bands& bands, int digitBands) {
    std::optional<std::int64_t> value;
    for (int position = 1; position <= digitBands; ++position) {
        if (const auto digit = DigitOf(BandAt(bands, position))) {
            value = value.value_or(0) * 10 + *digit;
        }
    }
    return value;
}

}  // namespace

std::optional<BandReading> ReadBands(const Bands& bands, const BandLayout& layout) {
    const auto digits = DigitValue(bands, layout.digitBands);
    if (!digits) return std::nullopt;
    return BandReading{*digits, MultiplierExponentOf(BandAt(bands, layout.multiplierBand)),
                       layout.toleranceBand ? ToleranceTextOf(BandAt(bands, *layout.toleranceBand))
                                            : std::optional<std::string_view>(kThreeBandTolerance)};
}

}  // namespace model
