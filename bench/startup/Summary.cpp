#include "bench/startup/Summary.h"

#include <algorithm>
#include <cstdio>

namespace startup {

namespace {

void PrintRow(std::ostream& out, const char* measure, double program, double bare,
              const char* goal) {
    char line[160];
    std::snprintf(line, sizeof line, "%-32s %10.1f %12.1f %6.2f  %s\n", measure, program, bare,
                  program / bare, goal);
    out << line;
}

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
        if (sample.refreshedMs) refreshed.push_back(*sample.refreshedMs);
        rss.push_back(sample.peakRssMiB);
    }
    return {Median(mapped), Median(refreshed), Median(rss)};
}

void PrintComparison(std::ostream& out, const StartMedians& program, const StartMedians& bare,
                     double refreshDeferralMs) {
    out << "median                            rezistika  bare_window  ratio  goal\n";
    PrintRow(out, "window mapped (ms)", program.mappedMs, bare.mappedMs, "<= 1.3");
    PrintRow(out, "first refresh done - 50 ms (ms)", program.refreshedMs - refreshDeferralMs,
             bare.mappedMs, "<= 1.3, against the bare window mapped");
    PrintRow(out, "peak RSS (MiB)", program.peakRssMiB, bare.peakRssMiB, "<= 1.2");
}

}  // namespace startup
