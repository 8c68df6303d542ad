// SPDX-License-Identifier: MIT
#pragma once

// A resistor drawn for the reader: a body with its bands at the usual places (the tolerance
// band after a wider gap), leads, soft edges and a little noise, on a plain background, at any
// angle.

#include <opencv2/core.hpp>
#include <vector>

// The bodies of carbon-film and of metal-film parts, BGR.
inline const cv::Scalar kBeigeBody(145, 185, 215);
inline const cv::Scalar kLightBlueBody(205, 160, 95);

// Band centres along the body, 0..1, for 3 to 5 bands: digits and multiplier evenly, the
// tolerance band apart.
std::vector<double> BandPlaces(std::size_t count);

// colours: colour numbers in reading order, 3 to 5 of them; background and body: BGR.
cv::Mat DrawnResistor(const std::vector<int>& colours, double degrees, cv::Scalar background,
                      cv::Scalar body);
