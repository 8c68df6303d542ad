// SPDX-License-Identifier: MIT
#include "ui/BandsEntry.h"

#include "model/BandLayout.h"
#include "ui/ColourGrid.h"
#include "ui/EntryDialog.h"
#include "ui/Reading.h"
#include "ui/StaticText.h"
#include "ui/WindowSettings.h"

namespace ui {

// Replays a set of bands through the window's own handlers instead of writing them into the
// reading. An entry first switches the band count if it differs from the current one, then sends
// one pick for each named band and ends with the show handler. The grid, the reading and the
// settings are held by reference, so they must outlive this object.
BandsEntry::BandsEntry(const ColourGrid& grid, const Reading& reading, WindowSettings& settings,
                       Handlers handlers)
    : grid_(grid), reading_(reading), settings_(settings), handlers_(std::move(handlers)) {}

void BandsEntry::enter(int bandCount, std::array<int, 5> bands) const {
    // The tolerance is read before the count changes, because the column it sits in depends on the
    // band count.
    const int before = reading_.bandCount();
    const auto layoutBefore = model::BandLayoutOf(before);
    const int keptTolerance = layoutBefore && layoutBefore->toleranceBand
                                  ? reading_.band(*layoutBefore->toleranceBand)
                                  : model::kNoColour;
    if (bandCount != before) {
        settings_.selectBandCount(bandCount);
        handlers_.bandCountChosen();
        const auto layout = model::BandLayoutOf(bandCount);
        if (layout && layout->toleranceBand) {
            // Columns count from 1 and the array from 0, so a tolerance in column 5 is bands[4].
            // `bands` is a copy, so filling it in leaves the caller's array alone.
            int& tolerance = bands[static_cast<std::size_t>(*layout->toleranceBand - 1)];
            if (tolerance == model::kNoColour) tolerance = keptTolerance;
        }
    }
    for (int column = 1; column <= model::kColumnCount; ++column) {
        const int colour = bands[static_cast<std::size_t>(column - 1)];
        // kNoColour must not reach cell(), whose rows count from 1.
        if (colour != model::kNoColour) handlers_.pickCell(grid_.cell(column, colour));
    }
    handlers_.show();
}

void BandsEntry::enterAsked(EntryDialog& dialog) const {
    if (!dialog.ask(reading_.bandCount())) return;
    enter(dialog.choice().bandCount, dialog.choice().bands);
}

}  // namespace ui
