// SPDX-License-Identifier: MIT
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/SettingsFile.h"
#include "tests/settings/SettingsFileFixture.h"

namespace {

using settings::ConfigHomeSettingsDirectory;

struct ConfigHomeCase {
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
};

TEST(ConfigHomeSettingsDirectoryTest, FollowsTheXdgBaseDirectoryRules) {
    const ConfigHomeCase cases[] = {
        {nullptr, "/home/ann", "/home/ann/.config/rezistika"},
        {"/srv/config", "/home/ann", "/srv/config/rezistika"},
        {"/srv/config/", nullptr, "/srv/config/rezistika"},
        {"", "/home/ann", "/home/ann/.config/rezistika"},        // empty: unset
        {"config", "/home/ann", "/home/ann/.config/rezistika"},  // relative: ignored
        {"config", "home/ann", ""},                              // no absolute place
        {nullptr, nullptr, ""},
    };
    for (const ConfigHomeCase& c : cases) {
        SCOPED_TRACE(std::string(c.xdgConfigHome ? c.xdgConfigHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(ConfigHomeSettingsDirectory(c.xdgConfigHome, c.home).lexically_normal(),
                  std::filesystem::path(c.expected).lexically_normal());
    }
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

class SettingsLocationTest : public SettingsFileTest {
  protected:
    void TearDown() override {
        settings::ChooseSettingsDirectory({});
        SettingsFileTest::TearDown();
    }
};

// A directory chosen by a relative name stays where it was when chosen, and the file's missing
// directories are made private on the first write; a directory that exists keeps its mode.
TEST_F(SettingsLocationTest, AChosenDirectoryIsCreatedPrivateOnTheFirstWrite) {
    std::filesystem::create_directory(Dir() / "kept");
    std::filesystem::permissions(Dir() / "kept", std::filesystem::perms(0755));
    settings::ChooseSettingsDirectory("kept/a/b");
    std::filesystem::current_path(Dir() / "kept");
    const std::filesystem::path file = settings::SettingsFilePath();
    EXPECT_EQ(file, Dir() / "kept/a/b/adjustment.ini");
    EXPECT_FALSE(std::filesystem::exists(Dir() / "kept/a"));  // reading creates nothing
    EXPECT_TRUE(settings::ReadSettingsFile(file).autoAdd);
    EXPECT_FALSE(std::filesystem::exists(Dir() / "kept/a"));

    settings::WriteSettingsFile(file, settings::ReadSettingsFile(file));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(ModeOf(Dir() / "kept/a"), 0700u);
    EXPECT_EQ(ModeOf(Dir() / "kept/a/b"), 0700u);
    EXPECT_EQ(ModeOf(Dir() / "kept"), 0755u);
}

TEST_F(SettingsLocationTest, AChosenDirectoryHoldsWhenTheWorkingDirectoryIsGone) {
    settings::ChooseSettingsDirectory(Dir() / "chosen");
    const std::filesystem::path gone = Dir() / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    EXPECT_EQ(settings::SettingsFilePath(), Dir() / "chosen/adjustment.ini");
}

// "a/b/../c" is one directory, a/c, made absolute and normal once: that one is created and
// written, whether or not a/b exists. A file's own path with ".." is created as the system
// resolves it.
TEST_F(SettingsLocationTest, APathWithDotDotIsTheDirectoryItNames) {
    settings::ChooseSettingsDirectory("a/b/../c/");
    EXPECT_EQ(settings::SettingsFilePath(), Dir() / "a/c/adjustment.ini");
    settings::WriteSettingsFile(settings::SettingsFilePath(), DesignedRecord(1, false));
    EXPECT_EQ(settings::ReadSettingsFile(Dir() / "a/c/adjustment.ini"), DesignedRecord(1, false));
    EXPECT_FALSE(std::filesystem::exists(Dir() / "a/b"));

    settings::WriteSettingsFile("x/y/../z/adjustment.ini", DesignedRecord(2, true));
    EXPECT_EQ(settings::ReadSettingsFile(Dir() / "x/z/adjustment.ini"), DesignedRecord(2, true));
}

// A home folder for the XDG config place is one that exists; else the account's own; it is
// never made up.
TEST_F(SettingsLocationTest, TheHomeFolderIsOneThatExists) {
    const passwd* account = ::getpwuid(::getuid());
    std::error_code error;
    const std::filesystem::path accountHome =
        account != nullptr && std::filesystem::is_directory(account->pw_dir, error)
            ? account->pw_dir
            : "";
    EXPECT_EQ(settings::HomeDirectory(Dir().c_str()), Dir());
    for (const char* unusable :
         {static_cast<const char*>(nullptr), "", "relative/home", "/nowhere-rezistika/home"}) {
        SCOPED_TRACE(unusable != nullptr ? unusable : "(unset)");
        EXPECT_EQ(settings::HomeDirectory(unusable), accountHome);
    }
    EXPECT_FALSE(std::filesystem::exists("/nowhere-rezistika"));
}

TEST_F(SettingsLocationTest, AnEmptyChoiceGoesBackToTheWorkingDirectory) {
    settings::ChooseSettingsDirectory("elsewhere");
    settings::ChooseSettingsDirectory({});
    EXPECT_EQ(settings::SettingsFilePath(), IniFile());
}

}  // namespace
