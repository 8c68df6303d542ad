// SPDX-License-Identifier: MIT
// The body found on a ground that is not of one colour: a dark ground with a large patch of
// light shining on it (foil, a lamp's reflection on glossy card) behind the part. Against the
// photo's dominant colour alone the patch stands out as much as the body and takes it in;
// against the ground about each pixel, the body stands out alone.

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "DrawnResistor.h"
#include "photo/BodyFinder.h"

namespace {

// The drawn photo with the ground, where it shows, lit brighter inside an ellipse.
cv::Mat WithPatch(const cv::Mat& photo, const cv::Scalar& ground, const cv::RotatedRect& patch,
                  const cv::Scalar& patchColour) {
    cv::Mat groundMask, patchMask(photo.size(), CV_8U, cv::Scalar(0));
    cv::Mat difference;
    cv::absdiff(photo, ground, difference);
    cv::cvtColor(difference, difference, cv::COLOR_BGR2GRAY);
    cv::threshold(difference, groundMask, 25, 255, cv::THRESH_BINARY_INV);
    cv::ellipse(patchMask, patch, 255, cv::FILLED);
    cv::bitwise_and(groundMask, patchMask, patchMask);
    cv::Mat lit = photo.clone();
    lit.setTo(patchColour, patchMask);
    cv::GaussianBlur(lit, lit, {0, 0}, 3);
    lit.copyTo(photo, patchMask);
    return photo;
}

TEST(PhotoBodyFinding, FindsTheBodyOnAGroundWithABrightPatch) {
    const cv::Scalar darkBlue(90, 45, 20), lightBlue(215, 175, 120);
    const struct {
        const char* name;
        cv::RotatedRect patch;
    } patches[] = {
        {"patch about the whole part", cv::RotatedRect({400, 300}, {640, 400}, 0)},
        {"patch above the body", cv::RotatedRect({380, 150}, {600, 220}, 10)},
    };
    for (const auto& [name, patch] : patches) {
        cv::Mat photo = WithPatch(DrawnResistor({4, 3, 6, 2}, 0, darkBlue, kBeigeBody), darkBlue,
                                  patch, lightBlue);
        // At the size the reader looks for bodies at.
        cv::resize(photo, photo, {400, 300}, 0, 0, cv::INTER_AREA);
        const photo::Scene scene = photo::FindBodies(photo);
        ASSERT_FALSE(scene.onPatchyGround.empty()) << name;
        const cv::RotatedRect& body = scene.onPatchyGround.front();
        // The drawn body: 150 × 45 about the middle, lying along x.
        EXPECT_LT(cv::norm(body.center - cv::Point2f(200, 150)), 15) << name;
        EXPECT_NEAR(std::max(body.size.width, body.size.height), 150, 25) << name;
        EXPECT_NEAR(std::min(body.size.width, body.size.height), 45, 15) << name;
    }
}

}  // namespace
