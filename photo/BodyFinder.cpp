// SPDX-License-Identifier: MIT
#include "photo/BodyFinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include <optional>
#include "photo/CieLab.h"

namespace photo {
namespace {

constexpr int kBinShift = 4;  // 16 levels a channel for the colour histogram
constexpr int kBinLevels = 256 >> kBinShift;
constexpr std::size_t kMaxBodies = 3;
// Lightness counts less than colour when telling the body from the background: backgrounds
// are lit unevenly, and glare is a change of lightness.
constexpr float kLightnessWeight = 0.4F;
constexpr double kMinSalience = 18;     // 8-bit Lab units
constexpr double kLargestHole = 0.005;  // of the photo
constexpr double kGlareValue = 235;
constexpr double kGlareSaturation = 40;
constexpr double kGlareHalo = 0.015;  // of the photo's shorter side
constexpr double kLocalGround = 0.6;  // of the shorter side: the window of the ground about a pixel
constexpr double kMostOnBorder = 0.05;  // of a body's outline

std::size_t BinOf(const cv::Vec3b& lab) {
    return static_cast<std::size_t>(((lab[0] >> kBinShift) * kBinLevels + (lab[1] >> kBinShift)) *
                                        kBinLevels +
                                    (lab[2] >> kBinShift));
}

struct Dominant {
    cv::Vec3f lab, bgr;
};

// L*a*b* in OpenCV's 8-bit form: L* × 255/100, a* and b* + 128.
cv::Mat EightBitLab(const cv::Mat& bgr) {
    const cv::Mat lab = LabPicture(bgr);
    cv::Mat eightBit;
    lab.convertTo(eightBit, CV_8UC3);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3f>(y);
        auto* out = eightBit.ptr<cv::Vec3b>(y);
        for (int x = 0; x < lab.cols; ++x) {
            out[x] = {cv::saturate_cast<uchar>(in[x][0] * 255 / 100),
                      cv::saturate_cast<uchar>(in[x][1] + 128),
                      cv::saturate_cast<uchar>(in[x][2] + 128)};
        }
    }
    return eightBit;
}

Dominant DominantColour(const cv::Mat& lab, const cv::Mat& bgr) {
    std::vector<int> counts(std::size_t{kBinLevels * kBinLevels * kBinLevels}, 0);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* row = lab.ptr<cv::Vec3b>(y);
        for (int x = 0; x < lab.cols; ++x) ++counts[BinOf(row[x])];
    }
    const auto mode =
        static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    cv::Vec3d labSum, bgrSum;
    double n = 0;
    for (int y = 0; y < lab.rows; ++y) {
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3b& pixel = lab.at<cv::Vec3b>(y, x);
            if (BinOf(pixel) != mode) continue;
            labSum += cv::Vec3d(pixel);
            bgrSum += cv::Vec3d(bgr.at<cv::Vec3b>(y, x));
            ++n;
        }
    }
    return {cv::Vec3f(labSum / n), cv::Vec3f(bgrSum / n)};
}

cv::Mat Salience(const cv::Mat& lab, const cv::Vec3f& background) {
    cv::Mat salience(lab.size(), CV_8U);
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3b>(y);
        auto* out = salience.ptr<unsigned char>(y);
        for (int x = 0; x < lab.cols; ++x) {
            const float dl = kLightnessWeight * (static_cast<float>(in[x][0]) - background[0]);
            const float da = static_cast<float>(in[x][1]) - background[1];
            const float db = static_cast<float>(in[x][2]) - background[2];
            out[x] = cv::saturate_cast<unsigned char>(std::sqrt(dl * dl + da * da + db * db));
        }
    }
    return salience;
}

