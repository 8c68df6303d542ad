// SPDX-License-Identifier: MIT
#pragma once

// Whole-file replacement, byte for byte.

#include <filesystem>
#include <string_view>

#include "files/WriteResult.h"

namespace files {

// Follows the symbolic links of `file` while they belong to the user running the program, up
// to the file a write changes; fails where a link is another user's or links loop.
WriteResult FollowOwnLinks(std::filesystem::path& file);

// Replaces the file's content atomically: a new file in its directory, renamed over it. A
// symbolic link is followed only where it belongs to the user running the program. Where the
// file already holds these bytes nothing is written. The new file keeps the old one's mode,
// and its owner and group where the process may set them. The new file is named
// ".name.rezistika-RRRRRRCCCC.tmp": six random letters and four that check the rest of the name,
// the name cut short where the whole would be too long for the file system. Such files that an
// interrupted replacement left beside the file go first, once they are this user's regular
// files with one link, some seconds old, and no writer holds them: nothing else is ever
// removed. On failure the file is as it was and no temporary file stays.
WriteResult ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace files
