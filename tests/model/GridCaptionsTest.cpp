/*
 * Checks what a grid of 5 columns by 12 rows shows for a given band count: the caption of a cell,
 * and whether the cell is offered at all. Columns stand for bands and rows for colour numbers,
 * both counted from 1.
 */
#include "model/GridCaptions.h"

#include "model/GridNumbering.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace model {
namespace {

// One grid column's captions, rows 1..12.
using Column = std::array<std::optional<std::string>, kColourCount>;

// Row 3 is blank here but "0" in kDigits: the first band gets no leading zero.
const Column kFirstDigits{"", "", "", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const Column kDigits{"", "", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const Column kMultipliers{"x0,01", "x0,1",  "x1",    "x10",   "x100",  "x10^3",
                          "x10^4", "x10^5", "x10^6", "x10^7", "x10^8", "x10^9"};
const Column kBlank{"", "", "", "", "", "", "", "", "", "", "", ""};
// Value-initialised, so each entry is nullopt, meaning the caption stays as it is. That differs
// from kBlank, whose empty strings clear the caption.
const Column kUnchanged{};

TEST(GridCaptionTest, FullPassByBandCount) {
    // With five bands the third column holds digits and the multipliers move to column 4. With
    // band count 2, column 1 stays untouched while the others are cleared.
    const std::pair<int, std::array<Column, kColumnCount>> cases[] = {
        {3, {kFirstDigits, kDigits, kMultipliers, kBlank, kBlank}},
        {4, {kFirstDigits, kDigits, kMultipliers, kBlank, kBlank}},
        {5, {kFirstDigits, kDigits, kDigits, kMultipliers, kBlank}},
        {2, {kUnchanged, kBlank, kBlank, kBlank, kBlank}},
    };
    for (const auto& [bandCount, columns] : cases) {
        for (int column = 1; column <= 5; ++column) {
            for (int row = 1; row <= 12; ++row) {
                SCOPED_TRACE(testing::Message()
                             << bandCount << " bands, column " << column << ", row " << row);
                EXPECT_EQ(GridCaption(column, row, bandCount, ","),
                          columns[static_cast<std::size_t>(column - 1)]
                                 [static_cast<std::size_t>(row - 1)]);
            }
        }
    }
}

TEST(GridCaptionTest, MultipliersUseTheGivenSeparator) {
    EXPECT_EQ(GridCaption(3, 1, 4, "."), "x0.01");
    EXPECT_EQ(GridCaption(4, 2, 5, "."), "x0.1");
    // Row 6 is 10^3, the row number less 3; only the two fractional rows contain a separator.
    EXPECT_EQ(GridCaption(3, 6, 3, "."), "x10^3");
}

TEST(GridCaptionTest, PairsOutsideTheGridAreLeftAlone) {
    // The first element names std::pair, which fixes the type of the braced ones after it.
    for (const auto& [column, row] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 13}}) {
        EXPECT_EQ(GridCaption(column, row, 4, ","), std::nullopt) << column << "," << row;
    }
}

TEST(CellOfferedTest, HidesByListTextAndBandCount) {
    using Cells = std::set<std::pair<int, int>>;
    const Cells digitStarts{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}};
    Cells fiveBandDigitStarts = digitStarts;
    // Band 3 is a digit band only in the five-band layout, so silver and gold are hidden there
    // too.
    fiveBandDigitStarts.insert({{3, 1}, {3, 2}});
    struct Case {
        std::string listText;
        int bandCount;
        Cells hidden;  // besides the columns beyond the band count
    };
    const Case cases[] = {
        {"3", 3, digitStarts},
        {"4", 4, digitStarts},
        {"5", 5, fiveBandDigitStarts},
        {"", 2, {}},
        {"6", 5, {}},
        {"5", 4, fiveBandDigitStarts},  // the text decides the hidden rows, the count the columns
    };
    for (const auto& [listText, bandCount, hidden] : cases) {
        for (int column = 1; column <= 5; ++column) {
            for (int row = 1; row <= 12; ++row) {
                SCOPED_TRACE(testing::Message() << '"' << listText << "\" " << bandCount
                                                << " bands, column " << column << ", row " << row);
                // Both conditions must hold. For text "5" with count 4, the count refuses column 5
                // and the text refuses cell {3, 1}.
                const bool offered = column <= bandCount && !hidden.contains({column, row});
                EXPECT_EQ(CellOffered(column, row, listText, bandCount), offered);
            }
        }
    }
}

TEST(CellOfferedTest, PairsOutsideTheGridAreNotOffered) {
    for (const auto& [column, row] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 13}}) {
        // Count 7 would admit column 6, so the refusal has to come from the grid's own bounds.
        EXPECT_FALSE(CellOffered(column, row, "", 7)) << column << "," << row;
    }
}

}  // namespace
}  // namespace model
