// SPDX-License-Identifier: MIT
#include "ui/Image.h"

#include <QPainter>

namespace ui {

namespace {
// One more than the 62 pixels of a band's height in the window, so the outline's bottom edge falls
// outside and the fill reaches the lower border.
constexpr int kBandRectangleHeight = 63;
}

Image::Image(QWidget* parent) : QWidget(parent) {}

// Created at first use from the size and pixel ratio of that moment and not rebuilt later, so the
// geometry must be set before anything is painted. A 25 by 62 band at ratio 2 gets 50 by 124
// pixels.
QImage& Image::canvas() {
    if (canvas_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        canvas_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas_.setDevicePixelRatio(ratio);
        canvas_.fill(Qt::transparent);
    }
    return canvas_;
}

void Image::setPicture(const QImage& picture) {
    // Scaled without smoothing, so the transparent colour stays exact along the edges.
    const qreal ratio = canvas().devicePixelRatio();
    QImage scaled = picture.scaledToWidth(qRound(width() * ratio), Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    // The bottom left pixel names the transparent colour, so `picture` must not be empty.
    const QRgb key = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < scaled.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    scaled.setDevicePixelRatio(ratio);
    QPainter painter(&canvas());
    painter.drawImage(QPoint(0, 0), scaled);
    update();
}

void Image::paintBand(const QColor& fill) {
    QPainter painter(&canvas());
    const QRect outline(0, 0, width(), kBandRectangleHeight);
    painter.fillRect(outline, Qt::black);
    // Inset by one on each side, leaving the black as a one-pixel outline.
    painter.fillRect(outline.adjusted(1, 1, -1, -1), fill);
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (canvas_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_);
}

}  // namespace ui
