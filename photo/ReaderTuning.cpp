// SPDX-License-Identifier: MIT
#include "photo/ReaderTuning.h"

namespace photo {

ReaderTuning ShippedTuning() { return {}; }

std::vector<ReaderTuning> CandidateTunings() {
    std::vector<ReaderTuning> tunings;
    for (const double spread : {7.0, 9.0, 12.0}) {
        for (const double ownBalance : {0.05, 0.15}) {
            for (const double pairWeight : {0.0, 1.0}) {
                ReaderTuning tuning = ShippedTuning();
                tuning.colourSpread = spread;
                tuning.ownBalance = ownBalance;
                tuning.pairWeight = pairWeight;
                tunings.push_back(tuning);
            }
        }
    }
    return tunings;
}

}  // namespace photo
