// SPDX-License-Identifier: MIT
// The colour model on bands as cameras show them, not as the paints are named: a brown band
// photographed dark and dull stays brown and does not turn black, and the bands' colours as a
// whole are read under one camera.

#include <gtest/gtest.h>

#include "photo/CieLab.h"
#include "photo/ColourModel.h"
#include "photo/ReadingRanking.h"

namespace {

enum : int { kGold = 2, kBlack = 3, kBrown = 4, kRed = 5, kGreen = 8, kBlue = 9, kViolet = 10 };

const cv::Vec3f kBeige(77, 4, 21);

std::vector<int> FirstReading(const std::vector<cv::Vec3f>& bandsLab) {
    photo::BandSearch search{kBeige, 0.6, {}};
    std::vector<cv::Vec3f> bands;
    const double positions[] = {40, 70, 100, 160};  // the wide gap before the tolerance band
    for (std::size_t i = 0; i < bandsLab.size(); ++i) {
        search.bands.push_back({positions[i], 40, bandsLab[i], 0, 0});
        bands.push_back(photo::BgrOf(bandsLab[i]));
    }
    const photo::ReaderTuning tuning = photo::ShippedTuning();
    const photo::Ranking ranking = photo::RankReadings(
        search, photo::GuessCameras(photo::BgrOf(kBeige), std::nullopt, bands, tuning), tuning);
    return ranking.readings.empty() ? std::vector<int>{}
                                    : ranking.readings.front().proposal.colours;
}

// Multiplier bands of dark umber brown, L* in the twenties to low thirties with a warm hue, as
// phone and lamp-lit photos show them: read as black they make the value ten times too small.
TEST(BandColours, ADarkDullBrownStaysBrown) {
    const cv::Vec3f red(48, 62, 40), violet(42, 28, -38), gold(47, 20, 36), green(40, -25, 5),
        blue(33, 3, -32);
    const struct {
        std::vector<cv::Vec3f> looks;
        std::vector<int> colours;
    } cases[] = {
        {{red, violet, {26, 20, 15}, gold}, {kRed, kViolet, kBrown, kGold}},
        {{green, blue, {28, 18, 17}, gold}, {kGreen, kBlue, kBrown, kGold}},
        {{red, red, {30, 22, 18}, gold}, {kRed, kRed, kBrown, kGold}},
    };
    for (const auto& [looks, colours] : cases) {
        EXPECT_EQ(FirstReading(looks), colours) << looks[2];
    }
    // A black band stays black beside it.
    EXPECT_EQ(FirstReading({red, violet, {22, 3, 6}, gold}),
              (std::vector<int>{kRed, kViolet, kBlack, kGold}));
}

}  // namespace
