// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"

#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "files/FileBytes.h"
#include "files/FileReplace.h"
#include "files/FolderLock.h"
#include "settings/IniText.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsLocation.h"

namespace settings {
namespace {

using State = files::FileContent::State;

// The path is made absolute when the fault is reported, so it still names the same place if the
// working directory changes later. An error of 0 means there is no system reason to show.
FileProblem Problem(const std::filesystem::path& file, bool reading, files::WriteFault fault,
                    int error) {
    return {std::filesystem::absolute(file), reading, files::WriteResult::Failed(fault, error)};
}

// Why the file's content is no settings file to read or rewrite: too large or in UTF-16/32.
std::optional<files::WriteFault> ForeignFault(const files::FileContent& content) {
    if (content.state == State::TooLarge) return files::WriteFault::TooLarge;
    // Bytes are examined only after a successful read. Absent, unreadable and irregular files give
    // nothing here, so a caller has to check those states itself.
    if (content.state == State::Read && InUtf16Or32(content.bytes)) {
        return files::WriteFault::ForeignEncoding;
    }
    return std::nullopt;
}

std::string ProblemLine(const FileProblem& problem) {
    std::string line =
        (problem.reading ? "Unable to read " : "Unable to write to ") + problem.file.string();
    if (problem.result.error() != 0) {
        line += ": " + std::generic_category().message(problem.result.error());
    }
    return line;
}

// Values are matched to entries by index, so the vector must be as long as the table, with nullopt
// for a missing value.
SettingsRecord RecordOf(const std::vector<std::optional<std::string>>& values) {
    SettingsRecord record{};
    const std::vector<SettingsEntry>& entries = SettingsEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A missing value goes in as empty text, which ProfileInt answers with the default, just
        // as it does for text that is no number: CHEC=abc gives 1, hence true.
        SetEntryValue(record, entries[i],
                      ProfileInt(values[i].value_or(std::string()), entries[i].defaultValue));
    }
    return record;
}

// The current content of the file that a write of `file` changes, `target`, for an edit; an
// absent file starts empty. Throws, naming `file`, where it is not to be rewritten.
std::string TextToEdit(const std::filesystem::path& file, const std::filesystem::path& target) {
    files::FileContent content = files::ReadFileBytes(target, kMaxSettingsFileSize);
    if (const auto foreign = ForeignFault(content)) {
        throw WriteError(Problem(file, false, *foreign, 0));
    }
    switch (content.state) {
        case State::Read:
            // A member is not moved out implicitly on return, so without the move up to 1 MiB
            // would be copied.
            return std::move(content.bytes);
        case State::Absent:
            return {};
        case State::Unreadable:
            // Marked as a read failure although a write was asked for, so the line says "Unable to
            // read".
            throw WriteError(Problem(file, true, files::WriteFault::Unreadable, content.error));
        case State::NotAFile:
        case State::TooLarge:
            // TooLarge has already thrown through ForeignFault, so only NotAFile gets here.
            break;
    }
    throw WriteError(Problem(file, false, files::WriteFault::NotAFile, 0));
}

// The file a write of `file` changes, links followed: its directory is the one to lock.
std::filesystem::path WrittenFile(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    if (const files::WriteResult followed = files::FollowOwnLinks(target); !followed.ok()) {
        throw WriteError(Problem(file, false, followed.fault(), followed.error()));
    }
    return target;
}

// Writes the entries of `wanted` that differ from `lastRead`, or all of them without it, and
// those the file lacks; the others keep what the file holds. Gives the record the file then
// holds.
SettingsRecord WriteEntries(const std::filesystem::path& file, const SettingsRecord& wanted,
                            const SettingsRecord* lastRead) {
    // The order matters: the directory must exist before its lock is taken, and links are resolved
    // first so that the lock covers the directory of the file really replaced.
    CreateMissingDirectories(file.parent_path());
    const std::filesystem::path target = WrittenFile(file);
    const files::FolderLock lock(target);
    if (!lock.allowsEdit()) {
        const bool busy = lock.state() == files::FolderLock::State::Busy;
        throw WriteError(Problem(file, false,
                                 busy ? files::WriteFault::Locked : files::WriteFault::Unlockable,
                                 lock.error()));
    }
    // Read only once the lock is held, so that what another process saved since the window's last
    // read is seen and kept.
    const std::string text = TextToEdit(file, target);
    const std::vector<SettingsEntry>& entries = SettingsEntries();
    const std::vector<IniName>& names = SettingsEntryNames();
    const std::vector<std::optional<std::string>> held = ReadIniValues(text, names);

    // Starts from what the file holds, so entries skipped below are reported with the file's
    // value, not the wanted one.
    SettingsRecord result = RecordOf(held);
    std::vector<std::pair<std::size_t, std::string>> changes;  // entry, its new text
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int value = EntryValue(wanted, entries[i]);
        // Skipped only if the file has the entry and the window left it alone. If lastRead and
        // wanted both say COUNT 1 while the file now holds 2, the 2 stays and is returned; with
        // wanted 0, the 0 is written over it.
        if (held[i] && lastRead != nullptr && EntryValue(*lastRead, entries[i]) == value) continue;
        SetEntryValue(result, entries[i], value);
        changes.emplace_back(i, std::to_string(value));
    }
    std::vector<IniValue> values;
    for (const auto& [entry, value] : changes) values.push_back({names[entry], value});
    if (const files::WriteResult written =
            files::ReplaceFileBytes(target, WriteIniValues(text, values));
        !written.ok()) {
        throw WriteError(Problem(file, false, written.fault(), written.error()));
    }
    return result;
}

}  // namespace

