// SPDX-License-Identifier: MIT
#pragma once

// CIE L*a*b* (D65) of sRGB colours, as OpenCV's COLOR_BGR2Lab gives it for floating-point
// colours. Written here because OpenCV builds its conversion tables on first use, which costs
// a quarter of a second in every run of the reader, more than the reading itself.

#include <opencv2/core.hpp>

namespace photo {

// bgr: 0..1. L* 0..100.
cv::Vec3f LabOf(const cv::Vec3f& bgr);

// The inverse, clipped to 0..1.
cv::Vec3f BgrOf(const cv::Vec3f& lab);

// An 8-bit BGR picture in L*a*b*, CV_32FC3.
cv::Mat LabPicture(const cv::Mat& bgr);

}  // namespace photo
