// SPDX-License-Identifier: MIT
// The whole reading from the keyboard alone: Tab from group to group, arrows, Space, Enter and
// digits in the grid, the legends and the colour panel, and the results list's keys.

#include <QApplication>
#include <QLineEdit>

#include "WindowTest.h"
#include "ui/widgets/PlatformColour.h"

namespace {

// Drives the window by key presses alone and checks where the focus lands, which bands are picked
// and what reaches the results list. The fixture finds the focused widget anew for each press, and
// PositionOf() turns its name into a column and row, so the tests can follow the focus through the
// grid. A window has to be opened and active before keys are sent. Some tests place the focus
// directly to begin from a given cell, others get there with Tab.
struct KeyboardReading {
    const char* bandCount;
    std::vector<int> colours;  // the colour number picked in columns 1, 2, ...
    const char* line;          // the list line, with a comma as decimal separator
};

// Colour numbers are grid rows, and digits start at row 3. In the first reading 7 and 10 give the
// digits 4 and 7, and 5 multiplies by 10^2, which makes 4700 ohms; 2 is the 5% tolerance.
const KeyboardReading kKeyboardReadings[] = {
    {"4", {7, 10, 5, 2}, "R12 = 4,7кОм  5%"},
    {"5", {4, 3, 12, 3, 4}, "R12 = 109Ом  1%"},
    {"4", {4, 3, 6, 5}, "R12 = 10кОм  2%"},
    {"3", {4, 3, 4}, "R12 = 100Ом  20%"},
};

// The cell's column and row from its name; {0, 0} for anything else.
std::pair<int, int> PositionOf(const QWidget* widget) {
    const QString name = widget != nullptr ? widget->objectName() : QString();
    if (!name.startsWith("StaticText")) return {0, 0};
    // toInt() gives 0 when the rest of the name is no number, and the range check below then
    // rejects it.
    const int number = name.sliced(10).toInt();
    // Five columns of twelve cells take the numbers 7 to 66; the legends, from 70 on, fall
    // outside.
    if (number < 7 || number > 66) return {0, 0};
    // Numbers run down a column first: StaticText10 gives 3 / 12 + 1 = 1 and 3 % 12 + 1 = 4, so
    // column 1, row 4.
    return {(number - 7) / 12 + 1, (number - 7) % 12 + 1};
}

}  // namespace

class KeyboardTest : public WindowTest {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
    // tabTo() and tabToGrid().
    void openActive() {
        openAndRefresh();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QWidget* focused() const { return window->focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    // The key goes to whatever has the focus at this moment, so some widget in the window must
    // have it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(focused(), key, modifiers);
    }
    // Tab, as often as it takes, until the focus is on the control.
    void tabTo(const QString& name) const {
        // A full round has eight stops, so twelve presses are enough and a control that Tab cannot
        // reach ends the loop. The counter hides the method of the same name, hence this->.
        for (int press = 0; press < 12 && focusedName() != name; ++press) this->press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), name);
    }
    void tabToGrid() const {
        for (int press = 0; press < 12 && PositionOf(focused()).first == 0; ++press) {
            this->press(Qt::Key_Tab);
        }
        ASSERT_NE(PositionOf(focused()).first, 0) << "Tab never reached the grid";
    }
    // The text must be an entry of the list, since findText() gives -1 for anything else. At most
    // one of the two loops runs, and the wait lets the grid settle on the new count before the
    // caller goes on.
    void chooseBandCountWithKeys(const QString& text) {
        tabTo("ComboBox1");
        const int target = bandList()->findText(text);
        while (bandList()->currentIndex() < target) press(Qt::Key_Down);
        while (bandList()->currentIndex() > target) press(Qt::Key_Up);
        waitForRefresh();
    }
    void focusCell(int column, int row) const { cell(column, row)->setFocus(); }
};

