// SPDX-License-Identifier: MIT
#pragma once

// The directory that holds adjustment.ini: the working directory unless the start chose
// another, either a given directory or the XDG config place of a start from the menu.

#include <filesystem>

namespace settings {

// From now on the settings live in this directory, made absolute against the working
// directory of this call; an empty path goes back to the working directory.
void ChooseSettingsDirectory(const std::filesystem::path& directory);

// The chosen directory; without a choice the working directory, as of this call.
std::filesystem::path SettingsDirectory();

// ${XDG_CONFIG_HOME:-$HOME/.config}/rezistika for these two variables (null when unset). A
// relative or empty XDG_CONFIG_HOME is ignored, as the XDG base-directory rules ask; without an
// absolute place the result is empty.
std::filesystem::path ConfigHomeSettingsDirectory(const char* xdgConfigHome, const char* home);

// The home folder that the XDG config place may be under: HOME where it names an existing
// directory by an absolute path, else the home folder of the user's account (getpwuid) where
// that exists; empty where neither does. A home folder is never created.
std::filesystem::path HomeDirectory(const char* home);

// Creates the directory and its missing parents, each with mode 0700 as the XDG
// base-directory rules ask for directories made to write into. Existing ones stay as they are;
// a failure shows only when the file in it cannot be written.
void CreateMissingDirectories(const std::filesystem::path& directory);

}  // namespace settings
