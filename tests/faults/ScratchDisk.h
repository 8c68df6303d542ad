// SPDX-License-Identifier: MIT
#pragma once

// A directory whose writes a test can make fail: a 64 KiB tmpfs of the test's own that can be
// filled up or remounted read-only. Mounting needs root; main() gives each test process a mount
// namespace of its own, so the mounts vanish with the process whatever happens to the test.
// Where no mount is possible, the directory stays as it is and is made read-only by its
// permissions.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/faults/Refusal.h"

class ScratchDisk {
  public:
    explicit ScratchDisk(std::filesystem::path at);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    // From now on writes in the directory fail as asked: the disk is full (every free byte
    // taken by a file "filler"), or no file can be created, replaced or changed. Gives the
    // reason when this process cannot make them fail so.
    std::optional<std::string> Refuse(Refusal how);

    // Whether the directory is a tmpfs of the test's own.
    bool Mounted() const { return mounted_; }

  private:
    void Fill() const;
    void MakeReadOnly();

    std::filesystem::path at_;
    bool mounted_;
    std::vector<std::filesystem::path> unwritable_;  // permissions to give back
};

// Lets this process mount where it may: as root, in a mount namespace of its own. Call before
// any thread starts.
void EnterPrivateMountNamespace();
