// SPDX-License-Identifier: MIT
#include "tests/faults/ScratchDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Process-wide switch that EnterPrivateMountNamespace sets and each ScratchDisk constructor reads.
// It starts false, so without that call disks fall back to permissions.
bool& MayMount() {
    static bool may = false;
    return may;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

void EnterPrivateMountNamespace() {
    // Private propagation, so nothing mounted here is seen outside this process.
    MayMount() = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

ScratchDisk::ScratchDisk(std::filesystem::path at)
    : at_(std::move(at)),
      mounted_(MayMount() && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0) {
}

// Only one of the two steps has work to do: unwritable_ is filled only when nothing was mounted.
// MNT_DETACH lets the unmount succeed while the directory is still in use.
ScratchDisk::~ScratchDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    for (const auto& path : unwritable_) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

std::optional<std::string> ScratchDisk::Refuse(Refusal how) {
    if (how == Refusal::DiskFull) {
        if (!mounted_) return "filling a disk needs a tmpfs of the test's own, which needs root";
        Fill();
        return std::nullopt;
    }
    MakeReadOnly();
    // Asks the system instead of trusting the change: root passes permission checks whatever the
    // mode bits say, while a read-only mount refuses root too.
    if (::access(at_.c_str(), W_OK) == 0) return "permissions do not stop this process";
    return std::nullopt;
}

void ScratchDisk::Fill() const {
    const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) Fail("creating the filler file");
    std::array<char, 4096> block{};
    // Each write takes 4096 bytes, so a 64 KiB disk accepts at most 16 before write fails and ends
    // the loop.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {  // the last bytes of a partly used block
    }
    ::close(fd);
}

void ScratchDisk::MakeReadOnly() {
    if (mounted_) {
        // The kernel refuses this while a file on the disk is open for writing, so close such
        // files before calling Refuse.
        if (::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            Fail("remounting read-only");
        }
        return;
    }
    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::directory_iterator(at_)) {
        unwritable_.push_back(entry.path());
    }
    // Replacing a file by a rename needs write permission on the directory, not on the file, so
    // the directory is listed too.
    unwritable_.push_back(at_);
    for (const auto& path : unwritable_) {
        std::filesystem::permissions(path,
                                     perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
}
