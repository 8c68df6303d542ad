// SPDX-License-Identifier: MIT
// The body's outline as the body finder may leave it, cut short before a band at one end (a
// tolerance band the colour of the ground, past its wider gap), and the bands found along it:
// the outline lengthened as far as the body's colour goes on finds the band it left out, and
// lengthens no outline into the ground or along a lead. Two bumps close together are two
// bands when their colours differ, one when a streak of glare splits a band.

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>
#include <tuple>

#include "DrawnResistor.h"
#include "photo/BandFinder.h"
#include "photo/BandStrip.h"
#include "photo/CieLab.h"

namespace {

// The drawn body lies along x from 250 to 550 about y = 300, 90 thick; a four-band part's
// tolerance band is 22 wide about x = 490.
constexpr float kBodyStart = 250, kBodyEnd = 550, kTolerance = 490;

cv::RotatedRect Outline(float from, float to) {
    return {{(from + to) / 2, 300}, {to - from, 90}, 0};
}

float Start(const cv::RotatedRect& rect) { return rect.center.x - rect.size.width / 2; }
float End(const cv::RotatedRect& rect) { return rect.center.x + rect.size.width / 2; }

// The bands' places along x.
std::vector<float> BandsAlong(const cv::Mat& photo, const cv::RotatedRect& rect) {
    const photo::Strip strip = photo::ColourAlongAxis(photo, rect);
    std::vector<cv::Vec3f> lab;
    for (const cv::Vec3f& colour : strip.bgr) lab.push_back(photo::LabOf(colour));
    std::vector<float> places;
    for (const photo::FoundBand& band : photo::FindBands(lab).bands) {
        places.push_back((strip.start + strip.step * static_cast<float>(band.position)).x);
    }
    return places;
}

bool AnyNear(const std::vector<float>& places, float x) {
    return std::any_of(places.begin(), places.end(),
                       [&](float place) { return std::abs(place - x) < 8; });
}

cv::Vec3f Unit(const cv::Scalar& bgr) {
    return {static_cast<float>(bgr[0] / 255), static_cast<float>(bgr[1] / 255),
            static_cast<float>(bgr[2] / 255)};
}

TEST(PhotoBandFinding, ReachesPastABandTheOutlineLeftOut) {
    // Wood, near the gold band's colour: an outline found against it may stop at the band.
    const cv::Scalar wood(50, 105, 165);
    const cv::Mat photo = DrawnResistor({4, 3, 5, 2}, 0, wood, kBeigeBody);
    const cv::RotatedRect cut = Outline(kBodyStart, kTolerance - 18);
    EXPECT_FALSE(AnyNear(BandsAlong(photo, cut), kTolerance));

    const cv::RotatedRect reach = photo::BodyReach(photo, cut, Unit(wood));
    EXPECT_GT(End(reach), kTolerance + 15);
    EXPECT_LT(End(reach), kBodyEnd + 10);
    EXPECT_NEAR(Start(reach), kBodyStart, 10);
    const std::vector<float> bands = BandsAlong(photo, reach);
    EXPECT_EQ(bands.size(), 4U);
    EXPECT_TRUE(AnyNear(bands, kTolerance));
    // A close-up has no ground to tell the body from; the body's colour alone leads.
    EXPECT_GT(End(photo::BodyReach(photo, cut, std::nullopt)), kTolerance + 15);
}

TEST(PhotoBandFinding, LengthensNoOutlineIntoTheGroundOrAlongALead) {
    const struct {
        const char* name;
        cv::Scalar ground;
        float from, to;  // the outline
    } cases[] = {
        {"whole body on white", {235, 235, 235}, kBodyStart, kBodyEnd},
        {"whole body on wood", {50, 105, 165}, kBodyStart, kBodyEnd},
        // Past the outline's end only the body's colour and the rounded cap: no band to find.
        {"end short of the cap, no band past it", {235, 235, 235}, kBodyStart, kBodyEnd - 30},
        {"turned, whole body", {235, 235, 235}, kBodyStart, kBodyEnd},
    };
    for (const auto& [name, ground, from, to] : cases) {
        const bool turned = std::string(name).starts_with("turned");
        const cv::Mat photo = DrawnResistor({4, 3, 5, 2}, turned ? 90 : 0, ground, kBeigeBody);
        cv::RotatedRect outline = Outline(from, to);
        if (turned) outline = {outline.center, {90, to - from}, 0};
        const cv::RotatedRect reach = photo::BodyReach(photo, outline, Unit(ground));
        const float length = std::max(reach.size.width, reach.size.height);
        EXPECT_NEAR(length, to - from, 6) << name;
        EXPECT_LT(cv::norm(reach.center - outline.center), 6) << name;
    }
}

// A profile of a beige body, L*a*b*, with stretches painted: [first, last) and colour.
std::vector<cv::Vec3f> Profile(const std::vector<std::tuple<int, int, cv::Vec3f>>& paints) {
    std::vector<cv::Vec3f> lab(320, cv::Vec3f(75, 5, 22));
    for (const auto& [first, last, colour] : paints) {
        std::fill(lab.begin() + first, lab.begin() + last, colour);
    }
    return lab;
}

TEST(PhotoBandFinding, TellsTouchingBandsOfTwoColoursApartButNotOneBandSplitByGlare) {
    const cv::Vec3f red(45, 55, 35), brown(35, 25, 20), green(40, -30, 8);
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, cv::Vec3f>> paints;
        std::vector<double> centres;  // of the bands to find
        double within;                // steps
    } cases[] = {
        // Closer than a fourteenth of the profile, as on a body found too long for its bands.
        {"red and green, a narrow gap between",
         {{98, 110, red}, {114, 126, green}, {200, 214, brown}},
         {104, 120, 207},
         4},
        {"brown split by a streak of glare",
         {{98, 126, brown}, {110, 114, cv::Vec3f(75, 5, 22)}, {200, 214, red}},
         {112, 207},
         14},
    };
    for (const auto& [name, paints, centres, within] : cases) {
        const photo::BandSearch search = photo::FindBands(Profile(paints));
        ASSERT_EQ(search.bands.size(), centres.size()) << name;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            EXPECT_NEAR(search.bands[i].position, centres[i], within) << name << ", band " << i;
        }
    }
}

}  // namespace
