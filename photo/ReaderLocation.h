// SPDX-License-Identifier: MIT
#pragma once

// Where the photo reader's executable lives: beside the running program in a build tree,
// otherwise where the installation puts it relative to the program (../libexec/rezistika/),
// so that an installation under any prefix finds its own.

#include <filesystem>

namespace photo {

// Empty when no reader is found.
std::filesystem::path PhotoReaderExecutable();

}  // namespace photo
