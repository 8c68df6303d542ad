// SPDX-License-Identifier: MIT
// Colours by value: a typed value picks its cells and shows its reading, through ValueDialog.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "WindowTest.h"
#include "ui/widgets/PlatformColour.h"

namespace {

// Colour numbers.
constexpr int Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Orange = 6, Yellow = 7,
              Green = 8, Violet = 10;

}  // namespace

// Drives the value dialog through answers queued with answerNext before the action that opens it.
// An answer runs with the dialog open, does the typing and pressing, and returns the dialog's
// result. The tests open the dialog by Ctrl+L, by a double click on the result or by menu action
// N4, so all three ways are exercised.
class ColoursByValueTest : public WindowTest {
  protected:
    static QLineEdit* field(QDialog& dialog) { return dialog.findChild<QLineEdit*>("ValueEdit"); }
    // This is the text as the label shows it, which may be cut short; the tool tip holds the full
    // reason then.
    static QString reason(QDialog& dialog) {
        return dialog.findChild<QLabel*>("ValueError")->text();
    }
    // Replaces the field's text as typing over the selection does.
    static void type(QDialog& dialog, const QString& text) {
        // Inserting over a selection goes through the field's editing path, while setText would
        // also clear its undo history.
        field(dialog)->selectAll();
        field(dialog)->insert(text);
    }
    // An answer that types the entry and presses OK once for each of `oks`.
    static Answer entering(const QString& text, int oks = 1) {
        // The text and the count are captured by value, because the answer runs after this
        // function has returned.
        return [text, oks](QDialog& dialog) {
            type(dialog, text);
            // Stops as soon as the dialog is accepted, so a spare OK is not pressed on a finished
            // dialog. An entry that needs a band count switch takes two: the first shows the
            // reason, the second accepts.
            for (int i = 0; i < oks && dialog.result() != QDialog::Accepted; ++i) pressOk(dialog);
            return dialog.result();
        };
    }

    // Ctrl+L where the keyboard focus is.
    void pressCtrlL() {
        window->activateWindow();
        // Without an active window there may be no focus widget to receive the key. A failed
        // ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    }
    void doubleClickResult() { QTest::mouseDClick(staticText(69), Qt::LeftButton); }
    void chooseFromMenu() { child<QMenu>("PopupMenu2")->findChild<QAction*>("N4")->trigger(); }
};

TEST_F(ColoursByValueTest, AGoodEntryPicksItsCellsAndShowsTheReading) {
    openAndRefresh();
    QString placeholder, dialogName, fieldName;
    // Reads the placeholder and the accessible names before typing, then builds the usual entering
    // answer and runs it on the same dialog.
    answerNext([&](QDialog& dialog) {
        placeholder = field(dialog)->placeholderText();
        dialogName = dialog.accessibleName();
        fieldName = field(dialog)->accessibleName();
        return entering("4,7к 5%")(dialog);
    });
    // The focus is in the designator field, so this also checks that Ctrl+L works while the user
    // is typing there. The 12 typed here comes back as R12 in the list.
    child("Edit1")->setFocus();
    QTest::keyClicks(child("Edit1"), "12");
    pressCtrlL();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "ValueDialog");
    EXPECT_EQ(placeholder, localNumber("например 4,7к 5%")) << "the locale's decimal mark";
    EXPECT_FALSE(dialogName.isEmpty());
    EXPECT_FALSE(fieldName.isEmpty());

    // 4,7к is 47 × 10², so the digits 4 and 7 give yellow and violet, the exponent 2 gives red,
    // and 5% is gold. The 0 stands for the fifth band, which four bands do not use.
    EXPECT_EQ(bands(), (std::vector<int>{Yellow, Violet, Red, Gold, 0}));
    EXPECT_EQ(child("Image2")->grab().toImage().pixelColor(12, 30), ui::ToQColor(57825));
    EXPECT_EQ(result(), localNumber("4,7кОм"));
    EXPECT_EQ(tolerance(), "5%");
    EXPECT_EQ(list()->toPlainText(), "R12 = " + localNumber("4,7кОм") + "  5%\n")
        << "the auto-add switch is on, as for «Показать!»";

