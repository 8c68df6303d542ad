// SPDX-License-Identifier: MIT
#pragma once

// Tab and Shift+Tab between the window's groups of controls, one stop each, in the form's
// order: the band-count list, the colour grid, the designator, «Показать!», the check line
// while it offers the reading from the other end, «Добавить», the auto-add switch, the results
// list, the legends, and round again. Inside the grid and the
// legends the arrows move (GridKeyboard). In the open colour panel Tab goes between «Фон» and
// «Шрифт» alone.

#include <functional>
#include <vector>

class QWidget;

namespace ui {

class ColourGrid;
class GridKeyboard;
class Reading;

class TabGroups {
  public:
    TabGroups(QWidget& form, const ColourGrid& grid, const Reading& reading,
              const GridKeyboard& keyboard);

    // Moves the focus from the group that holds it to the next (or previous) group that can
    // take it; false, changing nothing, when the focus is in none of the groups.
    bool move(bool forward) const;

  private:
    struct Group {
        std::vector<QWidget*> members;
        std::function<QWidget*()> entry;  // where the focus lands; none when it cannot
    };

    QWidget& form_;
    const ColourGrid& grid_;
    std::vector<Group> groups_;
};

}  // namespace ui
