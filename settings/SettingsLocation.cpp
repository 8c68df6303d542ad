// SPDX-License-Identifier: MIT
#include "settings/SettingsLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // Once, so that the directory created is the one written: the system would resolve
        // "a/b/../c" through a/b, which the creation would not make.
        ChosenDirectory() = std::filesystem::absolute(directory).lexically_normal();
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

std::filesystem::path HomeDirectory(const char* home) {
    const auto usable = [](const char* path) {
        std::error_code error;
        return path != nullptr && std::filesystem::path(path).is_absolute() &&
               std::filesystem::is_directory(path, error);
    };
    if (usable(home)) return home;
    const passwd* account = ::getpwuid(::getuid());
    if (account != nullptr && usable(account->pw_dir)) return account->pw_dir;
    return {};
}

void CreateMissingDirectories(const std::filesystem::path& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) return;
    std::filesystem::path partial;
    // Each part as written, as the system resolves the path when the file is written.
    for (const std::filesystem::path& part : directory) {
        partial /= part;
        ::mkdir(partial.c_str(), kPrivateDirectoryMode);  // EEXIST for those already there
    }
}

}  // namespace settings
