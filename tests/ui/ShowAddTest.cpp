// SPDX-License-Identifier: MIT
// Reading a resistor: show, add, the auto-add switch, the reading check and the no-digits
// warning.

#include "ReadingWindowTest.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Clicks colours in the grid, presses show or add, and compares the two labels, the reading check,
// the list and the warning box. Rows of two tables feed the parameterised tests, and the plain
// tests reuse kReadings[0] as an ordinary valid reading. Each test opens the window itself,
// because some need auto-add left on and one must write the settings file before opening. Expected
// texts are written with a decimal comma and converted to the locale's mark before they are
// compared.
struct Reading {
    const char* bandCount;
    std::vector<int> colours;  // colour number clicked in columns 1, 2, ...; 0 skips a column
    const char* result;        // with a comma as decimal separator
    const char* tolerance;
};

// A digit is its colour number minus 3: 7, 10, 5, 2 reads as 4, 7, times 100, gold, so 4700 Ohm
// and 5%. As a multiplier silver is 0.01, so 7, 10, 1 gives 0,47 Ohm. Three bands mean 20%, while
// an unchosen tolerance band leaves a bare "%". In the last row the skipped first column counts as
// 0, and one chosen digit band is enough to avoid the warning.
const Reading kReadings[] = {
    {"4", {7, 10, 5, 2}, "4,7кОм", "5%"},    {"4", {6, 6, 4, 4}, "330Ом", "1%"},
    {"3", {7, 10, 1}, "0,47Ом", "20%"},      {"5", {4, 3, 3, 4, 5}, "1кОм", "2%"},
    {"4", {4, 3, 8}, "1МОм", "%"},           {"4", {12, 12, 12, 1}, "99000МОм", "10%"},
    {"5", {12, 12, 12, 10}, "9990МОм", "%"}, {"4", {0, 3, 5}, "0Ом", "%"},
};

}  // namespace

class ShowAddTest : public ReadingWindowTest {
  protected:
    using ReadingWindowTest::read;
    // The using-declaration above keeps the two-argument read() visible; without it this overload
    // would hide the inherited one and the call here would not compile.
    void read(const Reading& reading) { read(reading.bandCount, reading.colours); }
    void typeDesignator(const QString& text) { QTest::keyClicks(child("Edit1"), text); }
};

// Kept apart from ShowAddTest because GetParam() is valid only in TEST_P tests, while ShowAddTest
// also serves plain TEST_F tests.
class WorkedExampleTest : public ShowAddTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(WorkedExampleTest, ThroughTheGrid) {
    const Reading& reading = GetParam();
    openAndRefresh();
    autoAdd()->setChecked(false);
    read(reading);
    show();
    EXPECT_EQ(result(), localNumber(QString::fromUtf8(reading.result)));
    EXPECT_EQ(tolerance(), reading.tolerance);
    // Incomplete readings, such as one without a tolerance colour, must pass without a warning
    // too.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(list()->toPlainText(), "");
}

INSTANTIATE_TEST_SUITE_P(Readings, WorkedExampleTest, ::testing::ValuesIn(kReadings),
                         [](const ::testing::TestParamInfo<Reading>& param) {
                             // The index keeps the names unique, for example Reading0; gtest
                             // accepts only letters, digits and underscores here.
                             return "Reading" + std::to_string(param.index);
                         });

TEST_F(ShowAddTest, AddAppendsTheShownReadingWithTheDesignator) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    typeDesignator("12");
    add();
    EXPECT_EQ(list()->toPlainText(), "R12 =   %\n") << "before any show the labels are empty";
    read(kReadings[0]);
    show();
    add();
    // The line added earlier stays as it was; the second takes the labels as show left them, with
    // two spaces between value and tolerance.
    EXPECT_EQ(list()->toPlainText(), "R12 =   %\nR12 = " + localNumber("4,7кОм") + "  5%\n");
}

TEST_F(ShowAddTest, WithTheSwitchOnEveryShowAdds) {
    openAndRefresh();
    ASSERT_TRUE(autoAdd()->isChecked());
    typeDesignator("12");
    read(kReadings[0]);
    show();
    show();
    const QString line = "R12 = " + localNumber("4,7кОм") + "  5%\n";
    // The same reading shown twice gives two equal lines; repeats are not merged.
    EXPECT_EQ(list()->toPlainText(), line + line);
}

