// SPDX-License-Identifier: MIT
#pragma once

// Where the photo reader's executable lives: beside the running program in a build tree,
// otherwise where the package installs it.

#include <filesystem>

namespace photo {

std::filesystem::path PhotoReaderExecutable();

}  // namespace photo
