// SPDX-License-Identifier: MIT
#include "ReadPhotoCommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "photo/ReaderLocation.h"

// Looks up the reader's path and execs it with `file` as its sole argument; an empty path or a
// failed execv ends in status 1.
int ReadPhoto(const std::string& file) {
    const std::string reader = photo::PhotoReaderExecutable().string();
    if (reader.empty()) {
        std::fputs("rezistika: программа чтения фото rezistika-photo не установлена\n", stderr);
        return 1;
    }
    // execv's prototype takes non-const pointers; the null pointer marks the list's end.
    char* const arguments[] = {const_cast<char*>(reader.c_str()), const_cast<char*>(file.c_str()),
                               nullptr};
    execv(reader.c_str(), arguments);
    std::fprintf(stderr, "rezistika: программа чтения фото %s не запускается: %s\n", reader.c_str(),
                 std::strerror(errno));
    return 1;
}