TEST_F(ShowAddTest, NoDigitBandWarnsAndChangesNothing) {
    openAndRefresh();
    read(kReadings[0]);
    show();
    // Auto-add is on, so this already holds the line from the first show.
    const QString before = list()->toPlainText();
    click(cell(2, 2));  // not offered, but a click still records gold
    // With four bands, columns 1 and 2 are the digit bands. Both are now gold, which has no digit,
    // while the multiplier and tolerance from the first reading remain chosen.
    click(cell(1, 2));
    show();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Выберите цвета полос!");
    EXPECT_EQ(shown[0].title, "Предупреждение");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Yes);
    EXPECT_EQ(result(), localNumber("4,7кОм"));
    EXPECT_EQ(tolerance(), "5%");
    EXPECT_EQ(list()->toPlainText(), before) << "the switch is on, yet nothing is added";
}

TEST_F(ShowAddTest, WithNoListEntryShowEmptiesTheResultAndKeepsTheTolerance) {
    // COUNT is the index of the entry in the band list, so -1 leaves nothing selected. The file
    // has to exist before the window opens and reads it.
    writeFile(settingsPath(), "[COMBOCOUNT]\r\nCOUNT=-1\r\n");
    openAndRefresh();
    ASSERT_EQ(bandList()->currentIndex(), -1);
    click(cell(1, 7));
    show();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(result(), "");
    // Auto-add is on, so this show adds a line, with an empty value and the tolerance label as it
    // stood.
    EXPECT_EQ(list()->toPlainText(), "R =   %\n");
}

TEST_F(ShowAddTest, TheSwitchIsSavedAtOnce) {
    openAndRefresh();
    click(autoAdd(), QPoint(6, 12));
    EXPECT_FALSE(autoAdd()->isChecked());
    // The file is read while the window is still open, so the click itself must have written it;
    // CHEC is the last key.
    EXPECT_TRUE(readFile(settingsPath()).endsWith("CHEC=0\r\n"));
    click(autoAdd(), QPoint(6, 12));
    EXPECT_TRUE(readFile(settingsPath()).endsWith("CHEC=1\r\n"));
}

TEST_F(ShowAddTest, AnAddAfterATypedLineWithoutABreakStartsANewLine) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    QTest::keyClicks(list(), "typed");
    add();
    add();
    // After typed text without a break, each add puts the break before its line, so none follows
    // the last one. In an empty list the added line is followed by a break instead.
    EXPECT_EQ(list()->toPlainText(), "typed\nR =   %\nR =   %");
}

