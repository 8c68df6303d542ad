/*
 * Makes a numbered label by having add() create, name and place it, then sets its text.
 */
#include "ui/FormBuilder.h"

#include "ui/ControlNumbers.h"
#include "ui/StaticText.h"

namespace ui {

StaticText* FormBuilder::label(QWidget* parent, int number, QRect geometry,
                               const QString& text) const {
    auto* label = add<StaticText>(parent, StaticTextName(number), geometry);
    label->setText(text);
    return label;
}

}  // namespace ui
