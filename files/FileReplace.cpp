// SPDX-License-Identifier: MIT
#include "files/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>

#include "files/FileBytes.h"

namespace files {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;
constexpr std::size_t kCheckLetters = 4;
// Temporary files are ".name.rezistika-RRRRRRCCCC.tmp", where the Cs are a check on the rest of
// the name: a name no user gives a file of their own, unless copying one of this program's.
constexpr std::string_view kMarker = ".rezistika-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kAddedBytes =
    1 + kMarker.size() + kRandomLetters + kCheckLetters + kSuffix.size();
// Where the file system does not say how long a name may be.
constexpr long kUsualNameMax = 255;
// A temporary file this much older than now belongs to no live replacement, unless its
// writer's lock on it says otherwise.
constexpr auto kStaleAge = std::chrono::seconds(10);

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// ".name.rezistika-", with the name cut short, between characters of UTF-8, where the
// temporary file's name would be longer than the directory's file system takes.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    const long nameMax = ::pathconf(DirectoryOf(file).c_str(), _PC_NAME_MAX);
    const std::size_t room = static_cast<std::size_t>(nameMax > 0 ? nameMax : kUsualNameMax);
    if (name.size() + kAddedBytes > room) {
        std::size_t kept = room > kAddedBytes ? room - kAddedBytes : 0;
        while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
        name.resize(kept);
    }
    return "." + name + std::string(kMarker);
}

// The check letters of a temporary name's beginning (FNV-1a, written in letters).
std::string CheckLetters(std::string_view beginning) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : beginning) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::string letters;
    for (std::size_t i = 0; i < kCheckLetters; ++i) {
        letters += kNameLetters[hash % kNameLetters.size()];
        hash /= kNameLetters.size();
    }
    return letters;
}

// ".name.rezistika-RRRRRRCCCC.tmp" with the right check: a temporary file of a replacement of
// "name".
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    constexpr std::size_t kLetters = kRandomLetters + kCheckLetters;
    if (name.size() != prefix.size() + kLetters + kSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kSuffix)) {
        return false;
    }
    const std::string_view beginning = name.substr(0, prefix.size() + kRandomLetters);
    return std::ranges::all_of(
               name.substr(prefix.size(), kLetters),
               [](char c) { return kNameLetters.find(c) != std::string_view::npos; }) &&
           name.substr(beginning.size(), kCheckLetters) == CheckLetters(beginning);
}

// A leftover of a replacement that ended without cleaning up: this user's regular file with no
// other link, not changed for a while and not locked by a writer that is still at work on it.
bool IsStale(const std::filesystem::path& temporary) {
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const bool stale = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                       status.st_uid == ::geteuid() && status.st_nlink == 1 &&
                       now - std::chrono::seconds(status.st_mtim.tv_sec) > kStaleAge &&
                       (::flock(fd, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK);
    struct stat named {};
    const bool same = ::lstat(temporary.c_str(), &named) == 0 && named.st_dev == status.st_dev &&
                      named.st_ino == status.st_ino;
    ::close(fd);
    return stale && same;
}

// Removes the stale temporary files of the file's replacements; nothing else.
void RemoveLeftovers(const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(DirectoryOf(file), error), end;
         !error && entry != end; entry.increment(error)) {
        if (IsTemporaryName(entry->path().filename().string(), prefix) && IsStale(entry->path())) {
            ::unlink(entry->path().c_str());
        }
    }
}

// A new temporary file beside the file, open for writing and locked while this process works
// on it; -1 with errno when none can be made.
int CreateTemporary(const std::filesystem::path& file, mode_t mode,
                    std::filesystem::path& temporary) {
    static std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
    const std::string prefix = TemporaryPrefix(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (std::size_t i = 0; i < kRandomLetters; ++i) name += kNameLetters[letter(random)];
        temporary = DirectoryOf(file) / (name + CheckLetters(name) + std::string(kSuffix));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Where the file system has no such locks, the file's age alone keeps it.
            static_cast<void>(::flock(fd, LOCK_EX | LOCK_NB));
            return fd;
        }
        if (errno != EEXIST) return fd;
    }
    return -1;
}

// The old file's mode, and its owner and group where this process may set them (else its group
// alone where the user belongs to it). False when the mode could not be set.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The new file stays the user's own.
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

WriteResult FollowOwnLinks(std::filesystem::path& file) {
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return WriteResult::Written();
        }
        if (status.st_uid != ::geteuid()) return WriteResult::Failed(WriteFault::ForeignLink, 0);
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) return WriteResult::Failed(WriteFault::NotAFile, error.value());
        file = DirectoryOf(file) / target;
    }
    return WriteResult::Failed(WriteFault::NotAFile, ELOOP);
}

WriteResult ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path file = path;
    if (WriteResult followed = FollowOwnLinks(file); !followed.ok()) return followed;
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return WriteResult::Failed(WriteFault::NotAFile, 0);
    RemoveLeftovers(file);
    if (exists && static_cast<std::uintmax_t>(old.st_size) == bytes.size()) {
        const FileContent current = ReadFileBytes(file, bytes.size());
        if (current.state == FileContent::State::Read && current.bytes == bytes) {
            return WriteResult::Written();
        }
    }

    std::filesystem::path temporary;
    const int fd = CreateTemporary(file, exists ? 0600 : 0666, temporary);
    if (fd < 0) return WriteResult::Failed(WriteFault::NoTemporary, errno);
    int failure = 0;
    if ((exists && !KeepOwnerAndMode(fd, old)) || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        failure = errno;
    }
    if (::close(fd) != 0 && failure == 0) failure = errno;
    WriteResult result = WriteResult::Written();
    if (failure != 0) {
        result = WriteResult::Failed(WriteFault::Write, failure);
    } else if (::rename(temporary.c_str(), file.c_str()) != 0) {
        result = WriteResult::Failed(WriteFault::Replace, errno);
    }
    if (!result.ok()) ::unlink(temporary.c_str());
    return result;
}

}  // namespace files
