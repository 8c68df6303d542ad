// SPDX-License-Identifier: MIT
#pragma once

// The photo in the photo dialog, scaled to fit and centred, with the found resistor outlined
// and each found band marked by a label in its colour that names it.

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/PhotoReadout.h"

namespace ui {

class PhotoView : public QWidget {
  public:
    explicit PhotoView(QWidget* parent);

    // Reads the photo to show, decoded at no more than the screen needs; a file Qt cannot
    // decode shows as an empty frame. The outline and the marks go.
    void load(const QString& path);
    // Outlines the resistor and marks the bands, in the coordinates of a photo of `size`
    // (empty: the photo's own).
    void mark(QSize size, const QPolygonF& body, const QList<BandMark>& marks);

    bool hasPhoto() const { return !photo_.isNull(); }
    QSize sizeHint() const override { return {640, 400}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void describe();

    QImage photo_;
    QSize fullSize_;  // the photo's size in the file, upright
    QSize markedSize_;
    QPolygonF body_;
    QList<BandMark> marks_;
};

}  // namespace ui
