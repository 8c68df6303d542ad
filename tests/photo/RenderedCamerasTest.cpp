// SPDX-License-Identifier: MIT
// The rendered cameras as the judgement and the tuning rely on them: the same photos for the
// same camera, number and seed, whatever the count asked; and parts whose bands carry the
// labelled value, standard in the series of their tolerance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Cameras.h"
#include "StandardParts.h"
#include "model/BandReading.h"
#include "model/ReadingCheck.h"

namespace {

TEST(RenderedCameras, SamePhotoWhateverTheCount) {
    for (const Camera& camera : RenderedCameras()) {
        const std::vector<RenderedPhoto> two = RenderCamera(camera, 2, 5);
        const std::vector<RenderedPhoto> three = RenderCamera(camera, 3, 5);
        const std::vector<RenderedPhoto> otherSeed = RenderCamera(camera, 1, 6);
        ASSERT_EQ(three.size(), 3U);
        for (std::size_t i = 0; i < two.size(); ++i) {
            EXPECT_EQ(cv::norm(two[i].bgr, three[i].bgr, cv::NORM_INF), 0) << camera.name << i;
            EXPECT_EQ(two[i].colours, three[i].colours) << camera.name << i;
        }
        EXPECT_EQ(two[0].bgr.size(), camera.frame) << camera.name;
        EXPECT_EQ(two[0].bgr.type(), CV_8UC3) << camera.name;
        EXPECT_GT(cv::norm(two[0].bgr, otherSeed[0].bgr, cv::NORM_L1), 0) << camera.name;
        EXPECT_EQ(three[2].camera, camera.name);
    }
}

// Through a camera that changes nothing (daylight fully balanced, no glare, no JPEG), each
// band's middle shows its own paint among the two nearest of any maker's (the cylinder's
// shading and the paint's batch may take a dark gold nearer a brown): the bands stand where
// the photo says, in reading order, and their colours come out in the right channels.
TEST(RenderedCameras, NeutralCameraShowsThePaints) {
    Camera neutral{.name = "neutral"};
    neutral.closeUpShare = 0.5;
    for (const RenderedPhoto& photo : RenderCamera(neutral, 40, 1)) {
        ASSERT_EQ(photo.bandCentres.size(), photo.colours.size());
        for (std::size_t band = 0; band < photo.colours.size(); ++band) {
            const cv::Point centre(photo.bandCentres[band]);
            const cv::Scalar bgr =
                cv::mean(photo.bgr(cv::Rect(centre - cv::Point(1, 1), cv::Size(3, 3))));
            const cv::Vec3d rgb(bgr[2], bgr[1], bgr[0]);
            // Each colour's distance: that of the nearer maker's paint.
            std::vector<std::pair<double, int>> distances;
            for (int colour = 1; colour <= 12; ++colour) {
                double distance = 1e9;
                for (int maker = 0; maker < kPaintMakers; ++maker) {
                    distance = std::min(distance, cv::norm(rgb - PaintSrgb(colour, maker)));
                }
                distances.emplace_back(distance, colour);
            }
            std::sort(distances.begin(), distances.end());
            EXPECT_TRUE(distances[0].second == photo.colours[band] ||
                        distances[1].second == photo.colours[band])
                << "band " << band + 1 << " of " << photo.ohms << " Ω looks " << rgb;
        }
    }
}

TEST(StandardParts, BandsCarryAStandardValue) {
    cv::RNG random(3);
    for (const int bandCount : {3, 4, 5}) {
        for (int i = 0; i < 400; ++i) {
            const StandardPart part = RandomStandardPart(bandCount, random);
            ASSERT_EQ(part.colours.size(), static_cast<std::size_t>(bandCount));
            model::Bands bands{};
            std::copy(part.colours.begin(), part.colours.end(), bands.begin());
            const auto reading = model::ReadBands(bands, *model::BandLayoutOf(bandCount));
            ASSERT_TRUE(reading);
            const model::Ohms value = reading->Value();
            EXPECT_NEAR(static_cast<double>(value.mantissa) * std::pow(10.0, value.exponent),
                        part.ohms, 1e-9 * part.ohms);
            const model::Plausibility plausible = model::ReadingPlausibility(
                bands[0], bands[1], bands[2], bands[3], bands[4], bandCount);
            EXPECT_TRUE(plausible.readable && plausible.standard) << part.ohms;
            EXPECT_GE(part.ohms, 0.1);
            EXPECT_LT(part.ohms, 1e7);
        }
    }
}

}  // namespace
