// SPDX-License-Identifier: MIT
#include "photo/ColourModel.h"

#include <algorithm>
#include <cmath>

#include "photo/CieLab.h"

namespace photo {
namespace {

// How band paints look on a photo balanced against a beige body in neutral light (CIE
// L*a*b*), by colour number − 1: darker and duller than their names suggest; brown a dark
// brick, gold an ochre, green a dark teal, blue a little towards violet and violet well towards
// magenta, as cameras show both, the metals no brighter than grey.
constexpr std::array<std::array<float, 3>, model::kColourCount> kPaintLab{{
    {66, 0, 2},     // silver
    {47, 20, 36},   // gold
    {22, 3, 8},     // black
    {44, 34, 28},   // brown
    {48, 62, 40},   // red
    {66, 44, 58},   // orange
    {80, -3, 70},   // yellow
    {40, -25, 5},   // green
    {33, 8, -34},   // blue
    {42, 38, -26},  // violet
    {62, -2, 0},    // grey
    {88, -1, 4},    // white
}};

// Metallic paints look paler where the light is diffuse (a dome, an overcast sky): a second
// look of gold and silver, as likely as the first.
constexpr std::array<std::array<float, 3>, 2> kDiffuseMetalLab{{
    {76, 0, 1},   // silver
    {64, 6, 30},  // gold
}};
// Brown ranges from the brick above to a dark, dull umber, nearer black than red in lightness
// but never grey: a look of its own, less usual, that lets a dark band with a warm hue stay brown.
constexpr std::array<float, 3> kDarkBrownLab{32, 20, 17};
constexpr std::size_t kBrown = 3;
constexpr double kDarkBrownShare = 0.5;

struct BodyPaint {
    cv::Vec3f lab;  // in neutral light
    double prior;
};

// Carbon film is beige; metal film light blue to teal or, less often, green or dark blue.
const std::array<BodyPaint, 5> kBodies{{
    {{77, 4, 21}, 0.5},
    {{62, -12, -22}, 0.15},
    {{66, -18, -12}, 0.1},
    {{55, -24, 10}, 0.1},
    {{35, 4, -34}, 0.15},
}};

constexpr float kMaxGain = 4;
constexpr double kFloor = 1e-4;  // no colour is ever ruled out by its look alone
// The light a balance implies: warm to cold along the way daylight and lamps vary (b*), hardly
// green or magenta (a*, which warm light raises a little).
constexpr double kLightTintSpread = 14;
constexpr double kLightWarmthSpread = 30;  // lamps are far warmer than shade is cold
constexpr double kLightColdSpread = 15;
constexpr double kWarmRedness = 0.15;
constexpr double kCastCost = 0.5;  // nats per cast step left after the balance
// Nats per unit of log chroma scale and of log contrast: most cameras are near the usual.
constexpr double kResponseCost = 1;
// A background that the balance turns grey speaks for it: tables and cards mostly are.
constexpr double kGreyBackground = 2;
constexpr double kGreySpread = 8;
constexpr float kLitBackground = 35;  // L*: darker ones are too noisy to judge

double LightLogPrior(const cv::Vec3f& gains) {
    cv::Vec3f white(1 / gains[0], 1 / gains[1], 1 / gains[2]);
    white /= std::max({white[0], white[1], white[2]});
    const cv::Vec3f lab = LabOf(white);
    const double tint = (lab[1] - kWarmRedness * lab[2]) / kLightTintSpread;
    const double warmth = lab[2] / (lab[2] > 0 ? kLightWarmthSpread : kLightColdSpread);
    return -0.5 * (tint * tint + warmth * warmth);
}

double BackgroundLogOdds(const cv::Vec3f& background, const cv::Vec3f& gains) {
    const cv::Vec3f lit = background.mul(gains);
    const cv::Vec3f lab =
        LabOf({std::min(1.0F, lit[0]), std::min(1.0F, lit[1]), std::min(1.0F, lit[2])});
    if (lab[0] < kLitBackground) return 0;
    const double chroma = std::hypot(lab[1], lab[2]) / kGreySpread;
    return kGreyBackground * std::exp(-0.5 * chroma * chroma);
}

double WeightedDistance2(const cv::Vec3f& a, const cv::Vec3f& b, double lightnessWeight) {
    const double dl = lightnessWeight * (a[0] - b[0]);
    const double da = a[1] - b[1], db = a[2] - b[2];
    return dl * dl + da * da + db * db;
}

double LogMeanExp(const ColourFit& fit) {
    const double top = *std::max_element(fit.begin(), fit.end());
    double sum = 0;
    for (const double value : fit) sum += std::exp(value - top);
    return top + std::log(sum / static_cast<double>(fit.size()));
}

cv::Vec3f Lab(const std::array<float, 3>& paint) { return {paint[0], paint[1], paint[2]}; }

// What the camera does to a paint's look once the body is balanced: chroma scaled and hues
// turned about grey, lightness stretched about the body's, a cast left.
struct Response {
    double chroma, turn, contrast, castA, castB;
    double logPrior;

