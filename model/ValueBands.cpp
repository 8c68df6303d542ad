// SPDX-License-Identifier: MIT
#include "model/ValueBands.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/BandLayout.h"
#include "model/ColourTable.h"

namespace model {

namespace {

// Turns a value, read as mantissa · 10^exponent with an optional tolerance text, into band
// colours, or into a refusal that says why the band count cannot carry it. ColoursFor does the
// work: it checks the band count, the digits, the multiplier's exponent and the tolerance in that
// order, and the first failure decides the refusal. BandsOrRefusal and BandsFor pass its result on
// as colour numbers and Russian text, and NearestBandCountFor tries it on the other band counts.
int DigitCount(std::int64_t mantissa) {
    int count = 1;
    while (mantissa >= 10) mantissa /= 10, ++count;
    return count;
}

// "10%, 5%, … или 0,05%".
std::string ToleranceChoices() {
    const std::vector<Tolerance> tolerances = TolerancesOfColours();
    // front() needs at least one marked tolerance in the colour table.
    std::string choices = ToleranceText(tolerances.front());
    for (std::size_t i = 1; i < tolerances.size(); ++i) {
        choices.append(i + 1 == tolerances.size() ? " или " : ", ")
            .append(ToleranceText(tolerances[i]));
    }
    return choices;
}

// The tolerance band's colour, empty when none was typed or the layout has no tolerance band,
// or why no band carries it.
std::variant<std::optional<Colour>, BandsRefusal> ToleranceBand(const std::string& tolerance,
                                                                const BandLayout& layout,
                                                                int bandCount) {
    using Reason = BandsRefusal::Reason;
    if (tolerance.empty()) return std::nullopt;
    const auto named = ToleranceNamed(tolerance);
    if (!layout.toleranceBand) {
        // A text that ToleranceNamed cannot read leaves `named` empty, which never equals 20%, so
        // it is refused here too.
        if (named == kToleranceWithoutBand) return std::nullopt;
        return BandsRefusal{Reason::kNoToleranceBand, bandCount, layout.digitBands, 0, tolerance};
    }
    // A share finer than 0,01 %, such as "0,001%", leaves `named` empty and ends in the same
    // refusal as a readable share without a colour.
    if (const auto colour = named ? ColourOfTolerance(*named) : std::nullopt) return colour;
    return BandsRefusal{Reason::kToleranceWithoutColour, bandCount, layout.digitBands, 0,
                        tolerance};
}

}  // namespace

std::vector<Tolerance> TolerancesOfColours() {
    std::vector<Tolerance> tolerances;
    for (const ColourCode& row : kColourCode) {
        if (row.tolerance.marked()) tolerances.push_back(row.tolerance);
    }
    return tolerances;
}

std::vector<std::string_view> ColourTolerances() {
    // The returned views point into these strings, so they are built once and live as long as the
    // program.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> written;
        for (const Tolerance tolerance : TolerancesOfColours()) {
            written.push_back(ToleranceText(tolerance));
        }
        return written;
    }();
    return {texts.begin(), texts.end()};
}

std::string BandsRefusalText(const BandsRefusal& refusal) {
    const bool two = refusal.digitBands == 2;
    switch (refusal.reason) {
        case BandsRefusal::Reason::kNoSuchBandCount:
            return "Выберите 3, 4 или 5 полос";
        case BandsRefusal::Reason::kTooManyDigits:
            return BandCountText(refusal.bandCount) + " несут " +
                   (two ? "две значащие цифры" : "три значащие цифры") + ", в номинале их " +
                   std::to_string(refusal.digitCount) + ": округлите номинал до " +
                   (two ? "двух" : "трёх") + " цифр";
        case BandsRefusal::Reason::kOutOfRange:
            // These limits are written out, not computed: 10 · 10^-2 is 0,1 and 99 · 10^9 is 99
            // ГОм. A change to the multiplier exponents or digit bands must be repeated here.
            return BandCountText(refusal.bandCount) + " несут номиналы " +
                   (two ? "от 0,1 Ом до 99 ГОм" : "от 1 Ом до 999 ГОм") +
                   ": введите номинал в этих пределах";
        case BandsRefusal::Reason::kNoToleranceBand:
            return BandCountText(refusal.bandCount) +
                   " не несут допуска, он всегда 20%: уберите допуск " + refusal.tolerance +
                   " или введите 20%";
        case BandsRefusal::Reason::kToleranceWithoutColour:
            return "Допуск " + refusal.tolerance + " не обозначается цветом: введите " +
                   ToleranceChoices();
    }
    return {};
}

