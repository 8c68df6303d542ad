// SPDX-License-Identifier: MIT
#include "ui/dialogs/ColoursByValue.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/dialogs/ValueDialog.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/BandsEntry.h"
#include "ui/window/FormBuilder.h"
#include "ui/window/Reading.h"

using namespace Qt::StringLiterals;

namespace ui {

// Hangs a context menu on the result label and ties its item to one value dialog that is reused
// from run to run. The work of a run is left to the BandsEntry, which is held by reference and
// must outlive this object. menu_ has to stay declared before item_, whose initialiser already
// uses it.
ColoursByValue::ColoursByValue(const FormBuilder& build, const Reading& reading,
                               const BandsEntry& entry)
    : form_(build.form()),
      entry_(entry),
      menu_(new QMenu(&form_)),
      item_(build.menuItem(menu_, u"N4"_s,
                           QCoreApplication::translate("ColoursByValue", "Цвета по номиналу…"),
                           Qt::CTRL | Qt::Key_L)) {
    StaticText* result = reading.resultLabel();
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    // The lambda captures this, so the object must neither move nor die while the label can still
    // ask for its menu.
    QObject::connect(result, &QWidget::customContextMenuRequested, &form_,
                     [this, result](const QPoint& at) { menu_->popup(result->mapToGlobal(at)); });

    menu_->setObjectName(u"PopupMenu2"_s);
}

ValueDialog& ColoursByValue::dialog() {
    // The form is the parent and deletes the dialog; keeping one instance preserves its field and
    // history.
    if (dialog_ == nullptr) dialog_ = new ValueDialog(&form_);
    return *dialog_;
}

void ColoursByValue::open() { entry_.enterAsked(dialog()); }

}  // namespace ui
