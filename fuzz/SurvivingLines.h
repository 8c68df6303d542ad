// SPDX-License-Identifier: MIT
#pragma once

// Whether an edit of an INI file kept every line that it was not asked to write.

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// True when `after` is `before` with only these changes: lines "key=..." of the given keys
// (any case, blanks around the key) rewritten as "key=integer" and a line ending with the key as
// spelt there; new lines "[section]" or "KEY=integer" of the given sections and keys; and a line
// ending after a last line that had none. Lines end with CR LF, LF or a CR alone; written line
// endings are CR alone where every line of `before` ends so, else CR LF. A UTF-8 byte-order
// mark stays first.
bool OnlyEntriesChanged(std::string_view before, std::string_view after,
                        std::span<const std::string> sections, std::span<const std::string> keys);

}  // namespace fuzz
