// SPDX-License-Identifier: MIT
#pragma once

// Every camera the reader is judged on, read under every tuning: the rendered ones
// (Cameras.h), the rig and the USB microscope.

#include <vector>

#include "LeaveOneOut.h"

struct CameraSample {
    int renderedPhotos = 16;           // a rendered camera's
    unsigned seed = 1;                 // of the renderings
    std::size_t rigEvery = 2;          // every n-th of the rig's 64 photos
    std::size_t microscopeEvery = 11;  // of the 630 microscope photos, ten of each code: 58,
                                       // of every photo number
    int threads = 2;
};

std::vector<CameraOutcomes> ReadEveryCamera(const CameraSample& sample);
