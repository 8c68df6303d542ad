// SPDX-License-Identifier: MIT
// Recolouring a legend through the colour panel and the colour picker.

#include "WindowTest.h"

#include <QColorDialog>
#include <QFrame>

#include "ui/widgets/PlatformColour.h"

// Follows a recolouring from the click on a legend, through the panel's buttons and the colour
// picker, to the legend itself, the settings file and, after the refresh, the grid. A test queues
// the picker's answer with pick() before it clicks the button that opens the picker; with nothing
// queued the picker ends cancelled. The checks on the refresh timer count on the fixture's set-up
// leaving no refresh pending.
class LegendColourTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openAndRefresh();
    }
    QWidget* panel() const { return child("Panel2"); }
    // The picker's starting colour, then the user's choice.
    void pick(QColor chosen, QColor* startedAt = nullptr) {
        // The starting colour is read before the choice overwrites it. The lambda runs later, when
        // the dialog opens, so the variable behind startedAt must live until then. The cast is
        // unchecked: the next dialog has to be the colour picker.
        answerNext(accepting([chosen, startedAt](QDialog& dialog) {
            auto& picker = static_cast<QColorDialog&>(dialog);
            if (startedAt) *startedAt = picker.currentColor();
            picker.setCurrentColor(chosen);
        }));
    }
};

TEST_F(LegendColourTest, ABackgroundChoiceReachesTheFileAtOnceAndTheGridAfterTheRefresh) {
    click(staticText(74));
    EXPECT_TRUE(panel()->isVisible());
    QColor startedAt;
    pick(QColor(10, 20, 30), &startedAt);
    click(child("Button3"));
    EXPECT_EQ(startedAt, QColor(Qt::red));
    EXPECT_FALSE(panel()->isVisible());
    const int chosen = ui::ToPlatformColour(QColor(10, 20, 30));
    EXPECT_EQ(staticText(74)->color(), chosen);
    // The file is read before the refresh is waited for, which shows that saving does not depend
    // on it.
    EXPECT_TRUE(readFile(settingsPath()).contains("CL74=" + QByteArray::number(chosen) + "\r\n"));
    EXPECT_EQ(cell(1, 5)->color(), 255) << "the grid follows at the refresh";
    waitForRefresh();
    for (int column = 1; column <= 4; ++column) EXPECT_EQ(cell(column, 5)->color(), chosen);
}

TEST_F(LegendColourTest, AFontChoiceRecoloursTheCaptionsOfTheRow) {
    click(staticText(76));
    pick(QColor(Qt::magenta));
    // Button4 sets the font colour where Button3 sets the background. Legend 76 goes with row 7 of
    // the grid, as legend 74 does with row 5.
    click(child("Button4"));
    waitForRefresh();
    EXPECT_EQ(cell(1, 7)->fontColor(), ui::ToPlatformColour(QColor(Qt::magenta)));
    EXPECT_EQ(cell(1, 7)->text(), "4");
}

TEST_F(LegendColourTest, CancelChangesNothingButClosesThePanel) {
    const QByteArray before = readFile(settingsPath());
    click(staticText(74));
    click(child("Button3"));  // the picker is cancelled
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "ColorDialog1");
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(staticText(74)->color(), 255);
    EXPECT_EQ(readFile(settingsPath()), before);
    // An idle timer means that the cancelled choice started no refresh.
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(LegendColourTest, ASecondLegendClickRetargetsTheOpenPanel) {
    click(staticText(74));
    click(staticText(75));
    QColor startedAt;
    pick(QColor(Qt::cyan), &startedAt);
    click(child("Button3"));
    // The picker opens on the colour of legend 75, not on the 255 of legend 74, so the second
    // click has moved the target.
    EXPECT_EQ(startedAt, ui::ToQColor(33023));
    EXPECT_EQ(staticText(75)->color(), ui::ToPlatformColour(QColor(Qt::cyan)));
    EXPECT_EQ(staticText(74)->color(), 255);
}

// The colour stays in the window though it could not be saved; the failure is reported.
TEST_F(LegendColourTest, AColourThatCouldNotBeSavedIsKept) {
    // A directory under the settings file's name makes the write fail. The file goes first, as
    // mkdir cannot succeed while the name is taken.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir::current().mkdir("adjustment.ini"));
    click(staticText(74));
    pick(QColor(Qt::cyan));
    click(child("Button3"));
    // The first dialog is the picker, the second the error message.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_FALSE(panel()->isVisible());
    waitForRefresh();
    const int cyan = ui::ToPlatformColour(QColor(Qt::cyan));
    EXPECT_EQ(staticText(74)->color(), cyan);
    EXPECT_EQ(cell(1, 5)->color(), cyan) << "the refresh keeps the window's colour";
}

TEST_F(LegendColourTest, EscapeWhereverTheFocusIsOrCancelClosesThePanelUnchanged) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QByteArray settings = readFile(settingsPath());
    const int background = staticText(74)->color(), font = staticText(74)->fontColor();
    for (const char* focused : {"Edit1", "Memo1", "ComboBox1", "Button1"}) {
        SCOPED_TRACE(focused);
        click(staticText(74));
        ASSERT_TRUE(panel()->isVisible());
        child(focused)->setFocus();
        // The key goes straight to the focused widget, which lies outside the panel, so the panel
        // has to close without holding the focus itself.
        QTest::keyClick(child(focused), Qt::Key_Escape);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_EQ(window->focusWidget(), child(focused)) << "the focus stays where it was";
    }
    click(staticText(74));
    click(child("Button5"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(child<QPushButton>("Button5")->text(), "Отмена");
    EXPECT_EQ(staticText(74)->color(), background);
    EXPECT_EQ(staticText(74)->fontColor(), font);
    EXPECT_FALSE(timer()->isActive()) << "no refresh follows";
    EXPECT_EQ(readFile(settingsPath()), settings);
    EXPECT_TRUE(shown.empty()) << "no picker";
}
