// SPDX-License-Identifier: MIT
#include "photo/WhiteBalance.h"

#include <algorithm>
#include <cmath>

#include "photo/CieLab.h"

namespace photo {
namespace {

// Carbon-film beige in neutral light, BGR.
const cv::Vec3f kBeige(145.0F / 255, 185.0F / 255, 215.0F / 255);
constexpr float kMaxGain = 4;

// Beige under any usual light and exposure: warm to pinkish and not vivid, or, under cold
// light, nearly colourless; never black.
bool CouldBeBeige(const cv::Vec3f& lab) {
    const double hue = std::atan2(lab[2], lab[1]) * 180 / CV_PI;
    const double chroma = std::hypot(lab[1], lab[2]);
    return lab[0] > 15 && (chroma < 18 || (hue > -30 && hue < 120 && chroma < 50));
}

// A grey or white background tinted by the light; darker ones are too noisy to balance on.
bool Lit(const cv::Vec3f& lab) { return lab[0] > 35; }

double Chroma(const cv::Vec3f& lab) { return std::hypot(lab[1], lab[2]); }

// To confirm a body's beige a strongly tinted background will do.
bool CouldBeTintedGrey(const cv::Vec3f& lab) { return Lit(lab) && Chroma(lab) < 35; }

// As the only reference: a nearly grey background, or one tinted the way light tints, warm
// (yellow to orange) or cold (blue); a pale green or pink table is no grey.
bool CouldBeLitGrey(const cv::Vec3f& lab) {
    const double hue = std::atan2(lab[2], lab[1]) * 180 / CV_PI;
    const bool warmOrCold = (hue > 50 && hue < 100) || (hue > -130 && hue < -70);
    return Lit(lab) && (Chroma(lab) < 20 || (warmOrCold && Chroma(lab) < 40));
}

cv::Vec3f GainsTo(const cv::Vec3f& target, const cv::Vec3f& seen) {
    cv::Vec3f gains;
    for (int c = 0; c < 3; ++c) gains[c] = std::min(kMaxGain, target[c] / std::max(seen[c], 1e-3F));
    return gains;
}

}  // namespace

cv::Vec3f WhiteGains(const cv::Vec3f& body, const cv::Vec3f& background) {
    const cv::Vec3f grey = background / 255;
    const cv::Vec3f greyLab = LabOf(grey);
    const float mean = (grey[0] + grey[1] + grey[2]) / 3;
    const cv::Vec3f backgroundGains = GainsTo({mean, mean, mean}, grey);
    const bool beigeOnGrey = CouldBeBeige(LabOf(body.mul(backgroundGains)));
    // A background grey in the light's tint tells a light blue body under warm light from a
    // beige one under cold light, which look alike.
    if (CouldBeLitGrey(greyLab)) return beigeOnGrey ? GainsTo(kBeige, body) : backgroundGains;
    // Under a strong cast beige looks blue or pink; balanced on a tinted background it shows.
    if ((CouldBeTintedGrey(greyLab) && beigeOnGrey) || CouldBeBeige(LabOf(body))) {
        return GainsTo(kBeige, body);
    }
    return {1, 1, 1};
}

}  // namespace photo
