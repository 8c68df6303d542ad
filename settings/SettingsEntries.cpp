// SPDX-License-Identifier: MIT
#include "settings/SettingsEntries.h"

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "model/GridNumbering.h"

namespace settings {
namespace {

// Ties each INI section and key to a place in SettingsRecord, so that reading and writing loop
// over one table instead of naming the keys. The table is built on first use and the name list is
// derived from it, so index i means the same entry in both. EntryValue and SetEntryValue turn an
// entry into the record member it stands for.
constexpr std::string_view kColoursSection = "COLORS";

std::vector<SettingsEntry> MakeTable() {
    using Field = SettingsEntry::Field;
    std::vector<SettingsEntry> table;
    for (int legend = model::kFirstLegend; legend <= model::kLastLegend; ++legend) {
        // Legend numbers become array positions from zero: 70 gives 0 and 81 gives 11.
        const auto index = static_cast<std::size_t>(legend - model::kFirstLegend);
        const std::string number = std::to_string(legend);
        table.push_back({kColoursSection, "CL" + number, Field::Background, index,
                         model::kColours[index].background});
        table.push_back(
            {kColoursSection, "CLF" + number, Field::Font, index, model::kColours[index].font});
    }
    // The default is a position in the list, not the band count itself.
    table.push_back({"COMBOCOUNT", "COUNT", Field::ListPosition, 0,
                     model::ListPositionOf(model::kDefaultBandCount)});
    table.push_back({"CHECK", "CHEC", Field::AutoAdd, 0, 1});
    return table;
}

}  // namespace

const std::vector<SettingsEntry>& SettingsEntries() {
    static const std::vector<SettingsEntry> table = MakeTable();
    return table;
}

const std::vector<IniName>& SettingsEntryNames() {
    static const std::vector<IniName> names = [] {
        std::vector<IniName> all;
        // By reference, since the names view the keys: a copied entry would leave them pointing at
        // a string gone after its iteration.
        for (const SettingsEntry& entry : SettingsEntries())
            all.push_back({entry.section, entry.key});
        return all;
    }();
    return names;
}

int EntryValue(const SettingsRecord& record, const SettingsEntry& entry) {
    switch (entry.field) {
        case SettingsEntry::Field::Background:
            return record.legends[entry.legend].background;
        case SettingsEntry::Field::Font:
            return record.legends[entry.legend].font;
        case SettingsEntry::Field::ListPosition:
            return record.listPosition;
        case SettingsEntry::Field::AutoAdd:
            return record.autoAdd ? 1 : 0;
    }
    // Reached only if field holds none of the enumerators.
    return 0;
}

void SetEntryValue(SettingsRecord& record, const SettingsEntry& entry, int value) {
    switch (entry.field) {
        case SettingsEntry::Field::Background:
            record.legends[entry.legend].background = value;
            break;
        case SettingsEntry::Field::Font:
            record.legends[entry.legend].font = value;
            break;
        case SettingsEntry::Field::ListPosition:
            record.listPosition = value;
            break;
        case SettingsEntry::Field::AutoAdd:
            // Any non-zero number switches it on, so a 5 in the file becomes true and EntryValue
            // gives back 1.
            record.autoAdd = value != 0;
            break;
    }
}

}  // namespace settings
