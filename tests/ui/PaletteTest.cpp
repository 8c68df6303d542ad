// SPDX-License-Identifier: MIT
// The frames the window draws itself take the palette's text colour: black as designed in a
// light palette, light under a dark desktop palette, where they stay visible. Designed colours
// of legends, results and band outlines stay as designed.

#include <QApplication>
#include <QPalette>

#include "WindowTest.h"
#include "ui/widgets/PlatformColour.h"

namespace {

// A dark desktop palette as dark themes set it: light text on dark grounds.
QPalette DarkPalette() {
    const QColor light(230, 230, 230);
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                       {QPalette::WindowText, light},
                                       {QPalette::Base, QColor(35, 35, 35)},
                                       {QPalette::Text, light},
                                       {QPalette::Button, QColor(60, 60, 60)},
                                       {QPalette::ButtonText, light}}) {
        dark.setColor(role, colour);
    }
    return dark;
}

struct PaletteCase {
    const char* name;
    bool dark;
    QColor frame;
};

class PaletteTest : public WindowTest, public ::testing::WithParamInterface<PaletteCase> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        previous = QApplication::palette();
        if (GetParam().dark) QApplication::setPalette(DarkPalette());
        openAndRefresh();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(previous);
    }

    QPalette previous;
};

// Labels with and without designed colours: a caption, the result, a legend, a grid cell.
TEST_P(PaletteTest, FramesTakeThePalettesTextColour) {
    for (const int label : {67, 69, 72, 7 + 12 * 2}) {
        SCOPED_TRACE(label);
        const QImage image = staticText(label)->grab().toImage();
        const int right = image.width() - 1, bottom = image.height() - 1;
        for (const QPoint edge : {QPoint(0, bottom / 2), QPoint(right / 2, 0),
                                  QPoint(right, bottom / 2), QPoint(right / 2, bottom)}) {
            EXPECT_EQ(image.pixelColor(edge), GetParam().frame) << edge.x() << "," << edge.y();
        }
    }
}

TEST_P(PaletteTest, CaptionsFollowThePaletteAndDesignedColoursStay) {
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(staticText(67)->palette().color(QPalette::WindowText), text);  // «Полос»
    EXPECT_EQ(staticText(69)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(staticText(72)->palette().color(QPalette::Window), QColor(Qt::black));  // «Черный»
    EXPECT_EQ(staticText(72)->palette().color(QPalette::WindowText), QColor(Qt::white));
    click(cell(1, 7));
    EXPECT_EQ(child("Image2")->grab().toImage().pixelColor(0, 30), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest,
                         ::testing::Values(PaletteCase{"Light", false, QColor(Qt::black)},
                                           PaletteCase{"Dark", true, QColor(230, 230, 230)}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
