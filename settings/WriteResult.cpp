// SPDX-License-Identifier: MIT
#include "settings/WriteResult.h"

#include <system_error>

namespace settings {

// Chooses the words for a failed write: nothing for None, a fixed sentence for ForeignLink
// whatever error_ holds, otherwise mostly the system's message for error_. NotAFile uses its own
// text only when error_ is 0; NoTemporary puts the system's message in brackets.
std::string WriteResult::reason() const {
    const std::string system =
        error_ != 0 ? std::generic_category().message(error_) : std::string();
    switch (fault_) {
        case WriteFault::None:
            return {};
        case WriteFault::ForeignLink:
            return "it is a symbolic link of another user, which is not followed";
        case WriteFault::NotAFile:
            return system.empty() ? "it is not a regular file" : system;
        case WriteFault::NoTemporary:
            return "no new file can be made beside it to replace it safely (" + system + ")";
        case WriteFault::Write:
        case WriteFault::Replace:
            return system;
    }
    return system;
}

}  // namespace settings
