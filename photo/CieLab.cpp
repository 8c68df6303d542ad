// SPDX-License-Identifier: MIT
#include "photo/CieLab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace photo {
namespace {

// D65 white and the sRGB primaries.
constexpr float kWhiteX = 0.950456F, kWhiteZ = 1.088754F;
constexpr float kEpsilon = 0.008856F;  // (6/29)³
// This is 116 · 7.787, so the straight piece of L* in LabOfLinear is the same line as 116 · F(y) -
// 16.
constexpr float kKappa = 903.3F;

float Linear(float c) { return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F); }

// The clamp comes first because Lab can describe colours outside sRGB, whose linear channels fall
// below 0 or above 1.
float Gamma(float c) {
    const float clipped = std::clamp(c, 0.0F, 1.0F);
    return clipped <= 0.0031308F ? 12.92F * clipped : 1.055F * std::pow(clipped, 1 / 2.4F) - 0.055F;
}

float F(float t) { return t > kEpsilon ? std::cbrt(t) : 7.787F * t + 16.0F / 116; }

// The threshold applies to the cube, not to t: F switches pieces at kEpsilon on its input, and the
// cube is that input recovered.
float InverseF(float t) {
    const float cube = t * t * t;
    return cube > kEpsilon ? cube : (t - 16.0F / 116) / 7.787F;
}

cv::Vec3f LabOfLinear(float r, float g, float b) {
    const float x = (0.412453F * r + 0.357580F * g + 0.180423F * b) / kWhiteX;
    const float y = 0.212671F * r + 0.715160F * g + 0.072169F * b;
    const float z = (0.019334F * r + 0.119193F * g + 0.950227F * b) / kWhiteZ;
    const float fy = F(y);
    return {y > kEpsilon ? 116 * fy - 16 : kKappa * y, 500 * (F(x) - fy), 200 * (fy - F(z))};
}

}  // namespace

cv::Vec3f LabOf(const cv::Vec3f& bgr) {
    return LabOfLinear(Linear(bgr[2]), Linear(bgr[1]), Linear(bgr[0]));
}

cv::Vec3f BgrOf(const cv::Vec3f& lab) {
    const float fy = (lab[0] + 16) / 116;
    const float x = InverseF(fy + lab[1] / 500) * kWhiteX;
    // The pieces meet at L* = 903.3 · 0.008856, about 8. Below that L* is proportional to y, so
    // cubing fy would give a wrong luminance.
    const float y = lab[0] > kKappa * kEpsilon ? fy * fy * fy : lab[0] / kKappa;
    const float z = InverseF(fy - lab[2] / 200) * kWhiteZ;
    return {Gamma(0.055648F * x - 0.204043F * y + 1.057311F * z),
            Gamma(-0.969256F * x + 1.875991F * y + 0.041556F * z),
            Gamma(3.240479F * x - 1.537150F * y - 0.498535F * z)};
}

cv::Mat LabPicture(const cv::Mat& bgr) {
    // An 8-bit channel has only 256 values, so the costly power is taken once for each on the
    // first call, and later pictures reuse the table.
    static const std::array<float, 256> linear = [] {
        std::array<float, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = Linear(static_cast<float>(i) / 255);
        }
        return table;
    }();
    cv::Mat lab(bgr.size(), CV_32FC3);
    for (int y = 0; y < bgr.rows; ++y) {
        const auto* in = bgr.ptr<cv::Vec3b>(y);
        auto* out = lab.ptr<cv::Vec3f>(y);
        for (int x = 0; x < bgr.cols; ++x) {
            // Pixels are stored blue first, while LabOfLinear takes red first, hence the indices
            // 2, 1, 0.
            out[x] = LabOfLinear(linear[in[x][2]], linear[in[x][1]], linear[in[x][0]]);
        }
    }
    return lab;
}

}  // namespace photo
