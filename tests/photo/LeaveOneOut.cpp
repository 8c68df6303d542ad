// SPDX-License-Identifier: MIT
#include "LeaveOneOut.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "BandMarksMatch.h"
#include "TunedReading.h"

namespace {

// Reduces a reading to what the figures need, so the images and proposals need not be kept. A
// reading without the labelled value gets rank −1, as does one with no answer.
PhotoOutcome OutcomeOf(const TunedReading& reading, const LabelledPhoto& photo) {
    PhotoOutcome outcome;
    outcome.answered = !reading.ohms.empty();
    outcome.confidence = reading.confidence;
    outcome.calledSure = reading.sure;
    outcome.rightAt = RankOfValue(reading.ohms, photo.ohms);
    if (!photo.bandCentres.empty())
        outcome.bandsFound = MarksOnBands(reading.marks, photo.bandCentres);
    return outcome;
}

// An unanswered photo is never sure, not even at threshold 0.
bool Sure(const PhotoOutcome& outcome, std::optional<double> threshold) {
    return outcome.answered && (threshold ? outcome.confidence >= *threshold : outcome.calledSure);
}

// The share of answers called sure that are right, over cameras weighing alike; 1 when none
// is sure.
double RightAmongSure(const std::vector<const std::vector<PhotoOutcome>*>& cameras,
                      double threshold) {
    double sure = 0, right = 0;
    for (const std::vector<PhotoOutcome>* outcomes : cameras) {
        if (outcomes->empty()) continue;
        // Weighting by photo count keeps a large camera from outvoting a small one. With 2 of 4
        // sure answers right among 10 photos, and 4 of 4 among 40, the result is 0.3 / 0.5 = 0.6,
        // where pooling the answers would give 0.75.
        const double weight = 1.0 / static_cast<double>(outcomes->size());
        for (const PhotoOutcome& outcome : *outcomes) {
            if (!Sure(outcome, threshold)) continue;
            sure += weight;
            if (outcome.rightAt == 0) right += weight;
        }
    }
    return sure > 0 ? right / sure : 1;
}

}  // namespace

int RankOfValue(const std::vector<double>& values, double ohms) {
    for (std::size_t rank = 0; rank < values.size(); ++rank) {
        // The tolerance is relative, so it absorbs rounding equally well for fractions of an ohm
        // and for megohms: at 1000 ohms it is a millionth of an ohm.
        if (std::abs(values[rank] - ohms) <= 1e-9 * ohms) return static_cast<int>(rank);
    }
    return -1;
}

CameraOutcomes ReadCamera(const std::string& camera, const std::vector<LabelledPhoto>& photos,
                          int threads) {
    // Makes OpenCV run its own functions sequentially, so the workers below are the only
    // parallelism. The setting is global and is not restored afterwards.
    cv::setNumThreads(0);
    const std::size_t tunings = TuningCount();
    // Every slot is allocated before the threads start. Each job writes one slot of its own, so
    // the vectors never grow under the workers and need no lock.
    CameraOutcomes outcomes{
        camera,
        std::vector<std::vector<PhotoOutcome>>(tunings, std::vector<PhotoOutcome>(photos.size())),
        std::vector<PhotoOutcome>(photos.size())};
    // Hands each job number to exactly one thread, so a slow photo holds up only the thread
    // reading it.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shipped tuning's outcomes stand after the candidates'.
        for (std::size_t job = next++; job < (tunings + 1) * photos.size(); job = next++) {
            // With 3 tunings and 10 photos there are 40 jobs: job 27 is tuning 2, photo 7, while
            // job 34 gives tuning 3, one past the candidates, and so goes to the shipped outcomes.
            // Without photos the loop ends at once and this division is not reached.
            const std::size_t tuning = job / photos.size(), photo = job % photos.size();
            (tuning < tunings ? outcomes.byTuning[tuning] : outcomes.shipped)[photo] =
                OutcomeOf(ReadTuned(photos[photo].bgr, tuning), photos[photo]);
        }
    };
    std::vector<std::jthread> workers;
    // Counts from 1 because the calling thread works too; with one thread or fewer, it does all
    // the jobs.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    return outcomes;
}

// The first three shares and sure are taken over all photos, including unanswered ones, but
// rightAmongSure only over the sure ones. It stays −1 when there are none, as distinct from 0,
// which means every sure answer was wrong. No outcomes at all leave the defaults.
Figures FiguresOf(const std::vector<PhotoOutcome>& outcomes, std::optional<double> threshold) {
    Figures figures;
    if (outcomes.empty()) return figures;
    double sure = 0, rightSure = 0;
    for (const PhotoOutcome& outcome : outcomes) {
        figures.first += outcome.rightAt == 0;
        figures.firstThree += outcome.rightAt >= 0 && outcome.rightAt < 3;
        figures.none += !outcome.answered;
        if (Sure(outcome, threshold)) {
            ++sure;
            rightSure += outcome.rightAt == 0;
        }
    }
    const double count = static_cast<double>(outcomes.size());
    figures.first /= count;
    figures.firstThree /= count;
    figures.none /= count;
    figures.sure = sure / count;
    if (sure > 0) figures.rightAmongSure = rightSure / sure;
    return figures;
}

