// SPDX-License-Identifier: MIT
#include "ui/window/TabGroups.h"

#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "model/GridNumbering.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ColourGrid.h"
#include "ui/window/GridKeyboard.h"
#include "ui/window/Reading.h"

using namespace Qt::StringLiterals;

namespace ui {

// Members are collected once, but each entry is a callback run at the moment of a move. The
// callbacks hold references to grid, reading and keyboard, so those must outlive this object.
TabGroups::TabGroups(QWidget& form, const ColourGrid& grid, const Reading& reading,
                     const GridKeyboard& keyboard)
    : form_(form), grid_(grid) {
    const auto single = [&form](const QString& name) {
        // The named controls must already exist under the form: findChild gives null for an
        // unknown name, and move() calls through the members.
        QWidget* control = form.findChild<QWidget*>(name);
        return Group{{control}, [control] { return control; }};
    };
    Group cells{{}, [&keyboard]() -> QWidget* { return keyboard.gridEntry(); }};
    Group legends{{}, [&grid]() -> QWidget* { return grid.legend(1); }};
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        for (int column = 1; column <= model::kColumnCount; ++column) {
            cells.members.push_back(grid.cell(column, colour));
        }
        legends.members.push_back(grid.legend(colour));
    }
    // The label is a member even while its entry is null, so Tab can still leave it after the
    // offer is gone, though it cannot enter.
    Group check{{reading.checkLabel()}, [&reading]() -> QWidget* {
                    return reading.otherEndBands() ? reading.checkLabel() : nullptr;
                }};
    // The order here is the Tab order, since move() steps by index.
    groups_ = {single(u"ComboBox1"_s), std::move(cells),   single(u"Edit1"_s),
               single(u"Button2"_s),   std::move(check),   single(u"Button1"_s),
               single(u"CheckBox1"_s), single(u"Memo1"_s), std::move(legends)};
}

bool TabGroups::move(bool forward) const {
    const QWidget* focused = form_.focusWidget();
    for (const bool background : {true, false}) {
        if (focused == grid_.colourButton(background)) {
            grid_.colourButton(!background)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    const auto holds = [focused](const Group& group) {
        return std::any_of(group.members.begin(), group.members.end(), [focused](QWidget* member) {
            return member == focused || member->isAncestorOf(focused);
        });
    };
    // With no focus widget no group matches, and the caller gets false.
    const auto from = std::find_if(groups_.begin(), groups_.end(), holds);
    if (from == groups_.end()) return false;
    const std::size_t count = groups_.size();
    const auto index = static_cast<std::size_t>(from - groups_.begin());
    for (std::size_t step = 1; step < count; ++step) {
        // Count is added before subtracting because the indexes are unsigned. With 9 groups, back
        // from 0 gives (0 + 9 - 1) % 9 = 8, and forward from 8 gives 0. Steps stop at count - 1,
        // so the starting group is not tried again.
        const std::size_t next = forward ? (index + step) % count : (index + count - step) % count;
        QWidget* entry = groups_[next].entry();
        if (entry != nullptr && entry->isVisible() && entry->isEnabled()) {
            entry->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;  // no other group can take the focus, so it stays
}

}  // namespace ui
