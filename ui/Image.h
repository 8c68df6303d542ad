#pragma once

// A drawable surface: a bitmap of the widget's own size, made on first use, that keeps what
// was painted on it until painted again. Transparent until then, so what lies below shows.

#include <QImage>
#include <QWidget>

namespace ui {

class Image : public QWidget {
    Q_OBJECT

  public:
    explicit Image(QWidget* parent);

    // Shows a picture scaled proportionally to the widget's width, drawn from the top-left
    // corner, with the colour of its bottom-left pixel made transparent.
    void setPicture(const QImage& picture);

    // Paints a band: the fill inside a one-pixel black outline of the rectangle (0, 0) to
    // (width, 63), right and bottom edges exclusive, so the bottom line of a 62-row image
    // falls just below it.
    void paintBand(const QColor& fill);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The bitmap painted on, made at the widget's size on first use.
    QImage& canvas();

    QImage canvas_;
};

}  // namespace ui
