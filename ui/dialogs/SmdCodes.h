// SPDX-License-Identifier: MIT
#pragma once

// Chip-resistor codes: «SMD-код…» in the result label's context menu PopupMenu2, or Ctrl+M,
// asks for the code printed on a chip in SmdDialog; the grid then picks the cells of its
// value as clicks do and shows the reading as «Показать!» does.

class QAction;
class QMenu;
class QWidget;

namespace ui {

class BandsEntry;
class FormBuilder;
class SmdDialog;

class SmdCodes {
  public:
    SmdCodes(const FormBuilder& build, QMenu& resultMenu, const BandsEntry& entry);

    // The result label's menu item N5 «SMD-код…», with the shortcut Ctrl+M.
    QAction* menuItem() const { return item_; }

    // Asks for a code; an accepted one enters the bands of its value, under the nearest band
    // count that carries them where the current one does not. A code without a tolerance
    // keeps the chosen one.
    void open();

  private:
    SmdDialog& dialog();

    QWidget& form_;
    const BandsEntry& entry_;
    QAction* item_;
    SmdDialog* dialog_ = nullptr;  // built when first needed
};

}  // namespace ui
