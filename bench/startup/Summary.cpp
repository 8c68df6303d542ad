// SPDX-License-Identifier: MIT
#include "bench/startup/Summary.h"

#include <algorithm>
#include <cstdio>

namespace startup {

namespace {

constexpr int kMeasureWidth = 34;

// Each floor takes 16 characters, its value and then program / floor, to line up with the headings
// in PrintComparison. A program value of 120 against a floor of 100 prints 100.0 and 1.20, so a
// ratio below 1 means the program did better.
void PrintRow(std::ostream& out, const char* measure, double program,
              const std::vector<double>& floors, const char* goal) {
    char cell[64];
    std::snprintf(cell, sizeof cell, "%-*s %9.1f", kMeasureWidth, measure, program);
    out << cell;
    for (const double floor : floors) {
        std::snprintf(cell, sizeof cell, "  %8.1f %5.2f", floor, program / floor);
        out << cell;
    }
    out << "  " << goal << '\n';
}

// Takes a copy, so sorting leaves the caller's order alone. {3, 1, 2} gives 2 and {4, 1, 2, 3}
// gives 2.5; an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

StartMedians MediansOf(const std::vector<StartSample>& samples) {
    std::vector<double> mapped, refreshed, rss;
    for (const StartSample& sample : samples) {
        mapped.push_back(sample.mappedMs);
        // Samples without a refresh are left out rather than counted as 0, which would pull the
        // median down.
        if (sample.refreshedMs) refreshed.push_back(*sample.refreshedMs);
        rss.push_back(sample.peakRssMiB);
    }
    return {Median(mapped), Median(refreshed), Median(rss)};
}

void PrintComparison(std::ostream& out, const StartMedians& program,
                     const std::vector<Floor>& floors, double refreshDeferralMs) {
    char cell[64];
    std::snprintf(cell, sizeof cell, "%-*s %9s", kMeasureWidth, "median (ratio: rezistika / it)",
                  "rezistika");
    out << cell;
    for (const Floor& floor : floors) {
        std::snprintf(cell, sizeof cell, "  %14s", floor.name.c_str());
        out << cell;
    }
    // Needs at least one floor, since front() on an empty vector is undefined.
    out << "  goal against " << floors.front().name << '\n';

    std::vector<double> mapped, rss;
    for (const Floor& floor : floors) {
        mapped.push_back(floor.medians.mappedMs);
        rss.push_back(floor.medians.peakRssMiB);
    }
    PrintRow(out, "window mapped (ms)", program.mappedMs, mapped, "<= 1.3");
    // With a refresh at 180 ms, a deferral of 50 and a floor mapped at 100 ms, the row shows 130.0
    // and a ratio of 1.30. The 50 in the label is fixed text and has to be kept equal to
    // refreshDeferralMs.
    PrintRow(out, "first refresh done - 50 ms (ms)", program.refreshedMs - refreshDeferralMs,
             mapped, "<= 1.3, against the window mapped");
    PrintRow(out, "peak RSS (MiB)", program.peakRssMiB, rss, "<= 1.2");
}

}  // namespace startup
