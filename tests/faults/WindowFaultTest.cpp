// The window under faults: a second copy of the program writing the settings file, and
// whatever stands in place of that file at start.

#include <sys/stat.h>

#include <filesystem>

#include "settings/SettingsFile.h"
#include "tests/settings/SettingsFileFixture.h"
#include "tests/ui/WindowTest.h"

namespace {

std::filesystem::path Path(const QString& name) { return name.toStdU16String(); }

}  // namespace

using SecondCopyWindowTest = WindowTest;

// Another copy rewrites the file after this window's refresh; this window's next save writes
// each of its entries over the other's, and leaves what else is in the file.
TEST_F(SecondCopyWindowTest, TheWindowsSaveWinsPerEntryAndKeepsTheOtherLines) {
    openAndRefresh();
    const settings::SettingsRecord mine = settings::ReadSettingsFile(Path(settingsPath()));
    settings::SettingsRecord other = mine;
    for (auto& colours : other.legends) colours = {255, 65280};
    other.listPosition = 2;
    other.autoAdd = false;
    settings::WriteSettingsFile(Path(settingsPath()), other);
    writeFile(settingsPath(), "[Other]\nkept=1\n" + readFile(settingsPath()));

    chooseBandCount("3");
    waitForRefresh();
    EXPECT_TRUE(shown.empty());
    settings::SettingsRecord expected = mine;
    expected.listPosition = 0;
    EXPECT_EQ(settings::ReadSettingsFile(Path(settingsPath())), expected);
    EXPECT_TRUE(readFile(settingsPath()).startsWith("[Other]\nkept=1\n[COLORS]\r\n"));
    EXPECT_EQ(staticText(74)->color(), mine.legends[4].background) << "the window kept its own";
}

using SettingsFileInPlaceWindowTest = WindowTest;

// Whatever stands where adjustment.ini should be, the window starts and finishes its refresh;
// where the file cannot be written it says so.
TEST_F(SettingsFileInPlaceWindowTest, TheWindowStartsWhateverStandsThere) {
    const struct {
        const char* what;
        std::function<void()> make;
        bool writable;
    } cases[] = {
        {"binary garbage",
         [] { writeFile(settingsPath(), QByteArray("\x00\xff[\x80=\n\r]=\x01", 10)); }, true},
        {"another program's file in UTF-16",
         [] {
             writeFile(settingsPath(), QByteArray("\xff\xfe[\0C\0H\0E\0C\0K\0]\0\r\0\n\0C\0H\0"
                                                  "E\0C\0=\0\x30\0\r\0\n\0",
                                                  30));
         },
         false},
        {"a directory", [] { QDir::current().mkdir("adjustment.ini"); }, false},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("adjustment.ini", 0644), 0); }, false},
        {"a link to /dev/zero", [] { QFile::link("/dev/zero", "adjustment.ini"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        shown.clear();
        openAndRefresh();
        EXPECT_EQ(window->bandCount(), 4);
        EXPECT_TRUE(autoAdd()->isChecked());
        if (c.writable) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0].text.startsWith("Unable to write to " + settingsPath() + ": "))
                << shown[0].text.toStdString();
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
