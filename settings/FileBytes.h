// SPDX-License-Identifier: MIT
#pragma once

// Whole-file reading and replacement, byte for byte.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The file's bytes, or nothing when it is absent, not a regular file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Replaces the file's content atomically, through a temporary file in its directory and a
// rename. Where the directory takes no new files, an existing writable file is written over in
// place instead, and gets its old bytes back if that fails. Gives Qt's account of the failure
// (UTF-8) when the file could not be written; it is then as it was.
std::optional<std::string> ReplaceFileBytes(const std::filesystem::path& file,
                                            std::string_view bytes);

}  // namespace settings
