// SPDX-License-Identifier: MIT
#pragma once

// Candidate readings of the found bands, weighed: how well the bands' colours fit under the
// photo's likely cameras, whether bands read alike look alike, which of the faint bands are
// bands at all, which end is first, and whether a part could carry the
// reading with a standard value (IEC 60063).

#include <vector>

#include "photo/BandFinder.h"
#include "photo/ColourModel.h"
#include "photo/Proposal.h"
#include "photo/ReaderTuning.h"

namespace photo {

struct RankedReading {
    Proposal proposal;                     // without its marks
    std::vector<std::size_t> bands;        // indices into BandSearch::bands, in reading order
    std::vector<std::vector<int>> unsure;  // per band: empty, or its colour and the rival
};

struct Ranking {
    std::vector<RankedReading> readings;  // best first, at most kMaxProposals, distinct colours
    double confidence = 0;                // the share of the odds with the first one's value
};

// guesses: GuessCameras of the search's bands. No readings with fewer than three bands.
Ranking RankReadings(const BandSearch& search, const std::vector<CameraGuess>& guesses,
                     const ReaderTuning& tuning);

}  // namespace photo
