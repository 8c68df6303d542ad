// SPDX-License-Identifier: MIT
#include "photo/WholeDecode.h"

#include <QImage>
#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <utility>

#include "photo/DecodedPixels.h"

namespace photo {
namespace {

// What a whole-decoded image takes per pixel: its own format, and a 24-bit copy for the
// formats that are converted before they are reduced.
long long BytesPerPixel(QImage::Format format) {
    // Bits round up to whole bytes, so a 1-bit format counts as 1 byte a pixel.
    const long long own = (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    switch (format) {
        case QImage::Format_Grayscale8:
        case QImage::Format_Grayscale16:
        case QImage::Format_RGB888:
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGBX64:
        case QImage::Format_RGBA64:
        case QImage::Format_RGBA64_Premultiplied:
            return own;
        default:
            // At least 3, so DecodeWhole can divide by the result even for a format of unknown
            // depth.
            return own + 3;
    }
}

// The image as an OpenCV matrix over its own pixels and the conversion that makes it BGR.
std::pair<cv::Mat, int> Wrapped(QImage& image) {
    const auto wrap = [&image](int type) {
        // The matrix borrows the pixels, so the image must outlive it. Qt pads rows to 4 bytes: an
        // RGB888 row 5 pixels wide holds 15 bytes but takes 16, hence the explicit step.
        return cv::Mat(image.height(), image.width(), type, image.bits(),
                       static_cast<std::size_t>(image.bytesPerLine()));
    };
    switch (image.format()) {
        case QImage::Format_Grayscale8:
            return {wrap(CV_8UC1), cv::COLOR_GRAY2BGR};
        case QImage::Format_Grayscale16:
            return {wrap(CV_16UC1), cv::COLOR_GRAY2BGR};
        case QImage::Format_RGB888:
            return {wrap(CV_8UC3), cv::COLOR_RGB2BGR};
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            // These formats are 32-bit words with blue in the lowest byte, which comes first in
            // little-endian memory.
            return {wrap(CV_8UC4), cv::COLOR_BGRA2BGR};
        case QImage::Format_RGBX64:
        case QImage::Format_RGBA64:
        case QImage::Format_RGBA64_Premultiplied:
            return {wrap(CV_16UC4), cv::COLOR_RGBA2BGR};
        default:
            // Conversion replaces the pixels, so the matrix is made only afterwards, by the second
            // call.
            image.convertTo(image.isGrayscale() ? QImage::Format_Grayscale8
                                                : QImage::Format_RGB888);
            return Wrapped(image);
    }
}

}  // namespace

std::variant<cv::Mat, PhotoRefusal> DecodeWhole(QImageReader& reader, QSize stored, int side,
                                                long long maxPixels, long long memoryBytes) {
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000, too large for an int.
    const long long pixels = static_cast<long long>(stored.width()) * stored.height();
    // At 8 bytes a pixel, 400,000,000 bytes allow 50,000,000 pixels, unless maxPixels is lower.
    const long long limit = std::min(maxPixels, memoryBytes / BytesPerPixel(reader.imageFormat()));
    if (pixels > limit) {
        return SizeRefusal(Reason::TooManyPixels, "megapixels", pixels, limit, 1'000'000);
    }
    reader.setAutoTransform(false);
    // Qt counts this limit in megabytes, hence the shift by 20, and applies it to the whole
    // process.
    QImageReader::setAllocationLimit(static_cast<int>(memoryBytes >> 20));
    QImage image = reader.read();
    if (image.isNull()) return PhotoRefusal{Reason::Damaged, {}};
    auto [wrapped, conversion] = Wrapped(image);
    cv::Mat fitted = Fitted(wrapped, side);
    // 65535 / 257 = 255, so full 16-bit white stays full white.
    if (fitted.depth() == CV_16U) fitted.convertTo(fitted, CV_8U, 1.0 / 257);
    cv::Mat bgr;
    // The conversion writes into memory of its own, so the result stays valid once image is gone.
    cv::cvtColor(fitted, bgr, conversion);
    return bgr;
}

}  // namespace photo
