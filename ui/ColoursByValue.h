// SPDX-License-Identifier: MIT
#pragma once

// Colours by value, the other direction of the window: Ctrl+L, a double click on the result
// label or «Цвета по номиналу…» in its context menu PopupMenu2 asks for a value in
// ValueDialog; the grid then picks the value's cells as clicks do and shows the reading as
// «Показать!» does.

#include <functional>

class QMenu;
class QObject;
class QWidget;

namespace ui {

class ColourGrid;
class FormBuilder;
class Reading;
class ValueDialog;
class WindowSettings;

class ColoursByValue {
  public:
    struct Handlers {
        std::function<void()> resultDoubleClicked;  // StaticText69DblClick
        std::function<void()> menuItem;  // N4Click, «Цвета по номиналу…», Ctrl+L
        std::function<void(QObject*)> pickCell;  // StaticText7Click, as a click on a cell
        std::function<void()> bandCountChosen;   // ComboBox1Change, as a choice in the list
        std::function<void()> show;              // Button2Click, «Показать!»
    };

    ColoursByValue(const FormBuilder& build, const ColourGrid& grid, const Reading& reading,
                   WindowSettings& settings, Handlers handlers);

    // Asks for a value; an accepted one switches the band count where it needs another,
    // picks its cells and shows the reading. A tolerance left out keeps the chosen one,
    // moved to the new tolerance column when the band count changed.
    void open();

  private:
    ValueDialog& dialog();

    QWidget& form_;
    const ColourGrid& grid_;
    const Reading& reading_;
    WindowSettings& settings_;
    std::function<void(QObject*)> pickCell_;
    std::function<void()> bandCountChosen_;
    std::function<void()> show_;
    QMenu* menu_;
    ValueDialog* dialog_ = nullptr;  // built when first needed
};

}  // namespace ui
