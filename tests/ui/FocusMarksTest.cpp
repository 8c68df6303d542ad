// SPDX-License-Identifier: MIT
// The focus frame and the chosen-cell mark: inside the cell's border, in black or white against
// whatever colours the cell has, the centre left in the legend's colours.

#include "WindowTest.h"
#include "ui/widgets/PlatformColour.h"

// Checks the colours and the drawn pixels of the marks for the focus and the chosen cell. The
// first test works on plain colour numbers; the fixture opens an active window with a mid grey
// configured, and its tests compare pixels of grabbed widgets with each widget's own colour. A
// mark in a cell must reach a contrast ratio of 4.5, while background pixels must match exactly.
TEST(ContrastingColour, StandsOutAgainstAnyBackground) {
    std::vector<int> backgrounds;
    for (int grey = 0; grey <= 255; ++grey) backgrounds.push_back(grey * 0x010101);
    for (const int primary : {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00}) {
        backgrounds.push_back(primary);
    }
    for (const int background : backgrounds) {
        EXPECT_GE(ui::ContrastRatio(background, ui::ContrastingColour(background)), 4.5)
            << std::hex << background;
    }
    EXPECT_EQ(ui::ContrastingColour(0), 0xFFFFFF);
    EXPECT_EQ(ui::ContrastingColour(0xFFFFFF), 0);
}

class FocusMarksTest : public WindowTest {
  protected:
    // 7829367 is 0x777777. By the usual WCAG formula black reaches about 4.69 against it and white
    // only about 4.48, so just one of the two passes the 4.5 limit.
    void SetUp() override {
        WindowTest::SetUp();
        // The user's own colour for brown: a mid grey, where black and white stand out least.
        writeFile(settingsPath(), "[COLORS]\r\nCL73=7829367\r\n");
        openAndRefresh();
        window->activateWindow();
        // Qt gives a widget the keyboard focus only while its window is active. A failure here is
        // fatal in SetUp, so the test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    static QImage look(QWidget* widget) { return widget->grab().toImage(); }
};

TEST_F(FocusMarksTest, TheFocusFrameRunsInsideTheBorderAndStandsOut) {
    // A frame pixel on each side, then pixels just inside it, which keep the background.
    const QPoint frame[] = {{1, 16}, {2, 16}, {54, 16}, {55, 16},
                            {28, 1}, {28, 2}, {28, 30}, {28, 31}};
    const QPoint background[] = {{3, 16}, {53, 16}, {10, 27}};
    for (int row = 3; row <= 12; ++row) {
        ui::StaticText* painted = cell(2, row);
        const QColor own = ui::ToQColor(painted->color());
        // The chosen-cell mark would cover this pixel too, so the check also relies on nothing
        // having been picked in column 2.
        EXPECT_EQ(look(painted).pixelColor(1, 16), own) << "no frame without the focus";
        painted->setFocus();
        const QImage focused = look(painted);
        for (const QPoint at : frame) {
            EXPECT_GE(
                ui::ContrastRatio(ui::ToPlatformColour(focused.pixelColor(at)), painted->color()),
                4.5)
                << "row " << row << " at " << at.x() << "," << at.y();
        }
        for (const QPoint at : background) EXPECT_EQ(focused.pixelColor(at), own) << "row " << row;
        EXPECT_EQ(focused.pixelColor(0, 16), QColor(Qt::black)) << "the border stays";
    }
    staticText(75)->setFocus();
    EXPECT_NE(look(staticText(75)).pixelColor(1, 10), ui::ToQColor(staticText(75)->color()))
        << "legends show the frame too";
}

TEST_F(FocusMarksTest, TheChosenCellOfEachColumnCarriesAMarkAtItsEdge) {
    click(cell(1, 4));
    click(cell(2, 4));
    click(cell(2, 9));
    for (const auto& [column, row, chosen] :
         {std::tuple{1, 4, true}, {2, 4, false}, {2, 9, true}, {3, 4, false}}) {
        ui::StaticText* painted = cell(column, row);
        const QImage image = look(painted);
        const QColor own = ui::ToQColor(painted->color());
        // x 6 lies inside the two-pixel focus frame, so only the chosen-cell mark can colour it; x
        // 7 is the first pixel past the mark.
        for (const int x : {1, 6}) {
            const double ratio =
                ui::ContrastRatio(ui::ToPlatformColour(image.pixelColor(x, 16)), painted->color());
            EXPECT_EQ(ratio >= 4.5, chosen) << column << "," << row << " x " << x;
        }
        EXPECT_EQ(image.pixelColor(7, 16), own) << "the mark keeps to the edge";
        EXPECT_EQ(image.pixelColor(10, 27), own);
    }
}
