// SPDX-License-Identifier: MIT
#pragma once

// `rezistika --read-photo FILE`: the photo reader runs in the program's place, so that its
// JSON and exit code are the command's and the program never loads what the reader needs.

#include <optional>

// Nothing when the command line does not ask for a photo to be read; otherwise the exit code
// of a mistake in the command or of a reader that could not be started (with one line on
// standard error). On success it does not return.
std::optional<int> ReadPhotoIfAsked(int argc, char* argv[]);
