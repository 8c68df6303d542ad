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
bool CouldBeGrey(const cv::Vec3f& lab) { return lab[0] > 35 && std::hypot(lab[1], lab[2]) < 35; }

cv::Vec3f GainsTo(const cv::Vec3f& target, const cv::Vec3f& seen) {
    cv::Vec3f gains;
    for (int c = 0; c < 3; ++c) gains[c] = std::min(kMaxGain, target[c] / std::max(seen[c], 1e-3F));
    return gains;
}

}  // namespace

cv::Vec3f WhiteGains(const cv::Vec3f& body, const cv::Vec3f& background) {
    const cv::Vec3f grey = background / 255;
    const bool greyBackground = CouldBeGrey(LabOf(grey));
    const float mean = (grey[0] + grey[1] + grey[2]) / 3;
    const cv::Vec3f backgroundGains =
        greyBackground ? GainsTo({mean, mean, mean}, grey) : cv::Vec3f(1, 1, 1);
    // Under a strong cast beige looks blue or pink; balanced on a grey background it shows.
    if (CouldBeBeige(LabOf(body)) ||
        (greyBackground && CouldBeBeige(LabOf(body.mul(backgroundGains))))) {
        return GainsTo(kBeige, body);
    }
    return backgroundGains;
}

}  // namespace photo
