// SPDX-License-Identifier: MIT
#pragma once

// The bands on a body's colour profile: stretches that differ from the body's own colour,
// each with how clearly it stands out.

#include <opencv2/core.hpp>
#include <vector>

namespace photo {

struct FoundBand {
    double position = 0;      // centre, in profile steps
    double prominence = 0;    // colour difference from the body around it, CIE ΔE
    cv::Vec3f lab;            // the band's colour, CIE L*a*b*
    int first = 0, last = 0;  // the steps its colour was taken from
};

struct BandSearch {
    cv::Vec3f bodyLab;             // the body's colour
    double bodyShare = 0;          // of the profile's steps, those of the body's colour
    std::vector<FoundBand> bands;  // along the profile, from its first step
};

// lab: the profile in CIE L*a*b*, white balanced.
BandSearch FindBands(const std::vector<cv::Vec3f>& lab);

// Per channel, the median of the colours.
cv::Vec3f MedianColour(const std::vector<cv::Vec3f>& colours);

// The colour most of the profile has: the median of the steps near the overall median.
cv::Vec3f BodyColour(const std::vector<cv::Vec3f>& lab);

}  // namespace photo
