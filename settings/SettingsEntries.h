// SPDX-License-Identifier: MIT
#pragma once

// The entries of the settings file, each with its section, key and default, in the order they
// are written: CL then CLF for legends 70..81, COUNT, CHEC. Reading and writing both walk this
// table.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/IniText.h"
#include "settings/SettingsFile.h"

namespace settings {

struct SettingsEntry {
    enum class Field { Background, Font, ListPosition, AutoAdd };

    std::string_view section;
    std::string key;
    Field field;
    std::size_t legend;  // index into SettingsRecord::legends, for the colours
    int defaultValue;
};

// The table; it lasts as long as the program.
const std::vector<SettingsEntry>& SettingsEntries();

// The entries' names in table order, viewing the table's own strings.
const std::vector<IniName>& SettingsEntryNames();

// An entry's value in a record as the file holds it (the switch as 0 or 1), and back.
int EntryValue(const SettingsRecord& record, const SettingsEntry& entry);
void SetEntryValue(SettingsRecord& record, const SettingsEntry& entry, int value);

}  // namespace settings
