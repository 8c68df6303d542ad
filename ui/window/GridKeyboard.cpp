// SPDX-License-Identifier: MIT
#include "ui/window/GridKeyboard.h"

#include <QKeyEvent>
#include <QPushButton>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ColourGrid.h"
#include "ui/window/ControlNumbers.h"

namespace ui {

namespace {

// Turns key presses on the colour grid and its legends into focus moves and clicks. The focused
// widget's object name gives its place, so no position is remembered between keys; cell keys and
// legend keys then go separate ways. Grid moves look for a target among the cells that are not
// hidden, and a pick clicks the control itself, so it takes the same path as the mouse. A true
// result means the key is used up, even when nothing moved; false leaves it to the caller.
bool IsPickKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keys held with Ctrl, Alt or Meta are left to the rest of the window.
bool IsPlain(const QKeyEvent& key) {
    // Shift and the keypad flag are not in the mask, so digits and Enter on the numeric keypad
    // count as plain.
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The searches below return null when they find no target; the focus then stays where it is.
void Focus(QWidget* widget) {
    if (widget != nullptr) widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace

GridKeyboard::GridKeyboard(ColourGrid& grid, std::function<int()> bandCount)
    : grid_(grid), bandCount_(std::move(bandCount)) {}

bool GridKeyboard::keyPressed(const QWidget* focused, const QKeyEvent& key) const {
    if (focused == nullptr) return false;
    // The name only suggests a position; the pointer comparison confirms it, so a widget elsewhere
    // with a matching name is not taken for a cell.
    if (const auto position = CellPositionOfName(focused->objectName());
        position && grid_.cell(position->column, position->row) == focused) {
        return cellKey(position->column, position->row, key);
    }
    if (const auto colour = LegendColourOfName(focused->objectName());
        colour && grid_.legend(*colour) == focused) {
        return legendKey(*colour, key);
    }
    return false;
}

StaticText* GridKeyboard::gridEntry() const {
    for (int row = 1; row <= model::kColourCount; ++row) {
        StaticText* cell = grid_.cell(1, row);
        if (cell->chosen() && !cell->isHidden()) return cell;
    }
    // Row 0 lies just above the grid, so the search tests row 1 first.
    return nextShown(1, 0, +1);
}

bool GridKeyboard::cellKey(int column, int row, const QKeyEvent& key) const {
    if (!IsPlain(key)) return false;
    switch (key.key()) {
        case Qt::Key_Up:
            // From the topmost shown cell this finds nothing: the focus stays, yet the key is
            // still used up.
            Focus(nextShown(column, row, -1));
            return true;
        case Qt::Key_Down:
            Focus(nextShown(column, row, +1));
            return true;
        case Qt::Key_Home:
            Focus(nextShown(column, 0, +1));
            return true;
        case Qt::Key_End:
            // Starting one row past the last makes the last row the first one tested.
            Focus(nextShown(column, model::kColourCount + 1, -1));
            return true;
        case Qt::Key_Left:
            if (column > 1) Focus(nearestShown(column - 1, row));
            return true;
        case Qt::Key_Right:
            if (column < model::kColumnCount) Focus(nearestShown(column + 1, row));
            return true;
        default:
            break;
    }
    if (IsPickKey(key.key())) {
        pick(column, row);
        return true;
    }
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
        const int colour = model::NumberOf(model::ColourOfDigit(key.key() - Qt::Key_0));
        // The digit's colour number serves as its row. A digit that cannot be picked here, by the
        // column's role or because its cell is hidden, is swallowed without effect.
        if (takesDigits(column) && !grid_.cell(column, colour)->isHidden()) pick(column, colour);
        return true;
    }
    return false;
}

bool GridKeyboard::legendKey(int colour, const QKeyEvent& key) const {
    if (!IsPlain(key)) return false;
    switch (key.key()) {
        case Qt::Key_Up:
            if (colour > 1) Focus(grid_.legend(colour - 1));
            return true;
        case Qt::Key_Down:
            if (colour < model::kColourCount) Focus(grid_.legend(colour + 1));
            return true;
        case Qt::Key_Home:
            Focus(grid_.legend(1));
            return true;
        case Qt::Key_End:
            Focus(grid_.legend(model::kColourCount));
            return true;
        default:
            break;
    }
    if (!IsPickKey(key.key())) return false;
    grid_.legend(colour)->click();
    // Asked after the click, which is what may open the panel; without an open panel the focus
    // stays on the legend.
    if (grid_.colourPanelShown()) Focus(grid_.colourButton(true));
    return true;
}

StaticText* GridKeyboard::nearestShown(int column, int row) const {
    // The farthest two rows can be apart is kColourCount - 1, so the loop reaches the whole column
    // from any row in it. The row above is tried before the one below: from row 5 with 5 hidden
    // and 4 and 6 shown, the result is 4.
    for (int distance = 0; distance < model::kColourCount; ++distance) {
        for (const int candidate : {row - distance, row + distance}) {
            if (candidate >= 1 && candidate <= model::kColourCount &&
                !grid_.cell(column, candidate)->isHidden()) {
                return grid_.cell(column, candidate);
            }
        }
    }
    return nullptr;
}

StaticText* GridKeyboard::nextShown(int column, int row, int direction) const {
    // The starting row itself is not tested, so it may lie one step outside the grid, as Home and
    // End use it.
    for (int candidate = row + direction; candidate >= 1 && candidate <= model::kColourCount;
         candidate += direction) {
        if (!grid_.cell(column, candidate)->isHidden()) return grid_.cell(column, candidate);
    }
    return nullptr;
}

void GridKeyboard::pick(int column, int row) const {
    StaticText* cell = grid_.cell(column, row);
    Focus(cell);
    cell->click();
    // Searched after the click, so cells the click has already shown or hidden count. Only the
    // adjacent column is tried: if it shows no cell, or this is the last column, the focus stays
    // on the picked cell.
    if (column < model::kColumnCount) Focus(nearestShown(column + 1, row));
}

bool GridKeyboard::takesDigits(int column) const {
    // The band count is asked anew at each digit key. A count without a layout takes no digits;
    // with digitBands 2 and multiplierBand 3, columns 1 to 3 do and column 4 does not.
    const auto layout = model::BandLayoutOf(bandCount_());
    return layout && (column <= layout->digitBands || column == layout->multiplierBand);
}

}  // namespace ui
