// SPDX-License-Identifier: MIT
#pragma once

// The colour grid and its legends from the keyboard. In the grid the arrows, Home and End move
// over the shown cells only; Space or Enter picks the focused cell as a click does and moves on
// to the next column; a digit picks that digit's colour in a digit or multiplier column and
// moves on. In the legends Up, Down, Home and End move and Space or Enter opens the colour
// panel (whose own Escape closes it unchanged, ColourGrid). The keys reach it through the
// window: the labels pass them on (StaticText).

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

class ColourGrid;
class StaticText;

class GridKeyboard {
  public:
    // `bandCount` gives the band count whose column roles the digit keys follow.
    GridKeyboard(ColourGrid& grid, std::function<int()> bandCount);

    // A key the focused control passed on to the window; false when it is none of the grid's.
    bool keyPressed(const QWidget* focused, const QKeyEvent& key) const;

    // Where Tab enters the grid: the chosen cell of the first column when shown, else its first
    // shown cell; none when the column shows none.
    StaticText* gridEntry() const;

  private:
    bool cellKey(int column, int row, const QKeyEvent& key) const;
    bool legendKey(int colour, const QKeyEvent& key) const;

    // The shown cell of the column nearest to the row (the upper one of two as near); none when
    // the column shows none.
    StaticText* nearestShown(int column, int row) const;
    // The next shown cell from the row in the direction (+1 down, −1 up); none past the end.
    StaticText* nextShown(int column, int row, int direction) const;
    // Picks the cell as a click does and moves the focus on to the next shown column.
    void pick(int column, int row) const;
    // Whether the digit keys pick in the column under the current band count.
    bool takesDigits(int column) const;

    ColourGrid& grid_;
    std::function<int()> bandCount_;
};

}  // namespace ui
