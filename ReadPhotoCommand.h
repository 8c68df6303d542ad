// SPDX-License-Identifier: MIT
#pragma once

// `rezistika --read-photo FILE`: the photo reader runs in the program's place, so that its
// JSON and exit code are the command's and the program never loads what the reader needs.

#include <string>

// Runs the reader on `file` in the program's place: on success it does not return; otherwise
// it gives the exit code of a reader that could not be started, with one line on standard
// error.
int ReadPhoto(const std::string& file);
