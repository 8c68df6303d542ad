// SPDX-License-Identifier: MIT
// What the check line says beyond the range and series: bands left out, and the reading from
// the other end, which a click or Space reads into the grid.

#include <QRegularExpression>

#include "ReadingWindowTest.h"

using namespace colour;

namespace {

// The numbers of a text with the locale's decimal mark; punctuation keeps its commas.
QString LocalNumbers(const QString& withCommas) {
    // A comma is replaced just where digits stand on both sides: "4,7кОм" changes, "2, 4 и 5"
    // doesn't. A match uses up both digits, so in "1,2,3" the second comma would stay. The copy is
    // needed because replace() edits in place.
    return QString(withCommas)
        .replace(QRegularExpression("(\\d),(\\d)"),
                 "\\1" + QString(QLocale::system().decimalPoint()) + "\\2");
}

// One reading with bands missing. The colours go in column order and 0 means no band chosen; the
// other fields are the texts the window must then show.
struct LeftOut {
    const char* bandCount;
    std::vector<int> colours;
    const char* result;
    const char* tolerance;
    const char* check;
};

// A missing digit is dropped and not read as 0: yellow, none, red gives 4 x 100 = 400, not 40 x
// 100. With no multiplier band the value is 0, as in the second and third rows.
const LeftOut kLeftOut[] = {
    {"4", {0, Red, Violet, Yellow}, "20МОм", "??%", "⚠ Не выбрана полоса 1"},
    {"4", {0, Red, 0, Gold}, "0Ом", "5%", "⚠ Не выбраны полосы 1 и 3"},
    {"5", {Brown, 0, Black, 0, 0}, "0Ом", "%", "⚠ Не выбраны полосы 2, 4 и 5"},
    {"5", {Brown, 0, Black, Red, Gold}, "1кОм", "5%", "⚠ Не выбрана полоса 2"},
    {"3", {Yellow, 0, Red}, "400Ом", "20%", "⚠ Не выбрана полоса 2"},
};

}  // namespace

// Reads bands through the grid and checks the line under the result. Where the line offers the
// reading from the other end, the tests take it by click or by Space and compare the bands, value
// and tolerance that follow.
class CheckLineTest : public ReadingWindowTest {
  protected:
    std::vector<int> bands() const {
        std::vector<int> chosen;
        // Columns beyond the band count are included, so a four-band reading ends in 0 in the
        // expected lists.
        for (int column = 1; column <= 5; ++column) chosen.push_back(window->band(column));
        return chosen;
    }
};

TEST_F(CheckLineTest, BandsLeftOutAreNamedInPlaceOfTheRange) {
    for (const LeftOut& reading : kLeftOut) {
        SCOPED_TRACE(reading.check);
        openWithoutAutoAdd();
        read(reading.bandCount, reading.colours);
        show();
        EXPECT_EQ(result(), reading.result) << "the value is written as before";
        EXPECT_EQ(tolerance(), reading.tolerance);
        EXPECT_EQ(check()->text(), reading.check);
        EXPECT_TRUE(check()->toolTip().contains("читается как пустая"))
            << check()->toolTip().toStdString();
        EXPECT_TRUE(shown.empty());
        // Destroys the window so the next row starts with no bands chosen.
        window.reset();
    }
}

TEST_F(CheckLineTest, AStandardOtherEndIsNamedOnTheLineAndAClickReadsIt) {
    openWithoutAutoAdd();
    read("4", {Red, Green, Black, Brown});
    show();
    ASSERT_EQ(result(), "25Ом");
    // Forwards the bands give 25 x 1 Ом at 1%. Backwards they are brown, black, green, red: 10 x
    // 10^5 = 1 МОм at 2%.
    EXPECT_EQ(check()->text(), LocalNumbers("✗ нет в E96 · наоборот: 1МОм 2% ✓"));
    click(check());
    EXPECT_EQ(bandList()->currentText(), "4") << "the band count is kept";
    EXPECT_EQ(bands(), (std::vector<int>{Brown, Black, Green, Red, 0}));
    EXPECT_TRUE(cell(1, Brown)->chosen() && cell(4, Red)->chosen()) << "picked as clicks are";
    EXPECT_EQ(result(), "1МОм");
    EXPECT_EQ(tolerance(), "2%");
    // The range is 1 МОм less and plus 2%. The line no longer offers the other end, since this
    // reading is itself in a series.
    EXPECT_EQ(check()->text(), LocalNumbers("980кОм … 1,02МОм  ✓ есть в E48"));

    // With an unknown tolerance the line names the other end too.
    read("4", {Brown, Red, Violet, Yellow});
    show();
    ASSERT_EQ(result(), "120МОм");
    // Yellow stands for no tolerance, so no range can be given. Reversed, the bands read 47 x 100
    // = 4,7 кОм, with brown for 1%.
    EXPECT_EQ(check()->text(), LocalNumbers("Допуск неизвестен · наоборот: 4,7кОм 1% ✓"));
    click(check());
    EXPECT_EQ(bands(), (std::vector<int>{Yellow, Violet, Red, Brown, 0}));
    EXPECT_EQ(result(), LocalNumbers("4,7кОм"));
}

TEST_F(CheckLineTest, TheOtherEndIsOneTabStopAfterShowAndSpaceReadsIt) {
    openWithoutAutoAdd();
    window->activateWindow();
    // Keyboard focus needs an active window; without this wait the Tab and Space steps below could
    // fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    read("4", {Red, Green, Black, Brown});
    child("Button2")->setFocus();
    QTest::keyClick(child("Button2"), Qt::Key_Space);
    ASSERT_EQ(result(), "25Ом");
    // Sent to whichever widget has the focus after the button was pressed, so the step also checks
    // that the line comes next from there.
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), check());
    QTest::keyClick(check(), Qt::Key_Space);
    EXPECT_EQ(bands(), (std::vector<int>{Brown, Black, Green, Red, 0}));
    EXPECT_EQ(result(), "1МОм");
    // A line that offers nothing is no stop.
    QTest::keyClick(child("Button2"), Qt::Key_Tab);
    // The reading just taken offers no other end, so Tab passes over the line to the next button.
    EXPECT_EQ(window->focusWidget(), child("Button1"));
}

TEST_F(CheckLineTest, AClickOnALineThatOffersNothingChangesNothing) {
    openWithoutAutoAdd();
    // 47 x 100 at 5% is a standard value, so the line has no other end to offer.
    read("4", {Yellow, Violet, Red, Gold});
    show();
    click(check());
    EXPECT_EQ(bands(), (std::vector<int>{Yellow, Violet, Red, Gold, 0}));
    EXPECT_EQ(result(), LocalNumbers("4,7кОм"));
}
