// SPDX-License-Identifier: MIT
#include "tests/faults/WriteChecks.h"

#include <algorithm>

#include "tests/settings/SettingsFileFixture.h"

settings::SettingsRecord OtherRecord() {
    settings::SettingsRecord record = DesignedRecord(2, true);
    for (auto& colours : record.legends) colours = {255, 65280};
    return record;
}

std::string Unwritable(const std::filesystem::path& file, const std::string& reason) {
    return "Unable to write to " + file.string() + ": " + reason;
}

std::string NoAtomicReplace(const std::string& systemReason) {
    return "no new file can be made beside it to replace it safely (" + systemReason + ")";
}

std::string WriteFailure(const std::filesystem::path& file,
                         const settings::SettingsRecord& record) {
    try {
        settings::WriteSettingsFile(file, record);
        return "";
    } catch (const settings::WriteError& error) {
        return error.what();
    }
}

std::vector<std::string> Listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}
