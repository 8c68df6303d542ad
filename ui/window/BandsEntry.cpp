// SPDX-License-Identifier: MIT
#include "ui/window/BandsEntry.h"

#include "model/BandLayout.h"
#include "model/ColourNumbers.h"
#include "ui/dialogs/EntryDialog.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ColourGrid.h"
#include "ui/window/Reading.h"
#include "ui/window/WindowSettings.h"

namespace ui {

// Drives the grid, the reading and the settings through references it does not own, so all three
// must outlive it. An entry settles the band count first, then picks its cells column by column
// and shows the reading last.
BandsEntry::BandsEntry(ColourGrid& grid, Reading& reading, WindowSettings& settings)
    : grid_(grid), reading_(reading), settings_(settings) {}

void BandsEntry::pick(model::CellPosition cell) const {
    reading_.pickCell(cell, grid_.cell(cell.column, cell.row)->color());
    grid_.markChosen(cell);
}

void BandsEntry::enter(int bandCount, model::BandColours bands) const {
    // The old count and its tolerance are read first, since selecting another count below may
    // change what the reading holds.
    const int before = reading_.bandCount();
    const auto layoutBefore = model::BandLayoutOf(before);
    const auto keptTolerance = layoutBefore && layoutBefore->toleranceBand
                                   ? reading_.band(*layoutBefore->toleranceBand)
                                   : std::nullopt;
    if (bandCount != before) {
        settings_.selectBandCount(bandCount);
        settings_.bandCountChanged();
        const auto layout = model::BandLayoutOf(bandCount);
        if (layout && layout->toleranceBand) {
            // Bands count from 1 and the array from 0, so tolerance band 5 is element 4. A
            // tolerance given by the entry itself wins over the kept one.
            auto& tolerance = bands[static_cast<std::size_t>(*layout->toleranceBand - 1)];
            if (!tolerance) tolerance = keptTolerance;
        }
    }
    for (int column = 1; column <= model::kColumnCount; ++column) {
        const int row = model::NumberOf(model::BandAt(bands, column));
        if (row != model::kNoColour) pick({column, row});
    }
    reading_.show();
}

void BandsEntry::enterAsked(EntryDialog& dialog) const {
    // A declined dialog leaves the reading and the grid untouched.
    if (!dialog.ask(reading_.bandCount())) return;
    enter(dialog.choice().bandCount, dialog.choice().bands);
}

}  // namespace ui
