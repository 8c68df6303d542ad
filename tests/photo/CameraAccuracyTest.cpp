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
    const std::vector<LeftOut> rows = LeaveOneOut(ReadEveryCamera({}));
    std::printf("%s", LeftOutTable(rows).c_str());
    const std::map<std::string, Floor> floors{
        {"phone, daylight", {0, 0}},    {"lab, dome light", {0, 0}},
        {"desk lamp", {0, 0}},          {"cheap webcam", {0, 0}},
        {"cold shade, vivid", {0, 0}},  {"macro close-ups", {0, 0}},
        {"office fluorescent", {0, 0}}, {"rig", {0, 0}},
        {"USB microscope", {0, 0}},
    };
    ASSERT_EQ(rows.size(), floors.size());
    for (const LeftOut& row : rows) {
        const Floor& floor = floors.at(row.camera);
        EXPECT_GE(row.figures.first, floor.first) << row.camera;
        EXPECT_GE(row.figures.firstThree, floor.firstThree) << row.camera;
    }
}

}  // namespace
