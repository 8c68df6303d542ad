// SPDX-License-Identifier: MIT
#include "photo/BandStrip.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>

#include "photo/BandFinder.h"
#include "photo/CieLab.h"

namespace photo {
namespace {

constexpr int kMaxSteps = 320;          // the profile's resolution along the axis
constexpr double kKeptThickness = 0.7;  // the middle of the body across its axis
constexpr double kKeptRows = 0.6;       // the most colourful of those rows: glare is grey
constexpr float kGlareValue = 0.92F;
constexpr float kGlareSaturation = 0.15F;

// How far past each end the body is looked for, as a share of the outline's length, and the
// longest stretch of another colour crossed on the way (a band), as one of its thickness,
// which an outline cut short keeps.
constexpr double kReach = 0.35;
constexpr double kLongestCrossing = 0.4;
// ΔE from the body's colour, at most and as a share of the ground's: on a dim photo of a
// body near the ground's colour only a close match is the body.
constexpr double kBodyLike = 15;
constexpr double kBodyLikeOfGround = 0.5;
constexpr double kCloserToBody = 3;  // ΔE: nearer the body's colour than the ground's
// A body nearer the ground (ΔE) or greyer (chroma) than this has no end to find by colour.
constexpr double kApartFromGround = 20;
constexpr float kLeastBodyChroma = 6;
// Of the thickness: the narrowest band crossed, the shortest end cap past it, the farthest
// the two reach.
constexpr double kNarrowestBand = 0.05;
constexpr double kShortestCap = 0.08;
constexpr double kFarthest = 0.8;
// A band differs from the body clearly, not merely more than the body's colour varies.
constexpr double kClearBand = 1.5;
// How far a step's rows may lie from its colour: a few times the body's own, BGR 0..1.
constexpr float kEvenAcross = 2;
constexpr float kEvenAcrossNoise = 0.02F;

float Median(std::vector<float>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

Strip ColourAlongAxis(const cv::Mat& bgr, const cv::RotatedRect& rect) {
    std::array<cv::Point2f, 4> corners;
    rect.points(corners.data());
    // The long edge gives the axis; the profile runs along it.
    cv::Point2f along = corners[1] - corners[0], across = corners[2] - corners[1];
    if (cv::norm(along) < cv::norm(across)) std::swap(along, across);
    const double length = cv::norm(along), thickness = cv::norm(across);
    const int steps = std::clamp(static_cast<int>(length), 8, kMaxSteps);
    const double scale = length / steps;
    const int rows = std::max(3, static_cast<int>(thickness * kKeptThickness / scale));

    const cv::Point2f u = along * static_cast<float>(1 / length);
    const cv::Point2f v = across * static_cast<float>(1 / thickness);
    const cv::Point2f origin =
        rect.center - along * 0.5F - v * static_cast<float>(rows * scale / 2);
    // Patch pixel (x, y) samples the photo at origin + scale·(x·u + y·v).
    const float s = static_cast<float>(scale);
    const cv::Matx23f toPhoto(s * u.x, s * v.x, origin.x, s * u.y, s * v.y, origin.y);
    cv::Mat patch;
    cv::warpAffine(bgr, patch, toPhoto, {steps, rows}, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REPLICATE);
    patch.convertTo(patch, CV_32FC3, 1.0 / 255);

    cv::Mat hsv;
    cv::cvtColor(patch, hsv, cv::COLOR_BGR2HSV);
    std::vector<std::pair<float, int>> saturation;
    for (int y = 0; y < rows; ++y) {
        saturation.emplace_back(static_cast<float>(cv::mean(hsv.row(y))[1]), y);
    }
    std::sort(saturation.begin(), saturation.end(), std::greater<>());
    saturation.resize(std::max<std::size_t>(1, static_cast<std::size_t>(rows * kKeptRows)));

    Strip strip{origin + v * static_cast<float>(rows * scale / 2), u * s, {}, {}};
    std::vector<float> channel;
    for (int x = 0; x < steps; ++x) {
        // Glare (bright and grey) is left out where the column has enough else.
        std::vector<int> seen;
        for (const auto& [rowSaturation, y] : saturation) {
            const cv::Vec3f& pixel = hsv.at<cv::Vec3f>(y, x);
            if (pixel[2] < kGlareValue || pixel[1] > kGlareSaturation) seen.push_back(y);
        }
        if (seen.size() < 3) {
            seen.clear();
            for (const auto& row : saturation) seen.push_back(row.second);
        }
        cv::Vec3f colour;
        for (int c = 0; c < 3; ++c) {
            channel.clear();
            for (const int y : seen) channel.push_back(patch.at<cv::Vec3f>(y, x)[c]);
            colour[c] = Median(channel);
        }
        strip.bgr.push_back(colour);
        channel.clear();
        for (const int y : seen) {
            channel.push_back(static_cast<float>(cv::norm(patch.at<cv::Vec3f>(y, x) - colour)));
        }
        strip.across.push_back(Median(channel));
    }
    return strip;
}

std::vector<cv::Vec3f> LabAlong(const Strip& strip, const cv::Vec3f& gains) {
    std::vector<cv::Vec3f> lab;
    for (const cv::Vec3f& colour : strip.bgr) {
        const cv::Vec3f balanced = colour.mul(gains);
        lab.push_back(LabOf({std::min(1.0F, balanced[0]), std::min(1.0F, balanced[1]),
                             std::min(1.0F, balanced[2])}));
    }
    return lab;
}

cv::RotatedRect BodyReach(const cv::Mat& bgr, const cv::RotatedRect& rect,
                          const std::optional<cv::Vec3f>& background) {
    const double length = std::max(rect.size.width, rect.size.height);
    const double thickness = std::min(rect.size.width, rect.size.height);
    if (length <= thickness) return rect;
    const cv::RotatedRect longer(
        rect.center,
        rect.size.width >= rect.size.height
            ? cv::Size2f(static_cast<float>(length * (1 + 2 * kReach)), rect.size.height)
            : cv::Size2f(rect.size.width, static_cast<float>(length * (1 + 2 * kReach))),
        rect.angle);
    const Strip strip = ColourAlongAxis(bgr, longer);
    const int steps = static_cast<int>(strip.bgr.size());
    const double perStep = cv::norm(strip.step);
    const int first = static_cast<int>(std::lround(kReach * length / perStep));
    const int last = std::min(steps - 1, steps - 1 - first);
    if (last - first < 8) return rect;

    const std::vector<cv::Vec3f> lab = LabAlong(strip, {1, 1, 1});
    const cv::Vec3f body = BodyColour({lab.begin() + first, lab.begin() + last + 1});
    const std::optional<cv::Vec3f> ground =
        background ? std::optional(LabOf(*background)) : std::nullopt;
    // A body hardly apart from the ground has no end to find by colour; nor has a grey one,
    // print rather than paint.
    if ((ground && cv::norm(body - *ground) < kApartFromGround) ||
        std::hypot(body[1], body[2]) < kLeastBodyChroma) {
        return rect;
    }
    const double likeness =
        ground ? std::min(kBodyLike, kBodyLikeOfGround * cv::norm(body - *ground)) : kBodyLike;
    // A step of the body is of one colour across it; where a lead meets the ground it is not.
    std::vector<float> across(strip.across.begin() + first, strip.across.begin() + last + 1);
    const float evenAcross = kEvenAcross * Median(across) + kEvenAcrossNoise;
    const cv::Rect frame(0, 0, bgr.cols, bgr.rows);
    const auto bodyLike = [&](int i) {
        const cv::Point2f at = strip.start + strip.step * static_cast<float>(i);
        if (!frame.contains(cv::Point(static_cast<int>(at.x), static_cast<int>(at.y)))) {
            return false;
        }
        if (strip.across[static_cast<std::size_t>(i)] > evenAcross) return false;
        const double fromBody = cv::norm(lab[static_cast<std::size_t>(i)] - body);
        return fromBody < likeness && (!ground || cv::norm(lab[static_cast<std::size_t>(i)] -
                                                           *ground) > fromBody + kCloserToBody);
    };
    const int crossing = static_cast<int>(kLongestCrossing * thickness / perStep);
    const int band = std::max(1, static_cast<int>(kNarrowestBand * thickness / perStep));
    const int cap = std::max(1, static_cast<int>(kShortestCap * thickness / perStep));
    const int farthest = static_cast<int>(kFarthest * thickness / perStep);
    // Past the end, the last stretch of the body's colour long enough for an end cap that lies
    // beyond a band: more body alone adds nothing to read, and may be the ground or a lead.
    const auto reach = [&](int from, int direction) {
        int end = from, other = 0, like = 0;
        double clearest = 0;  // of the steps of the stretch of another colour
        bool pastBand = false;
        for (int i = from + direction; i >= 0 && i < steps; i += direction) {
            if (other > crossing || std::abs(i - from) > farthest) break;
            if (bodyLike(i)) {
                pastBand = pastBand || (other >= band && clearest >= kClearBand * likeness);
                other = 0;
                clearest = 0;
                if (++like >= cap && pastBand) end = i;
            } else {
                like = 0;
                ++other;
                clearest = std::max(
                    clearest,
                    static_cast<double>(cv::norm(lab[static_cast<std::size_t>(i)] - body)));
            }
        }
        return end;
    };
    const int start = reach(first, -1), end = reach(last, 1);
    if (start == first && end == last) return rect;
    const cv::Point2f centre = strip.start + strip.step * static_cast<float>((start + end) / 2.0);
    const double angle = std::atan2(strip.step.y, strip.step.x) * 180 / CV_PI;
    return {
        centre,
        cv::Size2f(static_cast<float>((end - start + 1) * perStep), static_cast<float>(thickness)),
        static_cast<float>(angle)};
}

}  // namespace photo
