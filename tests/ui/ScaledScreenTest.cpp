// SPDX-License-Identifier: MIT
// On a screen scaled by 2 (the test runs with QT_SCALE_FACTOR=2) the resistor picture and the
// painted bands have twice the device pixels and the same geometry in device-independent
// pixels: the picture comes from its rendering at twice the size, the band outline is one
// device-independent pixel wide.

#include "WindowTest.h"
#include "ui/widgets/PlatformColour.h"

namespace {

class ScaledScreenTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openAndRefresh();
        ASSERT_EQ(window->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
    QImage grabbed(const QString& name) const {
        const QPixmap pixmap = child(name)->grab();
        EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << name.toStdString();
        return pixmap.toImage();
    }
};

TEST_F(ScaledScreenTest, ThePictureHasTheDetailOfItsDoubleRendering) {
    EXPECT_EQ(child("Image1")->geometry(), QRect(0, 9, 324, 81));
    const QImage picture = grabbed("Image1");
    ASSERT_EQ(picture.size(), QSize(648, 162));
    // A picture enlarged from its single-size bitmap repeats every row twice; the shading of
    // the end caps changes from one device row to the next.
    int oddRowsDiffering = 0;
    for (int y = 20; y + 1 < 140; y += 2) {
        if (picture.pixel(120, y) != picture.pixel(120, y + 1)) ++oddRowsDiffering;
    }
    EXPECT_GT(oddRowsDiffering, 10);
}

TEST_F(ScaledScreenTest, ABandKeepsItsGeometryWithASharpOutline) {
    click(cell(3, 1));
    EXPECT_EQ(child("Image4")->geometry(), QRect(146, 16, 25, 62));
    const QImage band = grabbed("Image4");
    ASSERT_EQ(band.size(), QSize(50, 124));
    const QColor silver = ui::ToQColor(12369084), black(Qt::black);
    // point | colour: the outline is two device pixels wide on each side, the fill exact.
    const std::pair<QPoint, QColor> cases[] = {
        {{0, 60}, black},  {{1, 60}, black},   {{2, 60}, silver}, {{49, 60}, black},
        {{48, 60}, black}, {{47, 60}, silver}, {{24, 0}, black},  {{24, 1}, black},
        {{24, 2}, silver}, {{24, 123}, silver}};
    for (const auto& [point, colour] : cases) {
        EXPECT_EQ(band.pixelColor(point), colour) << point.x() << "," << point.y();
    }
}

}  // namespace
