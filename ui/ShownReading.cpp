// SPDX-License-Identifier: MIT
#include "ui/ShownReading.h"

#include <algorithm>
#include <vector>

#include "model/BandLayout.h"
#include "model/Nominal.h"
#include "model/ReadingCheck.h"
#include "ui/ReadingCheckText.h"
#include "ui/SmdText.h"

namespace ui {

namespace {

// The layout's bands in reading order: digits, multiplier, and the tolerance where it has one.
int LayoutBandCount(const model::BandLayout& layout) {
    // Bands are numbered from 1, so the number of the layout's last band is also its count. With
    // the multiplier in column 3 and no tolerance band the result is 3.
    return layout.toleranceBand.value_or(layout.multiplierBand);
}

// Gives the numbers, from 1, of the layout's columns still without a colour. Columns past the
// layout are not looked at, so their zeros do not count as missing.
std::vector<int> MissingBands(const Bands& bands, const model::BandLayout& layout) {
    std::vector<int> missing;
    for (int column = 1; column <= LayoutBandCount(layout); ++column) {
        if (bands[static_cast<std::size_t>(column - 1)] == model::kNoColour) {
            missing.push_back(column);
        }
    }
    return missing;
}

// Turns round only the layout's own bands. With four bands {1, 2, 3, 4, 0} becomes {4, 3, 2, 1,
// 0}; reversing the whole array would bring the unused zero to the front.
Bands FromTheOtherEnd(const Bands& bands, const model::BandLayout& layout) {
    Bands reversed{};
    const auto count = static_cast<std::size_t>(LayoutBandCount(layout));
    std::reverse_copy(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(count),
                      reversed.begin());
    return reversed;
}

}  // namespace

// Fills the reading in stages, and each early return leaves the later fields empty: no layout
// gives only value and tolerance, a missing band gives a summary in place of the check.
ShownReading ReadingToShow(const Bands& bands, int bandCount, const std::string& decimalSeparator,
                           const QString& shownTolerance) {
    const model::Nominal nominal = model::CalcNominal(bands[0], bands[1], bands[2], bands[3],
                                                      bands[4], bandCount, decimalSeparator);
    ShownReading shown{
        QString::fromStdString(nominal.result),
        nominal.tolerance ? QString::fromStdString(*nominal.tolerance) : shownTolerance,
        {},
        {},
        {},
    };
    const auto layout = model::BandLayoutOf(bandCount);
    if (!layout) return shown;
    if (const std::vector<int> missing = MissingBands(bands, *layout); !missing.empty()) {
        shown.check = MissingBandsSummary(missing);
        shown.checkDetails = WithMarkings(MissingBandsDetails(), nominal.value);
        return shown;
    }
    const auto check = model::CheckReading(bands[0], bands[1], bands[2], bands[3], bands[4],
                                           bandCount, decimalSeparator);
    if (!check) return shown;
    shown.check = CheckSummary(*check);
    shown.checkDetails =
        WithMarkings(CheckDetails(*check, shown.result, shown.tolerance), nominal.value);
    // The reversed bands are present only with a check that offers them, so their presence alone
    // tells a caller that the other end can be entered.
    if (OffersOtherEnd(*check)) shown.otherEnd = FromTheOtherEnd(bands, *layout);
    return shown;
}

}  // namespace ui
