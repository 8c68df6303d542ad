// SPDX-License-Identifier: MIT
// Chip-resistor codes: a typed code is answered as it is typed, and OK enters the bands of its
// value, through SmdDialog.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "WindowTest.h"

namespace {

// Colour numbers.
constexpr int Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Yellow = 7, Violet = 10,
              White = 12;

}  // namespace

// Types chip codes into SmdDialog and compares its answer while typing, then the bands, labels and
// settings after OK. A test first hands answerNext() a callback and only then opens the dialog
// with pressCtrlM() or chooseFromMenu(); the callback works the dialog and its return value serves
// as the dialog's result. What it sees goes into locals of the test, which are checked once the
// opening call has returned. Most tests switch auto-add off, since an accepted code also shows its
// reading.
class SmdCodesTest : public WindowTest {
  protected:
    static QLineEdit* field(QDialog& dialog) { return dialog.findChild<QLineEdit*>("SmdEdit"); }
    static QString answerOf(QDialog& dialog) {
        return dialog.findChild<QLabel*>("SmdResult")->text();
    }
    // Types the code key by key into the emptied field and notes the answer after each key.
    static QStringList typeCode(QDialog& dialog, const QString& code) {
        // The field can open with the last code in it, so it is emptied before typing.
        field(dialog)->clear();
        QStringList answers;
        for (const QChar key : code) {
            QTest::keyClicks(field(dialog), QString(key));
            // Entry i answers the first i + 1 characters; an empty code gives an empty list and
            // only clears the field.
            answers << answerOf(dialog);
        }
        return answers;
    }
    // An answer that types the code, notes what the dialog answered, and presses OK.
    static Answer typing(const QString& code, QString* answered = nullptr) {
        // The code is captured by value because the lambda runs after typing() has returned; the
        // string behind answered must live until the dialog has been answered.
        return [code, answered](QDialog& dialog) {
            typeCode(dialog, code);
            if (answered != nullptr) *answered = answerOf(dialog);
            pressOk(dialog);
            // When OK is refused the dialog stays open, and this is still its initial result.
            return dialog.result();
        };
    }

    // Ctrl+M where the keyboard focus is.
    void pressCtrlM() {
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // key press has to wait for activation. A failed ASSERT leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    }
    // Triggers the action itself, without opening the menu on screen.
    void chooseFromMenu() { child<QMenu>("PopupMenu2")->findChild<QAction*>("N5")->trigger(); }

    std::vector<int> bands(int count) const {
        std::vector<int> chosen;
        // Columns count from 1, and a column without a chosen colour gives 0.
        for (int column = 1; column <= count; ++column) chosen.push_back(window->band(column));
        return chosen;
    }
    QString result() const { return staticText(69)->text(); }
    QString tolerance() const { return staticText(82)->text(); }
    QString checkToolTip() const { return staticText(86)->toolTip(); }
};

TEST_F(SmdCodesTest, TheMenuItemStandsBesideColoursByValue) {
    openAndRefresh();
    const QList<QAction*> items = child<QMenu>("PopupMenu2")->actions();
    // Guards the two index accesses below.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->objectName(), "N4");
    EXPECT_EQ(items[1]->objectName(), "N5");
    EXPECT_EQ(items[1]->text(), "SMD-код…");
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
}

TEST_F(SmdCodesTest, AThreeDigitCodeIsAnsweredAsTypedAndShowsItsBands) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    // Chosen beforehand so that there is a 5% tolerance for the code to leave alone.
    click(cell(4, Gold));
    QString placeholder, dialogName, fieldName, description;
    QStringList typed;
    answerNext([&](QDialog& dialog) {
        placeholder = field(dialog)->placeholderText();
        dialogName = dialog.accessibleName();
        fieldName = field(dialog)->accessibleName();
        typed = typeCode(dialog, "472");
        description = field(dialog)->accessibleDescription();
        pressOk(dialog);
        return dialog.result();
    });
    pressCtrlM();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "SmdDialog");
    EXPECT_EQ(placeholder, "например 472, 4R7, 01C");
    EXPECT_FALSE(dialogName.isEmpty());
    EXPECT_FALSE(fieldName.isEmpty());
    const QString twoSigns =
        "В коде 2 знака: SMD-код — это три или четыре знака, перемычка — от "
        "одного до четырёх нулей";
    ASSERT_EQ(typed.size(), 3);
    // Only the start is compared here; the full wording is checked on the two-character answer
    // below.
    EXPECT_TRUE(typed[0].startsWith("В коде 1 знак:")) << typed[0].toStdString();
    EXPECT_EQ(typed[1], twoSigns);
    EXPECT_EQ(typed[2], localNumber("4,7кОм") + " — трёхзначный код");
    EXPECT_EQ(description, typed[2]) << "the field describes itself by the answer";

    // 472 is 47 times 10 to the power 2: yellow 4, violet 7, red for times 100. Gold is the colour
    // clicked before the dialog.
    EXPECT_EQ(bands(4), (std::vector<int>{Yellow, Violet, Red, Gold}));
    EXPECT_EQ(result(), localNumber("4,7кОм"));
    EXPECT_EQ(tolerance(), "5%") << "a code without a tolerance keeps the chosen one";
    EXPECT_TRUE(checkToolTip().endsWith("\nSMD: 472, 4701")) << checkToolTip().toStdString();
}

