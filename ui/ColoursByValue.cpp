// SPDX-License-Identifier: MIT
#include "ui/ColoursByValue.h"

#include <QAction>
#include <QMenu>

#include "model/BandLayout.h"
#include "ui/ColourGrid.h"
#include "ui/FormBuilder.h"
#include "ui/ModalDialogs.h"
#include "ui/Reading.h"
#include "ui/StaticText.h"
#include "ui/ValueDialog.h"
#include "ui/WindowSettings.h"

using namespace Qt::StringLiterals;

namespace ui {

ColoursByValue::ColoursByValue(const FormBuilder& build, const ColourGrid& grid,
                               const Reading& reading, WindowSettings& settings, Handlers handlers)
    : form_(build.form()),
      grid_(grid),
      reading_(reading),
      settings_(settings),
      pickCell_(std::move(handlers.pickCell)),
      bandCountChosen_(std::move(handlers.bandCountChosen)),
      show_(std::move(handlers.show)),
      menu_(new QMenu(&form_)) {
    StaticText* result = reading.resultLabel();
    build.connect(result, &StaticText::doubleClicked, std::move(handlers.resultDoubleClicked));
    result->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(result, &QWidget::customContextMenuRequested, &form_,
                     [this, result](const QPoint& at) { menu_->popup(result->mapToGlobal(at)); });

    menu_->setObjectName(u"PopupMenu2"_s);
    QAction* item =
        build.menuItem(menu_, u"N4"_s, u"Цвета по номиналу…"_s, std::move(handlers.menuItem));
    item->setShortcut(Qt::CTRL | Qt::Key_L);
    // The window holds the item too, so that its shortcut works while the menu is closed.
    form_.addAction(item);
}

ValueDialog& ColoursByValue::dialog() {
    if (dialog_ == nullptr) dialog_ = new ValueDialog(&form_);
    return *dialog_;
}

void ColoursByValue::open() {
    ValueDialog& asked = dialog();
    const int before = reading_.bandCount();
    asked.prepare(before);
    if (RunModal(asked) != QDialog::Accepted) return;
    ValueDialog::Choice choice = asked.choice();

    const auto layoutBefore = model::BandLayoutOf(before);
    const int keptTolerance = layoutBefore && layoutBefore->toleranceBand
                                  ? reading_.band(*layoutBefore->toleranceBand)
                                  : model::kNoColour;
    if (choice.bandCount != before) {
        settings_.selectBandCount(choice.bandCount);
        bandCountChosen_();
        const auto layout = model::BandLayoutOf(choice.bandCount);
        if (layout && layout->toleranceBand) {
            int& tolerance = choice.bands[static_cast<std::size_t>(*layout->toleranceBand - 1)];
            if (tolerance == model::kNoColour) tolerance = keptTolerance;
        }
    }
    for (int column = 1; column <= model::kColumnCount; ++column) {
        const int colour = choice.bands[static_cast<std::size_t>(column - 1)];
        if (colour != model::kNoColour) pickCell_(grid_.cell(column, colour));
    }
    show_();
}

}  // namespace ui
