// SPDX-License-Identifier: MIT
// Failures that leave a handler reach the application's error box, and the program goes on.

#include "WindowTest.h"

#include <QScreen>

#include "settings/SettingsLocation.h"
#include "ui/dialogs/ErrorBox.h"

using namespace Qt::StringLiterals;

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAboveIt) {
    EXPECT_EQ(ui::ErrorBoxText("Unable to write to /x/adjustment.ini"),
              "Unable to write to /x/adjustment.ini.");
    EXPECT_EQ(ui::ErrorBoxText("Готово."), "Готово.");
    EXPECT_EQ(ui::ErrorBoxText("Где файл?"), "Где файл?.") << "'?' sorts above '.'";
    EXPECT_EQ(ui::ErrorBoxText("Ошибка!"), "Ошибка!");
    EXPECT_EQ(ui::ErrorBoxText(""), "");
}

// What the window has no words for still reaches the box in a Russian sentence.
TEST_F(WindowTest, AnUnexpectedFailureIsShownAfterARussianLead) {
    ui::Guarded(nullptr, [] { throw std::length_error("basic_string::_M_create"); })();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"Непредвиденная ошибка: basic_string::_M_create."_s);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
}

// A message longer than the screen is cut short with «…», whole in the tool tip and the
// details; the box stays on the screen.
TEST_F(WindowTest, AFailureTooLongForTheScreenIsCutAndKeptWhole) {
    const std::string words =
        "Непредвиденная ошибка: " + QString("слово ").repeated(3000).toStdString();
    QRect screen, frame;
    QString text, tip, details;
    answerNext([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        box.show();
        QCoreApplication::processEvents();
        screen = box.screen()->availableGeometry();
        frame = box.frameGeometry();
        text = box.text();
        tip = box.toolTip();
        details = box.detailedText();
        box.hide();
        return int(QMessageBox::Ok);
    });
    ui::Guarded(nullptr, [&words] { throw std::runtime_error(words); })();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LE(frame.height(), screen.height());
    EXPECT_LE(frame.width(), screen.width());
    EXPECT_TRUE(text.endsWith(u'…')) << text.right(20).toStdString();
    EXPECT_EQ(tip, ui::UnexpectedErrorText(std::runtime_error(words)));
    EXPECT_EQ(details, tip);
}

// A directory where the settings file should be: no write can succeed, even for root.
class FailingSaveTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir::current().mkdir("adjustment.ini"));
    }
    QString expectedMessage() const {
        return "Не удалось сохранить настройки в файл " +
               QDir::current().absoluteFilePath("adjustment.ini") + ": это не обычный файл.";
    }
};

TEST_F(FailingSaveTest, ANestedSaveThatFailsShowsTheErrorBoxAndTheRefreshCompletesAfterIt) {
    TForm1& form = openAndRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Резистика");
    EXPECT_EQ(shown[0].text, expectedMessage());
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
    EXPECT_TRUE(autoAdd()->isChecked());
    EXPECT_EQ(form.bandCount(), 4) << "the refresh went on after the failed save";
    EXPECT_EQ(cell(1, 5)->color(), 255);
    EXPECT_FALSE(timer()->isActive());
}

// The window is the live state: a choice that could not be saved stays, refreshes keep it, and
// the failure is reported once until a save succeeds; that save writes what the window holds.
TEST_F(FailingSaveTest, AChoiceThatCouldNotBeSavedIsKeptAndTheFailureReportedOnce) {
    TForm1& form = openAndRefresh();
    ASSERT_EQ(shown.size(), 1u) << "the start's save failed";
    chooseBandCount("5");
    waitForRefresh();
    EXPECT_EQ(bandList()->currentText(), "5");
    EXPECT_EQ(form.bandCount(), 5);
    chooseBandCount("3");
    waitForRefresh();
    EXPECT_EQ(shown.size(), 1u) << "reported once, not at every change";
    EXPECT_EQ(form.bandCount(), 3);

    ASSERT_TRUE(QDir::current().rmdir("adjustment.ini"));
    autoAdd()->setChecked(false);
    const QByteArray file = readFile(settingsPath());
    EXPECT_TRUE(file.contains("COUNT=0\r\n") && file.contains("CHEC=0\r\n")) << file.toStdString();
    waitForRefresh();
    EXPECT_EQ(form.bandCount(), 3);

    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir::current().mkdir("adjustment.ini"));
    chooseBandCount("4");
    EXPECT_EQ(shown.size(), 2u) << "a failure after a successful save is reported again";
}

// Settings in a directory whose path is far longer than the screen is wide, under a file, so
// that no write can succeed.
class LongPathTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeFile("blocker", "a file, not a directory");
        longDirectory = QDir::current().filePath("blocker");
        for (int i = 0; i < 60; ++i) longDirectory += u"/очень-длинное-имя-папки"_s;
        settings::ChooseSettingsDirectory(longDirectory.toStdU16String());
    }
    void TearDown() override {
        settings::ChooseSettingsDirectory({});
        WindowTest::TearDown();
    }
    QString longDirectory;
};

// The path is elided in the middle, so that the box and its button stay on the screen; the
// whole path is the box's tool tip and its details.
TEST_F(LongPathTest, TheErrorBoxFitsTheScreenAndKeepsTheWholePath) {
    const QString path = longDirectory + u"/adjustment.ini"_s;
    answerNext([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        box.show();
        QCoreApplication::processEvents();
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(box.frameGeometry().height(), screen.height());
        EXPECT_LE(box.frameGeometry().width(), screen.width());
        EXPECT_TRUE(box.text().startsWith(u"Не удалось сохранить настройки в файл "_s +
                                          QDir::current().filePath("blocker")))
            << box.text().toStdString();
        EXPECT_TRUE(box.text().contains(u'…'));
        EXPECT_TRUE(
            box.text().endsWith(u"/adjustment.ini: в этой папке нельзя создать новый "
                                u"файл, чтобы безопасно заменить прежний (часть пути не "
                                u"является папкой)"_s))
            << box.text().right(200).toStdString();
        EXPECT_EQ(box.toolTip(), path);
        EXPECT_EQ(box.detailedText(), path);
        box.hide();
        return int(QMessageBox::Ok);
    });
    openAndRefresh();
    EXPECT_EQ(shown.size(), 1u);
}
