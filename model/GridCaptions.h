// SPDX-License-Identifier: MIT
#pragma once

// What each cell of the colour grid reads and which cells are offered, by band count.

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The caption of cell (column 1..5, row 1..12) after one full relabelling pass of the grid.
// Empty optional: the cell keeps whatever it showed before; so does a (column, row) outside
// the grid, which names no cell.
std::optional<std::string> GridCaption(int column, int row, int bandCount,
                                       std::string_view decimalSeparator);

// Whether the cell is shown after a refresh, given the text the band-count list shows.
// A (column, row) outside the grid is never shown.
bool CellOffered(int column, int row, std::string_view listText, int bandCount);

}  // namespace model
