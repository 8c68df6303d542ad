// SPDX-License-Identifier: MIT
#include "ui/widgets/StaticText.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/PlatformColour.h"

namespace ui {

namespace {
constexpr int kFocusFrameWidth = 2;
constexpr int kChosenMarkWidth = 6;
}  // namespace

StaticText::StaticText(QWidget* parent)
    : QLabel(parent),
      color_(ToPlatformColour(palette().color(QPalette::Window))),
      fontColor_(ToPlatformColour(palette().color(QPalette::WindowText))) {
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
}

// Palette changes ripple through the widget, so an unchanged colour is not set again.
void StaticText::setColor(int platformColour) { setColors(platformColour, fontColor_); }

void StaticText::setColors(int background, int font) {
    const bool newBackground = background != color_ || !autoFillBackground();
    const bool newFont = font != fontColor_;
    if (!newBackground && !newFont) return;
    color_ = background;
    fontColor_ = font;
    QPalette colours = palette();
    if (newBackground) colours.setColor(QPalette::Window, ToQColor(background));
    if (newFont) colours.setColor(QPalette::WindowText, ToQColor(font));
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

void StaticText::setChosen(bool chosen) {
    if (chosen == chosen_) return;
    chosen_ = chosen;
    update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void StaticText::click() { emit clicked(); }

// A plain label builds a text-editing control when it takes the focus; this one is only ever
// read, so it repaints its frame and nothing more.
void StaticText::focusInEvent(QFocusEvent* event) { QFrame::focusInEvent(event); }

void StaticText::keyPressEvent(QKeyEvent* event) { event->ignore(); }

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

// The border has the text colour of the window around the label (black in a light palette,
// light in a dark one), not the label's own, which may be a designed colour. The chosen mark is
// a bar along the left edge and the focus frame runs all round, both inside the border, so the
// centre keeps the label's own colours.
void StaticText::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QWidget* around = parentWidget() != nullptr ? parentWidget() : this;
    painter.setPen(around->palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool focused = hasFocus();
    if (!chosen_ && !focused) return;
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QColor contrast = ToQColor(ContrastingColour(color_));
    if (chosen_) {
        painter.fillRect(QRect(inside.topLeft(), QSize(kChosenMarkWidth, inside.height())),
                         contrast);
    }
    if (focused) {
        QPen frame(contrast, kFocusFrameWidth);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        // A pen of width 2 centred on this rectangle covers the two pixels inside the border.
        painter.drawRect(QRectF(inside).adjusted(1, 1, -1, -1));
    }
}

}  // namespace ui
