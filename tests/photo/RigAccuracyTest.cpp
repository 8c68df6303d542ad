// SPDX-License-Identifier: MIT
// How often the first proposal, and one of the first three, carries the labelled value: on the
// rig's photos as taken, and on copies altered as other cameras, lights and hands would alter
// them. Each test prints its figures and the photos it misread; the floors sit a little below
// what the reader reaches.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "RigPhotos.h"
#include "SensorNoise.h"
#include "photo/PhotoReader.h"
#include "photo/ReadingJson.h"

namespace {

struct Figures {
    double first = 0, firstThree = 0;
};

Figures Accuracy(const std::vector<RigPhoto>& photos,
                 const std::function<cv::Mat(const cv::Mat&)>& alter, const char* name) {
    int first = 0, firstThree = 0;
    std::string misread;
    for (const RigPhoto& photo : photos) {
        const photo::PhotoReading reading = photo::ReadPhoto(alter(photo.bgr));
        const auto& proposals = reading.proposals;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, proposals.size()); ++i) {
            if (photo::OhmsNumber(proposals[i].value) != photo.ohms) continue;
            if (i == 0) ++first;
            ++firstThree;
            break;
        }
        if (proposals.empty() || photo::OhmsNumber(proposals[0].value) != photo.ohms) {
            misread += " " + photo.file;
        }
    }
    const double count = static_cast<double>(photos.size());
    const Figures figures{first / count, firstThree / count};
    std::printf("%-22s first %2d/%zu (%.1f %%), first three %2d/%zu (%.1f %%); misread:%s\n", name,
                first, photos.size(), 100 * figures.first, firstThree, photos.size(),
                100 * figures.firstThree, misread.c_str());
    return figures;
}

const std::vector<RigPhoto>& Photos() {
    static const std::vector<RigPhoto> photos = LoadRigPhotos();
    return photos;
}

cv::Mat Tinted(const cv::Mat& bgr, cv::Scalar gains) {
    cv::Mat tinted;
    cv::multiply(bgr, gains, tinted);
    return tinted;
}

