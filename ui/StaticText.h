// SPDX-License-Identifier: MIT
#pragma once

// A static-text label: a flat one-pixel border in the window's text colour, its own background
// and font colours held as platform colour integers, and click and double-click events.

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

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int color_;
    int fontColor_;
    bool pressed_ = false;
};

}  // namespace ui
