// SPDX-License-Identifier: MIT
#include "photo/BandStrip.h"

#include <algorithm>
#include <numeric>
#include <opencv2/imgproc.hpp>

namespace photo {
namespace {

constexpr int kMaxSteps = 320;          // the profile's resolution along the axis
constexpr double kKeptThickness = 0.7;  // the middle of the body across its axis
constexpr double kKeptRows = 0.6;       // the most colourful of those rows: glare is grey
constexpr float kGlareValue = 0.92F;
constexpr float kGlareSaturation = 0.15F;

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

}  // namespace photo
