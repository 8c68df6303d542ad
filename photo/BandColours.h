// SPDX-License-Identifier: MIT
#pragma once

// How likely each of the twelve band colours is for a colour seen on a body.

#include <array>
#include <opencv2/core.hpp>

#include "model/ColourTable.h"

namespace photo {

// Indexed by colour number − 1; they sum to 1.
using ColourOdds = std::array<double, model::kColourCount>;

// band: CIE L*a*b*, white balanced and evenly exposed.
ColourOdds BandColourOdds(const cv::Vec3f& band);

}  // namespace photo
