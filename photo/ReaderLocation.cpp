// SPDX-License-Identifier: MIT
#include "photo/ReaderLocation.h"

#include <system_error>

namespace photo {

std::filesystem::path PhotoReaderExecutable() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = program.parent_path() / "rezistika-photo";
        if (std::filesystem::is_regular_file(beside, error)) return beside;
    }
    return REZISTIKA_PHOTO_READER;
}

}  // namespace photo
