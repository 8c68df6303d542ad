// SPDX-License-Identifier: MIT
// The band-count list: relabelling at once, the deferred refresh and the hidden cells.

#include "WindowTest.h"

// Checks which grid cells, captions and band images each band count leaves on show, and when they
// change. Choosing an entry relabels the columns and saves the setting at once, while a timer
// delays the showing of column 5, so the tests look at the window both before and after
// waitForRefresh(). The helpers turn widget state into joined strings, which lets one comparison
// cover a whole column or the whole grid.
class BandCountTest : public WindowTest {
  protected:
    // The captions of one grid column, rows 1 to 12, joined by "|".
    QString captions(int column) const {
        // Twelve rows give eleven separators even when the captions are empty, so a blank column
        // reads as eleven bars, which is what kBlank holds.
        QStringList texts;
        for (int row = 1; row <= 12; ++row) texts << cell(column, row)->text();
        return texts.join('|');
    }
    QString visibleCells() const {
        QStringList names;
        // Cell numbers run down the columns, twelve to a column: 7 to 18 are column 1, 19 to 30
        // column 2, and so on up to 55 to 66 for column 5.
        for (int number = 7; number <= 66; ++number) {
            // isHidden() reports the cell's own hidden flag, so the result doesn't depend on
            // whether its parent is on screen.
            if (!staticText(number)->isHidden()) names << QString::number(number);
        }
        return names.join(',');
    }
    bool imageShown(int number) const {
        return !child("Image" + QString::number(number))->isHidden();
    }

    static QString range(int first, int last, const QList<int>& without = {}) {
        QStringList numbers;
        for (int number = first; number <= last; ++number) {
            if (!without.contains(number)) numbers << QString::number(number);
        }
        return numbers.join(',');
    }
};

// Three empty rows come before the 1, as a first digit can't be 0. They match cells 7, 8 and 9,
// which the visible ranges below leave out.
const QString kDigitsFrom1 = "|||1|2|3|4|5|6|7|8|9";
const QString kDigitsFrom0 = "||0|1|2|3|4|5|6|7|8|9";
const QString kMultipliers = "x0,01|x0,1|x1|x10|x100|x10^3|x10^4|x10^5|x10^6|x10^7|x10^8|x10^9";
const QString kBlank(11, '|');

TEST_F(BandCountTest, FourBandsAfterTheFirstRefresh) {
    openAndRefresh();
    EXPECT_EQ(captions(1), kDigitsFrom1);
    EXPECT_EQ(captions(2), kDigitsFrom0);
    EXPECT_EQ(captions(3), localNumber(kMultipliers));
    EXPECT_EQ(captions(4), kBlank);
    EXPECT_EQ(visibleCells(), range(10, 54, {19, 20}));
    EXPECT_TRUE(imageShown(2) && imageShown(3) && imageShown(4) && imageShown(5));
    EXPECT_FALSE(imageShown(6));
}

TEST_F(BandCountTest, ChoosingFiveRelabelsAtOnceAndShowsColumnFiveAfterTheRefresh) {
    TForm1& form = openAndRefresh();
    chooseBandCount("5");
    EXPECT_EQ(form.bandCount(), 5);
    EXPECT_TRUE(timer()->isActive());
    // With five bands column 3 turns from multiplier into third digit. Its first two rows then
    // have no caption, which is why cells 31 and 32 are missing after the refresh.
    EXPECT_EQ(captions(3), kDigitsFrom0);
    EXPECT_EQ(captions(4), localNumber(kMultipliers));
    // COUNT holds the list index and not the number of bands: the entries 3, 4 and 5 have the
    // indexes 0, 1 and 2.
    EXPECT_TRUE(readFile(settingsPath()).contains("COUNT=2\r\n"));
    EXPECT_TRUE(staticText(55)->isHidden()) << "column 5 waits for the refresh";

    waitForRefresh();
    EXPECT_EQ(visibleCells(), range(10, 66, {19, 20, 31, 32}));
    EXPECT_TRUE(imageShown(6));
    EXPECT_EQ(captions(5), kBlank);
    EXPECT_EQ(window->focusWidget(), bandList()) << "a choice by keys keeps the focus there";
}

TEST_F(BandCountTest, ChoosingThreeHidesColumnsFourAndFiveButKeepsTheirBands) {
    TForm1& form = openAndRefresh();
    click(cell(4, 2));
    chooseBandCount("5");
    waitForRefresh();
    click(cell(5, 4));
    chooseBandCount("3");
    waitForRefresh();
    EXPECT_EQ(form.bandCount(), 3);
    EXPECT_EQ(visibleCells(), range(10, 42, {19, 20}));
    EXPECT_FALSE(imageShown(5));
    EXPECT_FALSE(imageShown(6));
    EXPECT_EQ(form.band(4), 2);
    EXPECT_EQ(form.band(5), 4);
    EXPECT_EQ(captions(3), localNumber(kMultipliers));
}

TEST_F(BandCountTest, SeveralChangesWithinTheDelayGiveOneRefresh) {
    openAndRefresh();
    int refreshes = 0;
    // Connected after the opening refresh, so that one isn't counted.
    QObject::connect(timer(), &QTimer::timeout, [&refreshes] { ++refreshes; });
    chooseBandCount("5");
    // Restarting a running QTimer gives it a new timer id; keeping the pending time keeps it.
    const int pending = timer()->timerId();
    chooseBandCount("3");
    EXPECT_EQ(timer()->timerId(), pending) << "the pending refresh keeps its time";
    waitForRefresh();
    EXPECT_FALSE(timer()->isActive()) << "no second refresh is pending";
    EXPECT_EQ(refreshes, 1);
}

TEST_F(BandCountTest, AStoredCountOutsideTheListSelectsNoEntry) {
    writeFile(settingsPath(), "[COMBOCOUNT]\r\nCOUNT=7\r\n[CHECK]\r\nCHEC=0\r\n");
    TForm1& form = openAndRefresh();
    EXPECT_EQ(bandList()->currentIndex(), -1);
    EXPECT_EQ(bandList()->currentText(), "");
    // No entry is index -1, and the count follows as index plus 3: -1 + 3 = 2.
    EXPECT_EQ(form.bandCount(), 2);
    EXPECT_EQ(visibleCells(), range(7, 30)) << "only columns 1 and 2, nothing hidden by the text";
    EXPECT_FALSE(imageShown(4) || imageShown(5) || imageShown(6));
    EXPECT_TRUE(imageShown(2) && imageShown(3));
    EXPECT_EQ(captions(2), kBlank);
    EXPECT_EQ(captions(1), kBlank) << "column 1 keeps what it showed: nothing yet";
    EXPECT_TRUE(readFile(settingsPath()).contains("COUNT=7")) << "the switch did not change";
}

TEST_F(BandCountTest, ANestedSaveWritesAnOutOfRangeCountBackAsNoEntry) {
    // Unlike the test above, CHEC=2 turns the switch on while the window opens. The save this
    // causes writes the list's index, -1, over the stored 7.
    writeFile(settingsPath(), "[COMBOCOUNT]\r\nCOUNT=7\r\n[CHECK]\r\nCHEC=2\r\n");
    openAndRefresh();
    EXPECT_TRUE(autoAdd()->isChecked());
    const QByteArray file = readFile(settingsPath());
    EXPECT_TRUE(file.contains("COUNT=-1\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("CHEC=2\r\n"))
        << "the switch is on as the file says; what the window did not change keeps its text";
}
