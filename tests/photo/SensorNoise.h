// SPDX-License-Identifier: MIT
#pragma once

// A camera sensor's noise on a picture: Gaussian, the same each run for the same seed.

#include <opencv2/core.hpp>

cv::Mat WithSensorNoise(const cv::Mat& bgr, double sigma, unsigned seed = 21);
