// SPDX-License-Identifier: MIT
#include "settings/SettingsLocation.h"

#include <sys/stat.h>

#include <optional>

namespace settings {
namespace {

std::optional<std::filesystem::path>& ChosenDirectory() {
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

constexpr mode_t kPrivateDirectoryMode = S_IRWXU;

}  // namespace

void ChooseSettingsDirectory(const std::filesystem::path& directory) {
    if (directory.empty()) {
        ChosenDirectory().reset();
    } else {
        ChosenDirectory() = std::filesystem::absolute(directory);
    }
}

std::filesystem::path SettingsDirectory() {
    // Asked only without a choice: a chosen directory holds while the working one is gone.
    if (const auto& chosen = ChosenDirectory()) return *chosen;
    return std::filesystem::current_path();
}

std::filesystem::path ConfigHomeSettingsDirectory(const char* xdgConfigHome, const char* home) {
    std::filesystem::path base;
    if (xdgConfigHome != nullptr && std::filesystem::path(xdgConfigHome).is_absolute()) {
        base = xdgConfigHome;
    } else if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return base / "rezistika";
}

void CreateMissingDirectories(const std::filesystem::path& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) return;
    std::filesystem::path partial;
    for (const std::filesystem::path& part : directory.lexically_normal()) {
        partial /= part;
        ::mkdir(partial.c_str(), kPrivateDirectoryMode);  // EEXIST for those already there
    }
}

}  // namespace settings
