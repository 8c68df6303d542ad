// SPDX-License-Identifier: MIT
#pragma once

// Bounds the reader process puts on itself, so that no file makes it hang or take the
// machine's memory: a limit on its writable memory, one worker thread for OpenCV and for Qt's
// image conversions, and a deadline after which it stops with its refusal.

namespace photo {

inline constexpr unsigned long long kMemoryBytes = 300ULL << 20;
inline constexpr unsigned kDeadlineSeconds = 20;

// When the deadline passes, answer goes to standard output and line to lineDescriptor, both
// with their newline; both are kept.
void LimitProcess(const char* answer, const char* line, int lineDescriptor);

}  // namespace photo
