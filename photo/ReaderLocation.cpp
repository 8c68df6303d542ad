// SPDX-License-Identifier: MIT
#include "photo/ReaderLocation.h"

#include <array>
#include <system_error>

namespace photo {

// Resolves the running program through /proc/self/exe, so the working directory plays no part, and
// returns the first candidate that is a regular file.
std::filesystem::path PhotoReaderExecutable() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The error_code overloads keep failures from throwing: an unreadable link ends here with an
    // empty path, and a missing candidate just leads to the next.
    if (error) return {};
    const std::filesystem::path directory = program.parent_path();
    const std::array<std::filesystem::path, 2> candidates{
        directory / "rezistika-photo", directory / REZISTIKA_PHOTO_READER_FROM_PROGRAM};
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal();
    }
    return {};
}

}  // namespace photo
