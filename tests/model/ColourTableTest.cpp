#include "model/ColourTable.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(ColourTableTest, CellNumbersMapToColumnAndRow) {
    struct Case {
        int cell;
        CellPosition position;
    };
    for (const auto& [cell, position] : {Case{7, {1, 1}}, Case{18, {1, 12}}, Case{19, {2, 1}},
                                         Case{31, {3, 1}}, Case{66, {5, 12}}}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(CellPositionOf(cell), position);
        EXPECT_EQ(CellNumber(position.column, position.row), cell);
    }
}

TEST(ColourTableTest, EveryCellRoundTrips) {
    for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
        const auto position = CellPositionOf(cell);
        ASSERT_TRUE(position) << cell;
        EXPECT_EQ(CellNumber(position->column, position->row), cell);
    }
}

TEST(ColourTableTest, NumbersOutsideTheGridAreNoCell) {
    for (const int cell : {0, 6, 67, 70}) EXPECT_FALSE(CellPositionOf(cell)) << cell;
}

TEST(ColourTableTest, LegendsFollowTheColourNumbers) {
    EXPECT_EQ(LegendNumber(1), 70);
    EXPECT_EQ(LegendNumber(12), 81);
}

TEST(ColourTableTest, NoColourHasNoDigitMultiplierOrTolerance) {
    EXPECT_FALSE(DigitOf(kNoColour));
    EXPECT_FALSE(MultiplierExponentOf(kNoColour));
    EXPECT_FALSE(ToleranceTextOf(kNoColour));
}

TEST(ColourTableTest, DigitsAndMultipliersFollowTheColourNumber) {
    EXPECT_FALSE(DigitOf(1));
    EXPECT_FALSE(DigitOf(2));
    EXPECT_EQ(DigitOf(3), 0);
    EXPECT_EQ(DigitOf(12), 9);
    EXPECT_EQ(MultiplierExponentOf(1), -2);
    EXPECT_EQ(MultiplierExponentOf(2), -1);
    EXPECT_EQ(MultiplierExponentOf(12), 9);
}

TEST(ColourTableTest, NoListEntryGivesBandCountTwo) {
    EXPECT_EQ(BandCountOf(-1), 2);
    EXPECT_EQ(BandCountOf(0), 3);
    EXPECT_EQ(BandCountOf(2), 5);
}

}  // namespace
}  // namespace model
