// SPDX-License-Identifier: MIT
#include "files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace files {
namespace {

using State = FileContent::State;

// The rest of an open regular file, unless it turns out larger than maxSize.
FileContent ReadToEnd(int fd, std::uintmax_t maxSize) {
    FileContent content{State::Read, {}, 0};
    std::array<char, 65536> chunk{};
    while (true) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got == 0) return content;
        if (got < 0) {
            if (errno == EINTR) continue;
            return {State::Unreadable, {}, errno};
        }
        content.bytes.append(chunk.data(), static_cast<std::size_t>(got));
        if (content.bytes.size() > maxSize) return {State::TooLarge, {}, 0};
    }
}

}  // namespace

FileContent ReadFileBytes(const std::filesystem::path& file, std::uintmax_t maxSize) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // Where a directory on the way is missing or a file, so is the file.
        return {errno == ENOENT || errno == ENOTDIR ? State::Absent : State::Unreadable, {}, errno};
    }
    if (!S_ISREG(status.st_mode)) return {State::NotAFile, {}, 0};
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) return {State::TooLarge, {}, 0};

    // Non-blocking, so that a FIFO put there since the check cannot hold the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {State::Unreadable, {}, errno};
    FileContent content = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                              ? ReadToEnd(fd, maxSize)
                              : FileContent{State::NotAFile, {}, 0};
    ::close(fd);
    return content;
}

}  // namespace files
