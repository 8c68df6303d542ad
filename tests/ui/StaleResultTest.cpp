// SPDX-License-Identifier: MIT
// A shown result that the bands no longer give is marked stale, and «Добавить» never writes
// a value the grid does not show.

#include "ReadingWindowTest.h"

using namespace colour;

namespace {
// Changes the chosen bands after a result was shown, then checks the labels' colour, the check
// text and its tool tip, the accessible name, and what adding writes to the list. The fixture's
// helpers read the labels' state, so each test compares it with one call. Colours are integers
// with red in the low byte, so 255 is red.
constexpr int kRed = 255, kGrey = 0x808080;
const QString kStaleCheck = "Полосы изменены — нажмите «Показать!»";
}  // namespace

class StaleResultTest : public ReadingWindowTest {
  protected:
    // The colour both the result and the tolerance are drawn in; -1 where they differ.
    int labelsColour() const {
        // -1 equals neither expected colour, so one comparison with the helper's value covers both
        // labels.
        const int value = staticText(69)->fontColor();
        return staticText(82)->fontColor() == value ? value : -1;
    }
    QString resultName() const { return staticText(69)->accessibleName(); }
};

TEST_F(StaleResultTest, AChangedBandOrBandCountGreysTheResultUntilTheShownBandsComeBack) {
    openWithoutAutoAdd();
    read("4", {Brown, Black, Orange, Gold});
    show();
    ASSERT_EQ(result(), "10кОм");
    // Kept before the bands change, since returning to the shown bands must bring back exactly
    // these texts.
    const QString shownCheck = check()->text();
    const QString shownDetails = check()->toolTip();
    EXPECT_EQ(labelsColour(), kRed);
    EXPECT_EQ(resultName(), "Результат: 10кОм 5%");

    // The value and tolerance stay on screen; only colour, check text and accessible name tell
    // that they are stale. The trace names the step, as a failure inside the lambda would
    // otherwise not tell which call it came from.
    const auto expectStale = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(result(), "10кОм");
        EXPECT_EQ(tolerance(), "5%");
        EXPECT_EQ(labelsColour(), kGrey);
        EXPECT_EQ(check()->text(), kStaleCheck);
        EXPECT_EQ(check()->toolTip(), kStaleCheck);
        EXPECT_EQ(resultName(), "Результат: 10кОм 5% (устарел)");
    };
    const auto expectCurrent = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(labelsColour(), kRed);
        EXPECT_EQ(check()->text(), shownCheck);
        EXPECT_EQ(check()->toolTip(), shownDetails);
        EXPECT_EQ(resultName(), "Результат: 10кОм 5%");
    };
    click(cell(2, Red));
    expectStale("band 2 changed");
    click(cell(2, Black));
    expectCurrent("band 2 back");
    chooseBandCount("5");
    // Runs the event loop until Timer1 is inactive, so that the labels are not read before the
    // refresh.
    waitForRefresh();
    expectStale("five bands");
    chooseBandCount("4");
    waitForRefresh();
    expectCurrent("four bands again");

    click(cell(2, Red));
    show();
    // Brown, red, orange read as 12 x 10^3, so showing again replaces 10кОм and ends the stale
    // state.
    EXPECT_EQ(result(), "12кОм");
    EXPECT_EQ(labelsColour(), kRed);
    EXPECT_EQ(resultName(), "Результат: 12кОм 5%");
    EXPECT_TRUE(shown.empty());
}

TEST_F(StaleResultTest, AddOnAStaleResultShowsFirstThenAddsOneLine) {
    openAndRefresh();
    ASSERT_TRUE(autoAdd()->isChecked());
    QTest::keyClicks(child("Edit1"), "100");
    read("4", {Brown, Black, Orange, Gold});
    show();
    click(cell(2, Red));
    add();
    // The first show added the 10кОм line itself, as the switch is on. Adding on the stale result
    // shows 12кОм and writes it once, not twice.
    EXPECT_EQ(list()->toPlainText(), "R100 = 10кОм  5%\nR100 = 12кОм  5%\n")
        << "the show runs without its auto-add";
    EXPECT_EQ(result(), "12кОм");
    EXPECT_EQ(labelsColour(), kRed);
    // The result is now current, so this writes the same line again.
    add();
    EXPECT_EQ(list()->toPlainText(), "R100 = 10кОм  5%\nR100 = 12кОм  5%\nR100 = 12кОм  5%\n");
}

TEST_F(StaleResultTest, AddWhoseShowWarnsAddsNothing) {
    openWithoutAutoAdd();
    read("4", {Brown, Black, Orange, Gold});
    show();
    click(cell(1, Gold));  // no digit band holds a digit
    click(cell(2, Gold));
    add();
    // An assertion rather than an expectation, because shown[0] is read next.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Выберите цвета полос!");
    EXPECT_EQ(list()->toPlainText(), "");
    EXPECT_EQ(labelsColour(), kGrey) << "the old value is still not the grid's";
}
