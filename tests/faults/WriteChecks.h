// SPDX-License-Identifier: MIT
#pragma once

// What the settings fault tests write and how they look at the outcome.

#include <filesystem>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"

// A record unlike the designed one in every entry but the switch.
settings::SettingsRecord OtherRecord();

// The message of a write that failed on this file for this reason.
std::string Unwritable(const std::filesystem::path& file, const std::string& reason);

// The reason given when no new file can be made beside the file, with the system's reason.
std::string NoAtomicReplace(const std::string& systemReason);

// Writes and gives the WriteError's message, or "" when the write succeeded.
std::string WriteFailure(const std::filesystem::path& file, const settings::SettingsRecord& record);

// The names in a directory, sorted.
std::vector<std::string> Listing(const std::filesystem::path& dir);
