// SPDX-License-Identifier: MIT
// band_misses [--photos N] [--seed S] [--verbose]
// Why the shipped reader's first proposal misses the bands on rendered photos: per camera, how
// many misses have no answer, a body elsewhere, a band with no bump of the profile near it,
// bumps enough but too few chosen, too many chosen, or the right count shifted.

#include <cstdio>
#include <map>
#include <opencv2/imgproc.hpp>
#include <string>

#include "BandMarksMatch.h"
#include "Cameras.h"
#include "photo/BandFinder.h"
#include "photo/BandStrip.h"
#include "photo/BodyFinder.h"
#include "photo/CieLab.h"
#include "photo/PhotoReader.h"
#include "photo/WhiteBalance.h"

namespace {

std::vector<cv::Point2f> Marks(const photo::PhotoReading& reading) {
    std::vector<cv::Point2f> marks;
    for (const photo::BandMark& mark : reading.bands) {
        marks.emplace_back(static_cast<float>(mark.centre.x), static_cast<float>(mark.centre.y));
    }
    return marks;
}

std::vector<cv::Point2f> OutlineOf(const photo::PhotoReading& reading) {
    std::vector<cv::Point2f> outline;
    for (const photo::Point& p : reading.body) {
        outline.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    return outline;
}

// The bodies as the reader looks for them, at 400 px, and the scale they were found at.
std::pair<photo::Scene, double> SceneOf(const cv::Mat& bgr) {
    const double scale = std::min(1.0, 400.0 / std::max(bgr.cols, bgr.rows));
    cv::Mat shrunk;
    cv::resize(bgr, shrunk, {}, scale, scale, cv::INTER_AREA);
    return {photo::FindBodies(shrunk), scale};
}

// The bumps of the profile along the reading's body, in photo pixels, as the reader balances
// it; the place of each band along the body, 0 at one end and 1 at the other.
std::vector<cv::Point2f> Bumps(const cv::Mat& bgr, const cv::RotatedRect& body,
                               const cv::Vec3f& background, const std::vector<cv::Point2f>& bands,
                               std::string& places) {
    const photo::Strip strip = photo::ColourAlongAxis(bgr, body);
    const double steps = static_cast<double>(strip.bgr.size());
    for (const cv::Point2f& band : bands) {
        const cv::Point2f d = band - strip.start;
        const double t = d.dot(strip.step) / strip.step.dot(strip.step) / steps;
        places += std::to_string(t).substr(0, 5) + " ";
    }
    const cv::Vec3f colour = photo::BgrOf(photo::BodyColour(photo::LabAlong(strip, {1, 1, 1})));
    const std::vector<cv::Vec3f> lab =
        photo::LabAlong(strip, photo::WhiteGains(colour, background));
    places += "bumps ";
    std::vector<cv::Point2f> bumps;
    for (const photo::FoundBand& band : photo::FindBands(lab).bands) {
        bumps.push_back(strip.start + strip.step * static_cast<float>(band.position));
        places += "| " + std::to_string(band.position / steps).substr(0, 5) + " ";
    }
    return bumps;
}

double NarrowestGap(const std::vector<cv::Point2f>& bands) {
    double gap = 1e9;
    for (std::size_t i = 1; i < bands.size(); ++i) {
        gap = std::min(gap, static_cast<double>(cv::norm(bands[i] - bands[i - 1])));
    }
    return gap;
}

bool Near(const cv::Point2f& p, const std::vector<cv::Point2f>& set, double within) {
    for (const cv::Point2f& q : set) {
        if (cv::norm(p - q) <= within) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 60;
    unsigned seed = 1;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--verbose") {
            verbose = true;
        } else if (option == "--photos" && i + 1 < argc) {
            count = std::stoi(argv[++i]);
        } else if (option == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::stoul(argv[++i]));
        }
    }
    std::map<std::string, int> total;
    for (const Camera& camera : RenderedCameras()) {
        std::map<std::string, int> causes;
        const std::vector<RenderedPhoto> photos = RenderCamera(camera, count, seed);
        for (std::size_t n = 0; n < photos.size(); ++n) {
            const RenderedPhoto& photo = photos[n];
            const photo::PhotoReading reading = photo::ReadPhoto(photo.bgr);
            const std::vector<cv::Point2f> marks = Marks(reading);
            if (MarksOnBands(marks, photo.bandCentres)) continue;
            const double within = NarrowestGap(photo.bandCentres) / 3;
            std::string cause;
            std::string missedColours, places;
            std::size_t bumpCount = 0;
            const auto [scene, scale] = SceneOf(photo.bgr);
            if (reading.proposals.empty()) {
                cause = "no answer";
                // Along the first body the finder offers.
                if (!scene.bodies.empty()) {
                    const cv::RotatedRect b = scene.bodies.front();
                    const auto grow = static_cast<float>(1 / scale);
                    const cv::RotatedRect body(b.center * grow, b.size * grow, b.angle);
                    bumpCount =
                        Bumps(photo.bgr, body, scene.background, photo.bandCentres, places).size();
                } else {
                    places = "(no body)";
                }
            } else {
                const std::vector<cv::Point2f> outline = OutlineOf(reading);
                bool inside = true;
                for (const cv::Point2f& band : photo.bandCentres) {
                    inside = inside && cv::pointPolygonTest(outline, band, false) >= 0;
                }
                const std::vector<cv::Point2f> bumps =
                    Bumps(photo.bgr, cv::minAreaRect(outline), scene.background, photo.bandCentres,
                          places);
                bumpCount = bumps.size();
                int unbumped = 0;
                for (std::size_t b = 0; b < photo.bandCentres.size(); ++b) {
                    if (!Near(photo.bandCentres[b], bumps, within)) {
                        ++unbumped;
                        missedColours += std::to_string(photo.colours[b]) + " ";
                    }
                }
                if (!inside) {
                    cause = "body wrong";
                } else if (unbumped > 0) {
                    cause = "band without bump";
                } else if (marks.size() < photo.bandCentres.size()) {
                    cause = "too few chosen";
                } else if (marks.size() > photo.bandCentres.size()) {
                    cause = "too many chosen";
                } else {
                    cause = "shifted or other";
                }
            }
            ++causes[cause];
            ++total[cause];
            if (verbose) {
                std::printf(
                    "  %s %zu: %s (bands %zu, marks %zu, bumps %zu) missed colours: %s at %s\n",
                    camera.name.c_str(), n, cause.c_str(), photo.bandCentres.size(), marks.size(),
                    bumpCount, missedColours.c_str(), places.c_str());
            }
        }
        std::printf("%s:", camera.name.c_str());
        for (const auto& [cause, n] : causes) std::printf("  %s %d;", cause.c_str(), n);
        std::printf("\n");
    }
    std::printf("every camera:");
    for (const auto& [cause, n] : total) std::printf("  %s %d;", cause.c_str(), n);
    std::printf("\n");
    return 0;
}
