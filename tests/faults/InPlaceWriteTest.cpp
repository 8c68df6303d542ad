// SPDX-License-Identifier: MIT
// A user who may change adjustment.ini but not add files to its directory gets the file
// written in place. A full disk must not cost it its bytes.

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <memory>
#include <string>

#include "tests/faults/ScratchDisk.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

constexpr uid_t kNobody = 65534;

class InPlaceWriteTest : public SettingsFileTest {
  protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "running the writer as another user needs root";
        std::filesystem::create_directory(Dir() / "disk");
        disk = std::make_unique<ScratchDisk>(Dir() / "disk");
        // The other user may pass through the test's directory but not write in the disk's.
        std::filesystem::permissions(Dir(), std::filesystem::perms::all,
                                     std::filesystem::perm_options::add);
    }
    void TearDown() override {
        disk.reset();
        SettingsFileTest::TearDown();
    }
    std::filesystem::path DiskFile() const { return Dir() / "disk" / "adjustment.ini"; }

    // Runs the second writer as the user nobody; its exit code.
    int WriteAsNobody(int colour) const {
        return QProcess::execute(
            "setpriv",
            {"--reuid=65534", "--regid=65534", "--clear-groups", REZISTIKA_SETTINGS_WRITER,
             QString::fromStdString(DiskFile().string()), QString::number(colour)});
    }

    std::unique_ptr<ScratchDisk> disk;
};

TEST_F(InPlaceWriteTest, AFailedGrowthOnAFullDiskPutsTheOldBytesBack) {
    // Nearly a page of the disk, so that longer numbers need one more.
    const std::string other = "[Other]\r\nkept=" + std::string(3600, 'x') + "\r\n";
    WriteBytes(DiskFile(), other);
    ASSERT_EQ(::chown(DiskFile().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(WriteAsNobody(1), 0) << "written in place";
    const std::string before = ReadBytes(DiskFile());
    EXPECT_TRUE(before.starts_with(other + "[COLORS]\r\nCL70=1\r\n")) << before;
    if (const auto whyNot = disk->Refuse(Refusal::DiskFull)) GTEST_SKIP() << *whyNot;

    EXPECT_EQ(WriteAsNobody(-2147483647), 1) << "longer numbers need more room than is left";
    EXPECT_EQ(ReadBytes(DiskFile()), before);
}

}  // namespace
