// SPDX-License-Identifier: MIT
#pragma once

// Enters a reading's bands into the window as the user would: the band count through the
// list's path where it needs another, each band's cell as a click, then «Показать!». The
// value dialog and the other ways of reading a resistor share it.

#include <array>
#include <functional>

class QObject;

namespace ui {

class ColourGrid;
class EntryDialog;
class Reading;
class WindowSettings;

class BandsEntry {
  public:
    struct Handlers {
        std::function<void(QObject*)> pickCell;  // StaticText7Click, as a click on a cell
        std::function<void()> bandCountChosen;   // ComboBox1Change, as a choice in the list
        std::function<void()> show;              // Button2Click, «Показать!»
    };

    BandsEntry(const ColourGrid& grid, const Reading& reading, WindowSettings& settings,
               Handlers handlers);

    // `bands` are colour numbers by column, 0 for a band left out. A tolerance left out keeps
    // the chosen one, moved to the new tolerance column when the band count changes.
    void enter(int bandCount, std::array<int, 5> bands) const;
    // Asks for an entry under the current band count and enters the bands of an accepted one.
    void enterAsked(EntryDialog& dialog) const;

  private:
    const ColourGrid& grid_;
    const Reading& reading_;
    WindowSettings& settings_;
    Handlers handlers_;
};

}  // namespace ui
