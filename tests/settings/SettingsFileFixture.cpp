// SPDX-License-Identifier: MIT
#include "tests/settings/SettingsFileFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "model/ColourTable.h"

// Gives a test a fresh working directory and puts the process back afterwards, so that relative
// paths resolve inside the temporary directory. The free functions beside it plant and inspect
// exact bytes and build the problems and records that tests compare with.
void SettingsFileTest::SetUp() {
    ASSERT_TRUE(temporary_.isValid());
    // Resolves symbolic links, so that paths built from dir_ equal those derived from the working
    // directory.
    dir_ = std::filesystem::canonical(temporary_.path().toStdU16String());
    previousWorkingDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

void SettingsFileTest::TearDown() {
    // Write permission must return before temporary_ is destroyed: entries of a read-only
    // directory cannot be deleted.
    for (const auto& path : madeReadOnly_) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    std::filesystem::current_path(previousWorkingDir_);
}

void SettingsFileTest::MakeReadOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::filesystem::permissions(path,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
    madeReadOnly_.push_back(path);
}

bool PermissionsAreEnforced(const std::filesystem::path& readOnlyPath) {
    return ::access(readOnlyPath.c_str(), W_OK) != 0;
}

std::vector<std::string> Listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order, so comparisons need this sort.
    std::ranges::sort(names);
    return names;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    // Replaces earlier content, and the temporary stream closes at the end of this statement, so
    // the bytes can be read back on return.
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

settings::FileProblem Unwritable(const std::filesystem::path& file, files::WriteFault fault,
                                 int error) {
    return {file, false, files::WriteResult::Failed(fault, error)};
}

settings::FileProblem Unreadable(const std::filesystem::path& file, files::WriteFault fault,
                                 int error) {
    return {file, true, files::WriteResult::Failed(fault, error)};
}

settings::SettingsRecord DesignedRecord(int listPosition, bool autoAdd) {
    settings::SettingsRecord record{};
    for (std::size_t i = 0; i < record.legends.size(); ++i) {
        // Legend i takes entry i of the colour table, so both must keep the same order.
        record.legends[i] = {model::kColours[i].background, model::kColours[i].font};
    }
    record.listPosition = listPosition;
    record.autoAdd = autoAdd;
    return record;
}
