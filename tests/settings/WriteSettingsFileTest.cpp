// SPDX-License-Identifier: MIT
#include <string>

#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::WriteError;
using settings::WriteSettingsFile;

constexpr std::string_view kLegend70Lines = "CL70=12369084\r\nCLF70=8388608\r\n";
constexpr std::string_view kLegends71To81Lines =
    "CL71=62708\r\nCLF71=8388608\r\n"
    "CL72=0\r\nCLF72=16777215\r\n"
    "CL73=19093\r\nCLF73=16777215\r\n"
    "CL74=255\r\nCLF74=8388608\r\n"
    "CL75=33023\r\nCLF75=8388608\r\n"
    "CL76=57825\r\nCLF76=8388608\r\n"
    "CL77=32768\r\nCLF77=16777215\r\n"
    "CL78=16711680\r\nCLF78=16777215\r\n"
    "CL79=16711808\r\nCLF79=16777215\r\n"
    "CL80=9737364\r\nCLF80=8388608\r\n"
    "CL81=16777215\r\nCLF81=8388608\r\n";

// Designed colours, list position 1, switch off: the file written from scratch.
std::string ExampleFile() {
    return "[COLORS]\r\n" + std::string(kLegend70Lines) + std::string(kLegends71To81Lines) +
           "[COMBOCOUNT]\r\nCOUNT=1\r\n[CHECK]\r\nCHEC=0\r\n";
}

std::string UnableToWrite(const std::filesystem::path& absoluteFile) {
    return "Unable to write to " + absoluteFile.string();
}

// Writes and expects WriteError with exactly the given message.
void ExpectWriteError(const std::filesystem::path& file, const std::string& message) {
    try {
        WriteSettingsFile(file, DesignedRecord(1, false));
        ADD_FAILURE() << "no WriteError";
    } catch (const WriteError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

using WriteSettingsFileTest = SettingsFileTest;

TEST_F(WriteSettingsFileTest, FileWrittenFromScratchIsTheExampleFile) {
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    EXPECT_EQ(ReadBytes(IniFile()), ExampleFile());
    EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(DesignedRecord(1, false)));
}

TEST_F(WriteSettingsFileTest, RewritingReplacesEveryValueInPlace) {
    settings::SettingsRecord other{};
    for (std::size_t i = 0; i < other.legends.size(); ++i) {
        other.legends[i] = {static_cast<int>(i) - 6, INT32_MAX - static_cast<int>(i)};
    }
    other.listPosition = -1;
    other.autoAdd = true;

    WriteSettingsFile(IniFile(), other);
    EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(other));
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    EXPECT_EQ(ReadBytes(IniFile()), ExampleFile());
}

TEST_F(WriteSettingsFileTest, EditKeepsOtherLinesByteForByte) {
    WriteBytes(IniFile(),
               "CL70=kept\n"
               "[Other]\r\n"
               "CL70=1\r\n"
               "\r\n"
               "[colors]\n"
               "  cl70 =  5 \n"
               "just text\n"
               "CL70=6\n"
               "CLF70=7\n"
               "\n"
               "[COLORS]\n"
               "CL71=9\n"
               "[check]\n"
               " chec = 1");
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    EXPECT_EQ(ReadBytes(IniFile()),
              "CL70=kept\n"
              "[Other]\r\n"
              "CL70=1\r\n"
              "\r\n"
              "[colors]\n"
              "cl70=12369084\r\n"
              "just text\n"
              "CL70=6\n"
              "CLF70=8388608\r\n" +
                  std::string(kLegends71To81Lines) +
                  "\n"
                  "[COLORS]\n"
                  "CL71=9\n"
                  "[check]\n"
                  "chec=0\r\n"
                  "[COMBOCOUNT]\r\n"
                  "COUNT=1\r\n");
}

TEST_F(WriteSettingsFileTest, BinaryGarbageIsKeptAndTheSettingsFollowIt) {
    const char garbage[] = "\x00\xff\xfe=\x80\r\x01junk\n\x9c\xa0[\x7f\x00\n]=]";
    const std::string_view bytes(garbage, sizeof garbage - 1);
    WriteBytes(IniFile(), bytes);
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    EXPECT_EQ(ReadBytes(IniFile()), std::string(bytes) + "\r\n" + ExampleFile());
}

TEST_F(WriteSettingsFileTest, DirectoryInPlaceOfTheFileThrowsAndStays) {
    std::filesystem::create_directory(IniFile());
    WriteBytes(IniFile() / "inside", "content");
    ExpectWriteError(IniFile(), UnableToWrite(IniFile()));
    EXPECT_TRUE(std::filesystem::is_directory(IniFile()));
    EXPECT_EQ(ReadBytes(IniFile() / "inside"), "content");
}

TEST_F(WriteSettingsFileTest, ErrorNamesTheAbsolutePath) {
    WriteBytes(Dir() / "blocker", "a file, not a directory");
    ExpectWriteError("blocker/adjustment.ini", UnableToWrite(Dir() / "blocker/adjustment.ini"));
    EXPECT_EQ(ReadBytes(Dir() / "blocker"), "a file, not a directory");
}

TEST_F(WriteSettingsFileTest, ReadOnlyFileInReadOnlyDirectoryThrowsAndStaysUnchanged) {
    const std::string before = "[COLORS]\nCL70=1\n";
    WriteBytes(IniFile(), before);
    MakeReadOnly(IniFile());
    MakeReadOnly(Dir());
    if (!PermissionsAreEnforced(IniFile())) GTEST_SKIP() << "permissions do not stop writes";

    ExpectWriteError(IniFile(), UnableToWrite(IniFile()));
    EXPECT_EQ(ReadBytes(IniFile()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), {}), 1);
}

TEST_F(WriteSettingsFileTest, WritableFileInReadOnlyDirectoryIsWrittenInPlace) {
    WriteBytes(IniFile(), "[Other]\nkept\n");
    MakeReadOnly(Dir());
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    EXPECT_EQ(ReadBytes(IniFile()), "[Other]\nkept\n" + ExampleFile());
}

}  // namespace
