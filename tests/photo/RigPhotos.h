// SPDX-License-Identifier: MIT
#pragma once

// The rig's photos with their labelled values, decoded as the reader's command decodes them.

#include <opencv2/core.hpp>
#include <string>
#include <vector>

struct RigPhoto {
    std::string file;
    double ohms = 0;
    cv::Mat bgr;
};

std::vector<RigPhoto> LoadRigPhotos();

// The path of a file of the rig's folder.
std::string RigPath(const std::string& name);
