// SPDX-License-Identifier: MIT
// Clicking grid cells records the bands and paints them on the resistor picture.

#include "WindowTest.h"
#include "ui/widgets/PlatformColour.h"

// Checks colours on grabbed images, so a band that is recorded but not painted, or painted in the
// wrong place, fails here.
class BandSelectionTest : public WindowTest {
  protected:
    // The number is the image's own and runs one ahead of the band's: band 3 is Image4, band 5 is
    // Image6.
    QImage bandImage(int number) const {
        return child("Image" + QString::number(number))->grab().toImage();
    }
};

TEST_F(BandSelectionTest, AClickPaintsTheBandWithAnOutlineOpenAtTheBottom) {
    TForm1& form = openAndRefresh();
    click(cell(3, 1));
    EXPECT_EQ(form.band(3), 1);
    const QImage band = bandImage(4);
    ASSERT_EQ(band.size(), QSize(25, 62));
    const QColor silver = ui::ToQColor(12369084);
    EXPECT_EQ(band.pixelColor(12, 30), silver);
    EXPECT_EQ(band.pixelColor(12, 61), silver) << "the bottom outline falls below the image";
    // In a 25 by 62 image x 0 and 24 are the side edges and y 0 is the top. The left side is black
    // down to row 61, where the middle is still silver.
    for (const QPoint outline : {QPoint(0, 30), QPoint(24, 30), QPoint(12, 0), QPoint(0, 61)}) {
        EXPECT_EQ(band.pixelColor(outline), QColor(Qt::black)) << outline.x() << "," << outline.y();
    }
}

TEST_F(BandSelectionTest, TheFifthBandIsWiderAndPaintsStayAcrossBandCountChanges) {
    TForm1& form = openAndRefresh();
    chooseBandCount("5");
    waitForRefresh();
    click(cell(5, 12));
    EXPECT_EQ(form.band(5), 12);
    // Black at x 31 and white at 30 put the right outline at 31, so this image is 32 wide against
    // 25 for Image4.
    EXPECT_EQ(bandImage(6).pixelColor(31, 30), QColor(Qt::black));
    EXPECT_EQ(bandImage(6).pixelColor(30, 30), QColor(Qt::white));

    // No cell is clicked between these changes, so white at the end can come only from the earlier
    // paint.
    chooseBandCount("3");
    waitForRefresh();
    chooseBandCount("5");
    waitForRefresh();
    EXPECT_EQ(bandImage(6).pixelColor(15, 30), QColor(Qt::white));
}

TEST_F(BandSelectionTest, TheLastClickInAColumnCounts) {
    TForm1& form = openAndRefresh();
    const QPoint secondBand(114 + 12, 16 + 30);
    // Sampled before the first click, as the reference for the second band, which this test leaves
    // unchosen.
    const QColor beneath = child("Panel1")->grab().toImage().pixelColor(secondBand);
    click(cell(1, 7));
    click(cell(1, 10));
    EXPECT_EQ(form.band(1), 10);
    EXPECT_EQ(bandImage(2).pixelColor(12, 30), ui::ToQColor(16711808));
    EXPECT_EQ(form.band(2), 0);
    EXPECT_EQ(child("Panel1")->grab().toImage().pixelColor(secondBand), beneath)
        << "an unchosen band lets the picture show through";
}

TEST_F(BandSelectionTest, ALegendRecolouredLaterLeavesPaintedBandsAlone) {
    openAndRefresh();
    click(cell(1, 5));
    answerNext(
        accepting([](QDialog& dialog) { dialog.setProperty("currentColor", QColor(Qt::green)); }));
    // The answer must already be queued here, because Button3 opens the colour dialog that
    // consumes it.
    click(staticText(74));
    click(child("Button3"));
    waitForRefresh();
    EXPECT_EQ(cell(1, 5)->color(), ui::ToPlatformColour(QColor(Qt::green)));
    EXPECT_EQ(bandImage(2).pixelColor(12, 30), QColor(Qt::red));
}
