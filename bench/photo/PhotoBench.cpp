// SPDX-License-Identifier: MIT
// The time the photo reader takes per photo, on one core as the reader runs: the rig's photos
// at their 640×480 and scaled to 1920×1080, read from decoded pixels and, for 1920×1080, from
// JPEG files as the command reads them. Each iteration reads the next photo; the counters give
// the median and the 90th percentile per photo in milliseconds.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <opencv2/imgproc.hpp>
#include <variant>
#include <vector>

#include "photo/PhotoFile.h"
#include "photo/PhotoReader.h"

namespace {

// Files that LoadPhoto refuses are left out, so the result can be empty; both benchmarks check for
// that before timing.
std::vector<cv::Mat> RigPhotos(cv::Size size) {
    std::vector<cv::Mat> photos;
    const QDir folder(QStringLiteral(RIG_PHOTOS));
    for (const QString& name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        auto loaded = photo::LoadPhoto(QFile::encodeName(folder.filePath(name)).toStdString());
        if (!std::holds_alternative<photo::LoadedPhoto>(loaded)) continue;
        cv::Mat bgr = std::get<photo::LoadedPhoto>(loaded).bgr;
        // Stretches to exactly this size without keeping the proportions: 640×480 to 1920×1080 is
        // 3 times across and 2.25 times down.
        if (bgr.size() != size) cv::resize(bgr, bgr, size, 0, 0, cv::INTER_CUBIC);
        photos.push_back(bgr);
    }
    return photos;
}

void ReportPerPhoto(benchmark::State& state, std::vector<double>& milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    if (milliseconds.empty()) return;
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    // Integer division keeps the index below the size: of 10 sorted times this takes index 9, the
    // largest, and the median above takes index 5.
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
}

// Calls read with 0 to count - 1 in turn, starting over at the end; count must not be 0, as it is
// the divisor of the remainder. Each call is timed on its own, because the counters need single
// times, not the run's mean.
template <typename Read>
void TimeEach(benchmark::State& state, std::size_t count, const Read& read) {
    std::vector<double> milliseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        read(next);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        next = (next + 1) % count;
    }
    // Sorting comes after the loop, outside the measured time.
    ReportPerPhoto(state, milliseconds);
}

// Loading and scaling finish before the loop, so only the reading is timed.
void BM_ReadDecodedPhoto(benchmark::State& state) {
    const std::vector<cv::Mat> photos =
        RigPhotos({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    if (photos.empty()) {
        state.SkipWithError("no rig photos");
        return;
    }
    TimeEach(state, photos.size(),
             [&](std::size_t i) { benchmark::DoNotOptimize(photo::ReadPhoto(photos[i])); });
}
BENCHMARK(BM_ReadDecodedPhoto)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The JPEG files are written before the loop and last until the folder object goes; each timed
// call loads and decodes one, then reads it.
void BM_ReadPhotoFile(benchmark::State& state) {
    const QTemporaryDir folder;
    std::vector<QString> files;
    for (const cv::Mat& bgr : RigPhotos({1920, 1080})) {
        // The image borrows the matrix's pixels, which must outlive it; the step gives the true
        // row length, padding included.
        const QImage image(bgr.data, bgr.cols, bgr.rows, static_cast<qsizetype>(bgr.step),
                           QImage::Format_BGR888);
        files.push_back(folder.filePath(QStringLiteral("%1.jpg").arg(files.size())));
        image.save(files.back(), "JPEG", 90);
    }
    if (files.empty()) {
        state.SkipWithError("no rig photos");
        return;
    }
    TimeEach(state, files.size(), [&](std::size_t i) {
        auto loaded = photo::LoadPhoto(QFile::encodeName(files[i]).toStdString());
        benchmark::DoNotOptimize(photo::ReadPhoto(std::get<photo::LoadedPhoto>(loaded).bgr));
    });
}
BENCHMARK(BM_ReadPhotoFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // One core, as the reader's process runs.
    cv::setNumThreads(0);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Takes the benchmark library's own flags out of argv, so that the next check sees only what
    // is left.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