    cv::Vec3f Seen(const std::array<float, 3>& paint, float bodyLightness) const {
        const double cosine = std::cos(turn), sine = std::sin(turn);
        return {static_cast<float>(bodyLightness + contrast * (paint[0] - bodyLightness)),
                static_cast<float>(chroma * (cosine * paint[1] - sine * paint[2]) + castA),
                static_cast<float>(chroma * (sine * paint[1] + cosine * paint[2]) + castB)};
    }
};

std::vector<Response> Responses(const ReaderTuning& tuning) {
    const std::array<double, 3> casts{-tuning.castStep, 0, tuning.castStep};
    std::vector<Response> responses;
    for (const double chroma : tuning.chromaScales) {
        for (const double degrees : tuning.hueTurns) {
            for (const double contrast : tuning.contrasts) {
                for (const double castA : casts) {
                    for (const double castB : casts) {
                        const double turn = degrees * CV_PI / 180;
                        responses.push_back(
                            {chroma, turn, contrast, castA, castB,
                             -kCastCost * ((castA != 0) + (castB != 0)) -
                                 kResponseCost * (std::abs(std::log(chroma)) +
                                                  std::abs(std::log(contrast)) + std::abs(turn))});
                    }
                }
            }
        }
    }
    return responses;
}

// Each body paint as named and in a duller mix, as makers' paints and sensors differ; with the
// share of that mix.
std::vector<std::pair<BodyPaint, double>> BodyMixes() {
    constexpr float kDuller = 0.6F;
    constexpr double kDullerShare = 0.2;
    std::vector<std::pair<BodyPaint, double>> mixes;
    for (const BodyPaint& paint : kBodies) {
        mixes.emplace_back(paint, 1 - kDullerShare);
        BodyPaint duller = paint;
        duller.lab[1] *= kDuller;
        duller.lab[2] *= kDuller;
        mixes.emplace_back(duller, kDullerShare);
    }
    return mixes;
}

}  // namespace

std::vector<CameraGuess> GuessCameras(const cv::Vec3f& body,
                                      const std::optional<cv::Vec3f>& background,
                                      const std::vector<cv::Vec3f>& bands,
                                      const ReaderTuning& tuning) {
    std::vector<std::pair<double, CameraGuess>> guesses;  // with their fit
    const double spread2 = 2 * tuning.colourSpread * tuning.colourSpread;
    const std::vector<Response> responses = Responses(tuning);
    const auto gainsTo = [&](const cv::Vec3f& lab) {
        const cv::Vec3f reference = BgrOf(lab);
        cv::Vec3f gains;
        for (int c = 0; c < 3; ++c) {
            gains[c] = std::min(kMaxGain, reference[c] / std::max(body[c], 1e-3F));
        }
        return gains;
    };
    std::vector<std::pair<BodyPaint, double>> mixes = BodyMixes();
    // Or a paint not named and the camera's own balance right, as likely as the light a named
    // paint would imply is.
    double ownLight = -1e300;
    for (const auto& mix : mixes)
        ownLight = std::max(ownLight, LightLogPrior(gainsTo(mix.first.lab)));
    mixes.emplace_back(BodyPaint{LabOf(body), tuning.ownBalance}, 1);
    for (const auto& [paint, mix] : mixes) {
        const cv::Vec3f gains = gainsTo(paint.lab);
        const bool own = &paint == &mixes.back().first;
        const double bodyPrior = std::log(paint.prior * mix) +
                                 (own ? ownLight : LightLogPrior(gains)) +
                                 (background ? BackgroundLogOdds(*background, gains) : 0);
        std::vector<cv::Vec3f> balanced;
        for (const cv::Vec3f& band : bands) {
            const cv::Vec3f lit = band.mul(gains);
            balanced.push_back(
                LabOf({std::min(1.0F, lit[0]), std::min(1.0F, lit[1]), std::min(1.0F, lit[2])}));
        }
        for (const Response& response : responses) {
            CameraGuess guess;
            guess.logPrior = bodyPrior + response.logPrior;
            guess.balanced = balanced;
            double fit = guess.logPrior;
            for (const cv::Vec3f& band : balanced) {
                ColourFit colours;
                for (std::size_t c = 0; c < colours.size(); ++c) {
                    const auto likelihood = [&](const std::array<float, 3>& paintLab) {
                        const cv::Vec3f seen = response.Seen(paintLab, paint.lab[0]);
                        return std::exp(-WeightedDistance2(band, seen, tuning.lightnessWeight) /
                                        spread2);
                    };
                    double looks = likelihood(kPaintLab[c]);
                    if (c < kDiffuseMetalLab.size()) {
                        looks = (looks + likelihood(kDiffuseMetalLab[c])) / 2;
                    } else if (c == kBrown) {
                        looks = std::max(looks, kDarkBrownShare * likelihood(kDarkBrownLab));
                    }
                    colours[c] = std::log(looks + kFloor);
                }
                guess.bands.push_back(colours);
                guess.anyColour.push_back(LogMeanExp(colours));
                fit += guess.anyColour.back();
            }
            guesses.emplace_back(fit, std::move(guess));
        }
    }
    const std::size_t kept = std::min(guesses.size(), tuning.guessesKept);
    std::partial_sort(guesses.begin(), guesses.begin() + static_cast<std::ptrdiff_t>(kept),
                      guesses.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CameraGuess> best;
    for (std::size_t i = 0; i < kept; ++i) best.push_back(std::move(guesses[i].second));
    return best;
}

double PaintDifference(int colourA, int colourB, const ReaderTuning& tuning) {
    return std::sqrt(WeightedDistance2(Lab(kPaintLab[static_cast<std::size_t>(colourA - 1)]),
                                       Lab(kPaintLab[static_cast<std::size_t>(colourB - 1)]),
                                       tuning.lightnessWeight));
}

double LookDifference(const cv::Vec3f& a, const cv::Vec3f& b, const ReaderTuning& tuning) {
    return std::sqrt(WeightedDistance2(a, b, tuning.lightnessWeight));
}

}  // namespace photo
