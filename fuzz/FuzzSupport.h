// SPDX-License-Identifier: MIT
#pragma once

// What the fuzz targets share: a property check that stops the run and a scratch settings file.

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Reports the broken property and aborts, so libFuzzer keeps the input as a crash.
void Require(bool holds, std::string_view property);

// adjustment.ini in a directory of its own that lasts as long as the process.
const std::filesystem::path& ScratchSettingsFile();

void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& file);

}  // namespace fuzz
