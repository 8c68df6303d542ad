// SPDX-License-Identifier: MIT
// Preloaded into a writer, this stands for a file system that refuses flock(), as NFS does for a
// directory: every call fails with ENOLCK. Locks by fcntl() still work.

#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
}
