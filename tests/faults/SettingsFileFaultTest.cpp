// SPDX-License-Identifier: MIT
// The settings file under faults: things other than a file in its place, and a second copy
// of the program writing it.

#include <sys/stat.h>

#include <QProcess>
#include <optional>
#include <string>

#include "files/FolderLock.h"

#include "tests/faults/WriteChecks.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::WriteSettingsFile;

using InPlaceOfTheFileTest = SettingsFileTest;

// What stands at a path, so a test can tell it stayed as it was.
std::string Kind(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    switch (status.type()) {
        case std::filesystem::file_type::directory:
            return "directory of " + std::to_string(Listing(path).size());
        case std::filesystem::file_type::fifo:
            return "fifo";
        case std::filesystem::file_type::symlink:
            return "link to " + std::filesystem::read_symlink(path).string();
        case std::filesystem::file_type::not_found:
            return "nothing";
        default:
            return "other";
    }
}

TEST_F(InPlaceOfTheFileTest, ReadsGiveDefaultsAndWritesFailLeavingItAsItWas) {
    using files::WriteFault;
    const settings::FileProblem notAFile = Unwritable(IniFile(), WriteFault::NotAFile);
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        settings::FileProblem failure;
    } cases[] = {
        {"directory",
         [](const auto& file) {
             std::filesystem::create_directory(file);
             WriteBytes(file / "inside", "[CHECK]\nCHEC=0\n");
         },
         notAFile},
        // Opening a FIFO for reading would wait for a writer that never comes.
        {"fifo", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, notAFile},
        // A device that never ends.
        {"link to /dev/zero",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, notAFile},
        {"link to itself",
         [](const auto& file) { std::filesystem::create_symlink(file.filename(), file); },
         Unwritable(IniFile(), WriteFault::NotAFile, ELOOP)},
        {"link into a missing directory",
         [](const auto& file) { std::filesystem::create_symlink("missing/adjustment.ini", file); },
         Unwritable(IniFile(), WriteFault::NoTemporary, ENOENT)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(IniFile());
        const std::string kind = Kind(IniFile());
        EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, true));
        EXPECT_EQ(WriteFailure(IniFile(), OtherRecord()), c.failure);
        EXPECT_EQ(Kind(IniFile()), kind);
        EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"adjustment.ini"});
        std::filesystem::remove_all(IniFile());
    }
}

// A dangling link is kept: the write creates the file it names, as it writes through any link.
TEST_F(InPlaceOfTheFileTest, AWriteThroughADanglingLinkCreatesItsTarget) {
    std::filesystem::create_directory(Dir() / "kept");
    std::filesystem::create_symlink("kept/settings.ini", IniFile());
    EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, true));

    WriteSettingsFile(IniFile(), OtherRecord());
    EXPECT_EQ(Kind(IniFile()), "link to kept/settings.ini");
    EXPECT_EQ(ReadSettingsFile(Dir() / "kept/settings.ini"), OtherRecord());
    EXPECT_EQ(ReadSettingsFile(IniFile()), OtherRecord());
}

using SecondCopyTest = SettingsFileTest;

// Each copy writes all of its entries; what else is in the file, whoever put it there, stays.
TEST_F(SecondCopyTest, TheLastWriterWinsPerEntryAndOtherLinesSurvive) {
    WriteSettingsFile(IniFile(), DesignedRecord(0, false));
    // Hand edits: a changed entry, a new key in COLORS and a section of another program.
    std::string edited = ReadBytes(IniFile());
    edited.replace(edited.find("CL75=33023"), 10, "cl75 = 1");
    edited.insert(edited.find("[COMBOCOUNT]"), "Note=hand\n");
    edited += "[Other]\nkept=1";
    WriteBytes(IniFile(), edited);

    WriteSettingsFile(IniFile(), OtherRecord());
    EXPECT_EQ(ReadSettingsFile(IniFile()), OtherRecord());
    const std::string second = ReadBytes(IniFile());
    for (const char* kept :
         {"\r\ncl75=255\r\n", "\r\nNote=hand\n[COMBOCOUNT]\r\n", "\r\n[Other]\nkept=1"}) {
        EXPECT_NE(second.find(kept), std::string::npos) << kept;
    }

    WriteSettingsFile(IniFile(), DesignedRecord(0, false));
    std::string expected = edited;
    expected.replace(expected.find("cl75 = 1"), 8, "cl75=33023");
    EXPECT_EQ(ReadBytes(IniFile()), expected);
}

// A second copy's write waits a moment while this one holds the directory's lock, then goes
// ahead.
TEST_F(SecondCopyTest, AWriteWaitsBrieflyForTheLockOfAnotherCopy) {
    WriteSettingsFile(IniFile(), DesignedRecord(1, true));
    const std::string before = ReadBytes(IniFile());
    auto lock = std::make_optional<files::FolderLock>(IniFile());
    ASSERT_EQ(lock->state(), files::FolderLock::State::Held);
    QProcess writer;
    writer.start(REZISTIKA_SETTINGS_WRITER, {QString::fromStdString(IniFile().string()), "7"});
    ASSERT_TRUE(writer.waitForStarted());

    EXPECT_FALSE(writer.waitForFinished(200)) << "the writer waits for the lock";
    EXPECT_EQ(ReadBytes(IniFile()), before);
    lock.reset();
    ASSERT_TRUE(writer.waitForFinished(10000));
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(ReadSettingsFile(IniFile()).legends[0].background, 7);
}

// A lock that another process keeps does not hold a write for as long as it likes: the write is
// refused while the holder still holds it, and the file stays as it was.
TEST_F(SecondCopyTest, AWriteIsRefusedWhileAnotherProcessKeepsTheLock) {
    WriteSettingsFile(IniFile(), DesignedRecord(1, true));
    const std::string before = ReadBytes(IniFile());
    const LockHolder holder(Dir());
    EXPECT_EQ(WriteFailure(IniFile(), OtherRecord()),
              Unwritable(IniFile(), files::WriteFault::Locked));
    EXPECT_TRUE(holder.holding());
    EXPECT_EQ(ReadBytes(IniFile()), before);
    EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"adjustment.ini"});
}

}  // namespace
