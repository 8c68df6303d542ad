// SPDX-License-Identifier: MIT
#pragma once

// A drawable surface: a bitmap of the widget's own size, made on first use, that keeps what
// was painted on it until painted again. Transparent until then, so what lies below shows.
// The bitmap has the screen's device pixels, so that on a scaled screen what is painted stays
// sharp; everything is placed in device-independent pixels, as the widget is.

#include <QImage>
#include <QWidget>

namespace ui {

class Image : public QWidget {
    Q_OBJECT

  public:
    explicit Image(QWidget* parent);

    // Shows the PNG resource fileName, in its rendering for the screen's device pixel ratio
    // (ReadPngForRatio), scaled proportionally to the widget's width in device pixels, drawn
    // from the top-left corner, with the colour of its bottom-left pixel made transparent. A
    // picture with more pixels than the widget (a rendering for a scaled screen) keeps its
    // detail. Read when the widget is first painted, so that the window is mapped without
    // waiting for it.
    void setPictureFile(const QString& fileName);

    // Paints a band: the fill inside a one-pixel black outline of the rectangle (0, 0) to
    // (width, 63), right and bottom edges exclusive, so the bottom line of a 62-row image
    // falls just below it.
    void paintBand(const QColor& fill);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The bitmap painted on, made at the widget's size and device pixel ratio on first use.
    QImage& canvas();
    void drawPicture(const QImage& picture);

    QImage canvas_;
    QString pictureFile_;  // read on the canvas's first use
};

}  // namespace ui
