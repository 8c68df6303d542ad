// SPDX-License-Identifier: MIT
#include "photo/PhotoReader.h"

#include <opencv2/imgproc.hpp>
#include <optional>

#include "photo/BandStrip.h"
#include "photo/BodyFinder.h"
#include "photo/CieLab.h"
#include "photo/ReadingRanking.h"
#include "photo/WhiteBalance.h"

namespace photo {
namespace {

constexpr int kWorkingSide = 800;  // the longest side the photo is read at
constexpr int kFindingSide = 400;  // the longest side the body is looked for at
constexpr int kSmallestSide = 24;
constexpr float kShortestBody = 40;  // pixels of the photo as read

std::vector<cv::Vec3f> LabAlong(const Strip& strip, const cv::Vec3f& gains) {
    std::vector<cv::Vec3f> lab;
    for (const cv::Vec3f& colour : strip.bgr) {
        const cv::Vec3f balanced = colour.mul(gains);
        lab.push_back(LabOf({std::min(1.0F, balanced[0]), std::min(1.0F, balanced[1]),
                             std::min(1.0F, balanced[2])}));
    }
    return lab;
}

Point ToPhoto(const cv::Point2f& point, double scale) { return {point.x / scale, point.y / scale}; }

std::optional<PhotoReading> ReadBody(const cv::Mat& work, const cv::RotatedRect& body,
                                     const std::optional<cv::Vec3f>& background, double scale,
                                     const ReaderTuning& tuning) {
    // Shorter than this, three bands and their gaps are a few pixels each: no reading.
    if (std::max(body.size.width, body.size.height) < kShortestBody) return std::nullopt;
    const Strip strip = ColourAlongAxis(work, body);
    const cv::Vec3f bodyColour = BgrOf(BodyColour(LabAlong(strip, {1, 1, 1})));
    const BandSearch search =
        FindBands(LabAlong(strip, WhiteGains(bodyColour, background.value_or(cv::Vec3f()) * 255)));
    std::vector<cv::Vec3f> bands;
    for (const FoundBand& band : search.bands) {
        bands.push_back(
            MedianColour({strip.bgr.begin() + band.first, strip.bgr.begin() + band.last + 1}));
    }
    Ranking ranking =
        RankReadings(search, GuessCameras(bodyColour, background, bands, tuning), tuning);
    if (ranking.readings.empty()) return std::nullopt;

    PhotoReading reading;
    std::array<cv::Point2f, 4> corners;
    body.points(corners.data());
    for (std::size_t i = 0; i < corners.size(); ++i) reading.body[i] = ToPhoto(corners[i], scale);
    for (RankedReading& candidate : ranking.readings) {
        Proposal& proposal = candidate.proposal;
        for (std::size_t i = 0; i < candidate.bands.size(); ++i) {
            const double position = search.bands[candidate.bands[i]].position;
            proposal.marks.push_back(
                {ToPhoto(strip.start + strip.step * static_cast<float>(position), scale),
                 proposal.colours[i], candidate.unsure[i]});
        }
        reading.proposals.push_back(std::move(proposal));
    }
    reading.bands = reading.proposals.front().marks;
    reading.confidence = ranking.confidence;
    reading.sure = ranking.confidence >= tuning.sureThreshold;
    return reading;
}

double ScaleToFit(const cv::Mat& bgr, int side) {
    return std::min(1.0, static_cast<double>(side) / std::max(bgr.cols, bgr.rows));
}

cv::Mat Shrunk(const cv::Mat& bgr, double scale) {
    if (scale >= 1) return bgr;
    cv::Mat shrunk;
    cv::resize(bgr, shrunk, {}, scale, scale, cv::INTER_AREA);
    return shrunk;
}

PhotoReading Refusal(const char* reason) {
    PhotoReading reading;
    reading.reason = reason;
    return reading;
}

}  // namespace

PhotoReading ReadPhoto(const cv::Mat& bgr) { return ReadPhoto(bgr, ShippedTuning()); }

PhotoReading ReadPhoto(const cv::Mat& bgr, const ReaderTuning& tuning) {
    if (bgr.empty() || std::min(bgr.cols, bgr.rows) < kSmallestSide) {
        return Refusal("Снимок слишком мал, чтобы различить резистор");
    }
    const double scale = ScaleToFit(bgr, kWorkingSide);
    const cv::Mat work = Shrunk(bgr, scale);
    // The body's outline needs less detail than its colours.
    const double finding = ScaleToFit(work, kFindingSide);
    Scene scene = FindBodies(Shrunk(work, finding));
    for (cv::RotatedRect& body : scene.bodies) {
        const auto grow = static_cast<float>(1 / finding);
        body = cv::RotatedRect(body.center * grow, body.size * grow, body.angle);
    }
    for (const cv::RotatedRect& body : scene.bodies) {
        if (auto reading = ReadBody(work, body, scene.background / 255, scale, tuning))
            return *reading;
    }
    // A close-up: the body fills the frame, and the dominant colour is its own.
    if (auto reading = ReadBody(work, WholeFrameBody(work), std::nullopt, scale, tuning))
        return *reading;
    return Refusal(scene.bodies.empty()
                       ? "Резистор на фото не найден"
                       : "Полосы резистора не различить: снимок размыт, засвечен или слишком мал");
}

}  // namespace photo
