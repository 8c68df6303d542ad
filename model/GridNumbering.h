// SPDX-License-Identifier: MIT
#pragma once

// The numbering of the colour grid's cells and of the colour legends, built on the colour
// numbers.

#include <optional>

#include "model/ColourNumbers.h"

namespace model {

// The colour grid: five columns (band positions) of twelve rows (colour numbers), cells
// numbered 7..66 column by column.
inline constexpr int kColumnCount = 5;
inline constexpr int kFirstCell = 7;
inline constexpr int kLastCell = kFirstCell + kColumnCount * kColourCount - 1;

struct CellPosition {
    int column;  // 1..5
    int row;     // 1..12, the colour number
    friend constexpr bool operator==(CellPosition, CellPosition) = default;
};

constexpr int CellNumber(int column, int row) {
    return kFirstCell + kColourCount * (column - 1) + (row - 1);
}

constexpr std::optional<CellPosition> CellPositionOf(int cell) {
    if (cell < kFirstCell || cell > kLastCell) return std::nullopt;
    return CellPosition{(cell - kFirstCell) / kColourCount + 1,
                        (cell - kFirstCell) % kColourCount + 1};
}

// Legends 70..81 show and hold the screen colours of colour numbers 1..12.
inline constexpr int kFirstLegend = 70;
inline constexpr int kLastLegend = kFirstLegend + kColourCount - 1;

constexpr int LegendNumber(int colour) { return kFirstLegend - 1 + colour; }

}  // namespace model
