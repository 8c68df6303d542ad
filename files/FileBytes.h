// SPDX-License-Identifier: MIT
#pragma once

// Whole-file reading, byte for byte.

#include <cstdint>
#include <filesystem>
#include <string>

namespace files {

struct FileContent {
    enum class State { Read, Absent, NotAFile, TooLarge, Unreadable };

    State state;
    std::string bytes;  // all of them, when read
    int error = 0;      // errno, when unreadable
};

// The bytes of a regular file (links followed) of at most maxSize bytes. Nothing else is
// opened for reading: a FIFO would wait for a writer, a device such as /dev/zero never ends.
FileContent ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxSize);

}  // namespace files
