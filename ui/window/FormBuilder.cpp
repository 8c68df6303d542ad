// SPDX-License-Identifier: MIT
#include "ui/window/FormBuilder.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "ui/widgets/StaticText.h"
#include "ui/window/ControlNumbers.h"

namespace ui {

// Creates labels, timers and menu items under the object names they are later found by. Labels get
// theirs from a control number, and a menu item with a shortcut builds on the plain one.
StaticText* FormBuilder::label(QWidget* parent, int number, QRect geometry,
                               const QString& text) const {
    auto* label = add<StaticText>(parent, StaticTextName(number), geometry);
    label->setText(text);
    return label;
}

// The timer comes back stopped, for the caller to start; the form owns it.
QTimer* FormBuilder::timer(const QString& name, int intervalMs) const {
    auto* timer = new QTimer(&form_);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}

QAction* FormBuilder::menuItem(QMenu* menu, const QString& name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

QAction* FormBuilder::menuItem(QMenu* menu, const QString& name, const QString& text,
                               const QKeySequence& shortcut) const {
    QAction* item = menuItem(menu, name, text);
    item->setShortcut(shortcut);
    // Added to the form as well, so that the shortcut works while the menu is closed.
    form_.addAction(item);
    return item;
}

}  // namespace ui
