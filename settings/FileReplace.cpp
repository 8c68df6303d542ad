// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "settings/FileBytes.h"

namespace settings {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Follows links in `file` while they belong to this user, up to the file a write changes.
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

// "name.XXXXXX": a temporary file of a replacement of "name".
bool IsTemporaryName(std::string_view name, std::string_view of) {
    return name.size() == of.size() + 1 + kRandomLetters && name.starts_with(of) &&
           name[of.size()] == '.' && std::ranges::all_of(name.substr(of.size() + 1), [](char c) {
               return kNameLetters.find(c) != std::string_view::npos;
           });
}

// Removes this user's regular files named as temporary files of the file's replacement.
void RemoveLeftovers(const std::filesystem::path& file) {
    const std::string of = file.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(DirectoryOf(file), error), end;
         !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryName(entry->path().filename().string(), of)) continue;
        struct stat status {};
        if (::lstat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid()) {
            ::unlink(entry->path().c_str());
        }
    }
}

// A new file "name.XXXXXX" beside the file, open for writing; -1 with errno when none can be
// made.
int CreateTemporary(const std::filesystem::path& file, mode_t mode,
                    std::filesystem::path& temporary) {
    static std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = file.filename().string() + ".";
        for (std::size_t i = 0; i < kRandomLetters; ++i) name += kNameLetters[letter(random)];
        temporary = DirectoryOf(file) / name;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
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

}  // namespace settings