// How far each pixel lies from the ground: the nearer of the photo's dominant colour and the
// ground's colour about the pixel (the median over a window wider than a body), for a ground
// lit unevenly or shining in patches.
cv::Mat SalienceOnPatchyGround(const cv::Mat& lab, const cv::Vec3f& background) {
    cv::Mat local;
    const int window =
        std::max(7, static_cast<int>(kLocalGround * std::min(lab.cols, lab.rows)) | 1);
    cv::medianBlur(lab, local, window);
    cv::Mat salience(lab.size(), CV_8U);
    const auto distance = [](const cv::Vec3b& pixel, const cv::Vec3f& ground) {
        const float dl = kLightnessWeight * (static_cast<float>(pixel[0]) - ground[0]);
        const float da = static_cast<float>(pixel[1]) - ground[1];
        const float db = static_cast<float>(pixel[2]) - ground[2];
        return std::sqrt(dl * dl + da * da + db * db);
    };
    for (int y = 0; y < lab.rows; ++y) {
        const auto* in = lab.ptr<cv::Vec3b>(y);
        const auto* around = local.ptr<cv::Vec3b>(y);
        auto* out = salience.ptr<unsigned char>(y);
        for (int x = 0; x < lab.cols; ++x) {
            out[x] = cv::saturate_cast<unsigned char>(
                std::min(distance(in[x], background), distance(in[x], cv::Vec3f(around[x]))));
        }
    }
    return salience;
}

// The share of an outline's points on the photo's edge: high for the frame, a table's edge or
// a part cut off by the edge, low for a body whose leads run out of the photo.
double BorderShare(const std::vector<cv::Point>& outline, const cv::Size& size) {
    const auto onBorder = std::count_if(outline.begin(), outline.end(), [&](const cv::Point& p) {
        return p.x <= 1 || p.y <= 1 || p.x >= size.width - 2 || p.y >= size.height - 2;
    });
    return static_cast<double>(onBorder) / static_cast<double>(outline.size());
}

// A body's outline drawn from axis and thickness are long side to short side 1.6 to 8; a
// blob that is round (glare), huge (the background's other half) or hollow is none.
double BodyLikeness(const cv::RotatedRect& rect, double area, const cv::Size& image) {
    const double longSide = std::max(rect.size.width, rect.size.height);
    const double shortSide = std::min(rect.size.width, rect.size.height);
    if (shortSide < 4) return 0;
    const double aspect = longSide / shortSide;
    if (aspect < 1.6 || aspect > 8) return 0;
    const double solidity = area / (longSide * shortSide);
    if (solidity < 0.55) return 0;
    if (longSide * shortSide > 0.5 * image.area()) return 0;
    return area * solidity;
}

struct Candidate {
    cv::RotatedRect rect;
    double likeness;
};

// Leads and whiskers are thinner than the body: opened away at one of a few widths, relative
// to the photo, the body is left on its own.
constexpr std::array<double, 6> kOpeningWidths{0.01, 0.02, 0.035, 0.06, 0.1, 0.15};

bool SamePlace(const cv::RotatedRect& a, const cv::RotatedRect& b) {
    const double shortSide = std::min({a.size.width, a.size.height, b.size.width, b.size.height});
    return cv::norm(a.center - b.center) < 0.5 * shortSide;
}

void AddCandidates(const cv::Mat& mask, const cv::Size& image, std::vector<Candidate>& out) {
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    const double minArea = 0.001 * image.area();
    for (const std::vector<cv::Point>& contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < minArea) continue;
        Candidate candidate{cv::minAreaRect(contour), 0};
        candidate.likeness = BodyLikeness(candidate.rect, area, image);
        if (candidate.likeness <= 0) continue;
        // A body that fills the frame is read as a close-up.
        if (BorderShare(contour, image) > kMostOnBorder) continue;
        const auto same = std::find_if(out.begin(), out.end(), [&](const Candidate& other) {
            return SamePlace(other.rect, candidate.rect);
        });
        if (same == out.end()) {
            out.push_back(candidate);
        } else if (same->likeness < candidate.likeness) {
            *same = candidate;
        }
    }
}

