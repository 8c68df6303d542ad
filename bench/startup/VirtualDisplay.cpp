// SPDX-License-Identifier: MIT
#include "bench/startup/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace startup {

namespace {

// Applies to each wait for a byte, not to the whole number.
constexpr int kReadyTimeoutMs = 10000;
constexpr auto kStopTimeout = std::chrono::seconds(5);

// Reads what Xvfb writes to its -displayfd descriptor: the display number and a newline, once
// it is ready.
std::string ReadDisplayNumber(int descriptor) {
    std::string number;
    pollfd ready{descriptor, POLLIN, 0};
    // A timeout, a poll error, end of file and the newline all end the loop; the constructor
    // recognises a failed start by the empty string.
    while (poll(&ready, 1, kReadyTimeoutMs) > 0) {
        char c = 0;
        if (read(descriptor, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

class Pipe {
  public:
    Pipe() {
        // Close-on-exec keeps both ends from staying open in executed programs under their own
        // numbers.
        if (pipe2(ends_, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
    }
    ~Pipe() {
        close(ends_[0]);
        closeWriteEnd();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    void closeWriteEnd() {
        if (ends_[1] >= 0) close(ends_[1]);
        // Marks the end as closed, so the destructor does not close a number that may by then
        // belong to another descriptor.
        ends_[1] = -1;
    }

  private:
    int ends_[2];
};

}  // namespace

VirtualDisplay::VirtualDisplay() {
    Pipe displayNumber;
    server_ = std::make_unique<ChildProcess>(
        Command{{"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                {},
                EnvironmentWith({}),
                displayNumber.writeEnd()});
    // While this process held its own write end, the pipe would never report end of file, and an
    // Xvfb that died early would be noticed only after the timeout.
    displayNumber.closeWriteEnd();
    const std::string number = ReadDisplayNumber(displayNumber.readEnd());
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // SIGTERM lets Xvfb shut down in order and remove its lock file and socket; the wait for that
    // is bounded.
    server_->signal(SIGTERM);
    server_->waitFor(kStopTimeout);
}

}  // namespace startup
