// SPDX-License-Identifier: MIT
#pragma once

// Where the resistor's body may lie on a photo: blobs that stand out against the photo's
// dominant colour, freed of their leads, elongated as a body is. The dominant colour is the
// background unless the body fills the frame; it is also the first reference for white.

#include <array>
#include <opencv2/core.hpp>
#include <vector>

namespace photo {

struct Scene {
    cv::Vec3f background;                 // mean BGR of the photo's most common colour
    std::vector<cv::RotatedRect> bodies;  // likeliest first, at most a few
    // Found against the ground about each pixel, for a ground lit unevenly or shining in
    // patches: tried when none of bodies reads.
    std::vector<cv::RotatedRect> onPatchyGround;
};

// bgr: 8-bit, three channels.
Scene FindBodies(const cv::Mat& bgr);

// The body of a close-up that fills the frame, centred: along the direction the edges change
// most (across the bands, unless the body's long edges or a glare streak outweigh them), and
// along the frame's long side.
std::array<cv::RotatedRect, 2> WholeFrameBodies(const cv::Mat& bgr);

}  // namespace photo
