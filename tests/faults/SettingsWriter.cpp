// SPDX-License-Identifier: MIT
// A second writer of a settings file, run by the fault tests as another process and user:
// writes a record whose every colour is the given number. Exits 0 when written, 1 with the
// message on standard error when the write failed.

#include <charconv>
#include <cstring>
#include <iostream>

#include "settings/SettingsFile.h"

int main(int argc, char* argv[]) {
    int colour = 0;
    if (argc != 3 ||
        std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), colour).ec != std::errc{}) {
        return 2;
    }
    settings::SettingsRecord record{};
    for (auto& colours : record.legends) colours = {colour, colour};
    record.listPosition = 2;
    record.autoAdd = false;
    try {
        settings::WriteSettingsFile(argv[1], record);
        return 0;
    } catch (const settings::WriteError& error) {
        std::cerr << error.what();
        return 1;
    }
}
