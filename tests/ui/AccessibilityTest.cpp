// SPDX-License-Identifier: MIT
// What assistive technology finds in the window: roles, names, descriptions and states. The
// events that reach a screen reader need a live AT-SPI bus; at-spi-reading.py listens to them.

#include <QAccessible>
#include <QLineEdit>

#include "WindowTest.h"

namespace {

// Drives the real window and reads it back through Qt's accessibility interfaces, as a screen
// reader would. Tests open the window, pick cells or change the band count, wait for the refresh
// that relabels the cells, and then compare roles, names, descriptions and states. A table of
// sample cells supplies the expected texts for three, four and five bands.
struct CellText {
    const char* bandCount;
    int column;
    int row;
    const char* colour;
    const char* caption;  // with a comma as decimal separator
    const char* band;     // the band and its role
    const char* meaning;  // what the colour means there, the tool tip; "" for none
};

// A cell's meaning depends on the band count as well as on its place: red in column 3 is the
// multiplier ×100 with four bands but the digit 2 with five. With three bands column 4 has no
// role, so its meaning is empty.
const CellText kCellTexts[] = {
    {"4", 2, 10, "Фиолетовый", "7", "полоса 2, вторая цифра", "Фиолетовый: цифра 7"},
    {"4", 1, 1, "Серебрянный", "", "полоса 1, первая цифра", "Серебрянный: не обозначает цифру"},
    {"4", 1, 3, "Черный", "", "полоса 1, первая цифра", "Черный: цифра 0"},
    {"4", 3, 5, "Красный", "x100", "полоса 3, множитель", "Красный: множитель ×100"},
    {"4", 3, 1, "Серебрянный", "x0,01", "полоса 3, множитель", "Серебрянный: множитель ×0,01"},
    {"4", 4, 2, "Золотой", "", "полоса 4, допуск", "Золотой: допуск 5%"},
    {"4", 4, 3, "Черный", "", "полоса 4, допуск", "Черный: не обозначает допуск"},
    {"5", 3, 5, "Красный", "2", "полоса 3, третья цифра", "Красный: цифра 2"},
    {"5", 4, 12, "Белый", "x10^9", "полоса 4, множитель", "Белый: множитель ×10^9"},
    {"5", 5, 8, "Зеленый", "", "полоса 5, допуск", "Зеленый: допуск 0,5%"},
    {"3", 3, 4, "Коричневый", "x10", "полоса 3, множитель", "Коричневый: множитель ×10"},
    {"3", 4, 4, "Коричневый", "", "полоса 4", ""},
};

}  // namespace

class AccessibilityTest : public WindowTest {
  protected:
    // Qt keeps ownership of the interface, so callers must not delete it. The helpers below use
    // the result without a null check and so need an object that has an interface.
    static QAccessibleInterface* of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString name(QObject* object) { return of(object)->text(QAccessible::Name); }
    static QString description(QObject* object) {
        return of(object)->text(QAccessible::Description);
    }
};

TEST_F(AccessibilityTest, CellsAreRadioButtonsNamedByColourCaptionAndRoleAndSayTheirMeaning) {
    openAndRefresh();
    for (const CellText& expected : kCellTexts) {
        // The band count changes just where a row asks for another one, and the cell is read after
        // the refresh, when its texts fit the new count.
        if (bandList()->currentText() != expected.bandCount) {
            chooseBandCount(expected.bandCount);
            waitForRefresh();
        }
        ui::StaticText* labelled = cell(expected.column, expected.row);
        EXPECT_EQ(of(labelled)->role(), QAccessible::RadioButton);
        // A caption such as "x0,01" starts with x, which marks the meaning below as a multiplier
        // to be localised too. The tolerance "допуск 0,5%" has an empty caption and keeps its
        // comma.
        const QString caption = localNumber(QString::fromUtf8(expected.caption));
        EXPECT_EQ(name(labelled),
                  QString::fromUtf8(expected.colour) + (caption.isEmpty() ? "" : ", " + caption));
        // A multiplier follows the locale as its caption does; a tolerance is written as the
        // tolerance label writes it.
        const QString meaning = caption.startsWith('x')
                                    ? localNumber(QString::fromUtf8(expected.meaning))
                                    : QString::fromUtf8(expected.meaning);
        EXPECT_EQ(labelled->toolTip(), meaning);
        // With an empty meaning the description is the band alone, without the full stop and
        // blank.
        EXPECT_EQ(description(labelled),
                  QString::fromUtf8(expected.band) + (meaning.isEmpty() ? "" : ". " + meaning));
    }
}

