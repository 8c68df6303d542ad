// SPDX-License-Identifier: MIT
#pragma once

// The body turned onto its axis and its colour along it: one colour per step from one end
// to the other, glare and shadowed edges left out.

#include <opencv2/core.hpp>
#include <optional>
#include <vector>

namespace photo {

struct Strip {
    cv::Point2f start;           // photo point of the profile's first step
    cv::Point2f step;            // photo offset from one step to the next
    std::vector<cv::Vec3f> bgr;  // 0..1, one per step
    std::vector<float> across;   // per step: how far its rows' colours lie from bgr, typically
};

// rect: the body on the photo, its long side the axis.
Strip ColourAlongAxis(const cv::Mat& bgr, const cv::RotatedRect& rect);

// The strip's colours in CIE L*a*b*, each first multiplied by the gains (BGR) and clipped.
std::vector<cv::Vec3f> LabAlong(const Strip& strip, const cv::Vec3f& gains);

// The body's outline lengthened along its axis past a band it left out at an end (one the
// colour of the ground, a tolerance band past a wide gap), as far as the end cap of the body's
// colour beyond it; not into the ground or along a lead. Unchanged for a grey body (print) or
// one hardly apart from the ground. background: BGR 0..1, none for a close-up.
cv::RotatedRect BodyReach(const cv::Mat& bgr, const cv::RotatedRect& rect,
                          const std::optional<cv::Vec3f>& background);

}  // namespace photo
