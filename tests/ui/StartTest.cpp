// SPDX-License-Identifier: MIT
// The window at start and its first refresh.

#include <QMenuBar>

#include "WindowTest.h"
#include "model/ColourTable.h"

namespace {

// The legends' captions by design, by colour number.
const char* const kCaptions[] = {"Серебрянный", "Золотой",    "Черный", "Коричневый",
                                 "Красный",     "Оранжевый",  "Желтый", "Зеленый",
                                 "Голубой",     "Фиолетовый", "Серый",  "Белый"};

}  // namespace

// The checks read what the constructor and show() leave behind: no event loop turn comes between,
// so the 50 ms timer is still running and its refresh has not touched any control.
TEST_F(WindowTest, BeforeTheFirstRefreshTheGridIsBlankAndTheLegendsAsDesigned) {
    TForm1& form = showWithoutWaiting();
    EXPECT_EQ(form.windowTitle(), "Цвет -> Номинал");
    // The client area keeps its size under the menu bar, and the window cannot be resized.
    ASSERT_NE(form.centralWidget(), nullptr);
    EXPECT_EQ(form.centralWidget()->size(), QSize(647, 494));
    EXPECT_EQ(form.centralWidget()->pos(), QPoint(0, form.menuBar()->height()));
    EXPECT_EQ(form.size(), QSize(647, 494 + form.menuBar()->height()));
    EXPECT_GT(form.menuBar()->height(), 0);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The list already offers "4" while bandCount() below is still 0: the window takes the count
    // over at the first refresh, after which FirstStartInAnEmptyDirectoryWritesTheSettingsFile
    // expects 4.
    EXPECT_EQ(bandList()->currentText(), "4");
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 50);
    EXPECT_FALSE(autoAdd()->isChecked());
    EXPECT_EQ(form.bandCount(), 0);
    // These are the 60 grid cells, five columns of twelve, numbered as cell() does: cell(1, 1) is
    // 7 and cell(5, 12) is 7 + 48 + 11 = 66.
    for (int number = 7; number <= 66; ++number) EXPECT_EQ(staticText(number)->text(), "");
    // Colour numbers start at 1, array indexes at 0 and legend labels at 70, so colour 1 is
    // kColours[0] on StaticText70 and colour 12 is kColours[11] on StaticText81.
    for (int colour = 1; colour <= 12; ++colour) {
        const model::ColourInfo& info = model::kColours[static_cast<std::size_t>(colour - 1)];
        ui::StaticText* legend = staticText(69 + colour);
        EXPECT_EQ(legend->text(), QString::fromUtf8(kCaptions[colour - 1]));
        EXPECT_EQ(legend->color(), info.background);
        EXPECT_EQ(legend->fontColor(), info.font);
        EXPECT_EQ(legend->property("tag").toInt(), 69 + colour);
    }
    EXPECT_FALSE(child("Panel2")->isVisible());
    EXPECT_EQ(staticText(82)->text(), "%");
    EXPECT_EQ(staticText(69)->text(), "");
}

// The window system's window is made at its final size, menu bar and all.
TEST_F(WindowTest, TheWindowHasItsFixedSizeBeforeItIsShown) {
    // Made here by hand because open() and showWithoutWaiting() both show the window, and the
    // sizes must be read before that.
    window = std::make_unique<TForm1>();
    // The menu bar's height comes from its size hint here and from its actual height after show().
    // The total must match both times, so a window that grew on being shown would fail.
    EXPECT_EQ(window->size(), QSize(647, 494 + window->menuBar()->sizeHint().height()));
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    window->show();
    EXPECT_EQ(window->size(), QSize(647, 494 + window->menuBar()->height()));
}

TEST_F(WindowTest, ControlsStandWhereDesigned) {
    open();
    const std::vector<std::pair<QString, QRect>> places = {
        {"StaticText1", {0, 0, 641, 97}},      {"ComboBox1", {336, 28, 41, 21}},
        {"StaticText7", {8, 104, 57, 33}},     {"StaticText66", {264, 456, 57, 33}},
        {"StaticText67", {328, 8, 57, 17}},    {"StaticText68", {384, 8, 249, 17}},
        {"StaticText69", {384, 24, 249, 41}},  {"StaticText70", {328, 110, 161, 21}},
        {"StaticText81", {328, 462, 161, 21}}, {"Button2", {536, 112, 105, 57}},
        {"StaticText82", {584, 24, 49, 22}},   {"Memo1", {504, 232, 137, 257}},
        {"CheckBox1", {520, 176, 121, 25}},    {"Button1", {536, 176, 105, 25}},
        {"StaticText83", {527, 204, 97, 27}},  {"Edit1", {551, 208, 54, 21}},
        {"Panel1", {5, 2, 323, 93}},           {"Image1", {0, 9, 324, 81}},
        {"Image2", {82, 16, 25, 62}},          {"Image6", {210, 16, 32, 62}},
        {"Panel2", {8, 104, 313, 385}},        {"StaticText84", {8, 8, 297, 49}},
        {"StaticText85", {8, 56, 297, 41}},    {"Button3", {24, 64, 113, 25}},
        {"Button4", {168, 64, 113, 25}},       {"StaticText86", {328, 68, 313, 26}},
    };
    // geometry() counts from each control's own parent, so places of controls with different
    // parents cannot be compared directly.
    for (const auto& [name, geometry] : places)
        EXPECT_EQ(child(name)->geometry(), geometry) << name.toStdString();
    // The places are the client area's, under the menu bar.
    for (const char* name : {"StaticText1", "ComboBox1", "Memo1", "Panel1", "Panel2"})
        EXPECT_EQ(child(name)->parentWidget(), window->centralWidget()) << name;
    EXPECT_EQ(child("Button3")->property("tag").toInt(), 1);
    EXPECT_EQ(child("Button4")->property("tag").toInt(), 2);
    // Button1 covers the switch but for its check square.
    QWidget* client = window->centralWidget();
    // childAt() gives the topmost visible child at a point. x = 528 lies inside CheckBox1, which
    // starts at 520, but left of Button1, which starts at 536; x = 560 lies in both, so there the
    // button must win. Changing the stacking order of the two breaks the second check.
    EXPECT_EQ(client->childAt(QPoint(528, 188)), child("CheckBox1"));
    EXPECT_EQ(client->childAt(QPoint(560, 188)), child("Button1"));
    // The reading check lies over the top strip.
    EXPECT_EQ(client->childAt(QPoint(400, 80)), child("StaticText86"));
}