std::string BandCountText(int bandCount) {
    return std::to_string(bandCount) + (bandCount == 5 ? " полос" : " полосы");
}

std::variant<BandColours, BandsRefusal> ColoursFor(const ValueEntry& entry, int bandCount) {
    using Reason = BandsRefusal::Reason;
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) return BandsRefusal{Reason::kNoSuchBandCount, bandCount, 0, 0, {}};
    const BandsRefusal outOfRange{Reason::kOutOfRange, bandCount, layout->digitBands, 0, {}};
    // DigitCount counts correctly only from zero up, so a negative mantissa has to leave before
    // it.
    if (entry.mantissa <= 0) return outOfRange;
    const int digitCount = DigitCount(entry.mantissa);
    // Trailing zeros count as digits here. ReadValue strips them: 4700 arrives as 47 · 10^2 and
    // fits two digit bands, while a mantissa of 4700 would be refused.
    if (digitCount > layout->digitBands) {
        return BandsRefusal{Reason::kTooManyDigits, bandCount, layout->digitBands, digitCount, {}};
    }
    // Exactly digitBands digits: trailing zeros move from the multiplier into the digits.
    std::int64_t digits = entry.mantissa;
    for (int i = digitCount; i < layout->digitBands; ++i) digits *= 10;
    // For 47 · 10^2 under three digit bands the digits become 470 and the exponent 2 - 3 + 2 = 1.
    // The sum is widened because an exponent near the limits of int would overflow.
    const long long exponent =
        static_cast<long long>(entry.exponent) - layout->digitBands + digitCount;
    if (exponent < kSmallestMultiplierExponent || exponent > kLargestMultiplierExponent) {
        return outOfRange;
    }
    // Checked last, so an entry with both a bad value and a bad tolerance is refused for its
    // value.
    const auto tolerance = ToleranceBand(entry.tolerance, *layout, bandCount);
    if (const auto* refusal = std::get_if<BandsRefusal>(&tolerance)) return *refusal;

    BandColours result{};
    auto band = [&result](int position) -> std::optional<Colour>& {
        return result[static_cast<std::size_t>(position - 1)];
    };
    // Filled from the last digit band to the first: 470 puts 0 in band 3, 7 in band 2 and 4 in
    // band 1.
    for (int position = layout->digitBands; position >= 1; --position, digits /= 10) {
        band(position) = ColourOfDigit(static_cast<int>(digits % 10));
    }
    band(layout->multiplierBand) = ColourOfMultiplierExponent(static_cast<int>(exponent));
    if (layout->toleranceBand) {
        // The refusal has already returned, so this get cannot throw; an empty colour passes
        // through as it is.
        band(*layout->toleranceBand) = std::get<std::optional<Colour>>(tolerance);
    }
    return result;
}

std::variant<BandsForValue, BandsRefusal> BandsOrRefusal(const ValueEntry& entry, int bandCount) {
    const auto bands = ColoursFor(entry, bandCount);
    if (const auto* refusal = std::get_if<BandsRefusal>(&bands)) return *refusal;
    return BandsForValue{NumbersOf(std::get<BandColours>(bands))};
}

std::variant<BandsForValue, std::string> BandsFor(const ValueEntry& entry, int bandCount) {
    const auto bands = BandsOrRefusal(entry, bandCount);
    if (const auto* refusal = std::get_if<BandsRefusal>(&bands)) return BandsRefusalText(*refusal);
    return std::get<BandsForValue>(bands);
}

std::optional<int> NearestBandCountFor(const ValueEntry& entry, int bandCount) {
    const auto distance = [bandCount](int count) {
        return std::abs(static_cast<long long>(count) - bandCount);
    };
    std::optional<int> nearest;
    for (const BandCountEntry& offered : kBandCountEntries) {
        const int count = offered.bandCount;
        // The tolerance counts too: a typed 5% rules out a layout without a tolerance band even
        // where its digits fit.
        if (count == bandCount || !std::holds_alternative<BandColours>(ColoursFor(entry, count))) {
            continue;
        }
        // The list's counts rise, so a later count at the same distance is the larger one.
        if (!nearest || distance(count) <= distance(*nearest)) nearest = count;
    }
    return nearest;
}

}  // namespace model
