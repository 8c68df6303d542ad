// SPDX-License-Identifier: MIT
#pragma once

// Whether a reading found the bands where a rendering put them, whatever colours it gave
// them: one mark on each band's middle, in either reading order.

#include <opencv2/core.hpp>
#include <vector>

bool MarksOnBands(const std::vector<cv::Point2f>& marks, const std::vector<cv::Point2f>& bands);