// The base is initialised before the member, so the line is built while problem is still intact,
// and only then is it moved.
WriteError::WriteError(FileProblem problem)
    : std::runtime_error(ProblemLine(problem)), problem_(std::move(problem)) {}

void PrintTo(const LegendColours& colours, std::ostream* out) {
    *out << colours.background << '/' << colours.font;
}

void PrintTo(const FileProblem& problem, std::ostream* out) {
    *out << ProblemLine(problem) << " (fault " << static_cast<int>(problem.result.fault()) << ')';
}

void PrintTo(const SettingsRecord& record, std::ostream* out) {
    *out << "{legends";
    for (const LegendColours& colours : record.legends) {
        *out << ' ';
        PrintTo(colours, out);
    }
    *out << ", listPosition " << record.listPosition << ", autoAdd " << record.autoAdd << '}';
}

SettingsReading ReadSettings(const std::filesystem::path& file) {
    const files::FileContent content = files::ReadFileBytes(file, kMaxSettingsFileSize);
    // One nullopt for each entry gives a record of pure defaults, which stands unless the bytes
    // are read and accepted. An absent file therefore yields defaults and no problem.
    SettingsReading reading{
        RecordOf(std::vector<std::optional<std::string>>(SettingsEntries().size())), std::nullopt};
    if (const auto foreign = ForeignFault(content)) {
        reading.problem = Problem(file, true, *foreign, 0);
    } else if (content.state == State::Unreadable) {
        reading.problem = Problem(file, true, files::WriteFault::Unreadable, content.error);
    } else if (content.state == State::Read) {
        reading.record = RecordOf(ReadIniValues(content.bytes, SettingsEntryNames()));
    }
    return reading;
}

SettingsRecord ReadSettingsFile(const std::filesystem::path& file) {
    return ReadSettings(file).record;
}

void WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record) {
    WriteEntries(file, record, nullptr);
}

SettingsRecord WriteSettingsChanges(const std::filesystem::path& file,
                                    const SettingsRecord& lastRead, const SettingsRecord& wanted) {
    // The two records change places here: WriteEntries takes the wanted one first.
    return WriteEntries(file, wanted, &lastRead);
}

std::filesystem::path SettingsFilePath() { return SettingsDirectory() / "adjustment.ini"; }

}  // namespace settings