TEST_F(SmdCodesTest, AnRCodeReadsItsDecimalMark) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    QString answered;
    // The small r is accepted as the decimal mark; the tool tip writes the code with a capital R.
    answerNext(typing("4r7", &answered));
    chooseFromMenu();
    EXPECT_EQ(answered, localNumber("4,7Ом") + " — трёхзначный код");
    // 4,7 is 47 times 0.1, and gold is the multiplier 0.1.
    EXPECT_EQ(bands(3), (std::vector<int>{Yellow, Violet, Gold}));
    EXPECT_EQ(result(), localNumber("4,7Ом"));
    EXPECT_TRUE(checkToolTip().endsWith("\nSMD: 4R7, 4R70"));
}

// An EIA-96 code gives three digits and 1%, which four bands do not carry: the band count
// switches to five as a choice in the list does, and the tolerance comes from the code.
TEST_F(SmdCodesTest, AnEia96CodeSwitchesToTheBandCountThatCarriesIt) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    QString answered;
    answerNext(typing("68C", &answered));
    pressCtrlM();
    // In EIA-96, 68 stands for 499 and C for times 100, so 49900 Ohm; 1% of that is 499, which
    // gives the limits 49401 and 50399. The code brings its own tolerance, so the dialog can
    // already show the limits and the series.
    EXPECT_EQ(answered, localNumber("49,9кОм") + " — код EIA-96, допуск 1%\n" +
                            localNumber("49,401кОм … 50,399кОм") + "  ✓ есть в E96");
    EXPECT_EQ(bandList()->currentText(), "5");
    EXPECT_EQ(window->bandCount(), 5);
    // The saved number is the index in the list of 3, 4 and 5 bands, so five bands are stored as
    // 2.
    EXPECT_TRUE(readFile(settingsPath()).contains("COUNT=2\r\n")) << "saved as a choice is";
    // 4, 9, 9, times 100, and brown for 1%.
    EXPECT_EQ(bands(5), (std::vector<int>{Yellow, White, White, Red, Brown}));
    EXPECT_EQ(result(), localNumber("49,9кОм"));
    EXPECT_EQ(tolerance(), "1%");
    EXPECT_TRUE(checkToolTip().endsWith("\nSMD: 4992, 68C (EIA-96)"));
    // The changed band count is followed by a refresh, which has to finish before the count is
    // changed again.
    waitForRefresh();

    // From three bands, which carry no tolerance, a two-digit EIA-96 value takes four.
    chooseBandCount("3");
    waitForRefresh();
    answerNext(typing("01A"));
    pressCtrlM();
    EXPECT_EQ(bandList()->currentText(), "4");
    // 01 stands for 100 and A for times 1, so 100 Ohm. Two digits are enough for that: 1, 0, times
    // 10, with the second brown as the 1% band.
    EXPECT_EQ(bands(4), (std::vector<int>{Brown, Black, Brown, Brown}));
    EXPECT_EQ(result(), "100Ом");
    EXPECT_EQ(tolerance(), "1%");
    waitForRefresh();
}

TEST_F(SmdCodesTest, ACodeThatReadsBothWaysNamesItsOtherReadingAndTakesTheDecimalOne) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    QString answered;
    answerNext(typing("10R", &answered));
    pressCtrlM();
    // Read as decimal, R is the point after 10. Read as EIA-96, 10 stands for 124 and R for times
    // 0.01, which gives 1,24 Ohm.
    EXPECT_EQ(answered, localNumber("10Ом — трёхзначный код\nили EIA-96: 1,24Ом 1%"));
    // 1, 0, times 1: the bands follow the decimal reading, not the EIA-96 one.
    EXPECT_EQ(bands(3), (std::vector<int>{Brown, Black, Black}));
    EXPECT_EQ(result(), "10Ом");
    EXPECT_TRUE(checkToolTip().endsWith("\nSMD: 100, 10R0, 01X (EIA-96)"));
}

