// SPDX-License-Identifier: MIT
// The window under faults: a second copy of the program writing the settings file, and
// whatever stands in place of that file at start.

#include <sys/stat.h>

#include <filesystem>

#include "settings/SettingsFile.h"
#include "tests/faults/WriteChecks.h"
#include "tests/settings/SettingsFileFixture.h"
#include "tests/ui/WindowTest.h"

namespace {

std::filesystem::path Path(const QString& name) { return name.toStdU16String(); }

}  // namespace

using SecondCopyWindowTest = WindowTest;

// Another copy rewrites the file after this window's refresh; this window's next save writes
// only the entry it changed, so that the other copy's changes and the other lines stay. The
// next refresh shows them.
TEST_F(SecondCopyWindowTest, TheWindowsSaveKeepsTheOtherCopysChanges) {
    openAndRefresh();
    const settings::SettingsRecord mine = settings::ReadSettingsFile(Path(settingsPath()));
    settings::SettingsRecord other = mine;
    for (auto& colours : other.legends) colours = {255, 65280};
    other.listPosition = 2;
    other.autoAdd = false;
    settings::WriteSettingsFile(Path(settingsPath()), other);
    writeFile(settingsPath(), "[Other]\nkept=1\n" + readFile(settingsPath()));

    chooseBandCount("3");
    EXPECT_TRUE(shown.empty());
    settings::SettingsRecord expected = other;
    expected.listPosition = 0;
    EXPECT_EQ(settings::ReadSettingsFile(Path(settingsPath())), expected);
    EXPECT_TRUE(readFile(settingsPath()).startsWith("[Other]\nkept=1\n[COLORS]\r\n"));
    waitForRefresh();
    EXPECT_EQ(staticText(74)->color(), 255);
    EXPECT_FALSE(autoAdd()->isChecked());
    EXPECT_EQ(window->bandCount(), 3);
}

using SettingsFileInPlaceWindowTest = WindowTest;

// Whatever stands where adjustment.ini should be, the window starts and finishes its refresh;
// where the file cannot be written it says so.
TEST_F(SettingsFileInPlaceWindowTest, TheWindowStartsWhateverStandsThere) {
    const struct {
        const char* what;
        std::function<void()> make;
        const char* message;  // how the one error box starts, if there is one
    } cases[] = {
        {"binary garbage",
         [] { writeFile(settingsPath(), QByteArray("\x00\xff[\x80=\n\r]=\x01", 10)); }, nullptr},
        {"another program's file in UTF-16",
         [] {
             writeFile(settingsPath(), QByteArray("\xff\xfe[\0C\0H\0E\0C\0K\0]\0\r\0\n\0C\0H\0"
                                                  "E\0C\0=\0\x30\0\r\0\n\0",
                                                  30));
         },
         "Не удалось прочитать настройки из файла "},
        {"a file over 1 MiB",
         [] { writeFile(settingsPath(), "[CHECK]\r\nCHEC=0\r\n" + QByteArray(1 << 20, ';')); },
         "Не удалось прочитать настройки из файла "},
        {"a directory", [] { QDir::current().mkdir("adjustment.ini"); },
         "Не удалось сохранить настройки в файл "},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("adjustment.ini", 0644), 0); },
         "Не удалось сохранить настройки в файл "},
        {"a link to /dev/zero", [] { QFile::link("/dev/zero", "adjustment.ini"); },
         "Не удалось сохранить настройки в файл "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // Only a regular file is read here: a FIFO or /dev/zero would hold the test.
        const bool regular = QFileInfo(settingsPath()).isFile();
        const QByteArray before = regular ? readFile(settingsPath()) : QByteArray();
        shown.clear();
        openAndRefresh();
        EXPECT_EQ(window->bandCount(), 4);
        EXPECT_TRUE(autoAdd()->isChecked());
        if (c.message == nullptr) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0].text.startsWith(c.message + settingsPath() + ": "))
                << shown[0].text.toStdString();
            chooseBandCount("5");
            waitForRefresh();
            EXPECT_EQ(shown.size(), 1u) << "said once";
            EXPECT_EQ(window->bandCount(), 5);
            if (regular) {
                EXPECT_EQ(readFile(settingsPath()), before) << "never rewritten";
            }
        }
        window.reset();
        std::filesystem::remove_all(Path(settingsPath()));
    }
}

// A dangling link is kept and the file it names is created, as writes follow links.
TEST_F(SettingsFileInPlaceWindowTest, ADanglingLinkIsWrittenThroughAndKept) {
    ASSERT_TRUE(QDir::current().mkdir("profiles"));
    ASSERT_TRUE(QFile::link("profiles/rezistika.ini", "adjustment.ini"));
    openAndRefresh();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(QFileInfo("adjustment.ini").symLinkTarget(),
              QDir::current().absoluteFilePath("profiles/rezistika.ini"));
    EXPECT_TRUE(settings::ReadSettingsFile(Path("profiles/rezistika.ini")).autoAdd);
    EXPECT_TRUE(readFile("profiles/rezistika.ini").contains("[CHECK]\r\nCHEC=1\r\n"));
}

using DeletedWorkingDirectoryTest = WindowTest;

// The working directory goes before the first refresh: one message, the refresh runs once and
// completes, and the window goes on with the settings it holds.
TEST_F(DeletedWorkingDirectoryTest, OneMessageAndTheWindowGoesOn) {
    showWithoutWaiting();
    ASSERT_TRUE(QDir().rmdir(QDir::currentPath()));
    waitForRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Рабочая папка программы удалена: настройки остаются в окне, но не сохраняются. "
              "Запустите программу в существующей папке.");
    EXPECT_EQ(window->bandCount(), 4);

    chooseBandCount("5");
    waitForRefresh();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(window->bandCount(), 5);
}

using LockedFolderWindowTest = WindowTest;

// Another process keeps the settings directory locked: the start's save is refused with one
// message while the holder still holds it, and the window goes on with the user's choices.
TEST_F(LockedFolderWindowTest, TheWindowGoesOnAndSaysWhyNothingIsSaved) {
    const LockHolder holder(std::filesystem::current_path());
    openAndRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Не удалось сохранить настройки в файл " + settingsPath() +
                                 ": папку файла держит заблокированной другая программа; запись "
                                 "отменена, чтобы не затереть её изменения.");
    chooseBandCount("5");
    waitForRefresh();
    EXPECT_EQ(shown.size(), 1u) << "said once";
    EXPECT_EQ(window->bandCount(), 5);
    EXPECT_TRUE(holder.holding());
    EXPECT_FALSE(QFile::exists(settingsPath()));
}
