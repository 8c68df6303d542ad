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
    // Measured on 16 renderings of each rendered camera (one photo is 6 %) of the judging seed,
    // which tuning never looks at, every second of the rig's photos and one in eleven of the
    // microscope's. So few photos may choose another of two near tunings, and a camera's
    // figures then move by a photo or two: the floors allow for it.
    const std::map<std::string, Floor> floors{
        {"phone, daylight", {0.5, 0.62}},    {"lab, dome light", {0.62, 0.75}},
        {"desk lamp", {0.5, 0.62}},          {"cheap webcam", {0.68, 0.93}},
        {"cold shade, vivid", {0.25, 0.31}}, {"macro close-ups", {0.56, 0.75}},
        {"office fluorescent", {0.5, 0.62}}, {"rig", {0.84, 0.9}},
        {"USB microscope", {0.1, 0.2}},
    };

    ASSERT_EQ(rows.size(), floors.size());
    for (const LeftOut& row : rows) {
        const Floor& floor = floors.at(row.camera);
        EXPECT_GE(row.figures.first, floor.first) << row.camera;
        EXPECT_GE(row.figures.firstThree, floor.firstThree) << row.camera;
    }
}

}  // namespace
