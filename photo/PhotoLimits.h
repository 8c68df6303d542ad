// SPDX-License-Identifier: MIT
#pragma once

// The largest photos the reader takes, for the reader and for the window's own view of a
// photo alike: whole-decoded formats, whose full-size image must also fit kDecodeBytes, and
// JPEGs, decoded reduced (a progressive one also within kDecodeBytes of coefficients). No
// OpenCV and no Qt, so that the window includes it without loading either.

namespace photo {

inline constexpr long long kMaxPixels = 50'000'000;
inline constexpr long long kMaxJpegPixels = 200'000'000;
inline constexpr long long kDecodeBytes = 200LL << 20;
inline constexpr long long kMaxFileBytes = 100LL << 20;

}  // namespace photo
