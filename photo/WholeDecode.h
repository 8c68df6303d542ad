// SPDX-License-Identifier: MIT
#pragma once

// A picture of a format that cannot be decoded reduced (PNG, BMP, GIF) decoded whole by Qt's
// reader, then reduced: refused from its header when its full-size image, in the format Qt
// decodes it to (16-bit colour takes 8 bytes a pixel), would not fit the memory given.

#include <QImageReader>
#include <QSize>
#include <opencv2/core.hpp>
#include <variant>

#include "photo/PhotoReasons.h"

namespace photo {

// stored: the picture's size by its header. The image comes 8-bit BGR, its long side at most
// side.
std::variant<cv::Mat, PhotoRefusal> DecodeWhole(QImageReader& reader, QSize stored, int side,
                                                long long maxPixels, long long memoryBytes);

}  // namespace photo
