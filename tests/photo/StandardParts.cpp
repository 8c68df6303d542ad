// SPDX-License-Identifier: MIT
#include "StandardParts.h"

#include <cmath>
#include <span>

#include "model/ColourTable.h"
#include "model/SeriesTables.h"

namespace {

// Draws a tolerance, a value from the series paired with it and a multiplier, then turns them into
// colour numbers and ohms. Each draw advances the caller's generator, so changing their order or
// number changes the parts a seed gives.
constexpr int kSilver = 1, kGold = 2, kBrown = 4, kRed = 5, kGreen = 8;

// The upper end of an integer uniform() is excluded, so the index stays below size(); values must
// not be empty.
int Pick(std::span<const int> values, cv::RNG& random) {
    return values[static_cast<std::size_t>(random.uniform(0, static_cast<int>(values.size())))];
}

}  // namespace

StandardPart RandomStandardPart(int bandCount, cv::RNG& random) {
    std::span<const int> series = model::kE6;
    int tolerance = 0;  // none: 20 %
    const double kind = random.uniform(0.0, 1.0);
    if (bandCount == 4) {
        tolerance = kind < 0.85 ? kGold : kSilver;
        series = tolerance == kGold ? std::span<const int>(model::kE24) : model::kE12;
    } else if (bandCount == 5) {
        tolerance = kind < 0.8 ? kBrown : kind < 0.9 ? kRed : kGreen;
        series = tolerance == kBrown ? std::span<const int>(model::kE96)
                 : tolerance == kRed ? std::span<const int>(model::kE48)
                                     : model::kE192;
    }
    const int hundredths = Pick(series, random);  // 100..999
    const int digitBands = bandCount == 5 ? 3 : 2;
    // Two-digit parts drop the last figure of the table's value: 470 becomes 47, while a five-band
    // part keeps 475 whole.
    const int significant = digitBands == 3 ? hundredths : hundredths / 10;
    // Multipliers from gold (a few ohms) to megaohms; silver rarely, never on a part without
    // a tolerance band.
    const bool silverMultiplier = bandCount > 3 && random.uniform(0.0, 1.0) < 0.04;
    // The upper end is excluded here too: exponents run from -1 to 4 with two digits and to 3 with
    // three.
    const int exponent = silverMultiplier ? -2 : random.uniform(-1, 7 - digitBands);

    StandardPart part;
    for (int place = digitBands - 1; place >= 0; --place) {
        // Takes digits from the left: 475 gives 4 at place 2, 7 at place 1 and 5 at place 0.
        const int digit = significant / static_cast<int>(std::pow(10, place)) % 10;
        part.colours.push_back(model::NumberOf(model::ColourOfDigit(digit)));
    }
    part.colours.push_back(model::NumberOf(model::ColourOfMultiplierExponent(exponent)));
    if (tolerance != 0) part.colours.push_back(tolerance);
    part.ohms = significant * std::pow(10.0, exponent);
    return part;
}
