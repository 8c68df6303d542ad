// SPDX-License-Identifier: MIT
#pragma once

// How well each of the twelve band colours explains each band, under each of a few guesses of
// what the photo's camera did: which paint the body has (and so how the light is balanced),
// how it stretched or compressed chroma, how much lightness contrast it gave, and what cast
// the balance left. Guesses that explain the bands badly are dropped; the ranking weighs the
// rest, so all bands of a reading are judged under one camera.

#include <array>
#include <opencv2/core.hpp>
#include <optional>
#include <vector>

#include "model/ColourTable.h"
#include "photo/ReaderTuning.h"

namespace photo {

// Indexed by colour number − 1: the log-likelihood of the band's look if painted so.
using ColourFit = std::array<double, model::kColourCount>;

struct CameraGuess {
    double logPrior = 0;              // of the body's paint, the light it implies and the response
    std::vector<ColourFit> bands;     // per band, as given
    std::vector<double> anyColour;    // per band: the log-likelihood of some colour, unknown
    std::vector<cv::Vec3f> balanced;  // per band: its colour balanced on the body, L*a*b*
};

// body, background and bands: BGR 0..1 as photographed; no background for a close-up. The
// likeliest guesses first, at most a few.
std::vector<CameraGuess> GuessCameras(const cv::Vec3f& body,
                                      const std::optional<cv::Vec3f>& background,
                                      const std::vector<cv::Vec3f>& bands,
                                      const ReaderTuning& tuning);

// How far apart two band paints look balanced on a beige body, as the guesses measure it.
double PaintDifference(int colourA, int colourB, const ReaderTuning& tuning);

// Of two balanced band colours, as the guesses measure it.
double LookDifference(const cv::Vec3f& a, const cv::Vec3f& b, const ReaderTuning& tuning);

}  // namespace photo