TEST_F(KeyboardTest, WorkedExamplesFromStartToTheListLine) {
    for (const bool withDigits : {false, true}) {
        for (const KeyboardReading& reading : kKeyboardReadings) {
            SCOPED_TRACE(std::string(reading.line) +
                         (withDigits ? " with digits" : " with arrows"));
            openActive();
            if (bandList()->currentText() != reading.bandCount) {
                chooseBandCountWithKeys(reading.bandCount);
            }
            tabToGrid();
            const int bandCount = int(reading.colours.size());
            // Five bands have three digit columns, three and four bands have two. The column after
            // them is the multiplier, which takes digit keys as well; a tolerance column is always
            // reached with arrows.
            const int digitBands = bandCount == 5 ? 3 : 2;
            for (int column = 1; column <= bandCount; ++column) {
                const int colour = reading.colours[std::size_t(column - 1)];
                ASSERT_EQ(PositionOf(focused()).first, column);
                if (withDigits && column <= digitBands + 1) {
                    // Row 3 is digit 0, so colour 7 is picked with the 4 key. No arrow is needed
                    // first, because a digit picks its row wherever the focus is in the column.
                    press(Qt::Key(Qt::Key_0 + colour - 3));
                } else {
                    while (PositionOf(focused()).second < colour) press(Qt::Key_Down);
                    while (PositionOf(focused()).second > colour) press(Qt::Key_Up);
                    ASSERT_EQ(PositionOf(focused()), std::make_pair(column, colour));
                    // Space and Enter take turns by column, so both picking keys are exercised.
                    // Picking moves the focus to the next column, which the assertion at the top
                    // of the next round relies on.
                    press(column % 2 == 1 ? Qt::Key_Space : Qt::Key_Return);
                }
                EXPECT_EQ(window->band(column), colour);
                EXPECT_EQ(child("Image" + QString::number(column + 1))
                              ->grab()
                              .toImage()
                              .pixelColor(12, 30),
                          ui::ToQColor(cell(column, colour)->color()))
                    << "the band is painted as a click paints it";
            }
            EXPECT_EQ(PositionOf(focused()).first, bandCount) << "after the last band it stays";
            tabTo("Edit1");
            QTest::keyClicks(focused(), "12");
            press(Qt::Key_Tab);
            ASSERT_EQ(focusedName(), "Button2");
            press(Qt::Key_Space);
            EXPECT_EQ(list()->toPlainText(), localNumber(QString::fromUtf8(reading.line)) + "\n");
            EXPECT_TRUE(shown.empty());
            // The next reading must begin with a new window, with no bands picked and an empty
            // list.
            window.reset();
        }
    }
}

TEST_F(KeyboardTest, TabStopsOncePerGroupAndComesRound) {
    openActive();
    ASSERT_EQ(focusedName(), "Button1");
    const QStringList forward{"CheckBox1",    "Memo1", "StaticText70", "ComboBox1",
                              "StaticText10", "Edit1", "Button2",      "Button1"};
    for (const QString& next : forward) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), next);
    }
    // The focus is on the last entry, Button1, so the first step back must reach the entry before
    // it.
    for (qsizetype index = forward.size() - 2; index >= 0; --index) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedName(), forward[index]);
    }
    EXPECT_EQ(list()->toPlainText(), "") << "Tab in the list leaves it and types nothing";

    // The grid's stop is the first column's chosen cell, wherever the arrows went.
    cell(1, 10)->click();
    // The focus goes to another column without picking anything, so coming back to column 1 shows
    // that the stop follows the choice and not the last focused cell.
    focusCell(3, 5);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "Edit1");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), cell(1, 10));
    // From the second column Shift+Tab must leave the grid at once instead of stopping at column
    // 1.
    press(Qt::Key_Right);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "ComboBox1");
}

TEST_F(KeyboardTest, MovesReachShownCellsOnly) {
    const Qt::Key moves[] = {Qt::Key_Up,  Qt::Key_Down, Qt::Key_Home,
                             Qt::Key_End, Qt::Key_Left, Qt::Key_Right};
    openActive();
    for (const char* bandCount : {"3", "4", "5"}) {
        chooseBandCountWithKeys(bandCount);
        for (int column = 1; column <= 5; ++column) {
            for (int row = 1; row <= 12; ++row) {
                // isHidden() tells whether the cell itself was hidden, which is how columns and
                // rows not offered for this band count are left out.
                if (cell(column, row)->isHidden()) continue;
                for (const Qt::Key move : moves) {
                    // The previous move may have shifted the focus, so each one starts again from
                    // the same cell.
                    focusCell(column, row);
                    press(move);
                    const auto [toColumn, toRow] = PositionOf(focused());
                    // This has to be fatal: {0, 0} names no cell, and the next check looks the
                    // cell up.
                    ASSERT_NE(toColumn, 0) << "the focus left the grid";
                    EXPECT_FALSE(cell(toColumn, toRow)->isHidden())
                        << bandCount << " bands, from " << column << "," << row << " key " << move
                        << " to " << toColumn << "," << toRow;
                }
            }
        }
    }
}

TEST_F(KeyboardTest, ArrowsKeepTheRowOrTakeTheNearestShownCell) {
    struct Move {
        std::pair<int, int> from;
        Qt::Key key;
        std::pair<int, int> to;
    };
    // Four bands: the first column shows brown (4) to white (12), the second black (3) on.
    const Move kMoves[] = {
        {{2, 3}, Qt::Key_Left, {1, 4}},  {{3, 1}, Qt::Key_Left, {2, 3}},
        {{3, 1}, Qt::Key_Right, {4, 1}}, {{4, 7}, Qt::Key_Right, {4, 7}},
        {{1, 4}, Qt::Key_Up, {1, 4}},    {{1, 12}, Qt::Key_Down, {1, 12}},
        {{2, 9}, Qt::Key_Home, {2, 3}},  {{3, 2}, Qt::Key_End, {3, 12}},
        {{1, 5}, Qt::Key_Right, {2, 5}}, {{2, 6}, Qt::Key_Up, {2, 5}},
    };
    openActive();
    // Column 5 is hidden with four bands, so Right from column 4 stays where it is, as do Up and
    // Down at the ends of a column.
    for (const Move& move : kMoves) {
        focusCell(move.from.first, move.from.second);
        press(move.key);
        EXPECT_EQ(PositionOf(focused()), move.to)
            << "from " << move.from.first << "," << move.from.second << " key " << move.key;
    }
}

