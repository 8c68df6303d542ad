// SPDX-License-Identifier: MIT
#include "model/ReadingCheck.h"

#include <algorithm>
#include <bit>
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

std::optional<ToleranceSeries> SeriesOf(std::optional<std::string_view> tolerance) {
    if (!tolerance) return std::nullopt;
    return ToleranceSeriesOf(*tolerance);
}

constexpr std::size_t kE24Index = SeriesIndex("E24");

bool IsStandard(const ToleranceSeries& series, int threeDigits) {
    return Holds(series.series, threeDigits) || (series.alsoE24 && Holds(kE24Index, threeDigits));
}

std::vector<std::string> MemberOf(int threeDigits) {
    const SeriesBits holding = SeriesHolding(threeDigits);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(std::popcount(holding)));
    for (std::size_t i = 0; i < kSeriesNames.size(); ++i) {
        if (HasSeries(holding, i)) names.emplace_back(kSeriesNames[i]);
    }
    return names;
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

void FillNearest(ReadingCheck& check, const ToleranceSeries& series, Decade decade,
                 std::string_view decimalSeparator) {
    const auto table = kSeriesTables[series.series];
    int below = LargestUnder(table, decade.threeDigits);
    int above = SmallestOver(table, decade.threeDigits);
    if (series.alsoE24) {
        below = std::max(below, LargestUnder(kE24, decade.threeDigits));
        above = std::min(above, SmallestOver(kE24, decade.threeDigits));
    }
    check.below = ResultText({below, decade.exponent}, decimalSeparator);
    check.above = ResultText({above, decade.exponent}, decimalSeparator);
}

constexpr int kWhole = 10'000;  // ten-thousandths in one

void FillRange(ReadingCheck& check, const ToleranceSeries& series, Ohms value,
               std::string_view decimalSeparator) {
    const int exponent = value.exponent - 4;
    check.lowest =
        ResultText({value.mantissa * (kWhole - series.tenThousandths), exponent}, decimalSeparator);
    check.highest =
        ResultText({value.mantissa * (kWhole + series.tenThousandths), exponent}, decimalSeparator);
}

// Whether a part could carry these bands: a first digit that is not 0, every digit band a
// digit, a multiplier, and a tolerance band that names a tolerance.
bool CanBeRead(const Bands& bands, const BandLayout& layout) {
    const auto first = DigitOf(BandAt(bands, 1));
    if (!first || *first == 0) return false;
    for (int position = 2; position <= layout.digitBands; ++position) {
        if (!DigitOf(BandAt(bands, position))) return false;
    }
    if (!IsColour(BandAt(bands, layout.multiplierBand))) return false;
    if (!layout.toleranceBand) return true;
    const auto tolerance = ToleranceTextOf(BandAt(bands, *layout.toleranceBand));
    return tolerance && ToleranceSeriesOf(*tolerance);
}

std::optional<OtherEnd> OtherEndOf(const Bands& bands, const BandLayout& layout,
                                   const BandReading& reading, std::string_view decimalSeparator) {
    const int count = layout.toleranceBand.value_or(layout.multiplierBand);
    Bands reversed{};
    std::reverse_copy(bands.begin(), bands.begin() + count, reversed.begin());
    if (!CanBeRead(reversed, layout)) return std::nullopt;
    // A readable band set always has digits, a multiplier and a tolerance with a series.
    const BandReading other = *ReadBands(reversed, layout);
    if (SameValue(other.Value(), reading.Value()) && other.tolerance == reading.tolerance) {
        return std::nullopt;
    }
    return OtherEnd{ResultText(other.Value(), decimalSeparator), std::string(*other.tolerance),
                    IsStandard(*SeriesOf(other.tolerance), DecadeOf(other.Value()).threeDigits)};
}

// Everything but the other end, for a nonzero value of three significant digits at most.
ReadingCheck CheckOf(Ohms value, std::optional<std::string_view> tolerance,
                     std::string_view decimalSeparator) {
    const Decade decade = DecadeOf(value);
    ReadingCheck check;
    check.memberOf = MemberOf(decade.threeDigits);
    const auto series = SeriesOf(tolerance);
    if (!series) return check;
    check.series = kSeriesNames[series->series];
    check.standard = IsStandard(*series, decade.threeDigits);
    FillRange(check, *series, value, decimalSeparator);
    if (!check.standard) FillNearest(check, *series, decade, decimalSeparator);
    return check;
}

}  // namespace

std::optional<ReadingCheck> CheckReading(int band1, int band2, int band3, int band4, int band5,
                                         int bandCount, std::string_view decimalSeparator) {
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) return std::nullopt;
    const Bands bands{band1, band2, band3, band4, band5};
    const auto reading = ReadBands(bands, *layout);
    if (!reading) return std::nullopt;
    const Ohms value = reading->Value();
    if (value.mantissa == 0) return std::nullopt;

    ReadingCheck check = CheckOf(value, reading->tolerance, decimalSeparator);
    check.otherEnd = OtherEndOf(bands, *layout, *reading, decimalSeparator);
    return check;
}

std::optional<ReadingCheck> CheckValue(Ohms value, std::string_view tolerance,
                                       std::string_view decimalSeparator) {
    if (value.mantissa <= 0) return std::nullopt;
    const Ohms exact = Normalised(value);
    if (exact.mantissa > 999) return std::nullopt;
    return CheckOf(exact, tolerance, decimalSeparator);
}

Plausibility ReadingPlausibility(int band1, int band2, int band3, int band4, int band5,
                                 int bandCount) {
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) return {};
    const Bands bands{band1, band2, band3, band4, band5};
    if (!CanBeRead(bands, *layout)) return {};
    const BandReading reading = *ReadBands(bands, *layout);
    return {true, IsStandard(*SeriesOf(reading.tolerance), DecadeOf(reading.Value()).threeDigits)};
}

}  // namespace model
