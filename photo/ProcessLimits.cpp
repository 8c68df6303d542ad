// SPDX-License-Identifier: MIT
#include "photo/ProcessLimits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <opencv2/core.hpp>

namespace photo {
namespace {

const char* gDeadlineMessage = "";

extern "C" void OnDeadline(int) {
    // Only async-signal-safe calls here.
    const ssize_t written = write(STDERR_FILENO, gDeadlineMessage, std::strlen(gDeadlineMessage));
    static_cast<void>(written);
    _exit(EXIT_FAILURE);
}

}  // namespace

void LimitProcess(const char* deadlineMessage) {
    const rlimit addressSpace{kAddressSpaceBytes, kAddressSpaceBytes};
    setrlimit(RLIMIT_AS, &addressSpace);
    cv::setNumThreads(0);
    gDeadlineMessage = deadlineMessage;
    std::signal(SIGALRM, OnDeadline);
    alarm(kDeadlineSeconds);
}

}  // namespace photo
