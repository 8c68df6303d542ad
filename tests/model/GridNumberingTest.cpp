/*
 * Checks that cell numbers and column-row pairs convert both ways. Cells run down each column in
 * turn, from 7 to 66, so the number is 6 + 12 * (column - 1) + row: column 3, row 1 is 31.
 */
#include "model/GridNumbering.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(GridNumberingTest, CellNumbersMapToColumnAndRow) {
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

TEST(GridNumberingTest, EveryCellRoundTrips) {
    for (int cell = kFirstCell; cell <= kLastCell; ++cell) {
        const auto position = CellPositionOf(cell);
        ASSERT_TRUE(position) << cell;
        EXPECT_EQ(CellNumber(position->column, position->row), cell);
    }
}

TEST(GridNumberingTest, NumbersOutsideTheGridAreNoCell) {
    // Covers the neighbours of both ends; 70 is already a legend.
    for (const int cell : {0, 6, 67, 70}) EXPECT_FALSE(CellPositionOf(cell)) << cell;
}

TEST(GridNumberingTest, LegendsFollowTheColourNumbers) {
    // A legend is 69 plus the colour number, clear of the cells.
    EXPECT_EQ(LegendNumber(1), 70);
    EXPECT_EQ(LegendNumber(12), 81);
}

}  // namespace
}  // namespace model
