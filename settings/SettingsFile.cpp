// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"

#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "settings/FileBytes.h"
#include "settings/FolderLock.h"
#include "settings/IniText.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsLocation.h"

namespace settings {
namespace {

using State = FileContent::State;

std::string Named(const std::string& what, const std::filesystem::path& file,
                  const std::string& reason) {
    return what + " " + std::filesystem::absolute(file).string() + ": " + reason;
}

WriteError UnableToWrite(const std::filesystem::path& file, const std::string& reason) {
    return WriteError(Named("Unable to write to", file, reason));
}

std::string UnableToRead(const std::filesystem::path& file, const std::string& reason) {
    return Named("Unable to read", file, reason);
}

// Why the file's content is no settings file to read or rewrite: too large or in UTF-16/32.
std::optional<std::string> ForeignReason(const FileContent& content) {
    if (content.state == State::TooLarge) {
        return "it is larger than 1 MiB, too large for a settings file of this program, and is "
               "left as it is";
    }
    if (content.state == State::Read && InUtf16Or32(content.bytes)) {
        return "it is in UTF-16 or UTF-32, which this program does not edit, and is left as it is";
    }
    return std::nullopt;
}

SettingsRecord RecordOf(const std::vector<std::optional<std::string>>& values) {
    SettingsRecord record{};
    const std::vector<SettingsEntry>& entries = SettingsEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SetEntryValue(record, entries[i],
                      ProfileInt(values[i].value_or(std::string()), entries[i].defaultValue));
    }
    return record;
}

// The file's current content for an edit; an absent file starts empty. Throws where the file
// is not to be rewritten.
std::string TextToEdit(const std::filesystem::path& file) {
    FileContent content = ReadFileBytes(file, kMaxSettingsFileSize);
    if (const auto foreign = ForeignReason(content)) throw UnableToWrite(file, *foreign);
    switch (content.state) {
        case State::Read:
            return std::move(content.bytes);
        case State::Absent:
            return {};
        case State::Unreadable:
            throw WriteError(UnableToRead(file, std::generic_category().message(content.error)));
        case State::NotAFile:
        case State::TooLarge:
            break;
    }
    throw UnableToWrite(file, "it is not a regular file");
}

// Writes the entries of `wanted` that differ from `lastRead`, or all of them without it, and
// those the file lacks; the others keep what the file holds. Gives the record the file then
// holds.
SettingsRecord WriteEntries(const std::filesystem::path& file, const SettingsRecord& wanted,
                            const SettingsRecord* lastRead) {
    CreateMissingDirectories(file.parent_path());
    const FolderLock lock(file);
    const std::string text = TextToEdit(file);
    const std::vector<SettingsEntry>& entries = SettingsEntries();
    const std::vector<IniName>& names = SettingsEntryNames();
    const std::vector<std::optional<std::string>> held = ReadIniValues(text, names);

    SettingsRecord result = RecordOf(held);
    std::vector<std::pair<std::size_t, std::string>> changes;  // entry, its new text
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int value = EntryValue(wanted, entries[i]);
        if (held[i] && lastRead != nullptr && EntryValue(*lastRead, entries[i]) == value) continue;
        SetEntryValue(result, entries[i], value);
        changes.emplace_back(i, std::to_string(value));
    }
    std::vector<IniValue> values;
    for (const auto& [entry, value] : changes) values.push_back({names[entry], value});
    if (const WriteResult written = ReplaceFileBytes(file, WriteIniValues(text, values));
        !written.ok()) {
        throw UnableToWrite(file, written.reason());
    }
    return result;
}

}  // namespace

void PrintTo(const LegendColours& colours, std::ostream* out) {
    *out << colours.background << '/' << colours.font;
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
    const FileContent content = ReadFileBytes(file, kMaxSettingsFileSize);
    SettingsReading reading{
        RecordOf(std::vector<std::optional<std::string>>(SettingsEntries().size())), std::nullopt};
    if (const auto foreign = ForeignReason(content)) {
        reading.problem = UnableToRead(file, *foreign);
    } else if (content.state == State::Unreadable) {
        reading.problem = UnableToRead(file, std::generic_category().message(content.error));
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
    return WriteEntries(file, wanted, &lastRead);
}

std::filesystem::path SettingsFilePath() { return SettingsDirectory() / "adjustment.ini"; }

}  // namespace settings
