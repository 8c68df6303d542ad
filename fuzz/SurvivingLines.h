// SPDX-License-Identifier: MIT
#pragma once

// Whether an edit of an INI file kept every line that it was not asked to write.

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// True when `after` is `before` with only these changes: lines "key=..." of the given keys
// (any case, blanks around the key) rewritten as "key=integer" CR LF with the key as spelt
// there; new lines "[section]" or "KEY=integer" CR LF of the given sections and keys; and CR LF
// after a last line that had no line ending.
bool OnlyEntriesChanged(std::string_view before, std::string_view after,
                        std::span<const std::string> sections, std::span<const std::string> keys);

}  // namespace fuzz
