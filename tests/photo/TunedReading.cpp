// SPDX-License-Identifier: MIT
#include "TunedReading.h"

#include "photo/PhotoReader.h"
#include "photo/ReaderTuning.h"
#include "photo/ReadingJson.h"

namespace {

// Runs the photo reader under one chosen tuning and flattens its answer into plain numbers and
// points. The candidates are built on first use and kept, so an index means the same tuning
// throughout a run.
const std::vector<photo::ReaderTuning>& Tunings() {
    static const std::vector<photo::ReaderTuning> tunings = photo::CandidateTunings();
    return tunings;
}

}  // namespace

std::size_t TuningCount() { return Tunings().size(); }

double ShippedThreshold() { return photo::ShippedTuning().sureThreshold; }

TunedReading ReadTuned(const cv::Mat& bgr, std::size_t tuning) {
    // The index one past the candidates selects the shipped tuning; a larger one makes at() throw.
    const photo::PhotoReading reading = tuning == TuningCount()
                                            ? photo::ReadPhoto(bgr)
                                            : photo::ReadPhoto(bgr, Tunings().at(tuning));
    TunedReading tuned;
    tuned.confidence = reading.confidence;
    tuned.sure = reading.sure;
    for (const photo::BandMark& mark : reading.bands) {
        tuned.marks.emplace_back(static_cast<float>(mark.centre.x),
                                 static_cast<float>(mark.centre.y));
    }
    // The order is kept, so confidence belongs to ohms[0]; without proposals ohms stays empty.
    for (const photo::Proposal& proposal : reading.proposals) {
        tuned.ohms.push_back(photo::OhmsNumber(proposal.value));
    }
    return tuned;
}
