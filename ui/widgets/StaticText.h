// SPDX-License-Identifier: MIT
#pragma once

// A static-text label: a flat one-pixel border in the window's text colour, its own background
// and font colours held as platform colour integers, and click and double-click events. A
// label given the keyboard focus shows a frame inside its border while it has it, and a label
// can carry a mark as the chosen one; both are drawn in black or white, whichever stands out
// more against its background.
//
// Its focus policy stays "none": only the window's keyboard code gives a label the focus
// (GridKeyboard, TabGroups), so a click never takes it and the window's first focus does not
// move. Keys it receives go on to the window, whose keyboard code handles them.

#include <QLabel>

namespace ui {

class StaticText : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)

  public:
    explicit StaticText(QWidget* parent);

    int color() const { return color_; }
    int fontColor() const { return fontColor_; }
    void setColor(int platformColour);
    void setFontColor(int platformColour);
    // Both at once, in one palette change.
    void setColors(int background, int font);

    // The mark of the chosen cell of a grid column; assistive technology hears it as checked.
    bool chosen() const { return chosen_; }
    void setChosen(bool chosen);

  public slots:
    // What a mouse click does, for the keyboard and assistive technology.
    void click();

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int color_;
    int fontColor_;
    bool pressed_ = false;
    bool chosen_ = false;
};

}  // namespace ui
