// SPDX-License-Identifier: MIT
#pragma once

// What the photo reader proposes: band readings, best first, and where it saw them.

#include <array>
#include <string>
#include <vector>

#include "model/Ohms.h"

namespace photo {

struct Point {
    double x = 0, y = 0;
};

// A band as found on the photo: its middle on the body's axis, in photo pixels.
struct BandMark {
    Point centre;
    int colour = 0;           // the proposal's colour for it
    std::vector<int> unsure;  // when the reader hesitates: its colour first, then the rival
};

struct Proposal {
    std::vector<int> colours;     // colour numbers (model/ColourTable.h) in reading order
    model::Ohms value;            // the nominal of those bands
    std::string tolerance;        // as the window writes it: "5%", "0,25%", "20%", "??%"
    double score = 0;             // 0..1
    std::vector<BandMark> marks;  // the bands it reads, in its reading order
};

struct PhotoReading {
    std::vector<Proposal> proposals;  // best first, at most kMaxProposals
    std::string reason;               // a code of PhotoReasons.h; set when proposals is empty
    std::array<Point, 4> body{};      // the body's outline; all zero when none was found
    std::vector<BandMark> bands;      // the first proposal's marks
    double confidence = 0;            // 0..1: that the first proposal's value is the part's
    bool sure = false;                // confidence passes the tuning's threshold
};

inline constexpr std::size_t kMaxProposals = 5;

}  // namespace photo
