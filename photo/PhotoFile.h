// SPDX-License-Identifier: MIT
#pragma once

// A photo file read for the reader: refused with a reason when it is missing, unreadable,
// no image, cut off, or larger than the reader takes (judged from its header before any
// pixel is decoded); otherwise decoded at a size the reader works at, turned upright as its
// EXIF orientation says.

#include <QString>
#include <opencv2/core.hpp>
#include <variant>

namespace photo {

inline constexpr long long kMaxPixels = 50'000'000;

struct LoadedPhoto {
    cv::Mat bgr;    // 8-bit, three channels; a large photo decoded smaller
    int width = 0;  // the photo's own size, upright
    int height = 0;
};

// The reason is Russian, one line.
std::variant<LoadedPhoto, QString> LoadPhoto(const QString& path);

}  // namespace photo
