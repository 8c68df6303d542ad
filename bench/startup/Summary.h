// SPDX-License-Identifier: MIT
#pragma once

// The medians of a program's starts and the table comparing the program with the bare window.

#include <ostream>
#include <string>
#include <vector>

#include "bench/startup/StartupRun.h"

namespace startup {

struct StartMedians {
    double mappedMs;
    double refreshedMs;  // 0 for a program without a refresh
    double peakRssMiB;
};

// A program without the main window's work, to compare rezistika with.
struct Floor {
    std::string name;
    StartMedians medians;
};

StartMedians MediansOf(const std::vector<StartSample>& samples);

// Prints rezistika's medians beside each floor's, with the ratio of rezistika to that floor;
// the refresh is shown less the designed deferral and against each floor's mapping. The goals
// are against the first floor, the bare window.
void PrintComparison(std::ostream& out, const StartMedians& program,
                     const std::vector<Floor>& floors, double refreshDeferralMs);

}  // namespace startup
