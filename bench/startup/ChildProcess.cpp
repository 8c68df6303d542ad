// SPDX-License-Identifier: MIT
#include "bench/startup/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

// Starts a child through posix_spawnp from a Command's lists, then polls it with wait4 until it
// ends or a timeout passes. A successful poll sets a flag that tells the destructor there is
// nothing left to kill. EnvironmentWith derives a child's environment from this process's own.
extern char** environ;

namespace startup {

namespace {

constexpr int kDescriptor3 = 3;
constexpr auto kReapPollInterval = std::chrono::milliseconds(1);

// The pointers borrow the strings' storage, so `strings` must stay alive and unchanged while the
// result is in use.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// "LANG=C" gives "LANG"; an entry without '=' is returned whole.
std::string VariableName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// posix_spawn's file actions, released on every path out.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildProcess::ChildProcess(const Command& command) {
    FileActions actions;
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(actions.get(), descriptor, "/dev/null", O_RDWR, 0);
    }
    if (command.descriptor3 >= 0) {
        posix_spawn_file_actions_adddup2(actions.get(), command.descriptor3, kDescriptor3);
    }
    if (!command.workingDirectory.empty()) {
        // The directory changes before the program is executed, so a relative program path
        // containing a slash is resolved from the new directory.
        posix_spawn_file_actions_addchdir_np(actions.get(), command.workingDirectory.c_str());
    }
    std::vector<char*> arguments = NullTerminated(command.arguments);
    std::vector<char*> environment = NullTerminated(command.environment);
    const int error = posix_spawnp(&pid_, arguments[0], actions.get(), nullptr, arguments.data(),
                                   environment.data());
    // posix_spawnp returns the error number instead of setting errno. Throwing here means the
    // destructor never runs, so no signal goes to a pid of -1.
    if (error != 0) {
        throw std::runtime_error("cannot start " + command.arguments[0] + ": " +
                                 std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    // Once reaped, the pid may belong to another process and must not be signalled.
    if (reaped_) return;
    signal(SIGKILL);
    // SIGKILL cannot be caught, so this wait ends with the child and leaves no zombie.
    waitpid(pid_, nullptr, 0);
}

void ChildProcess::signal(int number) const { kill(pid_, number); }

std::optional<ExitUsage> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The child is polled at least once, even with a timeout of zero.
    do {
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
            reaped_ = true;
            return ExitUsage{status, usage.ru_maxrss};
        }
        std::this_thread::sleep_for(kReapPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& entries,
                                         const std::vector<std::string>& removed) {
    std::vector<std::string> names = removed;
    // Names being set are dropped from the inherited variables too, so none appears twice: with
    // A=1 inherited and "A=2" in `entries`, only A=2 remains. `removed` does not filter `entries`,
    // so a name in both keeps its new value.
    for (const std::string& entry : entries) names.push_back(VariableName(entry));
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (std::find(names.begin(), names.end(), VariableName(entry)) == names.end()) {
            environment.push_back(entry);
        }
    }
    environment.insert(environment.end(), entries.begin(), entries.end());
    return environment;
}

}  // namespace startup
