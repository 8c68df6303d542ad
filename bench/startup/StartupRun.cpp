// SPDX-License-Identifier: MIT
#include "bench/startup/StartupRun.h"

#include <poll.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/startup/ChildProcess.h"
#include "bench/startup/FileWatch.h"

namespace startup {

namespace {

using Clock = std::chrono::steady_clock;
// One limit covers the window and the settings file together, counted from just before the child
// is created.
constexpr auto kStartTimeout = std::chrono::seconds(10);
constexpr int kWaitSliceMs = 100;  // how long one wait lasts before the timeout is checked
constexpr auto kCloseTimeout = std::chrono::seconds(10);
constexpr double kKiBPerMiB = 1024.0;

class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the
        // real path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        path_ = pattern;
    }
    ~TemporaryDirectory() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

StartSample MeasureStart(const Program& program, const std::string& display, WindowWatch& windows) {
    // Declared first and so destroyed last: the directory is removed only after the child object
    // and the file watch are gone.
    const TemporaryDirectory directory;
    std::unique_ptr<FileWatch> settings;
    if (program.settingsFile) {
        // The watch is set up before the child is created, so it is already in place however early
        // the settings file is written.
        settings = std::make_unique<FileWatch>(directory.path(), *program.settingsFile);
    }
    // The child has to open its window on the X display that windows is connected to; a Wayland
    // window would cause no map event there.
    const Command command{
        {program.path.string()},
        directory.path(),
        EnvironmentWith({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"}, {"WAYLAND_DISPLAY"})};

    // Read before the child is constructed, so the cost of creating the process is part of both
    // times.
    const Clock::time_point start = Clock::now();
    ChildProcess child(command);
    std::optional<xcb_window_t> window;
    std::optional<Clock::time_point> mapped, refreshed;
    // Checks both sources before each wait: the X connection may already hold events read
    // while it waited for a reply.
    for (;;) {
        // One reading serves both checks, which leaves the X round trips made by mappedBy out of
        // the result.
        const Clock::time_point now = Clock::now();
        // Once window is set, mappedBy is not called again, so mapped keeps the time of the first
        // match.
        if (!window && (window = windows.mappedBy(child.pid()))) mapped = now;
        if (settings && !refreshed && settings->fileAppeared()) refreshed = now;
        if (window && (!settings || refreshed)) break;
        // Tested after the success check, so a start that completes in the last slice still
        // counts.
        if (now - start > kStartTimeout) {
            throw std::runtime_error(program.name +
                                     (window ? " wrote no settings file" : " showed no window") +
                                     " within " + std::to_string(kStartTimeout.count()) + " s");
        }
        std::vector<pollfd> waiting;
        // Only sources still awaited are polled; a finished one that stayed readable would make
        // poll return at once and turn the loop into a busy one.
        if (!window) waiting.push_back({windows.descriptor(), POLLIN, 0});
        if (settings && !refreshed) waiting.push_back({settings->descriptor(), POLLIN, 0});
        // The result is not needed: readiness, a timeout and an interrupting signal all lead to
        // the same checks again.
        poll(waiting.data(), waiting.size(), kWaitSliceMs);
    }

    // The loop is left without an exception only when window is set, and mapped is set along with
    // it, so both can be dereferenced from here on.
    windows.askToClose(*window);
    const std::optional<ExitUsage> exit = child.waitFor(kCloseTimeout);
    if (!exit) throw std::runtime_error(program.name + " did not end when its window closed");
    if (!WIFEXITED(exit->status) || WEXITSTATUS(exit->status) != 0) {
        throw std::runtime_error(program.name + " failed, wait status " +
                                 std::to_string(exit->status));
    }

    // The peak comes from the usage reported at exit, so it covers the whole run; 51200 KiB
    // becomes 50 MiB.
    StartSample sample{MillisecondsBetween(start, *mapped), std::nullopt,
                       static_cast<double>(exit->maxRssKiB) / kKiBPerMiB};
    if (refreshed) sample.refreshedMs = MillisecondsBetween(start, *refreshed);
    return sample;
}

}  // namespace startup
