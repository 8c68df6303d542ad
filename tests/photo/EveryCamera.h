// SPDX-License-Identifier: MIT
#pragma once

// Every camera the reader is judged on, read under every tuning: the rendered ones
// (Cameras.h), the rig and the USB microscope.

#include <vector>

#include "LeaveOneOut.h"

// The renderings' seed the tests and the README judge on. Tuning looks at other seeds only
// (camera_accuracy's own default is 1), so that no rendered photo judged was tuned on.
inline constexpr unsigned kJudgingSeed = 11;

struct CameraSample {
    int renderedPhotos = 14;           // a rendered camera's
    unsigned seed = kJudgingSeed;      // of the renderings
    std::size_t rigEvery = 3;          // every n-th of the rig's 64 photos: 22
    std::size_t microscopeEvery = 17;  // of the 630 microscope photos, ten of each code: 38,
                                       // of every photo number
    int threads = 2;
};

std::vector<CameraOutcomes> ReadEveryCamera(const CameraSample& sample);
