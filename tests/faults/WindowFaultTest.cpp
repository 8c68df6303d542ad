// The window under faults: saves that the disk refuses, a second copy of the program writing
// the settings file, and whatever stands in place of that file at start.

#include <sys/stat.h>

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <filesystem>
#include <memory>

#include "settings/SettingsFile.h"
#include "tests/faults/ScratchDisk.h"
#include "tests/settings/SettingsFileFixture.h"
#include "tests/ui/WindowTest.h"

namespace {

std::filesystem::path Path(const QString& name) { return name.toStdU16String(); }

QStringList Listing() { return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

}  // namespace

// The window's working directory is a disk of its own.
class RefusingDiskWindowTest : public WindowTest, public ::testing::WithParamInterface<Refusal> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir::current().mkdir("disk"));
        disk = std::make_unique<ScratchDisk>(Path(QDir::current().filePath("disk")));
        ASSERT_TRUE(QDir::setCurrent("disk"));
    }
    void TearDown() override {
        WindowTest::TearDown();
        disk.reset();
    }

    void saveListAs(const QString& path) {
        answerNext(accepting(
            [path](QDialog& dialog) { static_cast<QFileDialog&>(dialog).selectFile(path); }));
        child<QMenu>("PopupMenu1")->findChild<QAction*>("N2")->trigger();
    }

    std::unique_ptr<ScratchDisk> disk;
};

TEST_P(RefusingDiskWindowTest, AFailedSettingsSaveShowsTheErrorBoxAndKeepsTheFile) {
    openAndRefresh();
    writeFile(settingsPath(), readFile(settingsPath()) + "[Other]\r\nkept=1\r\n");
    const QByteArray before = readFile(settingsPath());
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const QStringList listing = Listing();

    chooseBandCount("5");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Unable to write to " + settingsPath() + ".");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(readFile(settingsPath()), before);
    EXPECT_EQ(Listing(), listing) << "no temporary file is left behind";
    waitForRefresh();
    EXPECT_EQ(bandList()->currentText(), "4") << "the refresh takes the file's band count back";
}

TEST_P(RefusingDiskWindowTest, AFailedListSaveKeepsTheFileAndTheListAndShowsTheReason) {
    openAndRefresh();
    const QString path = QDir::current().filePath("list.txt");
    const QByteArray before = "R1 = 1кОм  5%\r\n";
    writeFile(path, before);
    click(child("Button1"));
    const QString list = this->list()->toPlainText();
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const QStringList listing = Listing();

    saveListAs(path);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    // Qt's own account of what went wrong.
    const QString reason =
        GetParam() == Refusal::DiskFull ? "No space left on device" : path + " is not writable";
    EXPECT_TRUE(shown[1].text.contains(path)) << shown[1].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains(reason)) << shown[1].text.toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(this->list()->toPlainText(), list);
    EXPECT_EQ(Listing(), listing) << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusingDiskWindowTest,
                         ::testing::Values(Refusal::DiskFull, Refusal::ReadOnly), RefusalName);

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
    EXPECT_EQ(Describe(settings::ReadSettingsFile(Path(settingsPath()))), Describe(expected));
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
        {"a 50 MB line",
         [] { writeFile(settingsPath(), "[COLORS]\nCL70=" + QByteArray(50 << 20, '9') + "\n"); },
         true},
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
            EXPECT_EQ(shown[0].text, "Unable to write to " + settingsPath() + ".");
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
