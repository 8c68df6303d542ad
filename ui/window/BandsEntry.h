// SPDX-License-Identifier: MIT
#pragma once

// Enters a reading's bands into the window as the user would: the band count through the
// list's path where it needs another, each band's cell as a click, then «Показать!». The
// value dialog and the other ways of reading a resistor share it, and a click on a cell runs
// its pick.

#include "model/Colour.h"
#include "model/GridNumbering.h"

namespace ui {

class ColourGrid;
class EntryDialog;
class Reading;
class WindowSettings;

class BandsEntry {
  public:
    BandsEntry(ColourGrid& grid, Reading& reading, WindowSettings& settings);

    // A cell picked, by a click or as an entry's band: the reading's band takes the cell's
    // colour, and the grid marks the cell as its column's choice.
    void pick(model::CellPosition cell) const;
    // A band left out stays as chosen, and a tolerance left out keeps the chosen one, moved to
    // the new tolerance column when the band count changes.
    void enter(int bandCount, model::BandColours bands) const;
    // Asks for an entry under the current band count and enters the bands of an accepted one.
    void enterAsked(EntryDialog& dialog) const;

  private:
    ColourGrid& grid_;
    Reading& reading_;
    WindowSettings& settings_;
};

}  // namespace ui
