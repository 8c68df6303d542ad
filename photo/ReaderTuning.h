// SPDX-License-Identifier: MIT
#pragma once

// The knobs of the reader's colour model and of its confidence, apart from the code, so that
// the accuracy tests can try a few settings on some cameras and judge them on another.

#include <cstddef>
#include <vector>

namespace photo {

struct ReaderTuning {
    // How far a band's colour may lie from its paint's look under the photo's fitted camera
    // (CIE ΔE), and how much less lightness counts than colour: exposure varies more than hue.
    double colourSpread = 9;
    double lightnessWeight = 0.7;
    // The prior of a body of no paint the model names, with the camera's own balance right.
    double ownBalance = 0.15;
    // The camera's unknown response, tried per photo: chroma stretched or compressed, hues
    // turned, lightness contrast about the body's, a cast the body's balance left (a*, b*
    // steps of this size).
    std::vector<double> chromaScales{0.5, 0.7, 1.0, 1.35};
    std::vector<double> hueTurns{0};  // degrees
    std::vector<double> contrasts{0.75, 1.0, 1.3};
    double castStep = 6;
    std::size_t guessesKept = 16;  // the guesses that explain the bands best, weighed together
    // Bands read as one colour should look alike, bands read as different colours should differ
    // (ΔE); the weight of that check against the bands' fits.
    double pairSpread = 7;
    double pairWeight = 1;
    // Log odds of a value outside the standard series.
    double nonStandard = -3;
    // A band is unsure when its colour holds less than this share of its readings' odds.
    double unsureShare = 0.8;
    // The confidence is also the value's share under a looser model: colours allowed this much
    // further from their paints, hues turned so (degrees).
    double secondOpinionSpread = 1.33;
    std::vector<double> secondOpinionTurns{-12, 0, 12};
    // Confidence of the first proposal's value from which the reader calls itself sure: where
    // 94 % of the answers so called were right on renderings of seven cameras that no knob was
    // set on (tests/photo/Cameras.h, seed 7).
    double sureThreshold = 0.85;
};

// What the program reads with.
ReaderTuning ShippedTuning();

// A small grid of settings around the shipped one, for judging a camera left out of tuning.
std::vector<ReaderTuning> CandidateTunings();

}  // namespace photo
