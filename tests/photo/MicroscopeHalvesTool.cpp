// SPDX-License-Identifier: MIT
// microscope_halves [--half development|judging] [--tuning N] [--sure T] [--threads N]
//                   [--draw DIR] [--folder DIR]
// The USB microscope's photos split in two by their codes (the file name without its trailing
// "-N.jpg"; sorted, the codes at even places are the development half, at odd places the
// judging half), read under one candidate tuning (the shipped one unless given): a line a
// photo, tab-separated (file, labelled value, reason, rank of the right value or -1,
// confidence, sure, the first proposal's colours, the body's corners), then the half's
// figures: first right, no answer, sure and right among sure at the threshold given (the
// tuning's own unless given). With --draw, each photo is written to DIR as PNG with the body
// and the first proposal's marks drawn, to look at. With --folder, the labelled photos of that
// folder instead (the rig's, say), all of them.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "LeaveOneOut.h"
#include "RigPhotos.h"
#include "model/ColourTable.h"
#include "photo/BodyFinder.h"
#include "photo/PhotoReader.h"
#include "photo/ReaderTuning.h"
#include "photo/ReadingJson.h"

namespace {

std::string CodeOf(const std::string& file) { return file.substr(0, file.rfind('-')); }

std::string ColoursOf(const photo::Proposal& proposal) {
    std::string text;
    for (const int colour : proposal.colours) {
        if (!text.empty()) text += ' ';
        text += model::kColourNames.at(static_cast<std::size_t>(colour - 1));
    }
    return text;
}

void Draw(const std::filesystem::path& folder, const RigPhoto& photo,
          const photo::PhotoReading& reading) {
    cv::Mat picture = photo.bgr.clone();
    std::vector<cv::Point> outline;
    for (const photo::Point& corner : reading.body) {
        outline.emplace_back(static_cast<int>(corner.x), static_cast<int>(corner.y));
    }
    const int thick = std::max(1, picture.cols / 300);
    cv::polylines(picture, outline, true, {0, 255, 0}, thick);
    for (std::size_t i = 0; i < reading.bands.size(); ++i) {
        const cv::Point centre(static_cast<int>(reading.bands[i].centre.x),
                               static_cast<int>(reading.bands[i].centre.y));
        cv::circle(picture, centre, 3 * thick, {255, 0, 255}, thick);
        cv::putText(picture, std::to_string(i), centre + cv::Point(4 * thick, -4 * thick),
                    cv::FONT_HERSHEY_SIMPLEX, 0.4 * thick, {255, 0, 255}, thick);
    }
    // Every body the finder offers, at the scale it looks at: against the dominant colour in
    // yellow, against the local ground in cyan, numbered in the order they are tried.
    const double finding = std::min(1.0, 400.0 / std::max(picture.cols, picture.rows));
    cv::Mat small;
    cv::resize(photo.bgr, small, {}, finding, finding, cv::INTER_AREA);
    const photo::Scene scene = photo::FindBodies(small);
    int number = 0;
    for (const auto* bodies : {&scene.bodies, &scene.onPatchyGround}) {
        const cv::Scalar colour =
            bodies == &scene.bodies ? cv::Scalar(0, 255, 255) : cv::Scalar(255, 255, 0);
        for (const cv::RotatedRect& body : *bodies) {
            std::array<cv::Point2f, 4> corners;
            body.points(corners.data());
            std::vector<cv::Point> drawn;
            for (const cv::Point2f& corner : corners) drawn.emplace_back(corner / finding);
            cv::polylines(picture, drawn, true, colour, 1);
            cv::putText(picture, std::to_string(number++), drawn[0], cv::FONT_HERSHEY_SIMPLEX, 0.4,
                        colour, 1);
        }
    }
    const std::string label =
        reading.proposals.empty() ? reading.reason : ColoursOf(reading.proposals.front());
    cv::putText(picture, label, {10, 30 * thick}, cv::FONT_HERSHEY_SIMPLEX, 0.8 * thick,
                {0, 255, 255}, thick);
    const std::string name = photo.file.substr(0, photo.file.rfind('.')) + ".png";
    cv::imwrite((folder / name).string(), picture);
}

}  // namespace

int main(int argc, char** argv) {
    std::string half = "development", draw;
    int tuningIndex = -1, threads = 4;
    double sure = -1;
    std::string folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--half") {
            half = value;
        } else if (option == "--tuning") {
            tuningIndex = std::stoi(value);
        } else if (option == "--sure") {
            sure = std::stod(value);
        } else if (option == "--threads") {
            threads = std::stoi(value);
        } else if (option == "--folder") {
            folder = value;
        } else if (option == "--draw") {
            draw = value;
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    const photo::ReaderTuning tuning =
        tuningIndex < 0 ? photo::ShippedTuning()
                        : photo::CandidateTunings().at(static_cast<std::size_t>(tuningIndex));
    if (sure < 0) sure = tuning.sureThreshold;
    if (!draw.empty()) std::filesystem::create_directories(draw);

    const std::vector<RigPhoto> every =
        LoadLabelledPhotos(folder.empty() ? MicroscopeFolder() : folder);
    std::set<std::string> codes;
    for (const RigPhoto& photo : every) codes.insert(CodeOf(photo.file));
    std::map<std::string, std::size_t> place;
    for (const std::string& code : codes) place.emplace(code, place.size());
    const std::size_t wanted = half == "judging" ? 1 : 0;
    std::vector<const RigPhoto*> photos;
    for (const RigPhoto& photo : every) {
        if (!folder.empty() || place.at(CodeOf(photo.file)) % 2 == wanted) photos.push_back(&photo);
    }

    cv::setNumThreads(0);
    std::vector<photo::PhotoReading> readings(photos.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < photos.size(); i = next++) {
                readings[i] = photo::ReadPhoto(photos[i]->bgr, tuning);
                if (!draw.empty()) Draw(draw, *photos[i], readings[i]);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::vector<PhotoOutcome> outcomes;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const photo::PhotoReading& reading = readings[i];
        std::vector<double> values;
        for (const photo::Proposal& proposal : reading.proposals) {
            values.push_back(photo::OhmsNumber(proposal.value));
        }
        PhotoOutcome outcome;
        outcome.rightAt = RankOfValue(values, photos[i]->ohms);
        outcome.answered = !values.empty();
        outcome.confidence = reading.confidence;
        outcomes.push_back(outcome);
        const bool isSure = outcome.answered && reading.confidence >= sure;
        std::printf("%s\t%g\t%s\t%d\t%.3f\t%d\t%s\t", photos[i]->file.c_str(), photos[i]->ohms,
                    reading.reason.c_str(), outcome.rightAt, reading.confidence, isSure ? 1 : 0,
                    reading.proposals.empty() ? "" : ColoursOf(reading.proposals.front()).c_str());
        for (const photo::Point& corner : reading.body)
            std::printf("%.0f,%.0f ", corner.x, corner.y);
        std::printf("\n");
    }
    const Figures figures = FiguresOf(outcomes, sure);
    std::printf(
        "# %s half: %zu photos, first right %.1f %%, no answer %.1f %%, sure %.1f %%, right "
        "among sure %.1f %%\n",
        half.c_str(), photos.size(), 100 * figures.first, 100 * figures.none, 100 * figures.sure,
        100 * figures.rightAmongSure);
    return 0;
}
