// SPDX-License-Identifier: MIT
#pragma once

// A window test that reads resistors through the grid, as a user does.

#include <vector>

#include "WindowTest.h"

// Colour numbers.
namespace colour {
constexpr int Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Orange = 6, Yellow = 7,
              Green = 8, Blue = 9, Violet = 10, Grey = 11, White = 12;
}  // namespace colour

class ReadingWindowTest : public WindowTest {
  protected:
    // The window after its first refresh, with the auto-add switch off.
    void openWithoutAutoAdd() {
        openAndRefresh();
        autoAdd()->setChecked(false);
    }
    // Chooses the band count where it differs, then clicks the colour number of each column in
    // turn; 0 skips a column.
    void read(const QString& bandCount, const std::vector<int>& colours) {
        if (bandList()->currentText() != bandCount) {
            chooseBandCount(bandCount);
            waitForRefresh();
        }
        for (std::size_t column = 0; column < colours.size(); ++column) {
            if (colours[column] != 0) click(cell(int(column) + 1, colours[column]));
        }
    }
    void show() { click(child("Button2")); }
    void add() { click(child("Button1")); }
    ui::StaticText* check() const { return staticText(86); }
};
