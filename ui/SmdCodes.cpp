// SPDX-License-Identifier: MIT
#include "ui/SmdCodes.h"

#include <QAction>
#include <QMenu>

#include "ui/BandsEntry.h"
#include "ui/FormBuilder.h"
#include "ui/Reading.h"
#include "ui/SmdDialog.h"

using namespace Qt::StringLiterals;

namespace ui {

SmdCodes::SmdCodes(const FormBuilder& build, QMenu& resultMenu, const Reading& reading,
                   const BandsEntry& entry)
    : form_(build.form()),
      reading_(reading),
      entry_(entry),
      item_(build.menuItem(&resultMenu, u"N5"_s, u"SMD-код…"_s)) {
    item_->setShortcut(Qt::CTRL | Qt::Key_M);
    // The window holds the item too, so that its shortcut works while the menu is closed.
    form_.addAction(item_);
}

SmdDialog& SmdCodes::dialog() {
    // The pointer is kept, so later openings reuse the dialog built first.
    if (dialog_ == nullptr) dialog_ = new SmdDialog(&form_);
    return *dialog_;
}

void SmdCodes::open() {
    SmdDialog& asked = dialog();
    if (!asked.ask(reading_.bandCount())) return;
    entry_.enter(asked.choice().bandCount, asked.choice().bands);
}

}  // namespace ui
