// SPDX-License-Identifier: MIT
#pragma once

// Shared ground for the settings file tests: a fresh directory per test and byte helpers.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsFile.h"

class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own empty directory; it is the working directory while the test runs.
    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path IniFile() const { return dir_ / "adjustment.ini"; }

    // Takes write permission from a file or directory until the test ends.
    void MakeReadOnly(const std::filesystem::path& path);

  private:
    QTemporaryDir temporary_;
    std::filesystem::path dir_;
    std::filesystem::path previousWorkingDir_;
    std::vector<std::filesystem::path> madeReadOnly_;
};

// Whether write permission bits stop this process (they do not for root).
bool PermissionsAreEnforced(const std::filesystem::path& readOnlyPath);

// The names in a directory, sorted.
std::vector<std::string> Listing(const std::filesystem::path& dir);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// The problem of a write, or of a read, that failed on this absolute path.
settings::FileProblem Unwritable(const std::filesystem::path& file, files::WriteFault fault,
                                 int error = 0);
settings::FileProblem Unreadable(const std::filesystem::path& file, files::WriteFault fault,
                                 int error = 0);

// Every legend in its designed colours.
settings::SettingsRecord DesignedRecord(int listPosition, bool autoAdd);
