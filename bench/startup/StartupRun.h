// SPDX-License-Identifier: MIT
#pragma once

// One measured start of a program on the watched display, in a fresh empty working directory.

#include <filesystem>
#include <optional>
#include <string>

#include "bench/startup/WindowWatch.h"

namespace startup {

struct Program {
    std::string name;
    std::filesystem::path path;
    std::optional<std::string>
        settingsFile;  // written by the first refresh, if the program has one
};

struct StartSample {
    double mappedMs;                    // from just before exec to its window being mapped
    std::optional<double> refreshedMs;  // to the settings file appearing
    double peakRssMiB;
};

// Starts the program, waits for its window (and settings file), then closes the window and
// reaps the process. Throws if a step does not happen in time or the program fails.
StartSample MeasureStart(const Program& program, const std::string& display, WindowWatch& windows);

}  // namespace startup
