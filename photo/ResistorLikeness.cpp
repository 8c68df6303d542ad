// SPDX-License-Identifier: MIT
#include "photo/ResistorLikeness.h"

#include <algorithm>
#include <cmath>

#include "photo/CieLab.h"

namespace photo {
namespace {

constexpr std::size_t kBandsJudged = 4;  // the clearest
// Of a band's difference from the body, how much its rows may differ from its colour.
constexpr double kMostAcross = 0.8;
// Of the profile, the least the body's colour covers.
constexpr double kLeastBodyShare = 0.12;
constexpr double kLeastCloseUpBodyShare = 0.3;
// The log odds of the likeliest body paint and the light it implies.
constexpr double kLeastBodyOdds = -9;
// BGR 0..1: how far the rows of a step may typically lie from its colour; more, and the
// stretch is a texture or a drawing rather than a painted cylinder.
constexpr float kMostRowSpread = 0.12F;
// Paper white: no body is painted so.
constexpr float kPaperLightness = 90;
constexpr float kPaperChroma = 6;

// The typical spread of the rows across a band, as a share of its difference from the body;
// averaged over the clearest bands.
double AcrossShare(const Strip& strip, const BandSearch& search,
                   const std::vector<cv::Vec3f>& bands, const cv::Vec3f& body) {
    std::vector<std::size_t> order(search.bands.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return search.bands[a].prominence > search.bands[b].prominence;
    });
    order.resize(std::min(order.size(), kBandsJudged));
    double share = 0;
    for (const std::size_t band : order) {
        const FoundBand& found = search.bands[band];
        std::vector<float> across(strip.across.begin() + found.first,
                                  strip.across.begin() + found.last + 1);
        const auto middle = across.begin() + static_cast<std::ptrdiff_t>(across.size() / 2);
        std::nth_element(across.begin(), middle, across.end());
        share += *middle / std::max(cv::norm(bands[band] - body), 1e-3);
    }
    return order.empty() ? 0 : share / static_cast<double>(order.size());
}

}  // namespace

bool LooksLikeResistor(const Strip& strip, const BandSearch& search,
                       const std::vector<cv::Vec3f>& bands, const cv::Vec3f& body,
                       const std::vector<CameraGuess>& guesses, bool closeUp) {
    if (search.bodyShare < (closeUp ? kLeastCloseUpBodyShare : kLeastBodyShare)) return false;
    std::vector<float> across(strip.across);
    const auto middle = across.begin() + static_cast<std::ptrdiff_t>(across.size() / 2);
    std::nth_element(across.begin(), middle, across.end());
    if (across.empty() || *middle > kMostRowSpread) return false;
    const cv::Vec3f lab = LabOf(body);
    if (lab[0] > kPaperLightness && std::hypot(lab[1], lab[2]) < kPaperChroma) return false;
    if (AcrossShare(strip, search, bands, body) > kMostAcross) return false;
    const auto likeliest = std::max_element(
        guesses.begin(), guesses.end(),
        [](const CameraGuess& a, const CameraGuess& b) { return a.logPrior < b.logPrior; });
    return likeliest != guesses.end() && likeliest->logPrior >= kLeastBodyOdds;
}

}  // namespace photo
