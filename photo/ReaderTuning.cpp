// SPDX-License-Identifier: MIT
#include "photo/ReaderTuning.h"

namespace photo {

// Empty braces take each knob's default from the header.
ReaderTuning ShippedTuning() { return {}; }

// Twelve settings, 3 × 2 × 2; spread 9, own balance 0.15 and no turns give the shipped one again.
// Knobs not varied keep their shipped values.
std::vector<ReaderTuning> CandidateTunings() {
    std::vector<ReaderTuning> tunings;
    for (const double spread : {7.0, 9.0, 12.0}) {
        for (const double ownBalance : {0.05, 0.15}) {
            for (const bool turned : {false, true}) {
                ReaderTuning tuning = ShippedTuning();
                tuning.colourSpread = spread;
                tuning.ownBalance = ownBalance;
                if (turned) tuning.hueTurns = {-12, 0, 12};
                tunings.push_back(tuning);
            }
        }
    }
    return tunings;
}

}  // namespace photo