// The likeliest bodies among the pixels that stand out, glare left out.
std::vector<cv::RotatedRect> BodiesStandingOut(const cv::Mat& salience, const cv::Mat& glare) {
    cv::Mat mask;
    const double otsu = cv::threshold(salience, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    if (otsu < kMinSalience) cv::threshold(salience, mask, kMinSalience, 255, cv::THRESH_BINARY);
    mask.setTo(0, glare);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));

    // Small holes (glare on the body) filled; the background inside a frame is no hole.
    std::vector<std::vector<cv::Point>> outlines;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(mask, outlines, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    cv::Mat filled = mask.clone();
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const bool hole = hierarchy[i][3] >= 0;
        if (hole && cv::contourArea(outlines[i]) < kLargestHole * mask.size().area()) {
            cv::drawContours(filled, outlines, static_cast<int>(i), 255, cv::FILLED);
        }
    }

    std::vector<Candidate> candidates;
    const int side = std::min(mask.cols, mask.rows);
    for (const double width : kOpeningWidths) {
        const int diameter = std::max(3, static_cast<int>(width * side) | 1);
        // Closed first: a band as pale as the background splits the body in two.
        const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, {diameter, diameter});
        cv::Mat opened;
        cv::morphologyEx(filled, opened, cv::MORPH_CLOSE, disc);
        cv::morphologyEx(opened, opened, cv::MORPH_OPEN, disc);
        AddCandidates(opened, mask.size(), candidates);
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.likeness > b.likeness; });
    std::vector<cv::RotatedRect> bodies;
    for (const Candidate& candidate : candidates) {
        if (bodies.size() == kMaxBodies) break;
        bodies.push_back(candidate.rect);
    }
    return bodies;
}

}  // namespace

Scene FindBodies(const cv::Mat& bgr) {
    cv::Mat smooth;
    cv::GaussianBlur(bgr, smooth, {5, 5}, 0);
    const cv::Mat lab = EightBitLab(smooth);
    const Dominant dominant = DominantColour(lab, smooth);
    // Glare, bright and colourless, is nobody's colour: a lamp's reflection beside the body
    // would otherwise join it.
    cv::Mat hsv, glare;
    cv::cvtColor(smooth, hsv, cv::COLOR_BGR2HSV);
    cv::inRange(hsv, cv::Scalar(0, 0, kGlareValue), cv::Scalar(180, kGlareSaturation, 255), glare);
    // With its halo.
    const int halo = std::max(3, static_cast<int>(kGlareHalo * std::min(bgr.cols, bgr.rows)) | 1);
    cv::dilate(glare, glare, cv::getStructuringElement(cv::MORPH_ELLIPSE, {halo, halo}));
    return {dominant.bgr, BodiesStandingOut(Salience(lab, dominant.lab), glare),
            BodiesStandingOut(SalienceOnPatchyGround(lab, dominant.lab), glare)};
}

std::array<cv::RotatedRect, 2> WholeFrameBodies(const cv::Mat& bgr) {
    cv::Mat grey, gx, gy;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    cv::Sobel(grey, gx, CV_32F, 1, 0);
    cv::Sobel(grey, gy, CV_32F, 0, 1);
    // The structure tensor's main direction: the way the bands' edges face.
    const double xx = gx.dot(gx), yy = gy.dot(gy), xy = gx.dot(gy);
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    const double width = bgr.cols, height = bgr.rows;
    const double length = 0.98 * std::min(c > 1e-3 ? width / c : 1e9, s > 1e-3 ? height / s : 1e9);
    const double thickness = 0.6 * std::min(width, height);
    const cv::Point2f centre(static_cast<float>(width / 2), static_cast<float>(height / 2));
    const bool upright = height > width;
    return {cv::RotatedRect(centre,
                            cv::Size2f(static_cast<float>(length), static_cast<float>(thickness)),
                            static_cast<float>(angle * 180 / CV_PI)),
            cv::RotatedRect(centre,
                            cv::Size2f(static_cast<float>(0.98 * std::max(width, height)),
                                       static_cast<float>(thickness)),
                            upright ? 90.0F : 0.0F)};
}

}  // namespace photo
