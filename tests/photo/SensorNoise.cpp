// SPDX-License-Identifier: MIT
#include "SensorNoise.h"

// Adds seeded Gaussian noise in signed 16-bit, where negative values survive, then saturates the
// sum to 0..255.
cv::Mat WithSensorNoise(const cv::Mat& bgr, double sigma, unsigned seed) {
    cv::Mat noise(bgr.size(), CV_16SC3), noisy;
    cv::RNG generator(seed);
    generator.fill(noise, cv::RNG::NORMAL, 0, sigma);
    bgr.convertTo(noisy, CV_16SC3);
    noisy += noise;
    noisy.convertTo(noisy, CV_8UC3);
    return noisy;
}
