// SPDX-License-Identifier: MIT
#include "ui/ColoursByValue.h"

#include <QAction>
#include <QMenu>

#include "ui/BandsEntry.h"
#include "ui/FormBuilder.h"
#include "ui/Reading.h"
#include "ui/StaticText.h"
#include "ui/ValueDialog.h"

using namespace Qt::StringLiterals;

namespace ui {

ColoursByValue::ColoursByValue(const FormBuilder& build, const Reading& reading,
                               const BandsEntry& entry)
    : form_(build.form()),
      reading_(reading),
      entry_(entry),
      menu_(new QMenu(&form_)),
      item_(build.menuItem(menu_, u"N4"_s, u"Цвета по номиналу…"_s)) {
    // With this policy a right click emits the signal below instead of opening a menu. Its
    // position is in the label's coordinates, hence the mapping to global ones for popup().
    StaticText* result = reading.resultLabel();
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(result, &QWidget::customContextMenuRequested, &form_,
                     [this, result](const QPoint& at) { menu_->popup(result->mapToGlobal(at)); });

    menu_->setObjectName(u"PopupMenu2"_s);
    item_->setShortcut(Qt::CTRL | Qt::Key_L);
    // The window holds the item too, so that its shortcut works while the menu is closed.
    form_.addAction(item_);
}

// Built on first use and then reused; the form is its parent and deletes it.
ValueDialog& ColoursByValue::dialog() {
    if (dialog_ == nullptr) dialog_ = new ValueDialog(&form_);
    return *dialog_;
}

// A dialog that is not accepted returns before enter(), so the grid and the reading stay as they
// were.
void ColoursByValue::open() {
    ValueDialog& asked = dialog();
    if (!asked.ask(reading_.bandCount())) return;
    entry_.enter(asked.choice().bandCount, asked.choice().bands);
}

}  // namespace ui
