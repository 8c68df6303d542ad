// SPDX-License-Identifier: MIT
#pragma once

// The settings file adjustment.ini: the legends' screen colours, the band-count list position
// and the auto-add switch.

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/WriteResult.h"
#include "model/ColourTable.h"
#include "settings/ProfileInt.h"

namespace settings {

struct LegendColours {
    int background;  // platform colour integers, red in the low byte
    int font;

    friend bool operator==(const LegendColours&, const LegendColours&) = default;
};

struct SettingsRecord {
    std::array<LegendColours, model::kColourCount> legends;  // legends 70..81 in order
    int listPosition;  // 0..2 for "3".."5"; anything else: no entry
    bool autoAdd;

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// For test failures: the values in one line.
void PrintTo(const LegendColours& colours, std::ostream* out);
void PrintTo(const SettingsRecord& record, std::ostream* out);

// A settings file that was not read or not written: its absolute path, whether the read failed
// (alone, or before a write), and the fault with the system's error number. The window words
// it; what() is a plain line for logs: "Unable to write to PATH: system reason".
struct FileProblem {
    std::filesystem::path file;
    bool reading;
    files::WriteResult result;

    friend bool operator==(const FileProblem&, const FileProblem&) = default;
};
void PrintTo(const FileProblem& problem, std::ostream* out);

// A settings file that could not be written.
struct WriteError : std::runtime_error {
    explicit WriteError(FileProblem problem);
    const FileProblem& problem() const { return problem_; }

  private:
    FileProblem problem_;
};

// A larger file is not a settings file of this program: nothing is read from it and it is
// never rewritten.
inline constexpr std::uintmax_t kMaxSettingsFileSize = std::uintmax_t{1} << 20;

// Never fails: an absent or unreadable file, section, key or value gives its default.
SettingsRecord ReadSettingsFile(const std::filesystem::path& file);

// The record as ReadSettingsFile gives it, and why nothing was read from a file that stands
// there: it cannot be read, is larger than kMaxSettingsFileSize or is in UTF-16 or UTF-32.
struct SettingsReading {
    SettingsRecord record;
    std::optional<FileProblem> problem;
};
SettingsReading ReadSettings(const std::filesystem::path& file);

// Writes every entry (CL then CLF for 70..81, COUNT, CHEC) in one atomic replacement of the
// file, keeping every other line as it was; a file that would keep its bytes is not written,
// and missing directories on its path are created first.
// Throws WriteError; the file is then unchanged.
void WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record);

// For a window that read `lastRead` and now holds `wanted`: under an advisory lock on the file
// it names and its directory (links followed; files/FolderLock.h), reads the file again and
// writes the entries whose value in `wanted` differs from `lastRead`, and those the file lacks;
// every other entry keeps what the file holds, whoever wrote it since. Gives the record the file
// then holds. Throws WriteError; the file is then unchanged. Where another process keeps the lock
// for about a second, or keeps it while an earlier write still waits for it, the write is
// refused (files::WriteFault::Locked); where neither the directory nor the file can be locked,
// too (files::WriteFault::Unlockable).
SettingsRecord WriteSettingsChanges(const std::filesystem::path& file,
                                    const SettingsRecord& lastRead, const SettingsRecord& wanted);

// adjustment.ini in the settings directory (settings/SettingsLocation.h), as of this call.
std::filesystem::path SettingsFilePath();

}  // namespace settings
