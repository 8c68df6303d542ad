// SPDX-License-Identifier: MIT
#include "BandMarksMatch.h"

#include <algorithm>
#include <cmath>

bool MarksOnBands(const std::vector<cv::Point2f>& marks, const std::vector<cv::Point2f>& bands) {
    if (marks.size() != bands.size() || bands.size() < 2) return false;
    // Within a third of the narrowest gap between neighbouring bands.
    double gap = 1e9;
    for (std::size_t i = 1; i < bands.size(); ++i) {
        gap = std::min(gap, static_cast<double>(cv::norm(bands[i] - bands[i - 1])));
    }
    const auto matches = [&](bool reversed) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const cv::Point2f& mark = marks[reversed ? marks.size() - 1 - i : i];
            if (cv::norm(mark - bands[i]) > gap / 3) return false;
        }
        return true;
    };
    return matches(false) || matches(true);
}
