// SPDX-License-Identifier: MIT
#pragma once

// Reads a resistor from a photo: finds the body, takes its colours along the axis balanced
// against the photo's own white, finds the bands and ranks the readings they allow.

#include <opencv2/core.hpp>

#include "photo/Proposal.h"
#include "photo/ReaderTuning.h"

namespace photo {

// bgr: 8-bit, three channels, any size. Never throws for any picture. With the shipped
// tuning, or with the one given.
PhotoReading ReadPhoto(const cv::Mat& bgr);
PhotoReading ReadPhoto(const cv::Mat& bgr, const ReaderTuning& tuning);

}  // namespace photo
