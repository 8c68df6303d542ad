// SPDX-License-Identifier: MIT
// The bands entry on the window's parts alone: it changes the parts it is given, with no form
// and no slot of one.

#include <QWidget>

#include "WindowTest.h"
#include "model/ColourNumbers.h"
#include "ui/window/BandsEntry.h"
#include "ui/window/ColourGrid.h"
#include "ui/window/FormBuilder.h"
#include "ui/window/Reading.h"
#include "ui/window/ResultsList.h"
#include "ui/window/WindowSettings.h"

TEST_F(WindowTest, TheBandsEntryWorksOnThePartsWithoutTheForm) {
    QWidget form;
    const ui::FormBuilder build(form);
    ui::ColourGrid grid(build);
    ui::ResultsList results(build);
    ui::Reading reading(build, results);
    ui::WindowSettings settings(build, grid, reading);
    const ui::BandsEntry entry(grid, reading, settings);

    using enum model::Colour;
    // 4,7 кОм 1% under five bands, the tolerance band's colour among them.
    const model::BandColours bands{kYellow, kViolet, kBlack, kBrown, kBrown};
    entry.enter(5, bands);
    EXPECT_EQ(reading.bandCount(), 5);
    for (int column = 1; column <= 5; ++column) {
        SCOPED_TRACE(column);
        const auto colour = bands[static_cast<std::size_t>(column - 1)];
        EXPECT_EQ(reading.band(column), colour);
        EXPECT_TRUE(grid.cell(column, model::NumberOf(colour))->chosen());
    }
    const QString result = reading.resultLabel()->text();
    EXPECT_TRUE(result.endsWith(QString::fromUtf8("кОм"))) << result.toStdString();

    // Back to four bands with the tolerance left out: the chosen one moves to column 4.
    entry.enter(4, {kRed, kRed, kRed, std::nullopt, std::nullopt});
    EXPECT_EQ(reading.bandCount(), 4);
    EXPECT_EQ(reading.band(4), kBrown);
    EXPECT_TRUE(grid.cell(4, model::NumberOf(kBrown))->chosen());
}
