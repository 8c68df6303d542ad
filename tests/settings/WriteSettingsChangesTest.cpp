// SPDX-License-Identifier: MIT
// A window's save that writes only what the window changed since it read the file.

#include <string>

#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::SettingsRecord;
using settings::WriteSettingsChanges;
using settings::WriteSettingsFile;

using WriteSettingsChangesTest = SettingsFileTest;

// Another copy of the program changed some entries after this window read the file; the
// window changed others, and one of the same.
TEST_F(WriteSettingsChangesTest, EntriesTheWindowLeftKeepWhatAnotherCopyWrote) {
    const SettingsRecord lastRead = DesignedRecord(1, true);
    WriteSettingsFile(IniFile(), lastRead);
    SettingsRecord other = lastRead;
    other.legends[4] = {1, 2};
    other.legends[6].font = 3;
    other.listPosition = 2;
    WriteSettingsFile(IniFile(), other);

    SettingsRecord wanted = lastRead;
    wanted.legends[0].background = 4;
    wanted.legends[6].font = 5;
    wanted.autoAdd = false;
    SettingsRecord expected = other;
    expected.legends[0].background = 4;
    expected.legends[6].font = 5;
    expected.autoAdd = false;
    EXPECT_EQ(WriteSettingsChanges(IniFile(), lastRead, wanted), expected);
    EXPECT_EQ(ReadSettingsFile(IniFile()), expected);
}

// What the window did not change stays as the file spells it; entries the file lacks are
// written, so that a first save gives a whole file.
TEST_F(WriteSettingsChangesTest, UnchangedEntriesKeepTheirTextAndMissingOnesAreAdded) {
    WriteBytes(IniFile(), "[COLORS]\r\nCL70=$FF\r\nCLF70=abc\r\n[CHECK]\r\nCHEC=2\r\n");
    const SettingsRecord lastRead = ReadSettingsFile(IniFile());
    SettingsRecord wanted = lastRead;
    wanted.listPosition = 0;

    SettingsRecord expected = DesignedRecord(0, true);
    expected.legends[0].background = 255;
    EXPECT_EQ(WriteSettingsChanges(IniFile(), lastRead, wanted), expected);
    const std::string written = ReadBytes(IniFile());
    EXPECT_TRUE(written.starts_with("[COLORS]\r\nCL70=$FF\r\nCLF70=abc\r\nCL71=62708\r\n"))
        << written;
    EXPECT_TRUE(written.ends_with("[CHECK]\r\nCHEC=2\r\n[COMBOCOUNT]\r\nCOUNT=0\r\n")) << written;
    EXPECT_EQ(ReadSettingsFile(IniFile()), expected);
}

}  // namespace
