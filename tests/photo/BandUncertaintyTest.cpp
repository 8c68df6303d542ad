// SPDX-License-Identifier: MIT
// The ranking's word on its own first reading: bands whose colours fit their paints well give
// a confident, sure reading with no band marked unsure; a band painted halfway between red and
// brown is marked unsure between those two, and the confidence drops below sure; a brown band
// photographed dark and dull stays brown rather than turning black; a part whose colours read
// as well from either end is read from the end its gaps and its value point to; vivid blue
// stays blue.

#include <gtest/gtest.h>

#include <algorithm>

#include "photo/CieLab.h"
#include "photo/ColourModel.h"
#include "photo/ReadingRanking.h"

namespace {

enum : int {
    kGold = 2,
    kBlack = 3,
    kBrown = 4,
    kRed = 5,
    kYellow = 7,
    kGreen = 8,
    kBlue = 9,
    kViolet = 10
};

// How the paints look on a beige body in neutral light, CIE L*a*b*.
const cv::Vec3f kBeige(77, 4, 21);
const cv::Vec3f kYellowLook(80, -3, 70), kVioletLook(42, 28, -38), kBrownLook(44, 34, 28),
    kRedLook(48, 62, 40), kGoldLook(47, 20, 36), kGreenLook(40, -25, 5), kBlueLook(33, 3, -32),
    kBlackLook(22, 3, 8);

std::vector<int> FirstColours(const photo::Ranking& ranking) {
    return ranking.readings.empty() ? std::vector<int>{}
                                    : ranking.readings.front().proposal.colours;
}

// By default four bands, the wide gap before the tolerance band.
photo::Ranking Rank(const std::vector<cv::Vec3f>& bandsLab,
                    const std::vector<double>& positions = {40, 70, 100, 160}) {
    photo::BandSearch search{kBeige, 0.6, {}};
    std::vector<cv::Vec3f> bands;
    for (std::size_t i = 0; i < bandsLab.size(); ++i) {
        search.bands.push_back({positions[i], 40, bandsLab[i], 0, 0});
        bands.push_back(photo::BgrOf(bandsLab[i]));
    }
    const photo::ReaderTuning tuning = photo::ShippedTuning();
    return photo::RankReadings(
        search, photo::GuessCameras(photo::BgrOf(kBeige), std::nullopt, bands, tuning), tuning);
}

TEST(BandUncertainty, ClearBandsAreSure) {
    const photo::Ranking ranking = Rank({kYellowLook, kVioletLook, kBrownLook, kGoldLook});
    ASSERT_FALSE(ranking.readings.empty());
    const photo::RankedReading& first = ranking.readings.front();
    EXPECT_EQ(first.proposal.colours, (std::vector<int>{kYellow, kViolet, kBrown, kGold}));
    for (const std::vector<int>& unsure : first.unsure) EXPECT_TRUE(unsure.empty());
    EXPECT_GE(ranking.confidence, photo::ShippedTuning().sureThreshold);
}

TEST(BandUncertainty, ABandBetweenRedAndBrownIsUnsure) {
    const cv::Vec3f between = (kRedLook + kBrownLook) / 2;
    const photo::Ranking ranking = Rank({kYellowLook, kVioletLook, between, kGoldLook});
    ASSERT_FALSE(ranking.readings.empty());
    const photo::RankedReading& first = ranking.readings.front();
    ASSERT_EQ(first.proposal.colours.size(), 4U);
    const int third = first.proposal.colours[2];
    ASSERT_TRUE(third == kRed || third == kBrown) << third;
    EXPECT_EQ(first.unsure[2], (std::vector<int>{third, third == kRed ? kBrown : kRed}));
    for (const std::size_t band : {0U, 1U, 3U}) EXPECT_TRUE(first.unsure[band].empty()) << band;
    EXPECT_LT(ranking.confidence, photo::ShippedTuning().sureThreshold);
    // The other reading of that band comes next, with the same bands in the same places.
    ASSERT_GE(ranking.readings.size(), 2U);
    EXPECT_EQ(ranking.readings[1].bands, first.bands);
    EXPECT_EQ(ranking.readings[1].proposal.colours[2], third == kRed ? kBrown : kRed);
}

// Multiplier bands of dark umber brown, L* in the twenties to low thirties with a warm hue, as
// phone and lamp-lit photos show them: read as black they make the value ten times too small.
TEST(BandUncertainty, ADarkDullBrownStaysBrown) {
    const auto first = [](const std::vector<cv::Vec3f>& looks) {
        return FirstColours(Rank(looks));
    };
    const struct {
        std::vector<cv::Vec3f> looks;
        std::vector<int> colours;
    } cases[] = {
        {{kRedLook, kVioletLook, {26, 20, 15}, kGoldLook}, {kRed, kViolet, kBrown, kGold}},
        {{kGreenLook, kBlueLook, {28, 18, 17}, kGoldLook}, {kGreen, kBlue, kBrown, kGold}},
        {{kRedLook, kRedLook, {30, 22, 18}, kGoldLook}, {kRed, kRed, kBrown, kGold}},
    };
    for (const auto& [looks, colours] : cases) EXPECT_EQ(first(looks), colours) << looks[2];
    // A black band stays black beside it.
    EXPECT_EQ(first({kRedLook, kVioletLook, {22, 3, 6}, kGoldLook}),
              (std::vector<int>{kRed, kViolet, kBlack, kGold}));
}

// Five-band parts whose colours read as well from either end, as a microscope photographs them:
// the bands nearly evenly spaced, the gap before the tolerance band only a little wider, or not
// at all. Each is read from its right end whichever way it lies along the profile.
TEST(BandUncertainty, AFiveBandPartIsReadFromItsRightEnd) {
    const struct {
        std::vector<cv::Vec3f> looks;  // in reading order
        std::vector<double> positions;
        std::vector<int> colours;
    } cases[] = {
        // 10 kΩ, not 120 Ω: the last gap a tenth wider than the first.
        {{kBrownLook, kBlackLook, kBlackLook, kRedLook, kBrownLook},
         {40, 73, 106, 139, 176},
         {kBrown, kBlack, kBlack, kRed, kBrown}},
        // 1.5 kΩ, not 11 MΩ: evenly spaced, parts of 10 MΩ and more are rare.
        {{kBrownLook, kGreenLook, kBlackLook, kBrownLook, kBrownLook},
         {40, 73, 106, 139, 172},
         {kBrown, kGreen, kBlack, kBrown, kBrown}},
    };
    for (const auto& [looks, positions, colours] : cases) {
        EXPECT_EQ(FirstColours(Rank(looks, positions)), colours) << "as it lies";
        // The same part turned end for end: the profile meets its bands the other way round.
        std::vector<double> turned;
        for (const double position : positions) turned.insert(turned.begin(), 212 - position);
        EXPECT_EQ(FirstColours(Rank({looks.rbegin(), looks.rend()}, turned)), colours) << "turned";
    }
}

// Vivid blue bands, as a phone or a cold shade shows them: bright in chroma and turned towards
// violet, yet bluer than any violet band those cameras show. Violet bands, cool or warm, stay
// violet.
TEST(BandUncertainty, VividBlueStaysBlueAndVioletViolet) {
    const struct {
        cv::Vec3f look;
        int colour;
    } cases[] = {
        {{31, 27, -57}, kBlue},
        {{30, 36, -64}, kBlue},
        {{40, 40, -39}, kViolet},
        {{41, 36, -16}, kViolet},
    };
    for (const auto& [look, colour] : cases) {
        EXPECT_EQ(FirstColours(Rank({kGreenLook, look, kYellowLook, kGoldLook})),
                  (std::vector<int>{kGreen, colour, kYellow, kGold}))
            << look;
    }
}

}  // namespace
