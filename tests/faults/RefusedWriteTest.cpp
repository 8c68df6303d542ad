// SPDX-License-Identifier: MIT
// Writes of the settings file that the disk refuses leave the file and its directory as they
// were.

#include <cerrno>
#include <memory>
#include <string>

#include "tests/faults/ScratchDisk.h"
#include "tests/faults/WriteChecks.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::WriteSettingsFile;

// The settings file on a disk of its own.
class RefusedWriteTest : public SettingsFileTest, public ::testing::WithParamInterface<Refusal> {
  protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        // The directory has to exist before the disk is made, since a tmpfs can only be mounted on
        // an existing one.
        std::filesystem::create_directory(Dir() / "disk");
        disk = std::make_unique<ScratchDisk>(Dir() / "disk");
    }
    // The disk goes first, so the mount is gone or the write permission is back by the time the
    // base fixture tears down.
    void TearDown() override {
        disk.reset();
        SettingsFileTest::TearDown();
    }
    std::filesystem::path DiskFile() const { return Dir() / "disk" / "adjustment.ini"; }

    // The message says which file and the system's reason.
    void ExpectFailureWithReason() const {
        const auto failure = WriteFailure(DiskFile(), OtherRecord());
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks of bytes and listing.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->file, DiskFile());
        EXPECT_FALSE(failure->reading);
        // DiskFull gets this far only on a mounted tmpfs, because Refuse gives a reason to skip
        // otherwise. ReadOnly has two forms: a read-only mount answers EROFS, removed permissions
        // answer EACCES.
        const int reason = GetParam() == Refusal::DiskFull ? ENOSPC
                           : disk->Mounted()               ? EROFS
                                                           : EACCES;
        EXPECT_EQ(failure->result.error(), reason);
    }

    std::unique_ptr<ScratchDisk> disk;
};

TEST_P(RefusedWriteTest, TheWriteFailsAndTheFileKeepsItsBytes) {
    WriteBytes(DiskFile(), "[Other]\r\nkept=1\r\n");
    WriteSettingsFile(DiskFile(), DesignedRecord(0, false));
    const std::string before = ReadBytes(DiskFile());
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    // Taken after Refuse, because filling the disk adds the file "filler", which would otherwise
    // count as a difference.
    const auto listing = Listing(Dir() / "disk");

    ExpectFailureWithReason();
    EXPECT_EQ(ReadBytes(DiskFile()), before);
    EXPECT_EQ(Listing(Dir() / "disk"), listing) << "no temporary file is left behind";
    EXPECT_EQ(ReadSettingsFile(DiskFile()), DesignedRecord(0, false));
}

// Nothing is written before the refusal, so the listing holds at most "filler" and must not gain
// adjustment.ini.
TEST_P(RefusedWriteTest, AWriteOfANewFileFailsAndLeavesNoFile) {
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const auto listing = Listing(Dir() / "disk");

    ExpectFailureWithReason();
    EXPECT_EQ(Listing(Dir() / "disk"), listing);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWriteTest,
                         ::testing::Values(Refusal::DiskFull, Refusal::ReadOnly), RefusalName);

}  // namespace
