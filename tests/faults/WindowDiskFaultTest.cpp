// SPDX-License-Identifier: MIT
// The window's saves that the disk refuses: an error box that says why, and files as they were.

#include <filesystem>
#include <memory>

#include "tests/faults/ScratchDisk.h"
#include "tests/ui/WindowTest.h"

using namespace Qt::StringLiterals;

namespace {

std::filesystem::path Path(const QString& name) { return name.toStdU16String(); }

// Reads whatever directory is current at the call, which after SetUp is the disk. Entries come
// sorted by name, so two listings can be compared directly.
QStringList Listing() { return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

}  // namespace

// The window's working directory is a disk of its own.
class RefusingDiskWindowTest : public WindowTest, public ::testing::WithParamInterface<Refusal> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir::current().mkdir("disk"));
        // The path is absolute, so the disk can still be unmounted or given its permissions back
        // after the current directory changes.
        disk = std::make_unique<ScratchDisk>(Path(QDir::current().filePath("disk")));
        // Entered only after mounting: a process already inside the directory would stay in the
        // one underneath, and its writes would miss the tmpfs.
        ASSERT_TRUE(QDir::setCurrent("disk"));
    }
    // The window is torn down while its disk is still there; only then is the disk unmounted or
    // made writable again.
    void TearDown() override {
        WindowTest::TearDown();
        disk.reset();
    }

    std::unique_ptr<ScratchDisk> disk;
};

TEST_P(RefusingDiskWindowTest, AFailedSettingsSaveShowsTheErrorBoxAndKeepsTheFile) {
    openAndRefresh();
    // The added section makes the byte comparison below cover lines that are not the window's own
    // settings.
    writeFile(settingsPath(), readFile(settingsPath()) + "[Other]\r\nkept=1\r\n");
    const QByteArray before = readFile(settingsPath());
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const QStringList listing = Listing();

    chooseBandCount("5");
    // An ASSERT, since shown[0] is read next. The check of its text stops at the colon because the
    // reason after it depends on the kind of refusal.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(
        shown[0].text.startsWith("Не удалось сохранить настройки в файл " + settingsPath() + ": "))
        << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(readFile(settingsPath()), before);
    EXPECT_EQ(Listing(), listing) << "no temporary file is left behind";
    waitForRefresh();
    EXPECT_EQ(bandList()->currentText(), "5") << "the refresh keeps what the user chose";
    // A second change while the disk still refuses: the count of boxes must stay at one, and both
    // choices must survive in the window.
    autoAdd()->setChecked(false);
    waitForRefresh();
    EXPECT_EQ(shown.size(), 1u) << "reported once";
    EXPECT_FALSE(autoAdd()->isChecked());
    EXPECT_EQ(window->bandCount(), 5);
}

TEST_P(RefusingDiskWindowTest, AFailedListSaveKeepsTheFileAndTheListAndShowsTheReason) {
    openAndRefresh();
    const QString path = QDir::current().filePath("list.txt");
    const QByteArray before = "R1 = 1кОм  5%\r\n";
    // The file exists before the refusal, so the save has to replace it, and its old content is
    // there to compare with.
    writeFile(path, before);
    click(child("Button1"));
    const QString list = this->list()->toPlainText();
    if (const auto whyNot = disk->Refuse(GetParam())) GTEST_SKIP() << *whyNot;
    const QStringList listing = Listing();

    saveListAs(path);
    // The failure is expected as the second box, so the checks below read shown[1].
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    // The same three cases as the errno values in RefusedWriteTest: full tmpfs, read-only tmpfs,
    // and permissions removed where nothing could be mounted.
    const QString reason = GetParam() == Refusal::DiskFull ? u"на диске нет места"_s
                           : disk->Mounted() ? u"в этой папке нельзя создать новый файл, чтобы "
                                               u"безопасно заменить прежний (диск доступен только "
                                               u"для чтения)"_s
                                             : u"(нет прав на запись)"_s;
    EXPECT_TRUE(shown[1].text.contains(path)) << shown[1].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains(reason)) << shown[1].text.toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(this->list()->toPlainText(), list);
    EXPECT_EQ(Listing(), listing) << "no temporary file is left behind";
}

// Each test runs once per refusal, with RefusalName giving the suffix, as in
// Faults/RefusingDiskWindowTest.AFailedSettingsSaveShowsTheErrorBoxAndKeepsTheFile/DiskFull.
INSTANTIATE_TEST_SUITE_P(Faults, RefusingDiskWindowTest,
                         ::testing::Values(Refusal::DiskFull, Refusal::ReadOnly), RefusalName);