TEST_F(KeyboardTest, DigitsPickOnlyOfferedColoursOfDigitAndMultiplierColumns) {
    openActive();
    focusCell(1, 4);
    press(Qt::Key_0);  // black is no first digit
    // 0 means that no colour has been picked in the column; the 0 key stands for row 3, which
    // column 1 does not show.
    EXPECT_EQ(window->band(1), 0);
    EXPECT_EQ(focused(), cell(1, 4));
    focusCell(4, 4);
    press(Qt::Key_5);  // the tolerance column takes no digits
    EXPECT_EQ(window->band(4), 0);
    EXPECT_EQ(focused(), cell(4, 4));
    focusCell(3, 2);
    press(Qt::Key_9);  // multiplier white, x10^9
    // The 9 key picks row 9 + 3 = 12, although the focus was on row 2.
    EXPECT_EQ(window->band(3), 12);
    EXPECT_EQ(focused(), cell(4, 12)) << "on to the same row of the next column";
    press(Qt::Key_Space);
    EXPECT_EQ(window->band(4), 12);
    EXPECT_EQ(focused(), cell(4, 12)) << "the last column of four bands keeps the focus";
}

TEST_F(KeyboardTest, LegendsOpenThePanelWhereEscapeChangesNothing) {
    openActive();
    // Taken after the window has opened, so that the comparison below sees only what the panel
    // might write.
    const QByteArray settings = readFile(settingsPath());
    tabTo("StaticText70");
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "StaticText70");
    press(Qt::Key_End);
    EXPECT_EQ(focusedName(), "StaticText81");
    press(Qt::Key_Home);
    // Four steps down from StaticText70 lead to StaticText74, as each legend is one step.
    for (int down = 0; down < 4; ++down) press(Qt::Key_Down);
    ASSERT_EQ(focusedName(), "StaticText74");
    const int background = staticText(74)->color(), font = staticText(74)->fontColor();

    press(Qt::Key_Return);
    EXPECT_TRUE(child("Panel2")->isVisible());
    EXPECT_EQ(focusedName(), "Button3");
    // While the panel is open, Tab goes round its two buttons and does not get out to the window
    // behind.
    for (const char* next : {"Button4", "Button3", "Button4"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), next);
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "Button3");
    press(Qt::Key_Escape);
    EXPECT_FALSE(child("Panel2")->isVisible());
    EXPECT_EQ(focusedName(), "StaticText74");
    EXPECT_EQ(staticText(74)->color(), background);
    EXPECT_EQ(staticText(74)->fontColor(), font);
    EXPECT_FALSE(timer()->isActive()) << "no refresh follows";
    EXPECT_EQ(readFile(settingsPath()), settings);
    EXPECT_TRUE(shown.empty());

    // «Шрифт» from the keyboard runs the picker as a click does.
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    // The answer has to be set up before the key press, because the picker is run and answered
    // while the press is being handled.
    answerNext(
        accepting([](QDialog& dialog) { dialog.setProperty("currentColor", QColor(Qt::blue)); }));
    press(Qt::Key_Space);
    EXPECT_EQ(staticText(74)->fontColor(), ui::ToPlatformColour(QColor(Qt::blue)));
    EXPECT_FALSE(child("Panel2")->isVisible());
    EXPECT_EQ(focusedName(), "StaticText74");
}

TEST_F(KeyboardTest, TheListMenuOpensFromTheKeyboardAndItsItemsWork) {
    openActive();
    // The list needs some text, or the empty list at the end would prove nothing about the menu
    // item.
    QTest::keyClicks(list(), "R1 = 1k");
    auto* menu = child<QMenu>("PopupMenu1");
    // QTest has no text for these keys, so the events are sent as the window system would.
    const auto menuKey = [this] {
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        QApplication::sendEvent(focused(), &key);
    };
    const auto shiftF10 = [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::sendEvent(focused(), &key);
    };
    // Each lambda has a type of its own; std::function gives both one type, which the braced list
    // needs.
    for (const auto& open : {std::function<void()>(menuKey), std::function<void()>(shiftF10)}) {
        list()->setFocus();
        open();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        // The key is sent to the menu itself, since focused() only knows the window's own widgets.
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
    }
    list()->setFocus();
    menuKey();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    // A menu opened by key has no item chosen yet here: Down goes to the first one and Enter
    // triggers it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(list()->toPlainText(), "") << "«Очистить», the first item";
}