    // Opened again, the field holds the last entry, selected.
    QString text, selected;
    // The text and the selection are read before anything is typed, and the dialog is then left by
    // Rejected.
    answerNext([&](QDialog& dialog) {
        text = field(dialog)->text();
        selected = field(dialog)->selectedText();
        return int(QDialog::Rejected);
    });
    doubleClickResult();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(text, "4,7к 5%");
    EXPECT_EQ(selected, "4,7к 5%");
}

TEST_F(ColoursByValueTest, ABadEntryKeepsTheDialogOpenWithItsReasonAndChangesNothing) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    // Read after the auto-add switch is turned off, so that change cannot account for a difference
    // found at the end.
    const QByteArray settingsBefore = readFile(settingsPath());
    bool closed = false, closedBeforeCancel = true;
    QStringList reasons, spoken, described;
    answerNext([&](QDialog& dialog) {
        // The finished signal comes with any closing of the dialog, accepted or rejected, so a
        // refused OK that closed it would be noticed.
        QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
        // What a screen reader reads: the reason label, and the field's description.
        const auto heard = [&] {
            reasons << reason(dialog);
            spoken << QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>("ValueError"))
                          ->text(QAccessible::Name);
            described << field(dialog)->accessibleDescription();
        };
        // Each entry fails for a different cause: an unknown sign, no space between the value and
        // the tolerance, and a tolerance that has no colour.
        for (const QString entry : {"4,7x", "10k5%", "4,7к 7%"}) {
            type(dialog, entry);
            pressOk(dialog);
            heard();
        }
        // The second OK switches bands only where the first reason offered it. No offer came with
        // 7%, so the same reason must return and the band count must stay at 4.
        pressOk(dialog);  // the same refused entry once more
        heard();
        // Copied before reject, which emits finished too and would set the flag by itself.
        closedBeforeCancel = closed;
        dialog.reject();
        return dialog.result();
    });
    doubleClickResult();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(closedBeforeCancel);
    const QString unknown =
        "Непонятный знак «x»: пишите число, множитель к, М или Г, Ом и допуск, "
        "например " +
        localNumber("4,7к 5%");
    const QString space = "Между номиналом и допуском нужен пробел или единица: 10к 5% или 10кОм5%";
    const QString noColour =
        "Допуск 7% не обозначается цветом: введите 10%, 5%, 1%, 2%, 0,5%, "
        "0,25%, 0,1% или 0,05%";
    // The last reason stands twice, once for each OK on 4,7к 7%. The spoken and described texts
    // must match it entry by entry, so a screen reader does not keep an older reason.
    EXPECT_EQ(reasons, (QStringList{unknown, space, noColour, noColour}));
    EXPECT_EQ(spoken, reasons);
    EXPECT_EQ(described, reasons);

    EXPECT_EQ(bands(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(result(), "");
    EXPECT_EQ(bandList()->currentText(), "4");
    EXPECT_EQ(readFile(settingsPath()), settingsBefore);
}

TEST_F(ColoursByValueTest, ASecondOkOnTheSameEntrySwitchesToTheNearestBandCount) {
    // One entry that the starting band count cannot carry but another can. The bands are colour
    // numbers by column, with 0 where no colour is chosen or the column is unused.
    struct Case {
        const char* from;
        const char* entry;
        const char* to;
        QString firstReason;
        std::vector<int> bands;
        const char* result;
        const char* tolerance;
    };
    // The cases move the count both ways. 4,72к has three digits, so it needs five bands: 472 ×
    // 10¹, with brown for the multiplier and brown again for 1%. 0R47 lies below the 1 Ω that five
    // bands start from, and four bands carry it as 47 × 10⁻² with silver as the multiplier. A
    // tolerance of 20% is shown by three bands, which have no tolerance band.
    const Case cases[] = {
        {"3",
         "4,7к 5%",
         "4",
         "3 полосы не несут допуска, он всегда 20%: уберите допуск 5% или введите 20%. Нажмите "
         "OK ещё раз, чтобы выбрать 4 полосы",
         {Yellow, Violet, Red, Gold, 0},
         "4,7кОм",
         "5%"},
        {"4",
         "4,72к 1%",
         "5",
         "4 полосы несут две значащие цифры, в номинале их 3: округлите номинал до двух цифр. "
         "Нажмите OK ещё раз, чтобы выбрать 5 полос",
         {Yellow, Violet, Red, Brown, Brown},
         "4,72кОм",
         "1%"},
        {"5",
         "0R47 2%",
         "4",
         "5 полос несут номиналы от 1 Ом до 999 ГОм: введите номинал в этих пределах. Нажмите OK "
         "ещё раз, чтобы выбрать 4 полосы",
         {Yellow, Violet, Silver, Red, 0},
         "0,47Ом",
         "2%"},
        {"4",
         "4K7 20%",
         "3",
         "Допуск 20% не обозначается цветом: введите 10%, 5%, 1%, 2%, 0,5%, 0,25%, 0,1% или "
         "0,05%. Нажмите OK ещё раз, чтобы выбрать 3 полосы",
         {Yellow, Violet, Red, 0, 0},
         "4,7кОм",
         "20%"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry);
        // Started again for each case, so the colours and the band count of one case do not reach
        // the next.
        openAndRefresh();
        autoAdd()->setChecked(false);
        chooseBandCount(test.from);
        waitForRefresh();
        QString firstReason, listAfterFirstOk;
        answerNext([&](QDialog& dialog) {
            type(dialog, test.entry);
            pressOk(dialog);
            // The reason and the band list are read between the two OKs, while the dialog is still
            // open; after the second OK the switch has been made.
            firstReason = reason(dialog);
            listAfterFirstOk = bandList()->currentText();
            pressOk(dialog);
            return dialog.result();
        });
        chooseFromMenu();
        EXPECT_EQ(firstReason, test.firstReason);
        EXPECT_EQ(listAfterFirstOk, test.from) << "nothing changes before the entry is good";
        expectEntered(test.to, test.bands, test.result, test.tolerance);
        waitForRefresh();
    }
}

TEST_F(ColoursByValueTest, AnEditedEntryIsJudgedAfresh) {
    openAndRefresh();
    QStringList reasons;
    answerNext([&](QDialog& dialog) {
        // Both entries have three significant digits, so four bands refuse both for the same
        // cause. That leaves the edit as the one thing that can reset the count of OKs.
        type(dialog, "4,71к");
        pressOk(dialog);
        reasons << reason(dialog);
        type(dialog, "4,72к");
        // Read with no OK in between: the edit alone must have cleared the reason.
        reasons << reason(dialog);
        pressOk(dialog);
        reasons << reason(dialog);
        dialog.reject();
        return dialog.result();
    });
    chooseFromMenu();
    ASSERT_EQ(reasons.size(), 3);
    EXPECT_TRUE(reasons[0].endsWith("выбрать 5 полос"));
    EXPECT_EQ(reasons[1], "") << "the reason goes with the edit";
    EXPECT_EQ(reasons[2], reasons[0]) << "the first OK on the edited entry only names 5 bands";
    // Two OKs were pressed in all, but on different texts, so they must not add up to a switch to
    // five bands.
    EXPECT_EQ(bandList()->currentText(), "4");
}

TEST_F(ColoursByValueTest, WithoutATypedToleranceTheChosenColourStays) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    // The tolerance colour is chosen on the grid before any value is entered, and neither entry
    // below types a tolerance.
    click(cell(4, Gold));
    answerNext(entering("10к"));
    pressCtrlL();
    // 10к is 10 × 10³: brown, black and orange replace the first three columns, and the gold in
    // column 4 is kept.
    EXPECT_EQ(bands(), (std::vector<int>{Brown, Black, Orange, Gold, 0}));
    EXPECT_EQ(result(), "10кОм");
    EXPECT_EQ(tolerance(), "5%");

    // Five bands for a third digit: the gold moves to the new tolerance column.
    answerNext(entering("1,05к", 2));
    pressCtrlL();
    EXPECT_EQ(bandList()->currentText(), "5");
    // 1,05к is 105 × 10¹: brown, black, green, then brown as the multiplier in column 4, where the
    // gold stood. The gold must have moved to column 5 and not been overwritten.
    EXPECT_EQ(bands(), (std::vector<int>{Brown, Black, Green, Brown, Gold}));
    EXPECT_EQ(result(), localNumber("1,05кОм"));
    EXPECT_EQ(tolerance(), "5%");
}

