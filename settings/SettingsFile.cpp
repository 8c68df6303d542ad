// SPDX-License-Identifier: MIT
#include "settings/SettingsFile.h"

#include <string>
#include <vector>

#include "model/ColourTable.h"
#include "settings/FileBytes.h"
#include "settings/IniText.h"
#include "settings/SettingsLocation.h"

namespace settings {
namespace {

constexpr std::string_view kColoursSection = "COLORS";
constexpr std::string_view kCountSection = "COMBOCOUNT";
constexpr std::string_view kCountKey = "COUNT";
constexpr std::string_view kCheckSection = "CHECK";
constexpr std::string_view kCheckKey = "CHEC";

constexpr int kDefaultListPosition = 1;  // "4", as the window starts
constexpr int kDefaultAutoAdd = 1;

// The keys of the record's entries, in the order they are written.
std::vector<std::string> ColourKeys() {
    std::vector<std::string> keys;
    for (int legend = model::kFirstLegend; legend <= model::kLastLegend; ++legend) {
        keys.push_back("CL" + std::to_string(legend));
        keys.push_back("CLF" + std::to_string(legend));
    }
    return keys;
}

std::vector<IniName> EntryNames(const std::vector<std::string>& colourKeys) {
    std::vector<IniName> names;
    for (const std::string& key : colourKeys) names.push_back({kColoursSection, key});
    names.push_back({kCountSection, kCountKey});
    names.push_back({kCheckSection, kCheckKey});
    return names;
}

WriteError UnableToWrite(const std::filesystem::path& file) {
    return WriteError("Unable to write to " + std::filesystem::absolute(file).string());
}

// The file's current content for an edit; an absent file starts empty.
std::string TextToEdit(const std::filesystem::path& file) {
    if (auto bytes = ReadFileBytes(file)) return std::move(*bytes);
    std::error_code error;
    if (std::filesystem::status(file, error).type() != std::filesystem::file_type::not_found) {
        throw UnableToWrite(file);
    }
    return {};
}

}  // namespace

SettingsRecord ReadSettingsFile(const std::filesystem::path& file) {
    const std::vector<std::string> colourKeys = ColourKeys();
    const std::vector<std::string> values =
        ReadIniValues(ReadFileBytes(file).value_or(std::string{}), EntryNames(colourKeys));
    SettingsRecord record{};
    auto value = values.begin();
    for (std::size_t i = 0; i < record.legends.size(); ++i) {
        const model::ColourInfo& designed = model::kColours[i];
        record.legends[i].background = ProfileInt(*value++, designed.background);
        record.legends[i].font = ProfileInt(*value++, designed.font);
    }
    record.listPosition = ProfileInt(*value++, kDefaultListPosition);
    record.autoAdd = ProfileInt(*value, kDefaultAutoAdd) != 0;
    return record;
}

void WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record) {
    std::vector<std::string> texts;
    for (const LegendColours& colours : record.legends) {
        texts.push_back(std::to_string(colours.background));
        texts.push_back(std::to_string(colours.font));
    }
    texts.push_back(std::to_string(record.listPosition));
    texts.push_back(record.autoAdd ? "1" : "0");

    const std::vector<std::string> colourKeys = ColourKeys();
    const std::vector<IniName> names = EntryNames(colourKeys);
    std::vector<IniValue> values;
    for (std::size_t i = 0; i < names.size(); ++i) values.push_back({names[i], texts[i]});
    CreateMissingDirectories(file.parent_path());
    if (const auto failure = ReplaceFileBytes(file, WriteIniValues(TextToEdit(file), values))) {
        throw UnableToWrite(file);
    }
}

std::filesystem::path SettingsFilePath() { return SettingsDirectory() / "adjustment.ini"; }

}  // namespace settings
