// SPDX-License-Identifier: MIT
#pragma once

// Colours by value, the other direction of the window: Ctrl+L, a double click on the result
// label or «Цвета по номиналу…» in its context menu PopupMenu2 asks for a value in
// ValueDialog; the grid then picks the value's cells as clicks do and shows the reading as
// «Показать!» does.

class QAction;
class QMenu;
class QWidget;

namespace ui {

class BandsEntry;
class FormBuilder;
class Reading;
class ValueDialog;

class ColoursByValue {
  public:
    ColoursByValue(const FormBuilder& build, const Reading& reading, const BandsEntry& entry);

    // The result label's menu item N4 «Цвета по номиналу…», with the shortcut Ctrl+L.
    QAction* menuItem() const { return item_; }

    // Asks for a value; an accepted one switches the band count where it needs another,
    // picks its cells and shows the reading. A tolerance left out keeps the chosen one,
    // moved to the new tolerance column when the band count changed.
    void open();

    // The result label's context menu, which other ways of reading a resistor join.
    QMenu& resultMenu() const { return *menu_; }

  private:
    ValueDialog& dialog();

    QWidget& form_;
    const BandsEntry& entry_;
    QMenu* menu_;
    QAction* item_;
    ValueDialog* dialog_ = nullptr;  // built when first needed
};

}  // namespace ui
