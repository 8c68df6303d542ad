#include "settings/SettingsFile.h"

namespace settings {

SettingsRecord ReadSettingsFile(const std::filesystem::path&) { return {}; }

void WriteSettingsFile(const std::filesystem::path&, const SettingsRecord&) {}

int ProfileInt(std::string_view, int defaultValue) { return defaultValue; }

std::filesystem::path SettingsFilePath() {
    return std::filesystem::current_path() / "adjustment.ini";
}

}  // namespace settings
