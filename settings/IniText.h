// SPDX-License-Identifier: MIT
#pragma once

// INI text read and edited the way the Windows profile-file functions do it: names match
// without regard to ASCII case, blanks around names and values are ignored, the first matching
// section and key win, and every line that is not written keeps its bytes and its own line
// ending. Lines end with CR LF, LF or a CR alone; a UTF-8 byte-order mark at the start is kept
// and is no part of the first line. Each call makes one pass over the text, so time and memory
// grow with its size alone.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct IniName {
    std::string_view section;
    std::string_view key;
};

struct IniValue {
    IniName name;
    std::string_view value;
};

// The longest value text a read returns; longer values are cut.
inline constexpr std::size_t kMaxIniValueLength = 2047;

// Whether the text starts with the byte-order mark of UTF-16 or UTF-32: such text cannot be
// edited as single bytes.
bool InUtf16Or32(std::string_view text);

// The value of each name, in order: that of the first matching key in the first matching
// section, or nothing where there is none.
std::vector<std::optional<std::string>> ReadIniValues(std::string_view text,
                                                      std::span<const IniName> names);

// The text with each value written, in order: in place of the first matching key's value in
// the first matching section, else as a new key after that section's last non-blank line, else
// in a new section at the end. Written lines end with CR LF, or with a CR alone where every line
// of the text ends so. No name may come twice.
std::string WriteIniValues(std::string_view text, std::span<const IniValue> values);

}  // namespace settings
