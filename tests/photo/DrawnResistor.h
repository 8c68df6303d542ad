// SPDX-License-Identifier: MIT
#pragma once

// A resistor drawn for the reader: a beige body with its bands at the usual places (the
// tolerance band after a wider gap), leads, soft edges and a little noise, on a plain
// background, at any angle.

#include <opencv2/core.hpp>
#include <vector>

// colours: colour numbers in reading order, 3 to 5 of them; background: BGR.
cv::Mat DrawnResistor(const std::vector<int>& colours, double degrees, cv::Scalar background);
