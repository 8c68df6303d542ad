/*
 * Compares the colour table, colour by colour, with a second copy of the code written out here,
 * then checks the two "nothing chosen" inputs: kNoColour, which has no properties, and list
 * position -1.
 */
#include "model/ColourTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace model {
namespace {

// The resistor colour code as published, row by row: what each colour stands for.
struct ColourCode {
    std::string_view caption;
    std::optional<int> digit;
    int multiplierExponent;
    std::string_view tolerance;
};

// Rows stand in the order of the colour numbers, so none can move alone.
constexpr ColourCode kPublishedCode[] = {
    {"Серебрянный", std::nullopt, -2, "10%"},
    {"Золотой", std::nullopt, -1, "5%"},
    {"Черный", 0, 0, "??%"},
    {"Коричневый", 1, 1, "1%"},
    {"Красный", 2, 2, "2%"},
    {"Оранжевый", 3, 3, "??%"},
    {"Желтый", 4, 4, "??%"},
    {"Зеленый", 5, 5, "0,5%"},
    {"Голубой", 6, 6, "0,25%"},
    {"Фиолетовый", 7, 7, "0,1%"},
    {"Серый", 8, 8, "0,05%"},
    {"Белый", 9, 9, "??%"},
};

TEST(ColourTableTest, EveryColourStandsForItsPublishedDigitMultiplierAndTolerance) {
    // Guards the index below, which would run past the array if the counts differed.
    ASSERT_EQ(std::size(kPublishedCode), static_cast<std::size_t>(kColourCount));
    for (int colour = 1; colour <= kColourCount; ++colour) {
        // Colour numbers start at 1: colour 3 is the row at index 2, with digit 0.
        const ColourCode& expected = kPublishedCode[colour - 1];
        SCOPED_TRACE(expected.caption);
        EXPECT_EQ(Colour(colour).caption, expected.caption);
        EXPECT_EQ(DigitOf(colour), expected.digit);
        EXPECT_EQ(MultiplierExponentOf(colour), expected.multiplierExponent);
        EXPECT_EQ(ToleranceTextOf(colour), expected.tolerance);
    }
}

TEST(ColourTableTest, NoColourHasNoDigitMultiplierOrTolerance) {
    EXPECT_FALSE(DigitOf(kNoColour));
    EXPECT_FALSE(MultiplierExponentOf(kNoColour));
    EXPECT_FALSE(ToleranceTextOf(kNoColour));
}

TEST(ColourTableTest, NoListEntryGivesBandCountTwo) {
    // All three pairs fit position + 3, so -1 gives 2, a count without a layout.
    EXPECT_EQ(BandCountOf(-1), 2);
    EXPECT_EQ(BandCountOf(0), 3);
    EXPECT_EQ(BandCountOf(2), 5);
}

}  // namespace
}  // namespace model
