// SPDX-License-Identifier: MIT
#include "model/GridCaptions.h"

#include <cmath>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "model/GridNumbering.h"
#include "model/NumberText.h"

namespace model {

namespace {

// Multipliers up to this power of ten are written out (x0,01 .. x100), larger ones as x10^n.
constexpr int kLargestWrittenOutExponent = 2;

bool IsCell(int column, int row) { return column >= 1 && column <= kColumnCount && IsColour(row); }

// The digit a digit column offers in a row: none for silver and gold, and a first digit
// cannot be black either.
std::optional<int> OfferedDigit(int column, int row) {
    const auto digit = DigitOf(*ColourOfNumber(row));
    if (column == 1 && digit == 0) return std::nullopt;
    return digit;
}

std::string MultiplierCaption(int row, std::string_view decimalSeparator) {
    const int exponent = *MultiplierExponentOf(row);
    if (exponent <= kLargestWrittenOutExponent) {
        return "x" + NumberText(std::pow(10.0, exponent), decimalSeparator);
    }
    return "x10^" + std::to_string(exponent);
}

}  // namespace

std::optional<std::string> GridCaption(int column, int row, int bandCount,
                                       std::string_view decimalSeparator) {
    if (!IsCell(column, row)) return std::nullopt;
    const auto layout = BandLayoutOf(bandCount);
    if (!layout) {
        if (column == 1) return std::nullopt;
        return "";
    }
    if (column <= layout->digitBands) {
        const auto digit = OfferedDigit(column, row);
        return digit ? std::to_string(*digit) : "";
    }
    if (column == layout->multiplierBand) return MultiplierCaption(row, decimalSeparator);
    return "";
}

bool CellOffered(int column, int row, std::string_view listText, int bandCount) {
    if (!IsCell(column, row) || column > bandCount) return false;
    const auto namedCount = BandCountNamed(listText);
    if (!namedCount) return true;
    return column > BandLayoutOf(*namedCount)->digitBands || OfferedDigit(column, row).has_value();
}

}  // namespace model