// A jumper, a value no band count carries and a code that does not read keep the dialog open
// with the reason, which screen readers hear; Escape then closes it, and the window is as before.
TEST_F(SmdCodesTest, AJumperAnUncarriedValueAndABadCodeKeepTheDialogOpen) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    const QByteArray settingsBefore = readFile(settingsPath());
    // These starting values make the checks below fail if the callback never runs: neither true
    // nor -1 is an expected outcome.
    bool closedBeforeEscape = true;
    int closedWith = -1;
    QStringList typed, refused, spoken, described;
    answerNext([&](QDialog& dialog) {
        bool closed = false;
        // The result alone cannot show whether the dialog has closed, because a new QDialog
        // already has the result 0, which equals Rejected. The finished signal can.
        QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
        // In turn a jumper, a value too small for the bands, a letter that no code has, and no
        // code at all. The same dialog takes them one after another, so each refusal must also
        // leave it usable.
        for (const QString code : {"000", "R047", "4K7", ""}) {
            typeCode(dialog, code);
            typed << answerOf(dialog);
            pressOk(dialog);
            refused << answerOf(dialog);
            // What a screen reader reads: the answer label, and the field's description.
            spoken << QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>("SmdResult"))
                          ->text(QAccessible::Name);
            described << field(dialog)->accessibleDescription();
        }
        closedBeforeEscape = closed;
        QTest::keyClick(field(dialog), Qt::Key_Escape);
        // The result counts only if Escape really closed the dialog; otherwise -1 fails the check
        // below.
        closedWith = closed ? dialog.result() : -1;
        return dialog.result();
    });
    pressCtrlM();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(closedBeforeEscape);
    EXPECT_EQ(closedWith, QDialog::Rejected) << "Escape closes the dialog unchanged";
    const QString letterK =
        "Буква K в таком коде не бывает: в трёх- и четырёхзначном коде "
        "только цифры и одна R, десятичная запятая";
    // These are the answers before OK. The jumper and 0,047 Ohm read well and are refused only on
    // OK, the bad letter is reported while typing, and the empty field stays without an answer
    // until OK.
    EXPECT_EQ(typed, (QStringList{"0Ом — перемычка", localNumber("0,047Ом — четырёхзначный код"),
                                  letterK, ""}));
    // The smallest multiplier is silver, 0.01: two digits reach down to 10 times 0.01, or 0,1 Ohm,
    // and three digits to 100 times 0.01, or 1 Ohm. R047 would need 47 times 0.001.
    EXPECT_EQ(refused,
              (QStringList{"Перемычку 0 Ом обозначают одной чёрной полосой, а окно показывает "
                           "3, 4 или 5 полос",
                           "Ни 3, ни 4, ни 5 полос не несут " + localNumber("0,047Ом") +
                               ": полосы несут номиналы от 0,1 Ом, а три значащие цифры — от 1 Ом",
                           letterK,
                           "Код пуст: введите три или четыре знака с резистора, например 472, "
                           "4R7 или 01C"}));
    // The label's accessible name and the field's description must both follow the refusal, not
    // keep the answer given while typing.
    EXPECT_EQ(spoken, refused);
    EXPECT_EQ(described, refused);

    // All five columns are asked although four are shown, so a colour left in a hidden column
    // would be noticed too.
    EXPECT_EQ(bands(5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(result(), "");
    EXPECT_EQ(bandList()->currentText(), "4");
    // Compared byte for byte, so a refused code must not save a band count either.
    EXPECT_EQ(readFile(settingsPath()), settingsBefore);
}

// The whole way by keyboard on the shown dialog: Ctrl+M, the code, Enter; opened again, the
// field holds the last code, selected.
TEST_F(SmdCodesTest, TheKeyboardAloneReadsACode) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    answerNext([](QDialog& dialog) {
        // Keyboard focus needs an active window, so the dialog is shown and activated before the
        // focus is checked; the other tests send their keys straight to the field.
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        // The field has the focus from the start, so neither a click nor Tab is needed before
        // typing.
        EXPECT_EQ(QApplication::focusWidget(), field(dialog));
        QTest::keyClicks(QApplication::focusWidget(), "R47");
        // Enter alone has to accept the code; pressOk() is deliberately not used here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return dialog.result();
    });
    pressCtrlM();
    // R47 is 47 times 0.01, and silver is that multiplier.
    EXPECT_EQ(bands(3), (std::vector<int>{Yellow, Violet, Silver}));
    EXPECT_EQ(result(), localNumber("0,47Ом"));

    QString text, selected;
    answerNext([&](QDialog& dialog) {
        text = field(dialog)->text();
        selected = field(dialog)->selectedText();
        // Rejecting ends the second opening without entering the code again; its only purpose is
        // to read the field.
        return int(QDialog::Rejected);
    });
    pressCtrlM();
    EXPECT_EQ(text, "R47");
    // With the whole code selected, the next key typed replaces it.
    EXPECT_EQ(selected, "R47");
}
