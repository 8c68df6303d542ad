// SPDX-License-Identifier: MIT
#pragma once

// The reader under each of its candidate tunings (photo/ReaderTuning.h), and what it answers:
// its proposals' values, best first, and its confidence in the first.

#include <opencv2/core.hpp>
#include <string>
#include <vector>

std::size_t TuningCount();

struct TunedReading {
    std::vector<double> ohms;        // the proposals' values, best first
    double confidence = 0;           // 0..1, for the first proposal's value
    bool sure = false;               // the reader's own call, by its tuning's threshold
    std::vector<cv::Point2f> marks;  // the first proposal's bands, in its reading order
};

// The confidence at which the shipped tuning calls itself sure.
double ShippedThreshold();

// tuning: below TuningCount(), a candidate; TuningCount() itself, the shipped tuning.
TunedReading ReadTuned(const cv::Mat& bgr, std::size_t tuning);