TEST_F(ColoursByValueTest, UpAndDownRecallTheSessionsEntries) {
    openAndRefresh();
    answerNext(entering("100"));
    chooseFromMenu();
    answerNext(entering("4K7"));
    chooseFromMenu();
    QStringList seen;
    answerNext([&](QDialog& dialog) {
        QLineEdit* edit = field(dialog);
        seen << edit->text();
        // The field opens on the newest entry, so the first Up already goes to the older one, 100.
        // The second Up stays there, as nothing is older. The first Down returns to 4K7, and the
        // next goes past the newest to an empty field, since nothing had been typed.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(edit, key);
            seen << edit->text();
        }
        // Text typed but not entered is a draft: Up replaces it with the newest entry, and Down
        // must bring 22 back.
        type(dialog, "22");
        QTest::keyClick(edit, Qt::Key_Up);
        seen << edit->text();
        QTest::keyClick(edit, Qt::Key_Down);
        seen << edit->text();
        return int(QDialog::Rejected);
    });
    chooseFromMenu();
    EXPECT_EQ(seen, (QStringList{"4K7", "100", "100", "4K7", "", "4K7", "22"}));
}

TEST_F(ColoursByValueTest, TheDialogGrowsToShowTheWholeReason) {
    openAndRefresh();
    int needed = 0, given = 0, line = 0;
    bool aboveButtons = false;
    answerNext([&](QDialog& dialog) {
        // Shown and waited for here, because the label's width and height mean something only once
        // the dialog has been laid out on a screen.
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        type(dialog, "4,72к 1%");
        pressOk(dialog);
        // Lets the pending layout work run, so the sizes below are those after the dialog has
        // grown.
        QApplication::processEvents();
        auto* reasonLabel = dialog.findChild<QLabel*>("ValueError");
        // The height the wrapped text needs at the label's present width, compared below with the
        // height it was given.
        needed = reasonLabel->heightForWidth(reasonLabel->width());
        given = reasonLabel->height();
        line = QFontMetrics(reasonLabel->font()).lineSpacing();
        aboveButtons = reasonLabel->geometry().bottom() <
                       dialog.findChild<QDialogButtonBox*>()->geometry().top();
        dialog.reject();
        return dialog.result();
    });
    chooseFromMenu();
    // Guards the test itself: a reason that fitted on one line would prove nothing about growing.
    EXPECT_GT(needed, line) << "the reason takes more than one line";
    EXPECT_GE(given, needed);
    EXPECT_TRUE(aboveButtons);
}

