// SPDX-License-Identifier: MIT
#pragma once

// An advisory lock that copies of the program take on a file's directory while they read and
// write the file, so that their edits follow one another. The directory, not the file, is
// locked: each write replaces the file by another.
//
// The lock never waits without end: it is waited for for about a second at most, on a thread of
// its own, so that the caller is free again then, whatever the holder does. Where the file system
// refuses locks on directories (NFS does), the lock is taken on the file itself instead, and
// checked to be on the file that stands at the path; where there is no file yet, on an empty one
// made for it, removed again unless a write replaced it.

#include <filesystem>

namespace files {

class FolderLock {
  public:
    enum class State {
        Held,         // the edit may go on
        Nothing,      // nothing to lock: no directory, or something other than a file where
                      // only files lock; the write that follows fails on its own
        Busy,         // another process kept the lock all that time
        Unavailable,  // neither the directory nor the file can be locked (error() says why)
    };

    explicit FolderLock(const std::filesystem::path& file);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Whether an edit may go on: the lock is held or there is nothing to lock.
    bool allowsEdit() const { return state_ == State::Held || state_ == State::Nothing; }
    int error() const { return error_; }  // errno for Unavailable

  private:
    void lockFile(const std::filesystem::path& file);
    void removePlaceholder(const std::filesystem::path& file);

    std::filesystem::path file_;  // where the file itself is locked
    bool placeholder_ = false;    // the locked file is an empty one made to be locked
    int fd_ = -1;
    State state_ = State::Nothing;
    int error_ = 0;
};

}  // namespace files
