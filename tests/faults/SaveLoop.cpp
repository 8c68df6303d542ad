// SPDX-License-Identifier: MIT
// Saves a file over and over for tools/kill-saves, which kills it at random moments: the
// settings file as the window writes it, or a results list through the shared file writer.
// Saves alternate between two contents, the first one first; failed saves are counted and the
// loop goes on. Exits 0 after the given number of saves when all were written, 1 otherwise.

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "files/FileReplace.h"
#include "settings/SettingsFile.h"

namespace {

settings::SettingsRecord RecordNumber(int n) {
    settings::SettingsRecord record{};
    for (auto& colours : record.legends) colours = {n == 0 ? 255 : -2147483647, n};
    record.listPosition = n == 0 ? 0 : 2;
    record.autoAdd = n == 0;
    return record;
}

// Lists of different lengths, each line telling which list it belongs to.
std::string ListNumber(int n) {
    std::string list;
    const std::string line = "R" + std::to_string(n) + " = 4,7 кОм  5%\r\n";
    for (int i = 0; i < (n == 0 ? 20000 : 30000); ++i) list += line;
    return list;
}

bool Save(std::string_view kind, const char* path, int n) {
    if (kind == "settings") {
        try {
            settings::WriteSettingsFile(path, RecordNumber(n));
            return true;
        } catch (const settings::WriteError&) {
            return false;
        }
    }
    return files::ReplaceFileBytes(path, ListNumber(n)).ok();
}

}  // namespace

int main(int argc, char* argv[]) {
    long count = 0;
    const std::string_view kind = argc == 4 ? argv[1] : "";
    if ((kind != "settings" && kind != "list") ||
        std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), count).ec != std::errc{}) {
        return 2;
    }
    bool allWritten = true;
    for (long i = 0; i < count; ++i)
        allWritten = Save(kind, argv[2], static_cast<int>(i % 2)) && allWritten;
    return allWritten ? 0 : 1;
}