cv::Mat Rotated(const cv::Mat& bgr, double degrees) {
    cv::Mat rotated;
    const cv::Mat turn = cv::getRotationMatrix2D(
        cv::Point2f(static_cast<float>(bgr.cols) / 2, static_cast<float>(bgr.rows) / 2), degrees,
        1);
    cv::warpAffine(bgr, rotated, turn, bgr.size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
    return rotated;
}

cv::Mat Scaled(const cv::Mat& bgr, cv::Size size) {
    cv::Mat scaled;
    cv::resize(bgr, scaled, size, 0, 0, cv::INTER_AREA);
    return scaled;
}

// The body as the reader found it on the photo as taken, its outline's corners.
std::vector<cv::Point2f> FoundBody(const cv::Mat& bgr) {
    const photo::PhotoReading reading = photo::ReadPhoto(bgr);
    if (reading.proposals.empty()) return {};
    std::vector<cv::Point2f> corners;
    for (const photo::Point& corner : reading.body) {
        corners.emplace_back(static_cast<float>(corner.x), static_cast<float>(corner.y));
    }
    return corners;
}

// A close crop around the body, leads and background still in it.
cv::Mat Cropped(const cv::Mat& bgr) {
    const std::vector<cv::Point2f> body = FoundBody(bgr);
    if (body.empty()) return bgr;
    const cv::Point2f centre = (body[0] + body[2]) / 2;
    const cv::Rect box =
        cv::Rect(static_cast<int>(centre.x) - 110, static_cast<int>(centre.y) - 80, 220, 160) &
        cv::Rect(0, 0, bgr.cols, bgr.rows);
    return bgr(box).clone();
}

// The body alone filling the frame, upright, enlarged three times: a close-up.
cv::Mat BodyOnly(const cv::Mat& bgr) {
    const std::vector<cv::Point2f> body = FoundBody(bgr);
    if (body.empty()) return bgr;
    const cv::RotatedRect outline = cv::minAreaRect(body);
    cv::Mat upright;
    cv::warpAffine(bgr, upright, cv::getRotationMatrix2D(outline.center, outline.angle, 1),
                   bgr.size());
    const cv::Size2f inside(outline.size.width * 0.94F, outline.size.height * 0.8F);
    const cv::Rect box =
        cv::Rect(cv::Point(outline.center - cv::Point2f(inside.width, inside.height) / 2),
                 cv::Size(inside)) &
        cv::Rect(0, 0, bgr.cols, bgr.rows);
    cv::Mat closeUp;
    cv::resize(upright(box), closeUp, {}, 3, 3, cv::INTER_CUBIC);
    return closeUp;
}

TEST(RigAccuracy, PhotosAsTaken) {
    ASSERT_EQ(Photos().size(), 64U);
    const Figures figures = Accuracy(
        Photos(), [](const cv::Mat& bgr) { return bgr; }, "as taken");
    EXPECT_GE(figures.first, 0.95);
    EXPECT_GE(figures.firstThree, 0.98);
}

// What the reader calls sure is right: its own threshold on its confidence, and of the rig's
// photos so called at least 95 % carry the labelled value first.
TEST(RigAccuracy, SureAnswersAreRight) {
    ASSERT_FALSE(Photos().empty());
    const double threshold = photo::ShippedTuning().sureThreshold;
    int sure = 0, right = 0;
    for (const RigPhoto& photo : Photos()) {
        const photo::PhotoReading reading = photo::ReadPhoto(photo.bgr);
        ASSERT_FALSE(reading.proposals.empty()) << photo.file;
        EXPECT_EQ(reading.sure, reading.confidence >= threshold) << photo.file;
        if (!reading.sure) continue;
        ++sure;
        right += photo::OhmsNumber(reading.proposals.front().value) == photo.ohms;
    }
    std::printf("sure %d of %zu, %d of them right\n", sure, Photos().size(), right);
    EXPECT_GE(sure, 10);
    EXPECT_GE(right, 0.95 * sure);
}

TEST(RigAccuracy, AlteredCopies) {
    ASSERT_FALSE(Photos().empty());
    const std::vector<std::pair<const char*, std::function<cv::Mat(const cv::Mat&)>>> changes{
        {"warm light",
         [](const cv::Mat& m) {
             return Tinted(m, {0.7, 0.95, 1.2});
         }},
        {"tungsten light",
         [](const cv::Mat& m) {
             return Tinted(m, {0.55, 0.9, 1.3});
         }},
        {"green cast",
         [](const cv::Mat& m) {
             return Tinted(m, {0.85, 1.15, 0.8});
         }},
        {"magenta cast",
         [](const cv::Mat& m) {
             return Tinted(m, {1.1, 0.8, 1.1});
         }},
        {"colder light",
         [](const cv::Mat& m) {
             return Tinted(m, {1.15, 1.0, 0.85});
         }},
        {"underexposed",
         [](const cv::Mat& m) {
             return Tinted(m, {0.6, 0.6, 0.6});
         }},
        {"overexposed",
         [](const cv::Mat& m) {
             return Tinted(m, {1.5, 1.5, 1.5});
         }},
        {"turned 90°",
         [](const cv::Mat& m) {
             cv::Mat turned;
             cv::rotate(m, turned, cv::ROTATE_90_CLOCKWISE);
             return turned;
         }},
        {"turned 33°", [](const cv::Mat& m) { return Rotated(m, 33); }},
        {"half size",
         [](const cv::Mat& m) {
             return Scaled(m, {320, 240});
         }},
        {"1440×1080",
         [](const cv::Mat& m) {
             return Scaled(m, {1440, 1080});
         }},
        {"noisy", [](const cv::Mat& m) { return WithSensorNoise(m, 8); }},
        {"close crop", Cropped},
    };
    for (const auto& [name, change] : changes) {
        const Figures figures = Accuracy(Photos(), change, name);
        EXPECT_GE(figures.first, 0.82) << name;
        EXPECT_GE(figures.firstThree, 0.85) << name;
    }
}

// Without a background to tell the body from, or leads to find its axis by, the reader works
// from the bands alone: along the edges' direction or the frame's long side, whichever shows
// them more clearly. The floors are lower.
TEST(RigAccuracy, BodyFillingTheFrame) {
    ASSERT_FALSE(Photos().empty());
    const Figures figures = Accuracy(Photos(), BodyOnly, "body filling the frame");
    EXPECT_GE(figures.first, 0.8);
    EXPECT_GE(figures.firstThree, 0.85);
}

}  // namespace
