// SPDX-License-Identifier: MIT
#pragma once

// Gains that turn the photo's light white and its exposure even, from what the photo itself
// offers: the body of a carbon-film part, whose beige is known, or else a background that is
// near grey and lit well enough to tell.

#include <opencv2/core.hpp>

namespace photo {

// Per channel, for BGR 0..1. body: the body's colour as photographed, BGR 0..1; background:
// the photo's most common colour, BGR 0..255. Ones (the camera's own balance stays) when
// neither is a reference.
cv::Vec3f WhiteGains(const cv::Vec3f& body, const cv::Vec3f& background);

}  // namespace photo