// The tuning is settled first, by first-place hits alone, and the threshold is then fitted to that
// tuning. The cameras must all have outcomes for the same list of tunings, since the first
// camera's count bounds the loop. No cameras give tuning 0 and threshold 0.
Choice ChooseOn(const std::vector<const CameraOutcomes*>& cameras, double sureGoal) {
    Choice choice;
    if (cameras.empty()) return choice;
    double bestFirst = -1;
    for (std::size_t tuning = 0; tuning < cameras.front()->byTuning.size(); ++tuning) {
        double first = 0;
        for (const CameraOutcomes* camera : cameras) {
            // Adding shares rather than counts makes the cameras weigh alike. The threshold of 0
            // passed here does not affect the share used.
            first += FiguresOf(camera->byTuning[tuning], 0).first;
        }
        // The margin keeps rounding differences in the sums from breaking a tie in favour of a
        // later tuning.
        if (first > bestFirst + 1e-12) {
            bestFirst = first;
            choice.tuning = tuning;
        }
    }
    std::vector<const std::vector<PhotoOutcome>*> outcomes;
    for (const CameraOutcomes* camera : cameras)
        outcomes.push_back(&camera->byTuning[choice.tuning]);
    // Counting whole steps avoids the drift of adding 0.01 repeatedly. The scan goes upwards and
    // stops at the first threshold that meets the goal; once no answer is sure, RightAmongSure
    // returns 1, which also meets a goal of up to 1.
    int step = 0;  // in hundredths; 101 is above every confidence
    while (step <= 100 && RightAmongSure(outcomes, step / 100.0) < sureGoal) ++step;
    choice.threshold = step / 100.0;
    return choice;
}

std::vector<LeftOut> LeaveOneOut(const std::vector<CameraOutcomes>& cameras, double sureGoal) {
    std::vector<LeftOut> rows;
    for (const CameraOutcomes& out : cameras) {
        std::vector<const CameraOutcomes*> others;
        for (const CameraOutcomes& other : cameras) {
            // Compares addresses, not names, so two cameras sharing a name still count as
            // separate. The camera left out must not reach ChooseOn, or its own photos would help
            // pick the choice it is judged by.
            if (&other != &out) others.push_back(&other);
        }
        const Choice choice = ChooseOn(others, sureGoal);
        rows.push_back({.camera = out.camera,
                        .photos = out.byTuning[choice.tuning].size(),
                        .tuning = choice.tuning,
                        .threshold = choice.threshold,
                        .figures = FiguresOf(out.byTuning[choice.tuning], choice.threshold)});
    }
    return rows;
}

// Passing no threshold makes FiguresOf use the reader's own verdict; ShippedThreshold is only
// there to be shown in the table.
std::vector<LeftOut> ShippedRows(const std::vector<CameraOutcomes>& cameras) {
    std::vector<LeftOut> rows;
    for (const CameraOutcomes& camera : cameras) {
        rows.push_back({.camera = camera.camera,
                        .photos = camera.shipped.size(),
                        .threshold = ShippedThreshold(),
                        .shipped = true,
                        .figures = FiguresOf(camera.shipped, std::nullopt)});
    }
    return rows;
}

std::string LeftOutTable(const std::vector<LeftOut>& rows) {
    std::string table =
        "camera               photos  tuning sure at  first  first 3  no answer   sure  "
        "right among sure\n";
    char line[200];
    for (const LeftOut& row : rows) {
        const Figures& f = row.figures;
        char amongSure[16] = "     —";
        // The −1 that marks no sure answers is shown as a dash, not as a percentage.
        if (f.rightAmongSure >= 0) {
            std::snprintf(amongSure, sizeof amongSure, "%5.1f %%", 100 * f.rightAmongSure);
        }
        const std::string tuning = row.shipped ? "shipped" : std::to_string(row.tuning);
        std::snprintf(line, sizeof line,
                      "%-20s %6zu %7s %7.2f %5.1f %% %6.1f %% %8.1f %% %5.1f %%  %s\n",
                      row.camera.c_str(), row.photos, tuning.c_str(), row.threshold, 100 * f.first,
                      100 * f.firstThree, 100 * f.none, 100 * f.sure, amongSure);
        table += line;
    }
    return table;
}

std::string WhereItGoesWrong(const std::vector<CameraOutcomes>& cameras) {
    std::string table =
        "camera               photos  bands found  right when found  right when not\n";
    char line[200];
    const auto percent = [](int part, int whole) {
        char text[16] = "     —";
        if (whole > 0) std::snprintf(text, sizeof text, "%5.1f %%", 100.0 * part / whole);
        return std::string(text);
    };
    for (const CameraOutcomes& camera : cameras) {
        int known = 0, found = 0, rightFound = 0, rightNot = 0;
        for (const PhotoOutcome& outcome : camera.shipped) {
            // Outcomes without known band places are left out of every count, so the photo number
            // printed can be lower than the camera's total.
            if (!outcome.bandsFound) continue;
            ++known;
            const bool right = outcome.rightAt == 0;
            if (*outcome.bandsFound) {
                ++found;
                rightFound += right;
            } else {
                rightNot += right;
            }
        }
        if (known == 0) continue;
        // Each rate has its own base. With 14 known, 10 found, 9 of those right and 1 right among
        // the other 4, the row shows 71.4 %, 90.0 % and 25.0 %. A base of zero prints a dash.
        std::snprintf(line, sizeof line, "%-20s %6d      %s           %s         %s\n",
                      camera.camera.c_str(), known, percent(found, known).c_str(),
                      percent(rightFound, found).c_str(), percent(rightNot, known - found).c_str());
        table += line;
    }
    return table;
}
