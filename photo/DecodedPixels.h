// SPDX-License-Identifier: MIT
#pragma once

// What is done to a photo once decoded: reduced to the size the reader works at, turned
// upright as Qt turns a picture, and judged for colour.

#include <QImageIOHandler>
#include <opencv2/core.hpp>

namespace photo {

// Reduced (area-averaged) until its long side is at most side; as it is when no larger.
cv::Mat Fitted(const cv::Mat& image, int side);

// Mirrored or flipped first, then turned, as the transformation says.
cv::Mat Upright(cv::Mat bgr, QImageIOHandler::Transformations turn);

// False for a picture in shades of grey alone (a greyscale or 1-bit copy, JPEG's faint colour
// noise on one included): it has no colours to read bands by.
bool HasColour(const cv::Mat& bgr);

}  // namespace photo