// A reason longer than the screen is cut short with «…», whole in the tool tip and the
// field's description; the dialog, OK and Cancel stay on the screen.
TEST_F(ColoursByValueTest, AReasonTooLongForTheScreenIsCutAndTheDialogStaysOnIt) {
    openAndRefresh();
    QRect screen, dialogFrame, okButton, cancelButton;
    QString cut, tip, described;
    // 3000 further tolerances add 9000 characters, far more text than the dialog can show on a
    // screen.
    const QString entry = localNumber("4,7к 5%") + QString(" 1%").repeated(3000);
    answerNext([&](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        type(dialog, entry);
        QTest::keyClick(field(dialog), Qt::Key_Return);
        QApplication::processEvents();
        screen = dialog.screen()->availableGeometry();
        dialogFrame = dialog.frameGeometry();
        // A widget's own geometry is relative to its parent, while the screen's is global, so the
        // buttons are mapped before they are compared.
        const auto globalRect = [](QWidget* widget) {
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        };
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        okButton = globalRect(buttons->button(QDialogButtonBox::Ok));
        cancelButton = globalRect(buttons->button(QDialogButtonBox::Cancel));
        cut = reason(dialog);
        tip = dialog.findChild<QLabel*>("ValueError")->toolTip();
        described = field(dialog)->accessibleDescription();
        dialog.reject();
        return dialog.result();
    });
    chooseFromMenu();
    EXPECT_TRUE(screen.contains(dialogFrame))
        << dialogFrame.x() << "," << dialogFrame.y() << " " << dialogFrame.width() << "x"
        << dialogFrame.height() << " on " << screen.width() << "x" << screen.height();
    // The buttons are checked apart from the frame, since a layout short of room could push them
    // outside it.
    EXPECT_TRUE(screen.contains(okButton));
    EXPECT_TRUE(screen.contains(cancelButton));
    EXPECT_TRUE(cut.endsWith("…")) << cut.right(20).toStdString();
    EXPECT_TRUE(tip.startsWith("Лишнее в конце: ")) << tip.left(40).toStdString();
    // The surplus starts at the first extra 1%, without its leading space. Of the 3000 copies that
    // leaves 2999 with the space in front.
    EXPECT_TRUE(tip.contains(QString(" 1%").repeated(2999))) << "the tool tip holds all of it";
    // Compared as a truth value, so a failure does not print thousands of characters twice.
    EXPECT_TRUE(described == tip) << "a screen reader hears all of it";
}

