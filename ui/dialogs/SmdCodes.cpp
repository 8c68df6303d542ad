// SPDX-License-Identifier: MIT
#include "ui/dialogs/SmdCodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/dialogs/SmdDialog.h"
#include "ui/window/BandsEntry.h"
#include "ui/window/FormBuilder.h"

using namespace Qt::StringLiterals;

namespace ui {

// Adds one item to a menu it is handed and keeps one code dialog, which open() passes to the
// BandsEntry. The form and the BandsEntry are held by reference and must outlive this object.
SmdCodes::SmdCodes(const FormBuilder& build, QMenu& resultMenu, const BandsEntry& entry)
    : form_(build.form()),
      entry_(entry),
      item_(build.menuItem(&resultMenu, u"N5"_s,
                           QCoreApplication::translate("SmdCodes", "SMD-код…"),
                           Qt::CTRL | Qt::Key_M)) {}

SmdDialog& SmdCodes::dialog() {
    // Parented to the form, which deletes it.
    if (dialog_ == nullptr) dialog_ = new SmdDialog(&form_);
    return *dialog_;
}

void SmdCodes::open() { entry_.enterAsked(dialog()); }

}  // namespace ui
