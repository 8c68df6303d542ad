#pragma once

// The medians of a program's starts and the table comparing the program with the bare window.

#include <ostream>
#include <vector>

#include "bench/startup/StartupRun.h"

namespace startup {

struct StartMedians {
    double mappedMs;
    double refreshedMs;  // 0 for a program without a refresh
    double peakRssMiB;
};

StartMedians MediansOf(const std::vector<StartSample>& samples);

// Prints the medians side by side with their ratios; the refresh is shown less the designed
// deferral and against the bare window's mapping.
void PrintComparison(std::ostream& out, const StartMedians& program, const StartMedians& bare,
                     double refreshDeferralMs);

}  // namespace startup
