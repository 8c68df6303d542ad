// SPDX-License-Identifier: MIT
// Huge settings files: read and edited in memory that grows with their size alone.

#include <sys/resource.h>

#include <string>

#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::WriteSettingsFile;

using HugeFileTest = SettingsFileTest;

// The process's peak resident memory so far, in bytes.
std::size_t PeakMemory() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// Huge files are read and edited in memory that grows with their size alone, a few times the
// file, where an object per line once took over 80 times as much.
TEST_F(HugeFileTest, SixteenMegabytesInOneLineOrInEmptyLinesAreReadAndKept) {
    constexpr std::size_t kSize = 16u << 20;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one line", "[Other]\r\nhuge=" + std::string(kSize, 'x') + "\r\n"},
        {"empty lines", std::string(kSize, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(IniFile(), c.bytes + "[CHECK]\r\nCHEC=0\r\n");
        EXPECT_FALSE(ReadSettingsFile(IniFile()).autoAdd);
        WriteSettingsFile(IniFile(), DesignedRecord(1, true));
        const std::string written = ReadBytes(IniFile());
        EXPECT_TRUE(written.starts_with(c.bytes + "[CHECK]\r\nCHEC=1\r\n[COLORS]\r\n"));
        EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(DesignedRecord(1, true)));
        EXPECT_LT(PeakMemory(), 32 * kSize);
    }
}

}  // namespace