namespace {

// One row of the check test: about becomes the test's name and so may hold only letters, digits
// and underscores; label and toolTip are the full expected texts.
struct CheckedReading {
    const char* about;
    Reading reading;
    const char* label;    // numbers with a decimal comma
    const char* toolTip;  //
};

// The limits are the value plus and minus its tolerance: 5% of 4700 is 235, hence 4465 to 4935
// Ohm. The tolerance picks the series: 5% E24, 2% E48, 1% E96. The sentence about the other end
// appears only where the reversed bands make a different reading: 5, 5, 3, 4 turns into 4, 3, 5,
// 5, which is 1 kOhm 2%. The first row reversed would start with gold, which is no digit, and the
// second is the same from both ends.
const CheckedReading kCheckedReadings[] = {
    {"Standard",
     {"4", {7, 10, 5, 2}, "4,7кОм", "5%"},
     "4,465кОм … 4,935кОм  ✓ есть в E24",
     "С допуском 5% номинал 4,7кОм может быть от 4,465кОм до 4,935кОм.\n"
     "Это стандартное значение ряда E24.\n"
     "Ряды, в которых есть это значение: E3, E6, E12, E24, E192.\n"
     "SMD: 472, 4701"},
    {"NotStandard",
     {"5", {4, 3, 12, 3, 4}, "109Ом", "1%"},
     "107,91Ом … 110,09Ом  ✗ нет в E96: 107Ом, 110Ом",
     "С допуском 1% номинал 109Ом может быть от 107,91Ом до 110,09Ом.\n"
     "Такого значения нет в ряду E96: ближайшие стандартные 107Ом и 110Ом. "
     "Проверьте, верно ли прочитаны полосы.\n"
     "Ряды, в которых есть это значение: E192.\n"
     "SMD: 1090"},
    {"StandardByE24",
     {"4", {5, 5, 3, 4}, "22Ом", "1%"},
     "21,78Ом … 22,22Ом  ✓ E96: есть в E24",
     "С допуском 1% номинал 22Ом может быть от 21,78Ом до 22,22Ом.\n"
     "Такого значения нет в ряду E96, но оно есть в E24: точные резисторы выпускают и в "
     "значениях E24.\n"
     "Ряды, в которых есть это значение: E3, E6, E12, E24.\n"
     "С другого конца полосы читаются как 1кОм 2% — стандартное значение.\n"
     "Оба прочтения правдоподобны. Посмотрите, какая крайняя полоса стоит дальше от "
     "остальных: это полоса допуска, читать начинают с другого конца.\n"
     "SMD: 220, 22R0"},
    {"UnknownTolerance",
     {"4", {4, 3, 5, 6}, "1кОм", "??%"},
     "Допуск неизвестен",
     "Допуск неизвестен, поэтому пределы и ряд не определить.\n"
     "Ряды, в которых есть это значение: E3, E6, E12, E24, E48, E96, E192.\n"
     "С другого конца полосы читаются как 32Ом 1% — нестандартное значение.\n"
     "SMD: 102, 1001, 01B (EIA-96)"},
    {"OtherEnd",
     {"4", {4, 3, 6, 5}, "10кОм", "2%"},
     "9,8кОм … 10,2кОм  ✓ есть в E48",
     "С допуском 2% номинал 10кОм может быть от 9,8кОм до 10,2кОм.\n"
     "Это стандартное значение ряда E48.\n"
     "Ряды, в которых есть это значение: E3, E6, E12, E24, E48, E96, E192.\n"
     "С другого конца полосы читаются как 23Ом 1% — нестандартное значение.\n"
     "SMD: 103, 1002, 01C (EIA-96)"},
};

// The numbers of a text with the locale's decimal mark; punctuation keeps its commas.
QString LocalNumbers(const char* withCommas) {
    // Only a comma directly between two digits is a decimal mark: "4,465" changes, while "E3, E6"
    // and "472, 4701" have a space after the comma and stay.
    return QString::fromUtf8(withCommas)
        .replace(QRegularExpression("(\\d),(\\d)"),
                 "\\1" + QString(QLocale::system().decimalPoint()) + "\\2");
}

}  // namespace

class CheckLabelTest : public ShowAddTest, public ::testing::WithParamInterface<CheckedReading> {};

TEST_P(CheckLabelTest, EachShowSetsTheLabelAndItsToolTip) {
    const CheckedReading& checked = GetParam();
    openAndRefresh();
    autoAdd()->setChecked(false);
    read(checked.reading);
    show();
    // Asserted first, so that a misread value stops the test before the long texts are compared.
    ASSERT_EQ(result(), localNumber(QString::fromUtf8(checked.reading.result)));
    EXPECT_EQ(check()->text(), LocalNumbers(checked.label));
    EXPECT_EQ(check()->toolTip(), LocalNumbers(checked.toolTip));
    // The description repeats the tool tip, so assistive tools get the same explanation as the
    // mouse pointer does.
    EXPECT_EQ(check()->accessibleDescription(), check()->toolTip());
    EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Readings, CheckLabelTest, ::testing::ValuesIn(kCheckedReadings),
                         [](const ::testing::TestParamInfo<CheckedReading>& param) {
                             return std::string(param.param.about);
                         });

TEST_F(ShowAddTest, TheCheckIsEmptyAtStartAndAfterTheNoDigitsWarning) {
    openAndRefresh();
    EXPECT_EQ(check()->text(), "");
    EXPECT_EQ(check()->toolTip(), "");
    read(kReadings[0]);
    show();
    // Makes sure there is text to clear; otherwise the empty texts below would prove nothing.
    ASSERT_NE(check()->text(), "");
    click(cell(1, 2));  // gold: no digit band holds a digit
    click(cell(2, 2));
    show();
    ASSERT_EQ(shown.size(), 1u);
    // Unlike the result and tolerance labels, which keep the last reading after the warning, the
    // check is emptied.
    EXPECT_EQ(check()->text(), "");
    EXPECT_EQ(check()->toolTip(), "");
    EXPECT_EQ(check()->accessibleDescription(), "");
}
