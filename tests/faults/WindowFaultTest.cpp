// SPDX-License-Identifier: MIT
// The window under faults: a second copy of the program writing the settings file, and
// whatever stands in place of that file at start.

#include <sys/stat.h>

#include <QElapsedTimer>
#include <filesystem>
#include <iterator>
#include <optional>

#include "settings/SettingsFile.h"
#include "tests/faults/WriteChecks.h"
#include "tests/settings/SettingsFileFixture.h"
#include "tests/ui/WindowTest.h"

namespace {

std::filesystem::path Path(const QString& name) { return name.toStdU16String(); }

// The entries of a folder of /proc/self: the process's threads or its open descriptors.
std::ptrdiff_t EntriesOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder),
                         std::filesystem::directory_iterator());
}

// The threads of this process that wait for a lock (files/FolderLock.h names them).
int LockWaits() {
    int waits = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        QFile name(QString::fromStdString((task.path() / "comm").string()));
        if (name.open(QIODevice::ReadOnly) && name.readAll() == "lock wait\n") ++waits;
    }
    return waits;
}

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

// While another process keeps the lock, the first save waits for it and is refused; the saves
// after it answer at once, with no wait piling up behind another: threads and descriptors stay
// as they were, the message is not repeated, and the window keeps every band count it was given.
// Once the holder lets go, the waiting thread goes and the next change is saved.
TEST_F(LockedFolderWindowTest, SavesWhileTheLockIsKeptAnswerAtOnceAndLeaveNothingBehind) {
    auto holder = std::make_optional<LockHolder>(std::filesystem::current_path());
    openAndRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(LockWaits(), 1);
    const std::ptrdiff_t threads = EntriesOf("/proc/self/task");
    const std::ptrdiff_t descriptors = EntriesOf("/proc/self/fd");
    QComboBox* list = bandList();
    list->setFocus();
    int expected = window->bandCount();
    for (int change = 0; change < 1000; ++change) {
        // 4 -> 5 -> 4 -> 3 -> 4: one change a key.
        const bool down = change % 4 == 0 || change % 4 == 3;
        expected += down ? 1 : -1;
        QElapsedTimer answer;
        answer.start();
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        // 50 ms, generously: a wait for the lock would take a second.
        ASSERT_LT(answer.elapsed(), 250) << "change " << change;
        ASSERT_EQ(window->bandCount(), expected) << "change " << change;
        if (change % 100 == 99) {
            waitForRefresh();
            ASSERT_EQ(window->bandCount(), expected) << "change " << change;
            ASSERT_EQ(list->currentText(), QString::number(expected));
        }
    }
    EXPECT_LE(EntriesOf("/proc/self/task"), threads + 2);
    EXPECT_EQ(LockWaits(), 1);
    EXPECT_LE(EntriesOf("/proc/self/fd"), descriptors + 2);
    EXPECT_EQ(shown.size(), 1u) << "said once";
    EXPECT_TRUE(holder->holding());

    holder.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return LockWaits() == 0; }, 5000))
        << "the waiting thread goes once it has the lock";
    chooseBandCount("5");
    EXPECT_EQ(settings::ReadSettingsFile(Path(settingsPath())).listPosition, 2);
    EXPECT_EQ(shown.size(), 1u);
}
