// SPDX-License-Identifier: MIT
#pragma once

// Notices a file appearing in a directory, created or moved in (inotify).

#include <filesystem>
#include <string>

namespace startup {

class FileWatch {
  public:
    FileWatch(const std::filesystem::path& directory, std::string fileName);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Readable when events have arrived.
    int descriptor() const { return descriptor_; }

    // Takes the events received so far; true if one of them made the file appear.
    bool fileAppeared();

  private:
    int descriptor_;
    std::string fileName_;
};

}  // namespace startup
