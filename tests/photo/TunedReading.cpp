// SPDX-License-Identifier: MIT
#include "TunedReading.h"

#include "photo/PhotoReader.h"
#include "photo/ReadingJson.h"

// One tuning, the reader's own; its first proposal's score stands for a confidence.
std::size_t TuningCount() { return 1; }

TunedReading ReadTuned(const cv::Mat& bgr, std::size_t /*tuning*/) {
    const photo::PhotoReading reading = photo::ReadPhoto(bgr);
    TunedReading tuned;
    for (const photo::Proposal& proposal : reading.proposals) {
        tuned.ohms.push_back(photo::OhmsNumber(proposal.value));
    }
    if (!reading.proposals.empty()) tuned.confidence = reading.proposals.front().score;
    return tuned;
}
