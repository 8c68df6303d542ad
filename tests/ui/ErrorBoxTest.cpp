// Failures that leave a handler reach the application's error box, and the program goes on.

#include "WindowTest.h"
#include "ui/ErrorBox.h"

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAboveIt) {
    EXPECT_EQ(ui::ErrorBoxText("Unable to write to /x/adjustment.ini"),
              "Unable to write to /x/adjustment.ini.");
    EXPECT_EQ(ui::ErrorBoxText("Готово."), "Готово.");
    EXPECT_EQ(ui::ErrorBoxText("Где файл?"), "Где файл?.") << "'?' sorts above '.'";
    EXPECT_EQ(ui::ErrorBoxText("Ошибка!"), "Ошибка!");
    EXPECT_EQ(ui::ErrorBoxText(""), "");
}

// A directory where the settings file should be: no write can succeed, even for root.
class FailingSaveTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QDir::current().mkdir("adjustment.ini"));
    }
    QString expectedMessage() const {
        return "Unable to write to " + QDir::current().absoluteFilePath("adjustment.ini") +
               ": it is not a regular file.";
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
    EXPECT_EQ(form.bandCount(), 4) << "the next tick completed the refresh";
    EXPECT_EQ(cell(1, 5)->color(), 255);
}

TEST_F(FailingSaveTest, AFailedBandCountSaveIsUndoneByTheRefresh) {
    TForm1& form = openAndRefresh();
    shown.clear();
    chooseBandCount("5");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, expectedMessage());
    waitForRefresh();
    EXPECT_EQ(bandList()->currentText(), "4");
    EXPECT_EQ(form.bandCount(), 4);
}
