// SPDX-License-Identifier: MIT
// Any bytes read as a settings file give a record without failing, and sections added after
// them change nothing: the first matching section and key win.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "settings/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto& file = fuzz::ScratchSettingsFile();

    fuzz::WriteBytes(file, bytes);
    const settings::SettingsRecord record = settings::ReadSettingsFile(file);

    fuzz::WriteBytes(file, bytes + "\r\n[Later]\r\nCL70=1\r\nCOUNT=0\r\nCHEC=0\r\n");
    fuzz::Require(settings::ReadSettingsFile(file) == record,
                  "a later section changes nothing that is read");
    return 0;
}
