// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace settings {

// An INI value as a signed 32-bit integer: decimal, or hexadecimal after "$", "x", "X" or
// "0x"; anything that does not convert gives the default.
int ProfileInt(std::string_view text, int defaultValue);

}  // namespace settings
