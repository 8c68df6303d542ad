// SPDX-License-Identifier: MIT
#include <string>

#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;

using ReadSettingsFileTest = SettingsFileTest;

// Checks how the bytes of an INI file become a settings record. Tests plant raw bytes at
// adjustment.ini in the fixture's own directory, read them back and compare the record with
// DesignedRecord, changed just where the file is expected to have a say. Whatever the reader
// cannot use, from one odd value to a directory in the file's place, ends in defaults and not in
// an exception.
TEST_F(ReadSettingsFileTest, AbsentFileGivesDesignedColoursPositionOneAndSwitchOn) {
    EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, true));
}

TEST_F(ReadSettingsFileTest, FirstMatchingSectionAndKeyWinWhateverTheirCaseAndBlanks) {
    // CL70 before a section or under [Other] does not count, and the first cl70 in [ colors ]
    // gives 255, so the later 3 loses. CLF71 has no equals sign, and the second [COLORS] is not
    // consulted, so these keep their defaults. The last line counts without a line end.
    WriteBytes(IniFile(),
               "CL70=1\n"
               "[Other]\n"
               "CL70=2\n"
               "[ colors ]\r\n"
               "  cl70 =\t255 \r\n"
               "cl70=3\n"
               "CLF71\n"
               "[COLORS]\n"
               "CLF70=4\n"
               "CL71=5\n"
               "[combocount]\n"
               "count = 2\n"
               "[CHECK]\n"
               "CHEC=0");
    auto expected = DesignedRecord(2, false);
    expected.legends[0].background = 255;
    EXPECT_EQ(ReadSettingsFile(IniFile()), expected);
}

TEST_F(ReadSettingsFileTest, UnreadableValuesGiveTheirDefaultsAndOddNumbersStayAsRead) {
    WriteBytes(IniFile(),
               "[COLORS]\n"
               "CL70=abc\n"
               "CLF70=\n"
               "CL75=0xFF\n"
               "CLF81=-1\n"
               "[COMBOCOUNT]\n"
               "COUNT=7\n");
    auto expected = DesignedRecord(7, true);
    // 0xFF is read as hexadecimal 255. Key numbers start at 70, so CL75 lands in legends[5] and
    // CLF81 in legends[11].
    expected.legends[5].background = 255;
    expected.legends[11].font = -1;
    EXPECT_EQ(ReadSettingsFile(IniFile()), expected);
}

TEST_F(ReadSettingsFileTest, UnreadableCountGivesPositionOne) {
    // Text after the digits spoils the whole value; it is not read as 4.
    WriteBytes(IniFile(), "[COMBOCOUNT]\nCOUNT=4 bands\n");
    EXPECT_EQ(ReadSettingsFile(IniFile()).listPosition, 1);
}

TEST_F(ReadSettingsFileTest, SwitchIsOnForEveryNonZeroOrUnreadableValue) {
    const struct {
        std::string value;
        bool on;
    } cases[] = {{"0", false}, {"$0", false}, {"1", true}, {"2", true},
                 {"-1", true}, {"abc", true}, {"", true}};
    for (const auto& c : cases) {
        WriteBytes(IniFile(), "[CHECK]\r\nCHEC=" + c.value + "\r\n");
        EXPECT_EQ(ReadSettingsFile(IniFile()).autoAdd, c.on) << '"' << c.value << '"';
    }
}

TEST_F(ReadSettingsFileTest, ValuesAreCutAfter2047Characters) {
    const std::string zeros(2046, '0');
    const struct {
        std::string value;
        int background;
    } cases[] = {
        {zeros + "5", 5},         // 2047 characters: read whole
        {zeros + "05", 0},        // 2048: the last digit is cut off
        {"  " + zeros + "5", 5},  // surrounding blanks do not count
    };
    for (const auto& c : cases) {
        WriteBytes(IniFile(), "[COLORS]\nCL70=" + c.value + "\n");
        EXPECT_EQ(ReadSettingsFile(IniFile()).legends[0].background, c.background)
            << c.value.size() << " characters";
    }
}

TEST_F(ReadSettingsFileTest, DirectoryInPlaceOfTheFileGivesDefaults) {
    std::filesystem::create_directory(IniFile());
    WriteBytes(IniFile() / "inside", "[CHECK]\nCHEC=0\n");
    EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, true));
}

TEST_F(ReadSettingsFileTest, BinaryGarbageGivesDefaults) {
    const char garbage[] = "\x00\xff\xfe=\x80\r\x01junk\n\x9c\xa0[\x7f\x00\n]=]";
    // The explicit length carries the zero bytes into the file; as a C string this array would end
    // at its first byte.
    WriteBytes(IniFile(), std::string_view(garbage, sizeof garbage - 1));
    EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, true));
}

TEST_F(ReadSettingsFileTest, SettingsFileLivesInTheWorkingDirectoryOfEachCall) {
    EXPECT_EQ(settings::SettingsFilePath(), IniFile());
    const auto other = Dir() / "other";
    std::filesystem::create_directory(other);
    std::filesystem::current_path(other);
    EXPECT_EQ(settings::SettingsFilePath(), other / "adjustment.ini");
}

}  // namespace
