// SPDX-License-Identifier: MIT
#pragma once

// The program's command line, read before any application object exists, so that help,
// version and mistakes need no display. Qt's own options (-platform, -style, ...) pass through
// to the application object.

#include <optional>

// Prints help, the version or what is wrong with the command line and gives the exit code;
// otherwise applies the options and gives nothing, and the program goes on to start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);
