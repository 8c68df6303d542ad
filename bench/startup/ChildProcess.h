// SPDX-License-Identifier: MIT
#pragma once

// A program started with a chosen working directory and environment, and reaped with its
// resource usage. A child still running at destruction is killed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace startup {

struct Command {
    std::vector<std::string> arguments;      // the program first, by path or found on PATH
    std::filesystem::path workingDirectory;  // empty: the caller's
    std::vector<std::string> environment;    // the child's whole environment, NAME=value
    int descriptor3 = -1;                    // handed to the child as its descriptor 3
};

struct ExitUsage {
    int status;      // as from wait4
    long maxRssKiB;  // peak resident set size
};

class ChildProcess {
  public:
    // Starts the command with standard input and output on /dev/null; throws on failure.
    explicit ChildProcess(const Command& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int number) const;

    // The exit status and usage once the child has ended within the timeout; nothing otherwise.
    std::optional<ExitUsage> waitFor(std::chrono::milliseconds timeout);

  private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// The caller's environment with the given NAME=value entries replacing or adding to it and the
// named variables removed.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& entries,
                                         const std::vector<std::string>& removed = {});

}  // namespace startup
