// SPDX-License-Identifier: MIT
#pragma once

// What the photo reader proposes: band readings, best first, and where it saw them.

#include <array>
#include <string>
#include <vector>

#include "model/Ohms.h"

namespace photo {

struct Proposal {
    std::vector<int> colours;  // colour numbers (model/ColourTable.h) in reading order
    model::Ohms value;         // the nominal of those bands
    std::string tolerance;     // as the window writes it: "5%", "0,25%", "20%", "??%"
    double score = 0;          // 0..1
};

struct Point {
    double x = 0, y = 0;
};

// A band as found on the photo: its middle on the body's axis, in photo pixels.
struct BandMark {
    Point centre;
    int colour = 0;  // the first proposal's colour for it
};

struct PhotoReading {
    std::vector<Proposal> proposals;  // best first, at most kMaxProposals
    std::string reason;               // a code of PhotoReasons.h; set when proposals is empty
    std::array<Point, 4> body{};      // the body's outline; all zero when none was found
    std::vector<BandMark> bands;      // in the first proposal's reading order
};

inline constexpr std::size_t kMaxProposals = 5;

}  // namespace photo
