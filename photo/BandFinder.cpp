// SPDX-License-Identifier: MIT
#include "photo/BandFinder.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace photo {
namespace {

constexpr double kEndMargin = 0.04;    // of the length: the rounded ends are shaded
constexpr double kMinProminence = 5;   // ΔE below which a bump is noise
constexpr double kBodyTolerance = 15;  // ΔE within which a step is the body's colour
constexpr float kBurntLightness = 97;
constexpr float kBurntChroma = 5;
// Of the length: bumps closer than this are one band, unless their colours differ this much
// (ΔE; two bands touching, on a body too long for them); closer still, always one.
constexpr double kMinSpacing = 1.0 / 14;
constexpr double kOtherBand = 30;
constexpr double kLeastSpacing = 1.0 / 30;

}  // namespace

cv::Vec3f MedianColour(const std::vector<cv::Vec3f>& colours) {
    cv::Vec3f median;
    std::vector<float> channel(colours.size());
    for (int c = 0; c < 3; ++c) {
        for (std::size_t i = 0; i < colours.size(); ++i) channel[i] = colours[i][c];
        const auto middle = channel.begin() + static_cast<std::ptrdiff_t>(channel.size() / 2);
        std::nth_element(channel.begin(), middle, channel.end());
        median[c] = *middle;
    }
    return median;
}

namespace {

double Difference(const cv::Vec3f& a, const cv::Vec3f& b) { return cv::norm(a - b); }

// Each local maximum with its prominence: how far it rises above the higher of the lowest
// points on either side before a higher value.
std::vector<std::pair<int, double>> Peaks(const std::vector<double>& d, int from, int to) {
    std::vector<std::pair<int, double>> peaks;
    for (int i = from; i < to; ++i) {
        const auto at = [&](int j) { return d[static_cast<std::size_t>(j)]; };
        if ((i > from && at(i - 1) >= at(i)) || (i + 1 < to && at(i + 1) > at(i))) continue;
        double leftLow = at(i), rightLow = at(i);
        for (int j = i - 1; j >= from && at(j) <= at(i); --j) leftLow = std::min(leftLow, at(j));
        for (int j = i + 1; j < to && at(j) <= at(i); ++j) rightLow = std::min(rightLow, at(j));
        const double prominence = at(i) - std::max(leftLow, rightLow);
        if (prominence >= kMinProminence) peaks.emplace_back(i, prominence);
    }
    return peaks;
}

}  // namespace

cv::Vec3f BodyColour(const std::vector<cv::Vec3f>& lab) {
    const cv::Vec3f first = MedianColour(lab);
    std::vector<cv::Vec3f> body;
    for (const cv::Vec3f& colour : lab) {
        if (Difference(colour, first) < kBodyTolerance) body.push_back(colour);
    }
    return body.empty() ? first : MedianColour(body);
}

BandSearch FindBands(const std::vector<cv::Vec3f>& lab) {
    BandSearch search{BodyColour(lab), 0, {}};
    const int steps = static_cast<int>(lab.size());
    cv::Mat difference(1, steps, CV_64F);
    for (int i = 0; i < steps; ++i) {
        difference.at<double>(0, i) = Difference(lab[static_cast<std::size_t>(i)], search.bodyLab);
    }
    search.bodyShare = cv::countNonZero(difference < kBodyTolerance) / static_cast<double>(steps);
    const double sigma = std::max(1.0, steps / 200.0);
    cv::GaussianBlur(difference, difference, {0, 0}, sigma, 0, cv::BORDER_REPLICATE);
    const std::vector<double> d(difference.begin<double>(), difference.end<double>());

    const int margin = static_cast<int>(kEndMargin * steps);
    std::vector<std::pair<int, double>> peaks = Peaks(d, margin, steps - margin);
    // Of two bumps closer than a band is wide, the clearer one, unless they differ in colour.
    std::sort(peaks.begin(), peaks.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    const double spacing = kMinSpacing * steps, least = kLeastSpacing * steps;
    std::vector<std::pair<int, double>> kept;
    for (const auto& peak : peaks) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const auto& other) {
            const double apart = std::abs(other.first - peak.first);
            return apart < least ||
                   (apart < spacing &&
                    Difference(lab[static_cast<std::size_t>(other.first)],
                               lab[static_cast<std::size_t>(peak.first)]) < kOtherBand);
        });
        if (!near) kept.push_back(peak);
    }
    std::sort(kept.begin(), kept.end());

    for (const auto& [centre, prominence] : kept) {
        // Glare burnt to white is no band.
        const cv::Vec3f& middle = lab[static_cast<std::size_t>(centre)];
        if (middle[0] > kBurntLightness && std::hypot(middle[1], middle[2]) < kBurntChroma)
            continue;
        // The band's colour from the steps around its centre that stand out nearly as much.
        const double floor = d[static_cast<std::size_t>(centre)] - 0.3 * prominence;
        int first = centre, last = centre;
        while (first > 0 && d[static_cast<std::size_t>(first - 1)] >= floor) --first;
        while (last + 1 < steps && d[static_cast<std::size_t>(last + 1)] >= floor) ++last;
        const std::vector<cv::Vec3f> core(lab.begin() + first, lab.begin() + last + 1);
        search.bands.push_back(
            {static_cast<double>(centre), prominence, MedianColour(core), first, last});
    }
    return search;
}

}  // namespace photo
