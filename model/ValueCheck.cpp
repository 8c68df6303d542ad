// SPDX-License-Identifier: MIT
#include "model/ValueCheck.h"

#include <algorithm>
#include <iterator>

#include "model/BandReading.h"
#include "model/ColourTable.h"
#include "model/SeriesTables.h"

namespace model {

namespace {

// A nonzero value as three significant digits (100..999) × 10^exponent ohms: the form in
// which the series tables hold their values, so 47, 470 and 4700 Ом all give 470.
struct Decade {
    int threeDigits;
    int exponent;
};

Decade DecadeOf(Ohms value) {
    const Ohms exact = Normalised(value);
    // The digit bands make at most three digits.
    Decade decade{static_cast<int>(exact.mantissa), exact.exponent};
    while (decade.threeDigits < 100) {
        decade.threeDigits *= 10;
        --decade.exponent;
    }
    return decade;
}

std::optional<ToleranceSeries> SeriesOf(std::optional<Tolerance> tolerance) {
    if (!tolerance) return std::nullopt;
    return ToleranceSeriesOf(*tolerance);
}

constexpr std::size_t kE24Index = SeriesIndex("E24");

bool IsStandard(const ToleranceSeries& series, int threeDigits) {
    return Holds(series.series, threeDigits) || (series.alsoE24 && Holds(kE24Index, threeDigits));
}

SeriesList MemberOf(int threeDigits) {
    const SeriesBits holding = SeriesHolding(threeDigits);
    SeriesList list;
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) {
        if (HasSeries(holding, i)) list.names[list.count++] = kSeriesNames[i];
    }
    return list;
}

// Every table opens with 100, and a reading that is not standard is not 100, so there is
// always a value under it in its own decade; over the last value lies the next decade's 100.
int LargestUnder(std::span<const int> table, int threeDigits) {
    return *std::prev(std::lower_bound(table.begin(), table.end(), threeDigits));
}

int SmallestOver(std::span<const int> table, int threeDigits) {
    const auto over = std::upper_bound(table.begin(), table.end(), threeDigits);
    return over == table.end() ? 1000 : *over;
}

void FillNearest(ValueCheck& check, const ToleranceSeries& series, Decade decade) {
    const auto table = kSeriesTables[series.series];
    int below = LargestUnder(table, decade.threeDigits);
    int above = SmallestOver(table, decade.threeDigits);
    if (series.alsoE24) {
        below = std::max(below, LargestUnder(kE24, decade.threeDigits));
        above = std::min(above, SmallestOver(kE24, decade.threeDigits));
    }
    check.below = {below, decade.exponent};
    check.above = {above, decade.exponent};
}

constexpr int kWhole = 10'000;  // ten-thousandths in one

void FillRange(ValueCheck& check, const ToleranceSeries& series, Ohms value) {
    const int exponent = value.exponent - 4;
    check.lowest = {value.mantissa * (kWhole - series.tenThousandths), exponent};
    check.highest = {value.mantissa * (kWhole + series.tenThousandths), exponent};
}

std::optional<int> DigitAt(const BandColours& bands, int position) {
    const auto colour = BandAt(bands, position);
    return colour ? DigitOf(*colour) : std::nullopt;
}

// Whether a part could carry these bands: a first digit that is not 0, every digit band a
// digit, a multiplier, and a tolerance band that names a tolerance of a series.
bool CanBeRead(const BandColours& bands, const BandLayout& layout) {
    const auto first = DigitAt(bands, 1);
    if (!first || *first == 0) return false;
    for (int position = 2; position <= layout.digitBands; ++position) {
        if (!DigitAt(bands, position)) return false;
    }
    if (!BandAt(bands, layout.multiplierBand)) return false;
    if (!layout.toleranceBand) return true;
    const auto tolerance = BandAt(bands, *layout.toleranceBand);
    return tolerance && ToleranceSeriesOf(ToleranceOf(*tolerance));
}

std::optional<OtherReading> OtherEndOf(const BandColours& bands, const BandLayout& layout,
                                       const BandReading& reading) {
    const int count = layout.toleranceBand.value_or(layout.multiplierBand);
    BandColours reversed{};
    std::reverse_copy(bands.begin(), bands.begin() + count, reversed.begin());
    if (!CanBeRead(reversed, layout)) return std::nullopt;
    // A readable band set always has digits, a multiplier and a tolerance with a series.
    const BandReading other = *ReadBands(reversed, layout);
    if (SameValue(other.Value(), reading.Value()) && other.tolerance == reading.tolerance) {
        return std::nullopt;
    }
    return OtherReading{
        other.Value(), *other.tolerance,
        IsStandard(*SeriesOf(other.tolerance), DecadeOf(other.Value()).threeDigits)};
}

// Everything but the other end, for a nonzero value of three significant digits at most. The
// check is filled in place, as it is returned: copying it costs more than most of its steps.
void FillCheck(ValueCheck& check, Ohms value, std::optional<Tolerance> tolerance) {
    const Decade decade = DecadeOf(value);
    check.memberOf = MemberOf(decade.threeDigits);
    const auto series = SeriesOf(tolerance);
    if (!series) return;
    check.series = kSeriesNames[series->series];
    check.standard = IsStandard(*series, decade.threeDigits);
    FillRange(check, *series, value);
    if (!check.standard) FillNearest(check, *series, decade);
}

}  // namespace

std::optional<ValueCheck> CheckBands(const BandColours& bands, const BandLayout& layout) {
    std::optional<ValueCheck> check;
    const auto reading = ReadBands(bands, layout);
    if (!reading) return check;
    const Ohms value = reading->Value();
    if (value.mantissa == 0) return check;
    FillCheck(check.emplace(), value, reading->tolerance);
    check->otherEnd = OtherEndOf(bands, layout, *reading);
    return check;
}

std::optional<ValueCheck> CheckOhms(Ohms value, std::optional<Tolerance> tolerance) {
    std::optional<ValueCheck> check;
    if (value.mantissa <= 0) return check;
    const Ohms exact = Normalised(value);
    if (exact.mantissa > 999) return check;
    FillCheck(check.emplace(), exact, tolerance);
    return check;
}

Plausibility PlausibilityOf(const BandColours& bands, const BandLayout& layout) {
    if (!CanBeRead(bands, layout)) return {};
    const BandReading reading = *ReadBands(bands, layout);
    return {true, IsStandard(*SeriesOf(reading.tolerance), DecadeOf(reading.Value()).threeDigits)};
}

}  // namespace model
