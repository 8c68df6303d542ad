// SPDX-License-Identifier: MIT
#pragma once

// Judging the reader on cameras it was not tuned on: for each camera, the tuning and the
// confidence threshold that do best on all the other cameras, and how that choice reads the
// camera left out.

#include <opencv2/core.hpp>
#include <optional>
#include <string>
#include <vector>

struct LabelledPhoto {
    cv::Mat bgr;
    double ohms = 0;
    std::vector<cv::Point2f> bandCentres;  // known for renderings only
};

struct PhotoOutcome {
    int rightAt = -1;       // the rank (from 0) of the first proposal with the labelled value
    bool answered = false;  // any proposal at all
    double confidence = 0;
    bool calledSure = false;  // by the reader itself, at its tuning's threshold
    // Whether the first proposal's marks lie on the bands (BandMarksMatch.h); empty where the
    // bands' places are not known.
    std::optional<bool> bandsFound;
};

// The rank (from 0) of the first of the values, best first, that is the labelled one; −1 if none.
int RankOfValue(const std::vector<double>& values, double ohms);

struct CameraOutcomes {
    std::string camera;
    std::vector<std::vector<PhotoOutcome>> byTuning;  // [candidate tuning][photo]
    std::vector<PhotoOutcome> shipped;                // under the tuning the program ships
};

// Every photo under every candidate tuning and the shipped one (TunedReading.h), on `threads`
// threads and none of OpenCV's own, as the reader's helper runs.
CameraOutcomes ReadCamera(const std::string& camera, const std::vector<LabelledPhoto>& photos,
                          int threads);

struct Figures {
    double first = 0, firstThree = 0, none = 0, sure = 0;
    double rightAmongSure = -1;  // −1 when none was sure
};

// One camera under one tuning, answers of at least `threshold` confidence called sure; with
// no threshold, those the reader called sure.
Figures FiguresOf(const std::vector<PhotoOutcome>& outcomes, std::optional<double> threshold);

struct LeftOut {
    std::string camera;
    std::size_t photos = 0;
    std::size_t tuning = 0;  // chosen on the other cameras
    double threshold = 0;    // likewise
    bool shipped = false;    // neither chosen: the shipped tuning, at its own threshold
    Figures figures;         // of the camera left out
};

struct Choice {
    std::size_t tuning = 0;
    double threshold = 0;
};

// The tuning whose first proposal is right most often on the cameras (each camera weighing
// alike; ties to the lower index), and the lowest threshold at which at least `sureGoal` of
// the answers called sure on them are right (above every confidence when none is). On every
// camera, the choice to ship; on all but one, the choice to judge that one with.
Choice ChooseOn(const std::vector<const CameraOutcomes*>& cameras, double sureGoal = 0.95);

// Each camera read with the choice made on all the others. Needs two cameras at least.
std::vector<LeftOut> LeaveOneOut(const std::vector<CameraOutcomes>& cameras,
                                 double sureGoal = 0.95);

// One row a camera: its photos, the chosen tuning and threshold, and its figures in percent.
std::string LeftOutTable(const std::vector<LeftOut>& rows);

// Where the shipped tuning goes wrong on the rendered cameras: how often its first proposal's
// marks lie on the bands, and how often the value is right when they do and when they do not
// (colours against geometry). One row a camera whose bands' places are known.
std::string WhereItGoesWrong(const std::vector<CameraOutcomes>& cameras);

// The same figures of each camera under the shipped tuning, sure as the reader calls it: what
// the program does, on cameras that may have been looked at while tuning it.
std::vector<LeftOut> ShippedRows(const std::vector<CameraOutcomes>& cameras);
