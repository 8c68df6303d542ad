// SPDX-License-Identifier: MIT
#include "ui/window/ShownReading.h"

#include <algorithm>
#include <vector>

#include "model/BandLayout.h"
#include "model/BandReading.h"
#include "model/ValueCheck.h"
#include "ui/text/ModelWording.h"
#include "ui/text/ReadingCheckText.h"
#include "ui/text/SmdText.h"

namespace ui {

namespace {

// The layout's bands in reading order: digits, multiplier, and the tolerance where it has one.
int LayoutBandCount(const model::BandLayout& layout) {
    // Columns are numbered from 1, so the last band's column number is also the count: a
    // multiplier in column 3 with no tolerance band gives 3.
    return layout.toleranceBand.value_or(layout.multiplierBand);
}

std::vector<int> MissingBands(const model::BandColours& bands, const model::BandLayout& layout) {
    std::vector<int> missing;
    for (int column = 1; column <= LayoutBandCount(layout); ++column) {
        if (!model::BandAt(bands, column)) missing.push_back(column);
    }
    return missing;
}

model::BandColours FromTheOtherEnd(const model::BandColours& bands,
                                   const model::BandLayout& layout) {
    model::BandColours reversed{};
    const auto count = static_cast<std::ptrdiff_t>(LayoutBandCount(layout));
    // Only the first count slots are turned round: with 4 bands, slot 0 lands in slot 3 and the
    // slots after it stay empty. Reversing the whole array would bring the unused slots to the
    // front.
    std::reverse_copy(bands.begin(), bands.begin() + count, reversed.begin());
    return reversed;
}

}  // namespace

std::optional<ShownReading> ReadingToShow(const model::BandColours& bands, int bandCount,
                                          const std::string& decimalSeparator,
                                          std::optional<model::Tolerance> shownTolerance) {
    const auto layout = model::BandLayoutOf(bandCount);
    // A band count without a layout still yields a reading, with empty texts and the tolerance
    // already shown; the nullopt below means nothing is to be written at all.
    if (!layout) return ShownReading{{}, shownTolerance, {}, {}, {}};
    const auto reading = model::ReadBands(bands, *layout);
    if (!reading) return std::nullopt;
    const model::Ohms value = reading->Value();
    ShownReading shown{
        ValueText(value, decimalSeparator),
        reading->tolerance ? reading->tolerance : shownTolerance,
        {},
        {},
        {},
    };
    // A gap ends the work here with otherEnd empty, so CheckBands and the reversal run only once
    // every column of the layout is filled.
    if (const std::vector<int> missing = MissingBands(bands, *layout); !missing.empty()) {
        shown.check = MissingBandsSummary(missing);
        shown.checkDetails = WithMarkings(MissingBandsDetails(), value);
        return shown;
    }
    const auto check = model::CheckBands(bands, *layout);
    // With nothing to remark on, the value and tolerance go out with an empty check line.
    if (!check) return shown;
    shown.check = CheckSummary(*check, decimalSeparator);
    // Every band of the layout is chosen here, so the bands give the tolerance.
    const QString tolerance = shown.tolerance ? ToleranceWords(*shown.tolerance) : QString();
    shown.checkDetails =
        WithMarkings(CheckDetails(*check, decimalSeparator, shown.result, tolerance), value);
    if (OffersOtherEnd(*check)) shown.otherEnd = FromTheOtherEnd(bands, *layout);
    return shown;
}

}  // namespace ui
