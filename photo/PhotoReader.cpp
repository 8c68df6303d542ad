// SPDX-License-Identifier: MIT
#include "photo/PhotoReader.h"

#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>
#include <optional>

#include "photo/BandStrip.h"
#include "photo/BodyFinder.h"
#include "photo/CieLab.h"
#include "photo/ReadingRanking.h"
#include "photo/ResistorLikeness.h"
#include "photo/WhiteBalance.h"

namespace photo {
namespace {

// Works in three pixel scales: the picture as given, a work copy for colours, and a still smaller
// copy for finding bodies. ReadPhoto brings the bodies found back to the work copy and passes them
// in order to ReadBody, which samples the colours, ranks the readings and converts points to the
// given picture's pixels. The first body that yields a reading ends the search. The whole frame is
// tried last, and a refusal carries a reason and no proposals.
constexpr int kWorkingSide = 800;  // the longest side the photo is read at
constexpr int kFindingSide = 400;  // the longest side the body is looked for at
constexpr int kSmallestSide = 24;
constexpr float kShortestBody = 40;  // pixels of the photo as read

Point ToPhoto(const cv::Point2f& point, double scale) { return {point.x / scale, point.y / scale}; }

// A body's colours along its axis, its bands and their colours as photographed.
struct Profile {
    cv::RotatedRect rect;
    Strip strip;
    cv::Vec3f body;
    BandSearch search;
    std::vector<cv::Vec3f> bands;
};

Profile ProfileAlong(const cv::Mat& work, const cv::RotatedRect& rect,
                     const std::optional<cv::Vec3f>& background) {
    Profile profile{rect, ColourAlongAxis(work, rect), {}, {}, {}};
    const Strip& strip = profile.strip;
    profile.body = BgrOf(BodyColour(LabAlong(strip, {1, 1, 1})));
    profile.search = FindBands(
        LabAlong(strip, WhiteGains(profile.body, background.value_or(cv::Vec3f()) * 255)));
    for (const FoundBand& band : profile.search.bands) {
        profile.bands.push_back(
            MedianColour({strip.bgr.begin() + band.first, strip.bgr.begin() + band.last + 1}));
    }
    return profile;
}

// Along the outline, or, when it already shows a part's digits, along it lengthened past a
// band it may have left out at an end.
Profile ProfileOf(const cv::Mat& work, const cv::RotatedRect& rect,
                  const std::optional<cv::Vec3f>& background) {
    constexpr std::size_t kDigitsSeen = 3;
    Profile profile = ProfileAlong(work, rect, background);
    if (profile.search.bands.size() < kDigitsSeen) return profile;
    const cv::RotatedRect reach = BodyReach(work, rect, background);
    if (reach.size == rect.size && reach.center == rect.center) return profile;
    return ProfileAlong(work, reach, background);
}

// How clearly the profile's bands stand out: the prominences of the clearest few.
double StandOut(const Profile& profile) {
    constexpr std::size_t kCounted = 4;
    std::vector<double> prominences;
    for (const FoundBand& band : profile.search.bands) prominences.push_back(band.prominence);
    std::sort(prominences.begin(), prominences.end(), std::greater<>());
    prominences.resize(std::min(prominences.size(), kCounted));
    return std::accumulate(prominences.begin(), prominences.end(), 0.0);
}

// Lines of print or a striped cloth have bands all of one colour, or none; a resistor's differ.
bool BandsDiffer(const Profile& profile) {
    constexpr double kLeastDifference = 8;  // a*, b* between the most different two
    double most = 0;
    for (const cv::Vec3f& a : profile.bands) {
        for (const cv::Vec3f& b : profile.bands) {
            const cv::Vec3f labA = LabOf(a), labB = LabOf(b);
            most = std::max(most,
                            static_cast<double>(std::hypot(labA[1] - labB[1], labA[2] - labB[2])));
        }
    }
    return most >= kLeastDifference;
}

// The share of the first reading's value when the bands are judged again by a looser model
// (colours allowed further from their paints, hues turned): a value that holds only under the
// tight one is no sure value.
double SecondOpinion(const Profile& profile, const std::optional<cv::Vec3f>& background,
                     const ReaderTuning& tuning, const RankedReading& first) {
    ReaderTuning looser = tuning;
    looser.colourSpread *= tuning.secondOpinionSpread;
    looser.hueTurns = tuning.secondOpinionTurns;
    const Ranking again = RankReadings(
        profile.search, GuessCameras(profile.body, background, profile.bands, looser), looser);
    double share = 0;
    for (const RankedReading& other : again.readings) {
        if (model::SameValue(other.proposal.value, first.proposal.value))
            share += other.proposal.score;
    }
    return share;
}

// bandsUnclear: set when the profile looks like a resistor's, its bands of several colours,
// but no reading fits them.
std::optional<PhotoReading> ReadProfile(const Profile& profile,
                                        const std::optional<cv::Vec3f>& background, double scale,
                                        const ReaderTuning& tuning, bool& bandsUnclear) {
    // Shorter than this, three bands and their gaps are a few pixels each: no reading.
    if (std::max(profile.rect.size.width, profile.rect.size.height) < kShortestBody) {
        return std::nullopt;
    }
    const std::vector<CameraGuess> guesses =
        GuessCameras(profile.body, background, profile.bands, tuning);
    if (!LooksLikeResistor(profile.strip, profile.search, profile.bands, profile.body, guesses,
                           !background)) {
        return std::nullopt;
    }
    if (profile.search.bands.size() < 3) return std::nullopt;
    bandsUnclear = bandsUnclear || BandsDiffer(profile);
    Ranking ranking = RankReadings(profile.search, guesses, tuning);
    if (ranking.readings.empty()) return std::nullopt;

    PhotoReading reading;
    std::array<cv::Point2f, 4> corners;
    profile.rect.points(corners.data());
    for (std::size_t i = 0; i < corners.size(); ++i) reading.body[i] = ToPhoto(corners[i], scale);
    const Strip& strip = profile.strip;
    for (RankedReading& candidate : ranking.readings) {
        Proposal& proposal = candidate.proposal;
        for (std::size_t i = 0; i < candidate.bands.size(); ++i) {
            const double position = profile.search.bands[candidate.bands[i]].position;
            proposal.marks.push_back(
                {ToPhoto(strip.start + strip.step * static_cast<float>(position), scale),
                 proposal.colours[i], candidate.unsure[i]});
        }
        reading.proposals.push_back(std::move(proposal));
    }
    reading.bands = reading.proposals.front().marks;
    reading.confidence = std::min(
        ranking.confidence, SecondOpinion(profile, background, tuning, ranking.readings.front()));
    reading.sure = reading.confidence >= tuning.sureThreshold;
    return reading;
}

double ScaleToFit(const cv::Mat& bgr, int side) {
    return std::min(1.0, static_cast<double>(side) / std::max(bgr.cols, bgr.rows));
}

cv::Mat Shrunk(const cv::Mat& bgr, double scale) {
    // The returned matrix shares the caller's pixels here, so it must be treated as read-only.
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
        return Refusal("too-small");
    }
    const double scale = ScaleToFit(bgr, kWorkingSide);
    const cv::Mat work = Shrunk(bgr, scale);
    // The body's outline needs less detail than its colours.
    const double finding = ScaleToFit(work, kFindingSide);
    const Scene scene = FindBodies(Shrunk(work, finding));
    std::vector<cv::RotatedRect> bodies = scene.bodies;
    bodies.insert(bodies.end(), scene.onPatchyGround.begin(), scene.onPatchyGround.end());
    for (cv::RotatedRect& body : bodies) {
        const auto grow = static_cast<float>(1 / finding);
        body = cv::RotatedRect(body.center * grow, body.size * grow, body.angle);
    }
    const cv::Vec3f background = scene.background / 255;
    bool bandsUnclear = false;
    for (const cv::RotatedRect& body : bodies) {
        if (auto reading = ReadProfile(ProfileOf(work, body, background), background, scale, tuning,
                                       bandsUnclear)) {
            return *reading;
        }
    }
    // A close-up: the body fills the frame, and the dominant colour is its own. Its axis is
    // the one along which the bands stand out more.
    const auto [edges, frame] = WholeFrameBodies(work);
    Profile closeUp = ProfileOf(work, edges, std::nullopt);
    if (Profile along = ProfileOf(work, frame, std::nullopt); StandOut(along) > StandOut(closeUp)) {
        closeUp = std::move(along);
    }
    if (auto reading = ReadProfile(closeUp, std::nullopt, scale, tuning, bandsUnclear)) {
        return *reading;
    }
    return Refusal(bandsUnclear ? "no-bands" : "no-resistor");
}

}  // namespace photo
