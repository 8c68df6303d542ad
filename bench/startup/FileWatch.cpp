// SPDX-License-Identifier: MIT
#include "bench/startup/FileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace startup {

FileWatch::FileWatch(const std::filesystem::path& directory, std::string fileName)
    : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), fileName_(std::move(fileName)) {
    // Qt's atomic replacement links a finished unnamed file into place (a creation) or, where
    // that is not possible, renames a finished temporary file (a move).
    if (descriptor_ < 0 ||
        inotify_add_watch(descriptor_, directory.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        throw std::runtime_error("cannot watch " + directory.string());
    }
}

FileWatch::~FileWatch() { close(descriptor_); }

bool FileWatch::fileAppeared() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool appeared = false;
    ssize_t length = 0;
    while ((length = read(descriptor_, buffer.data(), buffer.size())) > 0) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            if (event->len > 0 && fileName_ == event->name) appeared = true;
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return appeared;
}

}  // namespace startup
