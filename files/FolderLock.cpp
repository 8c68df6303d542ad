// SPDX-License-Identifier: MIT
#include "files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace files {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestWait = std::chrono::seconds(1);

bool IsBusy(int error) { return error == EWOULDBLOCK || error == EAGAIN || error == EACCES; }

// Takes a lock on the open file description of `fd` with `lock` (a call that waits for it) by
// the deadline: 0 when it has it, else the call's errno, EWOULDBLOCK where the time ran out.
// The waiting call runs on a thread of its own through a duplicate of `fd`, so that a holder
// that lets the lock go is followed at once, as the system queues its waiters; where the time
// runs out, that thread lets the lock go as soon as it gets it, by closing the duplicate after
// the caller closed `fd`.
template <typename Lock>
int LockBy(int fd, Lock lock, Clock::time_point deadline) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<int> error;
    };
    const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) return errno;
    const auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, duplicate, lock]() mutable {
        int error = 0;
        while (lock(duplicate) != 0) {
            if (errno != EINTR) {
                error = errno;
                break;
            }
        }
        ::close(duplicate);
        const std::lock_guard guard(outcome->mutex);
        outcome->error = error;
        outcome->done.notify_one();
    }).detach();
    std::unique_lock guard(outcome->mutex);
    if (!outcome->done.wait_until(guard, deadline, [&] { return outcome->error.has_value(); })) {
        return EWOULDBLOCK;
    }
    return *outcome->error;
}

// The lock at once where it is free, else as LockBy.
int FlockBy(int fd, Clock::time_point deadline) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (!IsBusy(errno)) return errno;
    return LockBy(
        fd, [](int duplicate) { return ::flock(duplicate, LOCK_EX); }, deadline);
}

// A write lock on the whole file's open description, at once where it is free, else as LockBy.
int FileLockBy(int fd, Clock::time_point deadline) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
    if (!IsBusy(errno)) return errno;
    return LockBy(
        fd, [whole](int duplicate) mutable { return ::fcntl(duplicate, F_OFD_SETLKW, &whole); },
        deadline);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& file)
    : fd_(::open(file.has_parent_path() ? file.parent_path().c_str() : ".",
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    const int error = FlockBy(fd_, Clock::now() + kLongestWait);
    if (error == 0) {
        state_ = State::Held;
    } else if (IsBusy(error)) {
        state_ = State::Busy;
    } else {
        ::close(fd_);
        fd_ = -1;
        lockFile(file);
    }
}

// A lock on the file's open description, taken again on the new file where a writer replaced
// the file meanwhile; a writer waiting on the old file sees the change once it has the lock.
void FolderLock::lockFile(const std::filesystem::path& file) {
    file_ = file;
    const Clock::time_point deadline = Clock::now() + kLongestWait;
    while (true) {
        fd_ = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0 && errno == ENOENT) {
            // No file yet: an empty one to lock, which the write replaces; another writer that
            // made one first is waited for on it.
            fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno == EEXIST) continue;
            placeholder_ = fd_ >= 0;
        }
        struct stat opened {};
        if (fd_ < 0 || ::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            // None to lock, or none to write: the write that follows fails on its own.
            state_ = fd_ < 0 ? State::Unavailable : State::Nothing;
            error_ = state_ == State::Unavailable ? errno : 0;
            return;
        }
        const int error = FileLockBy(fd_, deadline);
        struct stat current {};
        if (error == 0 && ::stat(file.c_str(), &current) == 0 && SameFile(opened, current)) {
            state_ = State::Held;
            return;
        }
        removePlaceholder(file);
        ::close(fd_);
        fd_ = -1;
        if (error != 0) {
            state_ = IsBusy(error) ? State::Busy : State::Unavailable;
            error_ = state_ == State::Unavailable ? error : 0;
            return;
        }
        if (Clock::now() >= deadline) {
            state_ = State::Busy;
            return;
        }
    }
}

// The empty file made to lock goes where no write replaced it.
void FolderLock::removePlaceholder(const std::filesystem::path& file) {
    struct stat opened {};
    struct stat current {};
    if (placeholder_ && ::fstat(fd_, &opened) == 0 && ::stat(file.c_str(), &current) == 0 &&
        SameFile(opened, current) && current.st_size == 0) {
        ::unlink(file.c_str());
    }
    placeholder_ = false;
}

FolderLock::~FolderLock() {
    if (fd_ < 0) return;
    removePlaceholder(file_);
    ::close(fd_);
}

}  // namespace files
