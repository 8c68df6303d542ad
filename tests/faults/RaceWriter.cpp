// SPDX-License-Identifier: MIT
// One of two writers racing on a settings file, for tools/write-race: each changes only its own
// legend's colour, COUNT times, as a window does (the record it read, then the one change).
// Before each write it reads the file: its colour must be the one it last wrote, or the other
// writer undid that change. A write may be refused, where the other kept the lock for the whole
// wait, but said so. Prints what happened; exits 0 when no change was undone and at most one
// write in ten was refused, 1 otherwise.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>

#include "settings/SettingsFile.h"

namespace {

bool ReadNumber(const char* text, int& number) {
    return std::from_chars(text, text + std::strlen(text), number).ec == std::errc{};
}

}  // namespace

int main(int argc, char* argv[]) {
    int legend = 0;
    int count = 0;
    if (argc != 4 || !ReadNumber(argv[2], legend) || !ReadNumber(argv[3], count) || legend < 0 ||
        legend >= model::kColourCount) {
        std::fputs("usage: race_writer FILE LEGEND COUNT\n", stderr);
        return 2;
    }
    const auto index = static_cast<std::size_t>(legend);
    std::optional<int> mine;  // the colour this writer last wrote
    int refused = 0;
    int undone = 0;
    for (int i = 1; i <= count; ++i) {
        const settings::SettingsRecord read = settings::ReadSettingsFile(argv[1]);
        if (mine && read.legends[index].background != *mine) ++undone;
        settings::SettingsRecord wanted = read;
        wanted.legends[index].background = i;
        try {
            settings::WriteSettingsChanges(argv[1], read, wanted);
            mine = i;
        } catch (const settings::WriteError& error) {
            if (refused++ == 0) {
                std::fprintf(stderr, "write %d: %s (fault %d)\n", i, error.what(),
                             static_cast<int>(error.problem().result.fault()));
            }
        }
    }
    std::printf("legend %d: %d writes, %d refused, %d undone\n", legend, count, refused, undone);
    return undone == 0 && refused * 10 <= count ? 0 : 1;
}
