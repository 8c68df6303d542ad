#pragma once

// Whole-file reading and atomic replacement, byte for byte.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The file's bytes, or nothing when it is absent, not a regular file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Replaces the file's content through a temporary file in its directory and a rename; writes
// in place only where the directory allows no new files. False when the file could not be
// written; it is then as it was.
bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace settings
