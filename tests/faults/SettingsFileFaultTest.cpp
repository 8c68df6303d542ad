// The settings file under faults: a disk that refuses writes, things other than a file in its
// place, a second copy of the program writing it, and huge files.

#include <sys/resource.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "tests/faults/ScratchDisk.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ReadSettingsFile;
using settings::SettingsRecord;
using settings::WriteError;
using settings::WriteSettingsFile;

SettingsRecord OtherRecord() {
    SettingsRecord record = DesignedRecord(2, true);
    for (auto& colours : record.legends) colours = {255, 65280};
    return record;
}

std::string Unwritable(const std::filesystem::path& file) {
    return "Unable to write to " + file.string();
}

// Writes and gives the WriteError's message, or "" when the write succeeded.
std::string WriteFailure(const std::filesystem::path& file, const SettingsRecord& record) {
    try {
        WriteSettingsFile(file, record);
        return "";
    } catch (const WriteError& error) {
        return error.what();
    }
}

std::vector<std::string> Listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

// The settings file on a disk of its own.
class RefusedWriteTest : public SettingsFileTest, public ::testing::WithParamInterface<Refusal> {
  protected:
    void SetUp() override {
        SettingsFileTest::SetUp();
        std::filesystem::create_directory(Dir() / "disk");
        disk = std::make_unique<ScratchDisk>(Dir() / "disk");
    }
    void TearDown() override {
        disk.reset();
        SettingsFileTest::TearDown();
    }
    std::filesystem::path DiskFile() const { return Dir() / "disk" / "adjustment.ini"; }

    std::unique_ptr<ScratchDisk> disk;
};

TEST_P(RefusedWriteTest, TheWriteFailsAndTheFileKeepsItsBytes) {
    WriteBytes(DiskFile(), "[Other]\r\nkept=1\r\n");
    WriteSettingsFile(DiskFile(), DesignedRecord(0, false));
    const std::string before = ReadBytes(DiskFile());
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const auto listing = Listing(Dir() / "disk");

    EXPECT_EQ(WriteFailure(DiskFile(), OtherRecord()), Unwritable(DiskFile()));
    EXPECT_EQ(ReadBytes(DiskFile()), before);
    EXPECT_EQ(Listing(Dir() / "disk"), listing) << "no temporary file is left behind";
    EXPECT_EQ(Describe(ReadSettingsFile(DiskFile())), Describe(DesignedRecord(0, false)));
}

TEST_P(RefusedWriteTest, AWriteOfANewFileFailsAndLeavesNoFile) {
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const auto listing = Listing(Dir() / "disk");

    EXPECT_EQ(WriteFailure(DiskFile(), OtherRecord()), Unwritable(DiskFile()));
    EXPECT_EQ(Listing(Dir() / "disk"), listing);
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWriteTest,
                         ::testing::Values(Refusal::DiskFull, Refusal::ReadOnly), RefusalName);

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
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"directory",
         [](const auto& file) {
             std::filesystem::create_directory(file);
             WriteBytes(file / "inside", "[CHECK]\nCHEC=0\n");
         }},
        // Opening a FIFO for reading would wait for a writer that never comes.
        {"fifo", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        // A device that never ends.
        {"link to /dev/zero",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"link to itself",
         [](const auto& file) { std::filesystem::create_symlink(file.filename(), file); }},
        {"link into a missing directory",
         [](const auto& file) { std::filesystem::create_symlink("missing/adjustment.ini", file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(IniFile());
        const std::string kind = Kind(IniFile());
        EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(DesignedRecord(1, true)));
        EXPECT_EQ(WriteFailure(IniFile(), OtherRecord()), Unwritable(IniFile()));
        EXPECT_EQ(Kind(IniFile()), kind);
        EXPECT_EQ(Listing(Dir()), std::vector<std::string>{"adjustment.ini"});
        std::filesystem::remove_all(IniFile());
    }
}

// A dangling link is kept: the write creates the file it names, as it writes through any link.
TEST_F(InPlaceOfTheFileTest, AWriteThroughADanglingLinkCreatesItsTarget) {
    std::filesystem::create_directory(Dir() / "kept");
    std::filesystem::create_symlink("kept/settings.ini", IniFile());
    EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(DesignedRecord(1, true)));

    WriteSettingsFile(IniFile(), OtherRecord());
    EXPECT_EQ(Kind(IniFile()), "link to kept/settings.ini");
    EXPECT_EQ(Describe(ReadSettingsFile(Dir() / "kept/settings.ini")), Describe(OtherRecord()));
    EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(OtherRecord()));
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
    EXPECT_EQ(Describe(ReadSettingsFile(IniFile())), Describe(OtherRecord()));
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
