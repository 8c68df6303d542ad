#include "settings/SettingsFile.h"

#include <string>

#include "model/ColourTable.h"
#include "settings/FileBytes.h"
#include "settings/IniDocument.h"

namespace settings {
namespace {

constexpr std::string_view kColoursSection = "COLORS";
constexpr std::string_view kCountSection = "COMBOCOUNT";
constexpr std::string_view kCountKey = "COUNT";
constexpr std::string_view kCheckSection = "CHECK";
constexpr std::string_view kCheckKey = "CHEC";

constexpr int kDefaultListPosition = 1;  // "4", as the window starts
constexpr int kDefaultAutoAdd = 1;

std::string BackgroundKey(int legend) { return "CL" + std::to_string(legend); }
std::string FontKey(int legend) { return "CLF" + std::to_string(legend); }

int LegendOfIndex(std::size_t index) { return model::kFirstLegend + static_cast<int>(index); }

WriteError UnableToWrite(const std::filesystem::path& file) {
    return WriteError("Unable to write to " + std::filesystem::absolute(file).string());
}

// The file's current content for an edit; an absent file starts empty.
IniDocument DocumentToEdit(const std::filesystem::path& file) {
    if (const auto bytes = ReadFileBytes(file)) return IniDocument(*bytes);
    std::error_code error;
    if (std::filesystem::status(file, error).type() != std::filesystem::file_type::not_found) {
        throw UnableToWrite(file);
    }
    return {};
}

}  // namespace

SettingsRecord ReadSettingsFile(const std::filesystem::path& file) {
    const IniDocument ini(ReadFileBytes(file).value_or(std::string{}));
    SettingsRecord record{};
    for (std::size_t i = 0; i < record.legends.size(); ++i) {
        const int legend = LegendOfIndex(i);
        const model::ColourInfo& designed = model::kColours[i];
        record.legends[i] = {
            ProfileInt(ini.Value(kColoursSection, BackgroundKey(legend)), designed.background),
            ProfileInt(ini.Value(kColoursSection, FontKey(legend)), designed.font)};
    }
    record.listPosition = ProfileInt(ini.Value(kCountSection, kCountKey), kDefaultListPosition);
    record.autoAdd = ProfileInt(ini.Value(kCheckSection, kCheckKey), kDefaultAutoAdd) != 0;
    return record;
}

void WriteSettingsFile(const std::filesystem::path& file, const SettingsRecord& record) {
    IniDocument ini = DocumentToEdit(file);
    for (std::size_t i = 0; i < record.legends.size(); ++i) {
        const int legend = LegendOfIndex(i);
        ini.SetValue(kColoursSection, BackgroundKey(legend),
                     std::to_string(record.legends[i].background));
        ini.SetValue(kColoursSection, FontKey(legend), std::to_string(record.legends[i].font));
    }
    ini.SetValue(kCountSection, kCountKey, std::to_string(record.listPosition));
    ini.SetValue(kCheckSection, kCheckKey, record.autoAdd ? "1" : "0");
    if (!ReplaceFileBytes(file, ini.Bytes())) throw UnableToWrite(file);
}

std::filesystem::path SettingsFilePath() {
    return std::filesystem::current_path() / "adjustment.ini";
}

}  // namespace settings
