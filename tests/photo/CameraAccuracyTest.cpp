// SPDX-License-Identifier: MIT
// The reader judged on cameras it was not tuned on: each camera, rendered or real, is read
// under the tuning and the confidence threshold chosen on all the others. The test prints the
// table; the floors sit a little below what the reader reaches.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "EveryCamera.h"

namespace {

struct Floor {
    double first, firstThree;
};

TEST(CameraAccuracy, EachCameraLeftOut) {
    const std::vector<CameraOutcomes> cameras = ReadEveryCamera({});
    const std::vector<LeftOut> rows = LeaveOneOut(cameras);
    std::printf("Each camera left out of the choice of tuning and threshold:\n%s",
                LeftOutTable(rows).c_str());
    std::printf("The shipped tuning:\n%s", LeftOutTable(ShippedRows(cameras)).c_str());
    std::printf("Where it goes wrong:\n%s", WhereItGoesWrong(cameras).c_str());
    // Measured on 14 renderings of each rendered camera (one photo is 7 %) of the judging seed,
    // which tuning never looks at, every third of the rig's photos and one in seventeen of the
    // microscope's. So few photos may choose another of two near tunings, and a camera's
    // figures then move by a photo or two: the floors allow for it.
    const std::map<std::string, Floor> floors{
        {"phone, daylight", {0.5, 0.64}},     {"lab, dome light", {0.57, 0.64}},
        {"desk lamp", {0.64, 0.78}},          {"cheap webcam", {0.57, 0.78}},
        {"cold shade, vivid", {0.5, 0.64}},   {"macro close-ups", {0.57, 0.71}},
        {"office fluorescent", {0.42, 0.71}}, {"rig", {0.81, 0.9}},
        {"USB microscope", {0.13, 0.28}},
    };

    ASSERT_EQ(rows.size(), floors.size());
    for (const LeftOut& row : rows) {
        const Floor& floor = floors.at(row.camera);
        EXPECT_GE(row.figures.first, floor.first) << row.camera;
        EXPECT_GE(row.figures.firstThree, floor.firstThree) << row.camera;
    }
}

}  // namespace
