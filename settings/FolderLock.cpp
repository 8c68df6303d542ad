// SPDX-License-Identifier: MIT
#include "settings/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace settings {

FolderLock::FolderLock(const std::filesystem::path& file)
    : fd_(::open(file.has_parent_path() ? file.parent_path().c_str() : ".",
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // A signal can break off the wait with EINTR; only then is the lock asked for again.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock taken through it.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace settings
