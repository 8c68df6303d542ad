// SPDX-License-Identifier: MIT
// Start-up of rezistika against three floors: a bare Qt window, the same with one label, and a
// window with the main window's widgets and none of its work. All started in turn on one Xvfb,
// each in a fresh empty directory; prints the medians and rezistika's ratio to each floor.
//
//   startup-bench [--runs N]    (N starts of each program, default 15)

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "bench/startup/StartupRun.h"
#include "bench/startup/Summary.h"
#include "bench/startup/VirtualDisplay.h"
#include "bench/startup/WindowWatch.h"

namespace {

constexpr int kDefaultRuns = 15;
constexpr double kRefreshDeferralMs = 50;  // the main window's Timer1 interval

int RunsFrom(int argc, char* argv[]) {
    if (argc == 1) return kDefaultRuns;
    int runs = 0;
    if (argc == 3 && std::string_view(argv[1]) == "--runs") {
        const std::string_view text = argv[2];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
        if (error == std::errc{} && end == text.data() + text.size() && runs > 0) return runs;
    }
    throw std::invalid_argument("usage: startup-bench [--runs N]");
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const int runs = RunsFrom(argc, argv);
        const startup::Program rezistika{"rezistika", REZISTIKA_PROGRAM, "adjustment.ini"};
        const std::vector<startup::Program> floors{
            {"bare_window", BARE_WINDOW_PROGRAM, std::nullopt},
            {"label_window", LABEL_WINDOW_PROGRAM, std::nullopt},
            {"widgets_window", WIDGETS_WINDOW_PROGRAM, std::nullopt}};

        const startup::VirtualDisplay display;
        startup::WindowWatch windows(display.name());
        std::vector<startup::StartSample> programSamples;
        std::vector<std::vector<startup::StartSample>> floorSamples(floors.size());
        for (int run = 0; run < runs; ++run) {
            programSamples.push_back(startup::MeasureStart(rezistika, display.name(), windows));
            for (std::size_t i = 0; i < floors.size(); ++i) {
                floorSamples[i].push_back(
                    startup::MeasureStart(floors[i], display.name(), windows));
            }
        }

        std::cout << "startup-bench: " << runs << " starts of each, in turn, on Xvfb "
                  << display.name() << ", " << std::thread::hardware_concurrency() << " cores\n";
        std::vector<startup::Floor> floorMedians;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            floorMedians.push_back({floors[i].name, startup::MediansOf(floorSamples[i])});
        }
        startup::PrintComparison(std::cout, startup::MediansOf(programSamples), floorMedians,
                                 kRefreshDeferralMs);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "startup-bench: " << error.what() << '\n';
        return 1;
    }
}
