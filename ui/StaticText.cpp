// SPDX-License-Identifier: MIT
#include "ui/StaticText.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/PlatformColour.h"

namespace ui {

StaticText::StaticText(QWidget* parent)
    : QLabel(parent),
      color_(ToPlatformColour(palette().color(QPalette::Window))),
      fontColor_(ToPlatformColour(palette().color(QPalette::WindowText))) {
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
}

// Palette changes ripple through the widget, so an unchanged colour is not set again.
void StaticText::setColor(int platformColour) {
    if (platformColour == color_ && autoFillBackground()) return;
    color_ = platformColour;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(platformColour));
    setPalette(colours);
    setAutoFillBackground(true);
}

void StaticText::setFontColor(int platformColour) {
    if (platformColour == fontColor_) return;
    fontColor_ = platformColour;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(platformColour));
    setPalette(colours);
}

void StaticText::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release over the label, like a button's.
void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

// The second press of a double click still makes a click on release, as without this event.
void StaticText::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

// The frame has the text colour of the window around the label (black in a light palette, light
// in a dark one), not the label's own, which may be a designed colour.
void StaticText::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QWidget* around = parentWidget() != nullptr ? parentWidget() : this;
    painter.setPen(around->palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui
