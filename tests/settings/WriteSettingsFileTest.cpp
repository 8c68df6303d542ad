// SPDX-License-Identifier: MIT
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "files/FileReplace.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using files::WriteFault;
using settings::ReadSettingsFile;
using settings::WriteError;

using settings::WriteSettingsFile;

// Checks what WriteSettingsFile leaves on disk: the exact bytes of a new file, edits inside an
// existing one, refusals that keep the old content, and the clearing of stale temporary files.
// Tests plant bytes with the fixture's helpers, write a record, then compare the raw bytes and
// often the record read back. Expected text is put together from the constants below, so a change
// to a designed colour or to the order of entries has to be made here too.
constexpr std::string_view kLegend70Lines = "CL70=12369084\r\nCLF70=8388608\r\n";
// Kept apart from legend 70's lines because the edit test expects those two to be replaced where
// they stand, while these 22 lines are inserted after them as one block.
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

// Writes and expects WriteError with exactly this problem.
void ExpectWriteError(const std::filesystem::path& file, const settings::FileProblem& problem) {
    // A write that succeeds must be reported by hand, or the check would pass without an
    // exception. An exception of another type leaves this function and fails the test.
    try {
        WriteSettingsFile(file, DesignedRecord(1, false));
        ADD_FAILURE() << "no WriteError";
    } catch (const WriteError& error) {
        // Compares the whole problem: path, read or write, fault and system error number.
        EXPECT_EQ(error.problem(), problem);
    }
}

using WriteSettingsFileTest = SettingsFileTest;

TEST_F(WriteSettingsFileTest, FileWrittenFromScratchIsTheExampleFile) {
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    EXPECT_EQ(ReadBytes(IniFile()), ExampleFile());
    EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, false));
}

TEST_F(WriteSettingsFileTest, RewritingReplacesEveryValueInPlace) {
    settings::SettingsRecord other{};
    for (std::size_t i = 0; i < other.legends.size(); ++i) {
        // Backgrounds run from -6 for legend 0 through 0 for legend 6 to 5 for legend 11, and
        // fonts count down from the largest 32-bit integer, so negative, zero and extreme values
        // all make the round trip.
        other.legends[i] = {static_cast<int>(i) - 6, INT32_MAX - static_cast<int>(i)};
    }
    other.listPosition = -1;
    other.autoAdd = true;

    WriteSettingsFile(IniFile(), other);
    EXPECT_EQ(ReadSettingsFile(IniFile()), other);
    WriteSettingsFile(IniFile(), DesignedRecord(1, false));
    // Byte equality shows that the second write replaced the values: a leftover digit of a longer
    // number or a second copy of a key would show up here.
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
    // The first [colors] section is the one edited, and in it the first match of a key: cl70 keeps
    // its spelling but loses its blanks, while the later CL70=6 stays. Rewritten and added lines
    // end in CR LF even among LF lines. Legends 71 to 81 go in before the section's trailing blank
    // line, although a later [COLORS] has a CL71. The missing [COMBOCOUNT] goes to the end, after
    // chec has received the line end it lacked.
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
    // The garbage does not end in a line break, so one is put in first; otherwise [COLORS] would
    // continue the last garbage line and not be found as a section.
    EXPECT_EQ(ReadBytes(IniFile()), std::string(bytes) + "\r\n" + ExampleFile());
}

TEST_F(WriteSettingsFileTest, DirectoryInPlaceOfTheFileThrowsAndStays) {
    std::filesystem::create_directory(IniFile());
    WriteBytes(IniFile() / "inside", "content");
    // No system call failed here, so the error number stays at its default of 0.
    ExpectWriteError(IniFile(), Unwritable(IniFile(), WriteFault::NotAFile));
    EXPECT_TRUE(std::filesystem::is_directory(IniFile()));
    EXPECT_EQ(ReadBytes(IniFile() / "inside"), "content");
}

TEST_F(WriteSettingsFileTest, ErrorNamesTheAbsolutePath) {
    WriteBytes(Dir() / "blocker", "a file, not a directory");
    // The path goes in relative and is expected back absolute. ENOTDIR arises because the
    // temporary file would have to be created beneath "blocker", which is a regular file.
    ExpectWriteError("blocker/adjustment.ini", Unwritable(Dir() / "blocker/adjustment.ini",
                                                          WriteFault::NoTemporary, ENOTDIR));
    try {
        WriteSettingsFile("blocker/adjustment.ini", DesignedRecord(1, false));
    } catch (const WriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " +
                                                 (Dir() / "blocker/adjustment.ini").string() +
                                                 ": Not a directory");
    }
    EXPECT_EQ(ReadBytes(Dir() / "blocker"), "a file, not a directory");
}

TEST_F(WriteSettingsFileTest, ReadOnlyFileInReadOnlyDirectoryThrowsAndStaysUnchanged) {
    const std::string before = "[COLORS]\nCL70=1\n";
    WriteBytes(IniFile(), before);
    MakeReadOnly(IniFile());
    // The directory is locked last, since the file has to be created in it first.
    MakeReadOnly(Dir());
    // For a process that permissions do not stop, such as root, the write would succeed and the
    // expected error would never come.
    if (!PermissionsAreEnforced(IniFile())) GTEST_SKIP() << "permissions do not stop writes";

    // The fault is the temporary file that the directory does not accept, not the read-only file
    // itself.
    ExpectWriteError(IniFile(), Unwritable(IniFile(), WriteFault::NoTemporary, EACCES));
    EXPECT_EQ(ReadBytes(IniFile()), before);
    // The settings file is the single entry, so the failed attempt left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()), {}), 1);
}

// Written in place, a file could be left half new, half old; such a save is refused.
TEST_F(WriteSettingsFileTest, WritableFileInReadOnlyDirectoryIsRefusedAndKept) {
    WriteBytes(IniFile(), "[Other]\nkept\n");
    MakeReadOnly(Dir());
    if (!PermissionsAreEnforced(Dir())) GTEST_SKIP() << "permissions do not stop writes";
    // The file itself could be opened for writing, yet the result is the same as for a read-only
    // one, because the new content must first go to a temporary file in this directory.
    ExpectWriteError(IniFile(), Unwritable(IniFile(), WriteFault::NoTemporary, EACCES));
    EXPECT_EQ(ReadBytes(IniFile()), "[Other]\nkept\n");
}

// A write that would leave the bytes as they are does not happen: the file keeps its inode and
// its time, and a file that cannot be replaced raises no error.
TEST_F(WriteSettingsFileTest, AWriteOfTheSameBytesLeavesTheFileAlone) {
    WriteSettingsFile(IniFile(), DesignedRecord(1, true));
    // The inode number shows a file swapped for a new one, and the modification time in
    // nanoseconds shows one rewritten in place; either kind of write would change the pair.
    const auto identity = [this] {
        struct stat status {};
        EXPECT_EQ(::stat(IniFile().c_str(), &status), 0);
        return std::pair(status.st_ino,
                         status.st_mtim.tv_nsec + status.st_mtim.tv_sec * 1000000000);
    };
    const auto before = identity();
    // With the directory locked, an attempt to replace the file would throw, so the next write
    // passes only if it notices that the bytes are the same. Where permissions are not enforced,
    // the identity check still decides.
    MakeReadOnly(Dir());
    WriteSettingsFile(IniFile(), DesignedRecord(1, true));
    EXPECT_EQ(identity(), before);
}

TEST_F(WriteSettingsFileTest, AByteOrderMarkAndCrOnlyLineEndsAreReadAndKept) {
    // The expected text is compared as a prefix, so the CR-only case can stop after legend 70. It
    // shows that added lines take over the file's CR, and that the unfinished COUNT line gets one
    // as well.
    const struct {
        const char* what;
        std::string before;  // the switch off where it is written
        std::string after;   // with the designed colours, position 1 and the switch off
    } cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF[CHECK]\r\nCHEC=0\r\n",
         "\xEF\xBB\xBF[CHECK]\r\nCHEC=0\r\n[COLORS]\r\n" + std::string(kLegend70Lines) +
             std::string(kLegends71To81Lines) + "[COMBOCOUNT]\r\nCOUNT=1\r\n"},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF" + ExampleFile()},
        {"CR-only line ends", "[CHECK]\rCHEC=0\r[COMBOCOUNT]\rCOUNT=2",
         "[CHECK]\rCHEC=0\r[COMBOCOUNT]\rCOUNT=1\r[COLORS]\rCL70=12369084\rCLF70=8388608\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(IniFile(), c.before);
        // The switch defaults to on, so it reads as on just for the mark that stands alone. In the
        // first case, a mark taken as part of the section name would hide [CHECK] and give on
        // instead of off.
        EXPECT_EQ(ReadSettingsFile(IniFile()).autoAdd, c.before.find("CHEC") == std::string::npos);
        WriteSettingsFile(IniFile(), DesignedRecord(1, false));
        EXPECT_TRUE(ReadBytes(IniFile()).starts_with(c.after)) << ReadBytes(IniFile());
        EXPECT_EQ(ReadSettingsFile(IniFile()), DesignedRecord(1, false));
    }
}

// A file in another encoding or too large to be ours is never rewritten; reading it gives the
// defaults and says why.
TEST_F(WriteSettingsFileTest, FilesInUtf16Or32OrOverOneMebibyteAreNeitherReadNorWritten) {
    // The length is passed because the text holds zero bytes, which would end a plain C string
    // early.
    const std::string utf16Check("\xFF\xFE[\0C\0H\0E\0C\0K\0]\0\r\0\n\0C\0H\0E\0C\0=\0000\0", 30);
    // The last case is 17 bytes of valid entries plus 1048576 semicolons, so 17 bytes over one
    // mebibyte. Its CHEC=0 would turn the switch off if the start of the file were used after all.
    const struct {
        const char* what;
        std::string bytes;
        WriteFault fault;
    } cases[] = {
        {"UTF-16 LE", utf16Check, WriteFault::ForeignEncoding},
        {"UTF-16 BE", "\xFE\xFF\0[\0C", WriteFault::ForeignEncoding},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF\0\0\0[", 8), WriteFault::ForeignEncoding},
        {"over 1 MiB", "[CHECK]\r\nCHEC=0\r\n" + std::string(1u << 20, ';'), WriteFault::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(IniFile(), c.bytes);
        // Reading reports the problem next to a default record and does not throw; the write below
        // throws with the same fault, marked as a write.
        const settings::SettingsReading reading = settings::ReadSettings(IniFile());
        EXPECT_EQ(reading.record, DesignedRecord(1, true));
        EXPECT_EQ(reading.problem, Unreadable(IniFile(), c.fault, 0));
        ExpectWriteError(IniFile(), Unwritable(IniFile(), c.fault));
        EXPECT_EQ(ReadBytes(IniFile()), c.bytes);
    }
}

// A file this process may not read is said to be unreadable, not unwritable.
TEST_F(WriteSettingsFileTest, AnUnreadableFileIsReportedAsSuch) {
    WriteBytes(IniFile(), "[CHECK]\r\nCHEC=0\r\n");
    // This replaces the whole mode, leaving the owner's write bit alone.
    std::filesystem::permissions(IniFile(), std::filesystem::perms::owner_write);
    // The test needs a file that may be written but not read. It is skipped if writing is refused
    // or if reading works regardless, as it does for root.
    if (PermissionsAreEnforced(IniFile()) || ::access(IniFile().c_str(), R_OK) == 0) {
        GTEST_SKIP() << "permissions do not stop reads";
    }
    const settings::FileProblem unreadable = Unreadable(IniFile(), WriteFault::Unreadable, EACCES);
    EXPECT_EQ(settings::ReadSettings(IniFile()).problem, unreadable);
    // Saving has to read the old content before it can edit it, so the error thrown by the write
    // carries the read problem unchanged.
    ExpectWriteError(IniFile(), unreadable);
}

// A replacement of `file` killed while it writes, as a full disk or a kill would stop it (the
// file size limit's signal): the name of the temporary file it leaves beside the file.
std::string InterruptedReplacement(const std::filesystem::path& file) {
    const std::vector<std::string> before = Listing(file.parent_path());
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        static_cast<void>(files::ReplaceFileBytes(file, std::string(4096, 'x')));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    std::vector<std::string> left;
    std::ranges::set_difference(Listing(file.parent_path()), before, std::back_inserter(left));
    EXPECT_EQ(left.size(), 1u);
    return left.empty() ? std::string() : left.front();
}

void Age(const std::filesystem::path& file) {
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
}

// A temporary file that an interrupted replacement left goes at the next write of that file once
// it is some seconds old; a young one may be a live writer's and stays, and so does one with a
// second link, which no leftover has. The user's own files stay, whatever they look like, among
// them one named like a leftover without its check letters, for settings and list writes alike.
TEST_F(WriteSettingsFileTest, WritesRemoveOnlyTheirOwnStaleTemporaryFiles) {
    for (const char* target : {"adjustment.ini", "results.txt"}) {
        SCOPED_TRACE(target);
        const std::string name = target;
        // Made first and aged after, so that no replacement removes another's.
        const std::string stale = InterruptedReplacement(Dir() / name);
        const std::string young = InterruptedReplacement(Dir() / name);
        const std::string linked = InterruptedReplacement(Dir() / name);
        const std::string folder = InterruptedReplacement(Dir() / name);
        std::filesystem::create_hard_link(Dir() / linked, Dir() / "notes.txt");
        std::filesystem::remove(Dir() / folder);
        std::filesystem::create_directory(Dir() / folder);
        for (const std::string& file : {stale, linked, folder}) Age(Dir() / file);
        const std::vector<std::string> kept = {name + ".backup",
                                               name + ".241225",
                                               name + ".2024v1",
                                               name + ".AbC123",
                                               name + ".bak",
                                               "other.bak",
                                               "." + name + ".rezistika-notes1.tmp",
                                               "." + name + ".rezistika-notes1AbCd.tmp",
                                               "." + name + ".rezistika-AbC12.tmp",
                                               "." + name + ".rezistika-AbC123.txt",
                                               ".other.rezistika-AbC123.tmp"};
        for (const std::string& file : kept) {
            WriteBytes(Dir() / file, "the user's");
            Age(Dir() / file);
        }

        if (name == "adjustment.ini") {
            WriteSettingsFile(IniFile(), DesignedRecord(1, false));
        } else {
            ASSERT_TRUE(files::ReplaceFileBytes(Dir() / name, "R1 = 1кОм  5%\r\n").ok());
        }
        std::vector<std::string> expected = kept;
        expected.insert(expected.end(), {name, young, linked, "notes.txt", folder});
        std::ranges::sort(expected);
        EXPECT_EQ(Listing(Dir()), expected);
        for (const std::string& file : kept) EXPECT_EQ(ReadBytes(Dir() / file), "the user's");
        for (const std::string& file : Listing(Dir())) std::filesystem::remove_all(Dir() / file);
    }
}

// Any name the file system takes is saved, however little room it leaves for the temporary
// file's: that one's name is cut short, between characters, and an interrupted save's goes at a
// later save as any other. A name the file system does not take is refused as too long.
TEST_F(WriteSettingsFileTest, LongNamesSaveAndTooLongOnesAreRefusedAsSuch) {
    std::string cyrillic;
    for (int i = 0; i < 116; ++i) cyrillic += "р";
    const struct {
        std::string name;
        bool saved;
    } cases[] = {
        {cyrillic + ".txt", true},               // 236 bytes
        {std::string(251, 'a') + ".txt", true},  // 255
        {std::string(252, 'a') + ".txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        const std::filesystem::path file = Dir() / c.name;
        const files::WriteResult written = files::ReplaceFileBytes(file, "R1 = 1кОм  5%\r\n");
        if (!c.saved) {
            EXPECT_EQ(written, files::WriteResult::Failed(WriteFault::Replace, ENAMETOOLONG));
            EXPECT_TRUE(Listing(Dir()).empty());
            continue;
        }
        ASSERT_TRUE(written.ok()) << written.error();
        EXPECT_EQ(ReadBytes(file), "R1 = 1кОм  5%\r\n");
        const std::string left = InterruptedReplacement(file);
        EXPECT_LE(left.size(), 255u);
        EXPECT_FALSE(QString::fromStdString(left).contains(QChar::ReplacementCharacter)) << left;
        Age(Dir() / left);
        ASSERT_TRUE(files::ReplaceFileBytes(file, "R2 = 2кОм  5%\r\n").ok());
        EXPECT_EQ(Listing(Dir()), std::vector<std::string>{c.name});
        std::filesystem::remove(file);
    }
}

}  // namespace
