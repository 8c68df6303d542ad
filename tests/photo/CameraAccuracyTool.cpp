// SPDX-License-Identifier: MIT
// camera_accuracy [--photos N] [--seed S] [--rig-every N] [--microscope-every N] [--threads N]
//                 [--write DIR]
// The leave-one-camera-out table of CameraAccuracyTest on as many photos as asked, and the
// tuning and threshold that all the cameras together choose, to ship; with --write, the rendered
// photos are written to DIR as PNG instead, named by camera, number and value, to look at.
// The seed is 1 unless given, for tuning; the test and the README judge on kJudgingSeed.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <string>

#include "Cameras.h"
#include "EveryCamera.h"

namespace {

void WriteRenderings(const std::filesystem::path& folder, const CameraSample& sample) {
    std::filesystem::create_directories(folder);
    for (const Camera& camera : RenderedCameras()) {
        const std::vector<RenderedPhoto> photos =
            RenderCamera(camera, sample.renderedPhotos, sample.seed);
        for (std::size_t i = 0; i < photos.size(); ++i) {
            std::string name = camera.name;
            for (char& letter : name) {
                if (letter == ' ' || letter == ',') letter = '-';
            }
            char file[300];
            std::snprintf(file, sizeof file, "%s-%03zu-%g.png", name.c_str(), i, photos[i].ohms);
            cv::imwrite((folder / file).string(), photos[i].bgr);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CameraSample sample{.renderedPhotos = 60, .seed = 1, .rigEvery = 1, .microscopeEvery = 1};
    std::string write;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 == argc) {
            std::fprintf(stderr, "%s wants a value\n", option.c_str());
            return 2;
        }
        const std::string value = argv[i + 1];
        if (option == "--photos") {
            sample.renderedPhotos = std::stoi(value);
        } else if (option == "--seed") {
            sample.seed = static_cast<unsigned>(std::stoul(value));
        } else if (option == "--rig-every") {
            sample.rigEvery = std::stoul(value);
        } else if (option == "--microscope-every") {
            sample.microscopeEvery = std::stoul(value);
        } else if (option == "--threads") {
            sample.threads = std::stoi(value);
        } else if (option == "--write") {
            write = value;
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (!write.empty()) {
        WriteRenderings(write, sample);
        return 0;
    }
    const std::vector<CameraOutcomes> cameras = ReadEveryCamera(sample);
    std::printf("Each camera left out of the choice of tuning and threshold:\n%s",
                LeftOutTable(LeaveOneOut(cameras)).c_str());
    std::printf("The shipped tuning:\n%s", LeftOutTable(ShippedRows(cameras)).c_str());
    std::printf("Where it goes wrong:\n%s", WhereItGoesWrong(cameras).c_str());
    std::vector<const CameraOutcomes*> every;
    for (const CameraOutcomes& camera : cameras) every.push_back(&camera);
    const Choice choice = ChooseOn(every);
    std::printf("Chosen on every camera: tuning %zu, sure at %.2f\n", choice.tuning,
                choice.threshold);
    return 0;
}
