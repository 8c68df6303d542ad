// SPDX-License-Identifier: MIT
#pragma once

// An advisory lock that copies of the program take while they read and write a file, so that
// their edits follow one another. Every copy takes the same lock on the file itself, and
// before it the lock on the file's directory where the file system has directory locks: a copy
// on a file system that refuses them (NFS does) still excludes one that has them, as both lock
// the file. The directory's lock keeps the edit whole while the file is replaced by another;
// the file's lock is checked to be on the file that stands at the path, and where there is no
// file yet it is taken on an empty one made for it, removed again unless a write replaced it.
//
// The lock never waits without end: it is waited for for about a second at most, on a thread of
// its own, so that the caller is free again then, whatever the holder does. A wait that ran out
// goes on on its thread until the holder lets go, and lets the lock go at once then; while it
// does, the process starts no other wait, and a lock that is not free at once is busy.

#include <chrono>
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
    // The outcome where the file's lock could not be taken for a reason other than another
    // holder: the directory's lock alone where it is held.
    void fileUnlockable(State state, int error);
    void lockFile(const std::filesystem::path& file,
                  std::chrono::steady_clock::time_point deadline);
    void removePlaceholder(const std::filesystem::path& file);

    std::filesystem::path file_;  // where the file itself is locked
    bool placeholder_ = false;    // the locked file is an empty one made to be locked
    int directoryFd_ = -1;        // holding the directory's lock
    int fd_ = -1;                 // holding the file's lock
    State state_ = State::Nothing;
    int error_ = 0;
};

}  // namespace files
