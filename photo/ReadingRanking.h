// SPDX-License-Identifier: MIT
#pragma once

// Candidate readings of the found bands, weighed: how well each band's colour fits, which of
// the faint bands are bands at all, which end is first, and whether a part could carry the
// reading with a standard value (IEC 60063).

#include <vector>

#include "photo/BandFinder.h"
#include "photo/Proposal.h"

namespace photo {

struct RankedReading {
    Proposal proposal;
    std::vector<std::size_t> bands;  // indices into BandSearch::bands, in reading order
};

// Best first, at most kMaxProposals, no two with the same colours; empty with fewer than
// three bands.
std::vector<RankedReading> RankReadings(const BandSearch& search);

}  // namespace photo
