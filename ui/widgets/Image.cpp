// SPDX-License-Identifier: MIT
#include "ui/widgets/Image.h"

#include <QPainter>
#include <utility>

#include "ui/widgets/ReadPng.h"

namespace ui {

namespace {
// Keeps a picture or a painted band in an off-screen bitmap and copies it to the widget at each
// paint. All drawing goes through canvas(), whose first call makes the bitmap and draws the
// waiting picture, so a band painted after setPictureFile lands on top of the picture.
constexpr int kBandRectangleHeight = 63;
}

Image::Image(QWidget* parent) : QWidget(parent) {}

QImage& Image::canvas() {
    if (canvas_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        canvas_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas_.setDevicePixelRatio(ratio);
        canvas_.fill(Qt::transparent);
        if (!pictureFile_.isEmpty()) {
            // The bitmap must exist by now, because drawPicture calls canvas() again and the null
            // check above ends that recursion.
            drawPicture(ReadPngForRatio(std::exchange(pictureFile_, {}), ratio));
        }
    }
    return canvas_;
}

void Image::drawPicture(const QImage& picture) {
    // Scaled without smoothing, so the transparent colour stays exact along the edges.
    const qreal ratio = canvas().devicePixelRatio();
    // Format_ARGB32 lets the scan lines be read as QRgb and compared exactly with the key from
    // pixel().
    QImage scaled = picture.scaledToWidth(qRound(width() * ratio), Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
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
}

void Image::setPictureFile(const QString& fileName) {
    pictureFile_ = fileName;
    update();
}

void Image::paintBand(const QColor& fill) {
    QPainter painter(&canvas());
    const QRect outline(0, 0, width(), kBandRectangleHeight);
    painter.fillRect(outline, Qt::black);
    // For a width of 80 the black covers x 0 to 79 and y 0 to 62, the fill x 1 to 78 and y 1 to
    // 61.
    painter.fillRect(outline.adjusted(1, 1, -1, -1), fill);
    update();
}

void Image::paintEvent(QPaintEvent*) {
    // Returning before canvas() is called spares an unused widget its bitmap.
    if (canvas_.isNull() && pictureFile_.isEmpty()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas());
}

}  // namespace ui
