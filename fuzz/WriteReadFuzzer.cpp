// SPDX-License-Identifier: MIT
// A record written into any file is what is read back, every line that is not one of its
// entries survives byte for byte, and writing it again changes nothing. A file in UTF-16 or
// UTF-32 is refused and stays as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/SurvivingLines.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"

namespace {

settings::SettingsRecord RecordOf(FuzzedDataProvider& data) {
    settings::SettingsRecord record{};
    for (auto& colours : record.legends) {
        colours.background = data.ConsumeIntegral<int>();
        colours.font = data.ConsumeIntegral<int>();
    }
    record.listPosition = data.ConsumeIntegral<int>();
    record.autoAdd = data.ConsumeBool();
    return record;
}

std::vector<std::string> EntryKeys() {
    std::vector<std::string> keys{"COUNT", "CHEC"};
    for (int legend = 70; legend <= 81; ++legend) {
        keys.push_back("CL" + std::to_string(legend));
        keys.push_back("CLF" + std::to_string(legend));
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    static const std::vector<std::string> keys = EntryKeys();
    static const std::vector<std::string> sections{"COLORS", "COMBOCOUNT", "CHECK"};

    FuzzedDataProvider provider(data, size);
    const settings::SettingsRecord record = RecordOf(provider);
    const std::string before = provider.ConsumeRemainingBytesAsString();
    const auto& file = fuzz::ScratchSettingsFile();
    fuzz::WriteBytes(file, before);

    if (settings::InUtf16Or32(before)) {
        bool refused = false;
        try {
            settings::WriteSettingsFile(file, record);
        } catch (const settings::WriteError&) {
            refused = true;
        }
        Require(refused && fuzz::ReadBytes(file) == before, "a UTF-16 or UTF-32 file is kept");
        return 0;
    }

    settings::WriteSettingsFile(file, record);
    const std::string after = fuzz::ReadBytes(file);
    Require(settings::ReadSettingsFile(file) == record, "what was written is read back");
    Require(fuzz::OnlyEntriesChanged(before, after, sections, keys),
            "every other line survives byte for byte");

    settings::WriteSettingsFile(file, record);
    Require(fuzz::ReadBytes(file) == after, "writing the same record again changes nothing");
    return 0;
}
