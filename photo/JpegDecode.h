// SPDX-License-Identifier: MIT
#pragma once

// A JPEG decoded through libjpeg at a reduced size: its DCT scaling (1/2, 1/4, 1/8) decodes a
// phone's 200-megapixel photo in a few megabytes, where a full-size decode would take
// gigabytes. The decoder's own warnings tell a file that ends before its image does (cut
// off, or cut and given an end marker) from a damaged one.

#include <functional>
#include <opencv2/core.hpp>
#include <optional>
#include <span>
#include <variant>

#include "photo/PhotoReasons.h"

namespace photo {

struct JpegHeader {
    int width = 0;  // as stored, before any EXIF turn
    int height = 0;
    // What a progressive JPEG's decoder holds at once, its whole image's coefficients;
    // zero for a baseline one, which is decoded a row of blocks at a time.
    long long coefficientBytes = 0;
};

// bytes: a whole JPEG file. admit judges the header before any pixel is decoded and may
// refuse it. The image comes 8-bit BGR, reduced as far as keeps its long side at least
// side pixels (or whole when it is shorter); the decoder itself takes at most memoryBytes.
std::variant<cv::Mat, Reason> DecodeJpeg(
    std::span<const unsigned char> bytes, int side, long memoryBytes,
    const std::function<std::optional<Reason>(const JpegHeader&)>& admit);

}  // namespace photo
