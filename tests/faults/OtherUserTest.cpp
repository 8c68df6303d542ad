// SPDX-License-Identifier: MIT
// Files that belong to others, and writers that may change a file but not its directory. These
// need another user: they run as root and start the writer as the user nobody.

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <string>

#include "tests/faults/WriteChecks.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::WriteSettingsFile;

constexpr uid_t kNobody = 65534;

class OtherUserTest : public SettingsFileTest {
  protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "another user's files need root";
        // The other user may pass through the test's directory but not write in it.
        std::filesystem::permissions(
            Dir(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec);
    }

    // Runs the second writer as the user nobody: its exit code and what it said.
    std::pair<int, std::string> WriteAsNobody(int colour) const {
        QProcess writer;
        writer.start("setpriv",
                     {"--reuid=65534", "--regid=65534", "--clear-groups", REZISTIKA_SETTINGS_WRITER,
                      QString::fromStdString(IniFile().string()), QString::number(colour)});
        writer.waitForFinished();
        return {writer.exitCode(), writer.readAllStandardError().toStdString()};
    }

    static struct stat StatusOf(const std::filesystem::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0);
        return status;
    }
};

// Written in place, the file could be left half new if the writer were killed; no atomic
// replacement being possible, the save is refused and the file stays whole.
TEST_F(OtherUserTest, AWriterThatMayChangeTheFileButNotItsDirectoryIsRefused) {
    const std::string other = "[Other]\r\nkept=1\r\n";
    WriteBytes(IniFile(), other);
    ASSERT_EQ(::chown(IniFile().c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(WriteAsNobody(1),
              std::pair(1, "Unable to write to " + IniFile().string() + ": Permission denied"));
    EXPECT_EQ(ReadBytes(IniFile()), other);
    EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"adjustment.ini"});
}

// A root run replaces another user's file with one that is still that user's.
TEST_F(OtherUserTest, AReplacedFileKeepsItsOwnerGroupAndMode) {
    WriteBytes(IniFile(), "[Other]\r\nkept=1\r\n");
    ASSERT_EQ(::chown(IniFile().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(IniFile().c_str(), 0640), 0);
    const struct stat before = StatusOf(IniFile());
    WriteSettingsFile(IniFile(), OtherRecord());
    const struct stat after = StatusOf(IniFile());
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced";
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadSettingsFile(IniFile()), OtherRecord());
}

// A link that another user put in place of the file is not written through: it could point at
// any file the running user may change.
TEST_F(OtherUserTest, ALinkOfAnotherUserIsNotFollowed) {
    const std::string target = "root:x:0:0:root:/root:/bin/bash\n";
    WriteBytes(Dir() / "passwd", target);
    std::filesystem::create_symlink("passwd", IniFile());
    ASSERT_EQ(::lchown(IniFile().c_str(), kNobody, kNobody), 0);

    EXPECT_EQ(WriteFailure(IniFile(), OtherRecord()),
              Unwritable(IniFile(), files::WriteFault::ForeignLink));
    EXPECT_EQ(ReadBytes(Dir() / "passwd"), target);
    EXPECT_TRUE(std::filesystem::is_symlink(IniFile()));

    ASSERT_EQ(::lchown(IniFile().c_str(), 0, 0), 0);
    WriteSettingsFile(IniFile(), OtherRecord());
    EXPECT_EQ(ReadSettingsFile(Dir() / "passwd"), OtherRecord())
        << "the user's own link is followed";
}

// Another user's lock on a directory all may read, such as /tmp, holds no write for long.
TEST_F(OtherUserTest, ALockOfAnotherUserIsWaitedForBrieflyThenTheWriteIsRefused) {
    WriteSettingsFile(IniFile(), DesignedRecord(1, true));
    const std::string before = ReadBytes(IniFile());
    const LockHolder holder(Dir(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    EXPECT_EQ(WriteFailure(IniFile(), OtherRecord()),
              Unwritable(IniFile(), files::WriteFault::Locked));
    EXPECT_TRUE(holder.holding());
    EXPECT_EQ(ReadBytes(IniFile()), before);
}

// On a file system without folder locks the file itself is locked; a file that the writer may
// not open for writing cannot be, and the save is refused rather than made without a lock,
// though the folder would let the file be replaced.
TEST_F(OtherUserTest, WithoutFolderLocksAFileThatCannotBeLockedIsNotRewritten) {
    const std::filesystem::path own = Dir() / "nobody";
    std::filesystem::create_directory(own);
    const std::filesystem::path file = own / "adjustment.ini";
    const std::string before = "[Other]\r\nkept=1\r\n";
    WriteBytes(file, before);
    ASSERT_EQ(::chown(own.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", REZISTIKA_NO_FOLDER_LOCKS);
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    writer.setProcessEnvironment(environment);
    writer.start("setpriv",
                 {"--reuid=65534", "--regid=65534", "--clear-groups", REZISTIKA_SETTINGS_WRITER,
                  QString::fromStdString(file.string()), "7"});
    ASSERT_TRUE(writer.waitForFinished());
    EXPECT_EQ(writer.exitCode(), 1);
    EXPECT_EQ(writer.readAllStandardError().toStdString(),
              "Unable to write to " + file.string() + ": Permission denied");
    EXPECT_EQ(ReadBytes(file), before);
}

}  // namespace
