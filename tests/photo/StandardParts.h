// SPDX-License-Identifier: MIT
#pragma once

// Parts as they are sold, drawn at random: a standard value of the series their tolerance
// implies, under the band count and tolerance band such parts usually carry.

#include <opencv2/core.hpp>
#include <vector>

struct StandardPart {
    std::vector<int> colours;  // colour numbers in reading order
    double ohms = 0;
};

// bandCount: 3 (20 %, E6), 4 (5 % gold E24 mostly, 10 % silver E12) or 5 (1 % brown E96
// mostly, 2 % red E48, 0,5 % green E192).
StandardPart RandomStandardPart(int bandCount, cv::RNG& random);
