// SPDX-License-Identifier: MIT
// The judgement cannot flatter a camera: the tuning and the threshold it is read with are
// chosen on the other cameras only, even when another tuning or threshold would read it
// better. And what it counts as bands found.

#include <gtest/gtest.h>

#include "BandMarksMatch.h"
#include "LeaveOneOut.h"

namespace {

// `right` of ten photos read right first at `rightConfidence`, the others wrong at
// `wrongConfidence`.
std::vector<PhotoOutcome> Outcomes(int right, double rightConfidence, double wrongConfidence) {
    std::vector<PhotoOutcome> outcomes(10);
    for (int i = 0; i < 10; ++i) {
        PhotoOutcome& outcome = outcomes[static_cast<std::size_t>(i)];
        outcome.answered = true;
        outcome.rightAt = i < right ? 0 : -1;
        outcome.confidence = i < right ? rightConfidence : wrongConfidence;
    }
    return outcomes;
}

TEST(LeaveOneOut, ChoosesOnTheOtherCamerasOnly) {
    // Tuning 1 reads camera A perfectly; tuning 0 reads B and C better. On A, wrong answers
    // come at a confidence that the other cameras' right ones have.
    const std::vector<CameraOutcomes> cameras{
        {"A", {Outcomes(5, 0.9, 0.9), Outcomes(10, 0.9, 0.9)}, {}},
        {"B", {Outcomes(8, 0.9, 0.5), Outcomes(4, 0.9, 0.5)}, {}},
        {"C", {Outcomes(8, 0.9, 0.5), Outcomes(4, 0.9, 0.5)}, {}},
    };
    const std::vector<LeftOut> rows = LeaveOneOut(cameras, 0.95);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].tuning, 0U);
    EXPECT_DOUBLE_EQ(rows[0].figures.first, 0.5);
    EXPECT_DOUBLE_EQ(rows[0].threshold, 0.51);  // where B's and C's sure answers are right
    EXPECT_DOUBLE_EQ(rows[0].figures.sure, 1.0);
    EXPECT_DOUBLE_EQ(rows[0].figures.rightAmongSure, 0.5);
    // Left out, B is read with the tuning A and C prefer together (1.0 + 0.4 over 0.5 + 0.8).
    EXPECT_EQ(rows[1].tuning, 1U);
    EXPECT_DOUBLE_EQ(rows[1].figures.first, 0.4);
    EXPECT_DOUBLE_EQ(rows[1].figures.firstThree, 0.4);
}

TEST(LeaveOneOut, NothingSureWhenNoThresholdIsRightOften) {
    const std::vector<CameraOutcomes> cameras{
        {"A", {Outcomes(5, 0.6, 0.9)}, {}},
        {"B", {Outcomes(5, 0.6, 0.9)}, {}},
    };
    for (const LeftOut& row : LeaveOneOut(cameras, 0.95)) {
        EXPECT_GT(row.threshold, 0.9) << row.camera;  // above every confidence
        EXPECT_EQ(row.figures.sure, 0) << row.camera;
        EXPECT_LT(row.figures.rightAmongSure, 0) << row.camera;
    }
}

// Bands 20 px apart: marks count as on them within a third of that, in either order.
TEST(MarksOnBands, WithinAThirdOfTheGapInEitherOrder) {
    const std::vector<cv::Point2f> bands{{100, 50}, {120, 50}, {140, 50}, {170, 50}};
    const struct {
        std::vector<cv::Point2f> marks;
        bool on;
    } cases[] = {
        {{{102, 51}, {118, 49}, {140, 56}, {170, 50}}, true},
        {{{170, 50}, {140, 50}, {120, 50}, {100, 50}}, true},   // read from the other end
        {{{100, 50}, {120, 50}, {148, 50}, {170, 50}}, false},  // one band 8 px off
        {{{100, 50}, {120, 50}, {140, 50}}, false},             // a band missed
        {{{100, 50}, {170, 50}, {140, 50}, {120, 50}}, false},  // the order mixed
    };
    for (const auto& [marks, on] : cases) EXPECT_EQ(MarksOnBands(marks, bands), on) << marks;
}

}  // namespace
