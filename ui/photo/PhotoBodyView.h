// SPDX-License-Identifier: MIT
#pragma once

// The resistor of the photo dialog large and upright: the outline PhotoView shows cut from its
// photo and turned so that the first band is on the left, each band numbered above the body
// and an arrow under it from the first band to the last. A click on a band asks for its
// colour.

#include <QRectF>
#include <QSize>
#include <QTransform>
#include <QWidget>
#include <optional>

namespace ui {

class PhotoView;

class PhotoBodyView : public QWidget {
    Q_OBJECT

  public:
    // Follows `source`: its photo, outline and marks.
    PhotoBodyView(const PhotoView& source, QWidget* parent);

    QSize sizeHint() const override { return {820, 170}; }

  signals:
    // The band at this place in reading order, from 0, was clicked.
    void bandClicked(int place);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    struct Upright {
        QTransform toView;  // from the photo's frame
        QRectF box;         // the body with a margin, in the view
    };
    // None while there is neither an outline nor two marks.
    std::optional<Upright> upright() const;
    void describe();

    const PhotoView& source_;
};

}  // namespace ui
