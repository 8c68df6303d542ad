// SPDX-License-Identifier: MIT
#pragma once

// A photo file read for the reader: refused with a reason when it is missing, no regular
// file, unreadable, no image, cut off, or larger than the reader takes (judged from its header
// before any pixel is decoded); otherwise decoded at a size the reader works at, turned
// upright as its EXIF orientation says. A JPEG is decoded reduced, any other format whole.

#include <opencv2/core.hpp>
#include <string>
#include <variant>

#include "photo/PhotoLimits.h"  // IWYU pragma: export
#include "photo/PhotoReasons.h"

namespace photo {

struct LoadedPhoto {
    cv::Mat bgr;    // 8-bit, three channels; a large photo decoded smaller
    int width = 0;  // the photo's own size, upright
    int height = 0;
    bool colour = true;  // false for a photo in shades of grey alone
};

// path: the file's name as bytes, as given.
std::variant<LoadedPhoto, PhotoRefusal> LoadPhoto(const std::string& path);

}  // namespace photo