TEST_F(AccessibilityTest, TheChosenCellIsCheckedInItsColumnAcrossRelabelling) {
    openAndRefresh();
    const auto checked = [](QObject* cell) { return of(cell)->state().checked; };
    EXPECT_TRUE(of(cell(1, 7))->state().checkable);
    EXPECT_FALSE(checked(cell(1, 7)));
    click(cell(1, 7));
    click(cell(2, 10));
    EXPECT_TRUE(checked(cell(1, 7)));
    EXPECT_TRUE(checked(cell(2, 10)));
    // Presses through the accessibility action, without a mouse event. Row 9 takes over from row 7
    // in column 1, and column 2 keeps its choice.
    of(cell(1, 9))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->band(1), 9) << "pressing picks as a click does";
    EXPECT_TRUE(checked(cell(1, 9)));
    EXPECT_FALSE(checked(cell(1, 7))) << "one chosen cell per column";
    EXPECT_TRUE(checked(cell(2, 10)));

    // Relabelling must neither drop nor move a choice: the same rows stay checked under the new
    // count.
    chooseBandCount("5");
    waitForRefresh();
    EXPECT_TRUE(checked(cell(1, 9)));
    EXPECT_TRUE(checked(cell(2, 10)));
    // Digit rows start at 3 with black for 0, so row 9 stands for 6 and row 10 for 7.
    EXPECT_EQ(name(cell(1, 9)), "Голубой, 6");
    EXPECT_EQ(description(cell(2, 10)), "полоса 2, вторая цифра. Фиолетовый: цифра 7");
}

TEST_F(AccessibilityTest, LegendsAreButtonsThatOpenThePanel) {
    openAndRefresh();
    // Legends are found by the same numbers, 70 to 81, that their CL and CLF keys carry in the
    // settings file.
    for (int legend = 70; legend <= 81; ++legend) {
        EXPECT_EQ(of(staticText(legend))->role(), QAccessible::Button);
        EXPECT_EQ(name(staticText(legend)), staticText(legend)->text());
        EXPECT_FALSE(description(staticText(legend)).isEmpty());
    }
    EXPECT_EQ(name(staticText(79)), "Фиолетовый");
    of(staticText(79))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(child("Panel2")->isVisible());
}

TEST_F(AccessibilityTest, ControlsHaveNames) {
    openAndRefresh();
    EXPECT_EQ(name(child("Edit1")), "Обозначение");
    EXPECT_EQ(name(list()), "Результаты");
    // AT-SPI names a combo box by its entry, so the caption «Полос» labels it.
    const auto labels = of(bandList())->relations(QAccessible::Label);
    // Stops the test here on a wrong count, since labels[0] would not exist in an empty list.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), staticText(67));
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Полос");
    EXPECT_EQ(of(child("Image1"))->role(), QAccessible::Graphic);
    EXPECT_EQ(name(child("Image1")), "Резистор");
    EXPECT_EQ(name(staticText(69)), "Результат");
}

TEST_F(AccessibilityTest, AShownResultAndPaintedBandsNameTheirLabelAndPicture) {
    openAndRefresh();
    autoAdd()->setChecked(false);
    // Yellow 4 and violet 7 make 47, red multiplies by 100 and gold means 5%: 4700 ohms, the
    // "4,7кОм 5%" expected at the end.
    for (const auto& [column, colour] : {std::pair{1, 7}, {2, 10}, {3, 5}, {4, 2}}) {
        click(cell(column, colour));
    }
    EXPECT_EQ(name(child("Image1")), "Резистор: Желтый, Фиолетовый, Красный, Золотой");
    chooseBandCount("3");
    waitForRefresh();
    EXPECT_EQ(name(child("Image1")), "Резистор: Желтый, Фиолетовый, Красный")
        << "a band the count leaves out is not on the picture";
    // Back at four bands, the gold picked earlier counts again; without it the result would lack
    // its 5%.
    chooseBandCount("4");
    waitForRefresh();

    click(child("Button2"));
    EXPECT_EQ(name(staticText(69)), "Результат: " + localNumber("4,7кОм") + " 5%");
}
