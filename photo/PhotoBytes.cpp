// SPDX-License-Identifier: MIT
#include "photo/PhotoBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace photo {
namespace {

// Turns a path into a read-only mapping or a refusal. The type and size checks run on the open
// descriptor, so they judge the very file that is mapped even if the path is renamed meanwhile.
// The resulting object owns the mapping, and its destructor unmaps it.
PhotoRefusal Refused(Reason reason) { return {reason, {}}; }

// The open file's size, or why it is not read.
std::variant<std::size_t, PhotoRefusal> SizeToRead(int file, long long maxBytes) {
    struct stat status {};
    if (fstat(file, &status) != 0) return Refused(Reason::Unreadable);
    if (S_ISDIR(status.st_mode)) return Refused(Reason::Folder);
    if (!S_ISREG(status.st_mode)) return Refused(Reason::NotAFile);
    // mmap refuses a length of zero, so without this check an empty file would be reported as
    // Unreadable.
    if (status.st_size == 0) return Refused(Reason::Empty);
    if (status.st_size > maxBytes) {
        return SizeRefusal(Reason::FileTooLarge, "megabytes", status.st_size, maxBytes, 1 << 20);
    }
    return static_cast<std::size_t>(status.st_size);
}

}  // namespace

std::variant<PhotoBytes, PhotoRefusal> PhotoBytes::Open(const std::string& path,
                                                        long long maxBytes) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
    // refuse it.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return Refused(errno == ENOENT || errno == ENOTDIR ? Reason::NoSuchFile
                                                           : Reason::Unreadable);
    }
    const auto size = SizeToRead(file, maxBytes);
    const std::size_t* bytes = std::get_if<std::size_t>(&size);
    // A refused size takes the value of a failed mapping, so one close serves every path; the
    // size's own refusal must then be returned first.
    void* data =
        bytes != nullptr ? mmap(nullptr, *bytes, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    close(file);  // a mapping outlives it
    if (bytes == nullptr) return std::get<PhotoRefusal>(size);
    if (data == MAP_FAILED) return Refused(Reason::Unreadable);
    return PhotoBytes(static_cast<const unsigned char*>(data), *bytes);
}

// The source is left null, so its destructor does not unmap pages that now belong to this object.
PhotoBytes::PhotoBytes(PhotoBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PhotoBytes::~PhotoBytes() {
    if (data_ != nullptr) munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace photo
