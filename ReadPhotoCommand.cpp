// SPDX-License-Identifier: MIT
#include "ReadPhotoCommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "photo/ReaderLocation.h"

namespace {

constexpr std::string_view kOption = "--read-photo";
constexpr int kUsageExitCode = 2;

}  // namespace

std::optional<int> ReadPhotoIfAsked(int argc, char* argv[]) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) asked = asked || std::string_view(argv[i]).starts_with(kOption);
    if (!asked) return std::nullopt;

    std::string file;
    if (argc == 3 && argv[1] == kOption) {
        file = argv[2];
    } else if (argc == 2 && std::string_view(argv[1]).starts_with("--read-photo=")) {
        file = argv[1] + kOption.size() + 1;
    } else {
        std::fputs(
            "rezistika: --read-photo takes one file and no other option\n"
            "Usage: rezistika --read-photo FILE\n",
            stderr);
        return kUsageExitCode;
    }
    const std::string reader = photo::PhotoReaderExecutable().string();
    if (reader.empty()) {
        std::fputs("rezistika: программа чтения фото rezistika-photo не установлена\n", stderr);
        return 1;
    }
    char* const arguments[] = {const_cast<char*>(reader.c_str()), file.data(), nullptr};
    execv(reader.c_str(), arguments);
    std::fprintf(stderr, "rezistika: программа чтения фото %s не запускается: %s\n", reader.c_str(),
                 std::strerror(errno));
    return 1;
}
