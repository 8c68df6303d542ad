// SPDX-License-Identifier: MIT
#pragma once

// An advisory lock that copies of the program take on a file's directory while they read and
// write the file, so that their edits follow one another. The directory, not the file, is
// locked: each write replaces the file by another.

#include <filesystem>

namespace settings {

class FolderLock {
  public:
    // Waits for the lock on the directory of `file`; where the directory cannot be opened
    // there is nothing to lock, and the write that follows fails on its own.
    explicit FolderLock(const std::filesystem::path& file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

}  // namespace settings
