// SPDX-License-Identifier: MIT
// Huge settings files: not ours, so nothing is read from them and they are never rewritten.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/faults/WriteChecks.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;

using HugeFileTest = SettingsFileTest;

// The process's peak resident memory so far, in bytes.
std::size_t PeakMemory() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// 200 MB, most of it a hole, after settings that would be read from a smaller file.
TEST_F(HugeFileTest, ATwoHundredMegabyteFileIsNeitherReadNorWritten) {
    constexpr off_t kSize = 200 << 20;
    WriteBytes(IniFile(), "[CHECK]\r\nCHEC=0\r\n");
    ASSERT_EQ(::truncate(IniFile().c_str(), kSize), 0);
    struct stat before {};
    ASSERT_EQ(::stat(IniFile().c_str(), &before), 0);
    const std::size_t memory = PeakMemory();

    const settings::SettingsReading reading = settings::ReadSettings(IniFile());
    EXPECT_EQ(reading.record, DesignedRecord(1, true));
    EXPECT_TRUE(reading.problem.has_value());
    EXPECT_EQ(WriteFailure(IniFile(), OtherRecord()),
              Unwritable(IniFile(), files::WriteFault::TooLarge));
    EXPECT_LT(PeakMemory() - memory, std::size_t{4} << 20);

    struct stat after {};
    ASSERT_EQ(::stat(IniFile().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, kSize);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

}  // namespace
