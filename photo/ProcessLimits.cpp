// SPDX-License-Identifier: MIT
#include "photo/ProcessLimits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QThreadPool>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <opencv2/core.hpp>

namespace photo {
namespace {

const char* gDeadlineAnswer = "";
const char* gDeadlineLine = "";
int gLineDescriptor = STDERR_FILENO;

extern "C" void OnDeadline(int) {
    // Only async-signal-safe calls here.
    ssize_t written = write(STDOUT_FILENO, gDeadlineAnswer, std::strlen(gDeadlineAnswer));
    written = write(gLineDescriptor, gDeadlineLine, std::strlen(gDeadlineLine));
    static_cast<void>(written);
    _exit(EXIT_FAILURE);
}

}  // namespace

void LimitProcess(const char* answer, const char* line, int lineDescriptor) {
    // The data limit, not the address space: threads reserve address space they never use,
    // and a thread that cannot start would leave Qt's image conversions waiting for it.
    // AddressSanitizer's shadow memory alone is far beyond it.
#ifndef __SANITIZE_ADDRESS__
    const rlimit memory{kMemoryBytes, kMemoryBytes};
    setrlimit(RLIMIT_DATA, &memory);
#endif
    cv::setNumThreads(0);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    gDeadlineAnswer = answer;
    gDeadlineLine = line;
    gLineDescriptor = lineDescriptor;
    std::signal(SIGALRM, OnDeadline);
    alarm(kDeadlineSeconds);
}

}  // namespace photo