// The picture is read when first painted; its white background is see-through, so the panel
// shows round the resistor.
TEST_F(WindowTest, TheResistorPictureShowsOnThePanelWithoutItsWhite) {
    open();
    const QImage panel = child("Panel1")->grab().toImage();
    // Image1 starts 9 pixels down, so y = 3 is above it and y = 11 is its third row. The points
    // are pixels of the grabbed image, which match widget coordinates at a device pixel ratio of
    // 1.
    const QColor panelColour = panel.pixelColor(2, 3);  // above the picture
    EXPECT_NE(panelColour, QColor(Qt::white));
    EXPECT_EQ(panel.pixelColor(2, 11), panelColour) << "the picture's white corner";
    // The corner check would also pass if no picture were painted at all; a body that differs from
    // both the panel and white shows that it was.
    const QColor body = panel.pixelColor(110, 39);
    EXPECT_NE(body, panelColour) << "the resistor's body";
    EXPECT_NE(body, QColor(Qt::white)) << "the resistor's body";
}

TEST_F(WindowTest, FirstStartInAnEmptyDirectoryWritesTheSettingsFile) {
    TForm1& form = openAndRefresh();
    EXPECT_EQ(form.bandCount(), 4);
    EXPECT_TRUE(autoAdd()->isChecked()) << "the switch is on by default";
    EXPECT_EQ(window->focusWidget(), child("Button1"));
    // Only the two ends of the file are pinned down. COUNT holds the band count less 3, so 1
    // stands for the 4 bands checked above, and CHEC=1 is the switch being on.
    const QByteArray file = readFile(settingsPath());
    EXPECT_TRUE(file.startsWith("[COLORS]\r\nCL70=12369084\r\nCLF70=8388608\r\n"));
    EXPECT_TRUE(file.endsWith("[COMBOCOUNT]\r\nCOUNT=1\r\n[CHECK]\r\nCHEC=1\r\n"));
    // The grid takes the legends' colours.
    for (int column = 1; column <= 4; ++column) {
        // Row 5 is colour 5, whose legend is StaticText74; the refresh copies that legend's
        // background and font colour to the row's cells.
        EXPECT_EQ(cell(column, 5)->color(), 255);
        EXPECT_EQ(cell(column, 5)->fontColor(), model::kNavy);
    }
    // A missing settings file is an ordinary start: no dialog may report it.
    EXPECT_TRUE(shown.empty());
}

TEST_F(WindowTest, AStoredFileIsAppliedWithoutBeingRewritten) {
    // Written unlike the program's own output on purpose of the check: lower-case names, spaces
    // round "=", a "$" hexadecimal number and most colours absent. Each form must still be read,
    // and COUNT=2 gives 2 + 3 = 5 bands.
    const QByteArray stored =
        "[colors]\r\ncl74 = "
        "65280\r\nCLF74=$FF0000\r\n[COMBOCOUNT]\r\nCOUNT=2\r\n[CHECK]\r\nCHEC=0\r\n";
    // The file has to be in place before the window is made, as the first refresh already shows
    // its values.
    writeFile(settingsPath(), stored);
    TForm1& form = openAndRefresh();
    EXPECT_EQ(bandList()->currentText(), "5");
    EXPECT_EQ(form.bandCount(), 5);
    EXPECT_FALSE(autoAdd()->isChecked());
    EXPECT_EQ(staticText(74)->color(), 65280);
    EXPECT_EQ(staticText(74)->fontColor(), 0xFF0000);
    EXPECT_EQ(cell(5, 5)->color(), 65280);
    EXPECT_EQ(staticText(70)->color(), 12369084) << "an absent entry keeps its designed colour";
    // Compared byte for byte, so even a rewrite with equal values would show, through the changed
    // case, spacing or number form.
    EXPECT_EQ(readFile(settingsPath()), stored) << "nothing changed, so nothing was written";
}
