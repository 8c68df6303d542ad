// SPDX-License-Identifier: MIT
#pragma once

// The photos of real cameras with their labelled values, decoded as the reader's command
// decodes them: the rig's, and a USB microscope's.

#include <opencv2/core.hpp>
#include <string>
#include <vector>

struct RigPhoto {
    std::string file;
    double ohms = 0;
    cv::Mat bgr;
};

std::vector<RigPhoto> LoadRigPhotos();

// The photos of a folder laid out as the rig's (labels.csv, images/): every `every`-th row of
// its labels from the first.
std::vector<RigPhoto> LoadLabelledPhotos(const std::string& folder, std::size_t every = 1);

// The USB microscope's folder, a second real camera.
std::string MicroscopeFolder();

// The rig's folder, and the path of a file in it.
std::string RigFolder();
std::string RigPath(const std::string& name);
