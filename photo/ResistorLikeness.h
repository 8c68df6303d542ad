// SPDX-License-Identifier: MIT
#pragma once

// Whether a body's profile shows a resistor at all: a body of one colour over a fair share of
// it, bands that run straight across it rather than blotches, and a body paint that some
// usual light could give. Flowers, fractals, logos and textures fail one of them.

#include <vector>

#include "photo/BandFinder.h"
#include "photo/BandStrip.h"
#include "photo/ColourModel.h"

namespace photo {

// bands: the colours of search's bands as photographed, BGR 0..1; closeUp: the body is the
// whole frame, guessed, so it must show itself more clearly.
bool LooksLikeResistor(const Strip& strip, const BandSearch& search,
                       const std::vector<cv::Vec3f>& bands, const cv::Vec3f& body,
                       const std::vector<CameraGuess>& guesses, bool closeUp);

}  // namespace photo
