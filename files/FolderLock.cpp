// SPDX-License-Identifier: MIT
#include "files/FolderLock.h"

#include <fcntl.h>
#include <pthread.h>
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
constexpr const char* kWaitThreadName = "lock wait";

bool IsBusy(int error) { return error == EWOULDBLOCK || error == EAGAIN || error == EACCES; }

// The one thread of this process that may be waiting for a lock: while it waits, no other wait
// starts. Never destroyed, as the thread may outlive every object of the program.
struct WaitSlot {
    std::mutex mutex;
    bool taken = false;
};

WaitSlot& TheWaitSlot() {
    static auto* const slot = new WaitSlot;
    return *slot;
}

// Takes a lock on the open file description of `fd` with `lock` (a call that waits for it) by
// the deadline: 0 when it has it, else the call's errno, EWOULDBLOCK where the time ran out or
// another wait is under way. The waiting call runs on a thread of its own through a duplicate of
// `fd`, so that a holder that lets the lock go is followed at once, as the system queues its
// waiters; where the time runs out, that thread lets the lock go as soon as it gets it, by
// closing the duplicate after the caller closed `fd`, and frees the wait's slot only then.
template <typename Lock>
int LockBy(int fd, Lock lock, Clock::time_point deadline) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<int> error;
    };
    WaitSlot& slot = TheWaitSlot();
    {
        const std::lock_guard guard(slot.mutex);
        if (slot.taken) return EWOULDBLOCK;
        slot.taken = true;
    }
    const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) {
        const int error = errno;
        const std::lock_guard guard(slot.mutex);
        slot.taken = false;
        return error;
    }
    const auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, duplicate, lock, &slot]() mutable {
        // Named, so that it can be told from the program's other threads.
        ::pthread_setname_np(::pthread_self(), kWaitThreadName);
        int error = 0;
        while (lock(duplicate) != 0) {
            if (errno != EINTR) {
                error = errno;
                break;
            }
        }
        ::close(duplicate);
        {
            const std::lock_guard guard(slot.mutex);
            slot.taken = false;
        }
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

// A lock of `type` (F_WRLCK, or F_RDLCK on a file open for reading alone) on the whole file's
// open description, at once where it is free, else as LockBy.
int FileLockBy(int fd, short type, Clock::time_point deadline) {
    struct flock whole {};
    whole.l_type = type;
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

FolderLock::FolderLock(const std::filesystem::path& file) {
    const Clock::time_point deadline = Clock::now() + kLongestWait;
    const int directory = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".",
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    const int error = FlockBy(directory, deadline);
    if (error == 0) {
        directoryFd_ = directory;
    } else {
        ::close(directory);
        if (IsBusy(error)) {
            state_ = State::Busy;
            return;
        }
    }
    lockFile(file, deadline);
}

void FolderLock::fileUnlockable(State state, int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (directoryFd_ >= 0) {
        // A copy that cannot lock the directory cannot lock this file for writing either, and
        // does not write it.
        state_ = State::Held;
        return;
    }
    state_ = state;
    error_ = state == State::Unavailable ? error : 0;
}

// A lock on the file's open description, taken again on the new file where a writer replaced
// the file meanwhile; a writer waiting on the old file sees the change once it has the lock.
// Where the directory's lock is held and the file may only be read, a read lock, which still
// keeps out a copy that locks the file alone.
void FolderLock::lockFile(const std::filesystem::path& file, Clock::time_point deadline) {
    file_ = file;
    while (true) {
        // Something other than a file is not opened: a device could act on it.
        if (struct stat standing{};
            ::stat(file.c_str(), &standing) == 0 && !S_ISREG(standing.st_mode)) {
            fileUnlockable(State::Nothing, 0);
            return;
        }
        short type = F_WRLCK;
        fd_ = ::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0 && errno == ENOENT) {
            // No file yet: an empty one to lock, which the write replaces; another writer that
            // made one first is waited for on it.
            fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno == EEXIST) continue;
            placeholder_ = fd_ >= 0;
        } else if (fd_ < 0 && directoryFd_ >= 0 && (errno == EACCES || errno == EROFS)) {
            fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            type = F_RDLCK;
        }
        if (fd_ < 0) {
            fileUnlockable(State::Unavailable, errno);
            return;
        }
        struct stat opened {};
        if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            // None to write: the write that follows fails on its own.
            fileUnlockable(State::Nothing, 0);
            return;
        }
        const int error = FileLockBy(fd_, type, deadline);
        struct stat current {};
        if (error == 0 && ::stat(file.c_str(), &current) == 0 && SameFile(opened, current)) {
            state_ = State::Held;
            return;
        }
        removePlaceholder(file);
        if (error != 0 && !IsBusy(error)) {
            fileUnlockable(State::Unavailable, error);
            return;
        }
        ::close(fd_);
        fd_ = -1;
        if (error != 0 || Clock::now() >= deadline) {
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
    if (fd_ >= 0) {
        removePlaceholder(file_);
        ::close(fd_);
    }
    if (directoryFd_ >= 0) ::close(directoryFd_);
}

}  // namespace files