TEST_F(ColoursByValueTest, EachRefusalNamesItsCause) {
    openAndRefresh();
    // The examples inside the reasons use the system's decimal mark, so the expected texts are
    // built with it, while the typed entries stay as written.
    const QString mark = QLocale::system().decimalPoint();
    const std::pair<const char*, QString> cases[] = {
        {"1m", "m — это милли или мега? Пишите M или М"},
        {"4,7 мОм", "m — это милли или мега? Пишите M или М"},
        {"1,2,3",
         "Второй десятичный знак: в номинале он один, а в коде вроде 4K7 его место "
         "занимает буква. Пишите 4" +
             mark + "7к или 4K7"},
        {"4K7K", "Второй множитель: пишите один, например 4" + mark + "7к или 4K7"},
        {"5,", "У десятичного знака нужны цифры с обеих сторон, например 0" + mark + "5"},
        {"4,7к 5% 1%",
         "Лишнее в конце: «1%». Пишите номинал и один допуск, например 4" + mark + "7к 5%"},
        {"0", "Номинал не может быть нулевым"},
        {"к", "Номинал не читается: введите число с множителем и допуском, например 4" + mark +
                  "7к 5%, 4K7 или R47"},
    };
    QStringList reasons;
    answerNext([&](QDialog& dialog) {
        // All entries go through one open dialog. None may be accepted, or the entries after it
        // would be typed into a finished dialog.
        for (const auto& [entry, reason] : cases) {
            type(dialog, entry);
            pressOk(dialog);
            // The class name is needed because the loop's own reason hides the helper.
            reasons << ColoursByValueTest::reason(dialog);
        }
        dialog.reject();
        return dialog.result();
    });
    chooseFromMenu();
    // Has to stop the test on a mismatch, as the loop below indexes both lists together.
    ASSERT_EQ(reasons.size(), qsizetype(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reasons[qsizetype(i)], cases[i].second) << cases[i].first;
    }
}
