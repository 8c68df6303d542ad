// SPDX-License-Identifier: MIT
#pragma once

// Bounds the reader process puts on itself, so that no file makes it hang or take the
// machine's memory: an address-space limit, one thread for OpenCV, and a deadline after which
// it stops with one line on standard error.

namespace photo {

inline constexpr unsigned long long kAddressSpaceBytes = 300ULL << 20;
inline constexpr unsigned kDeadlineSeconds = 20;

// deadlineMessage: the line written (with its newline) when the deadline passes; kept.
void LimitProcess(const char* deadlineMessage);

}  // namespace photo
