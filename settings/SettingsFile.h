// SPDX-License-Identifier: MIT
#pragma once

// The settings file adjustment.ini: the legends' screen colours, the band-count list position
// and the auto-add switch.

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace settings {

struct LegendColours {
    int background;  // platform colour integers, red in the low byte
    int font;
};

struct SettingsRecord {
    std::array<LegendColours, 12> legends;  // legends 70..81 in order
    int listPosition;                       // 0..2 for "3".."5"; anything else: no entry
    bool autoAdd;
};

// A settings file that could not be written; the message names the file's absolute path.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never fails: an absent or unreadable file, section, key or value gives its default.
SettingsRecord ReadSettingsFile(const std::filesystem::path& file);

// Writes every entry (CL then CLF for 70..81, COUNT, CHEC) in one atomic replacement of the
// file, keeping every other line as it was; missing directories on its path are created first.
// Throws WriteError; the file is then unchanged.
void WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record);

// An INI value as a signed 32-bit integer: decimal, or hexadecimal after "$", "x", "X" or
// "0x"; anything that does not convert gives the default.
int ProfileInt(std::string_view text, int defaultValue);

// adjustment.ini in the settings directory (settings/SettingsLocation.h), as of this call.
std::filesystem::path SettingsFilePath();

}  // namespace settings
