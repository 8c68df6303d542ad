// SPDX-License-Identifier: MIT
#include "photo/DecodedPixels.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace photo {
namespace {

// A pixel at most this far from grey in any channel (of 255) is grey: JPEG's colour noise on
// a grey picture stays below it, and a band's paint is well beyond it.
constexpr int kGreySpread = 24;
// A picture with fewer pixels of colour than this share has none to read bands by.
constexpr double kColourShare = 0.001;

}  // namespace

cv::Mat Fitted(const cv::Mat& image, int side) {
    const double scale =
        std::min(1.0, static_cast<double>(side) / std::max(image.cols, image.rows));
    if (scale >= 1) return image;
    cv::Mat fitted;
    cv::resize(image, fitted, {}, scale, scale, cv::INTER_AREA);
    return fitted;
}

cv::Mat Upright(cv::Mat bgr, QImageIOHandler::Transformations turn) {
    const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
    if (mirror || flip) cv::flip(bgr, bgr, mirror && flip ? -1 : (mirror ? 1 : 0));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90)) {
        cv::rotate(bgr, bgr, cv::ROTATE_90_CLOCKWISE);
    }
    return bgr;
}

bool HasColour(const cv::Mat& bgr) {
    std::size_t coloured = 0;
    for (int y = 0; y < bgr.rows; ++y) {
        const auto* pixel = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x, ++pixel) {
            const auto [low, high] = std::minmax({(*pixel)[0], (*pixel)[1], (*pixel)[2]});
            if (high - low > kGreySpread) ++coloured;
        }
    }
    return static_cast<double>(coloured) > kColourShare * static_cast<double>(bgr.total());
}

}  // namespace photo
