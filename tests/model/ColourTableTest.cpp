// SPDX-License-Identifier: MIT
#include "model/ColourTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "model/BandReading.h"
#include "model/Ohms.h"
#include "model/Tolerance.h"

namespace model {
namespace {

// The resistor colour code as published, row by row: what each colour stands for.
struct PublishedRow {
    Colour colour;
    int number;  // the window's: grid row, legend, settings key
    // Silver and gold have no digit, so they cannot stand in a digit band. That differs from
    // black, whose digit is 0.
    std::optional<int> digit;
    // The power of ten that the digits are multiplied by: red's 2 makes 47 into 4700, gold's -1
    // makes it 4,7.
    int multiplierExponent;
    // One unit is 0,01%, so gold's 500 is 5% and grey's 5 is 0,05%, with no fractions to compare.
    int toleranceTenThousandths;  // 0: marks none
    std::string_view name;
};

// The tests look rows up by the number each one carries, not by its position here.
constexpr PublishedRow kPublishedCode[] = {
    {Colour::kSilver, 1, std::nullopt, -2, 1000, "silver"},
    {Colour::kGold, 2, std::nullopt, -1, 500, "gold"},
    {Colour::kBlack, 3, 0, 0, 0, "black"},
    {Colour::kBrown, 4, 1, 1, 100, "brown"},
    {Colour::kRed, 5, 2, 2, 200, "red"},
    {Colour::kOrange, 6, 3, 3, 0, "orange"},
    {Colour::kYellow, 7, 4, 4, 0, "yellow"},
    {Colour::kGreen, 8, 5, 5, 50, "green"},
    {Colour::kBlue, 9, 6, 6, 25, "blue"},
    {Colour::kViolet, 10, 7, 7, 10, "violet"},
    {Colour::kGrey, 11, 8, 8, 5, "grey"},
    {Colour::kWhite, 12, 9, 9, 0, "white"},
};

TEST(ColourTableTest, EveryColourStandsForItsPublishedDigitMultiplierAndTolerance) {
    // The loop sees only the rows above, so a colour present in the code's table but absent here
    // would go unnoticed without this check.
    ASSERT_EQ(std::size(kPublishedCode), kColourCode.size());
    for (const PublishedRow& row : kPublishedCode) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DigitOf(row.colour), row.digit);
        EXPECT_EQ(MultiplierExponentOf(row.colour), row.multiplierExponent);
        EXPECT_EQ(ToleranceOf(row.colour), Tolerance{row.toleranceTenThousandths});
        EXPECT_EQ(CodeOf(row.colour).name, row.name);
        // Numbers start at 1 and the array at 0: silver, number 1, is at index 0.
        EXPECT_EQ(kColourNames[static_cast<std::size_t>(row.number - 1)], row.name);
        EXPECT_EQ(ColourOfNumber(row.number), row.colour);
        EXPECT_EQ(NumberOf(row.colour), row.number);
    }
}

TEST(ColourTableTest, EachMeaningLeadsBackToItsColour) {
    for (const PublishedRow& row : kPublishedCode) {
        SCOPED_TRACE(row.name);
        if (row.digit) {
            EXPECT_EQ(ColourOfDigit(*row.digit), row.colour);
        }
        // No two rows share an exponent, so this lookup has one answer for every colour, unlike
        // digits and tolerances.
        EXPECT_EQ(ColourOfMultiplierExponent(row.multiplierExponent), row.colour);
        const Tolerance tolerance{row.toleranceTenThousandths};
        // Black, orange, yellow and white all have 0 here, so an unmarked tolerance cannot lead
        // back to one colour and gives none.
        EXPECT_EQ(ColourOfTolerance(tolerance),
                  tolerance.marked() ? std::optional(row.colour) : std::nullopt);
    }
    // Each of these lies just past an end of the table: white's 9 is the largest digit and
    // exponent, silver's -2 the smallest exponent.
    EXPECT_EQ(ColourOfDigit(10), std::nullopt);
    EXPECT_EQ(ColourOfMultiplierExponent(10), std::nullopt);
    EXPECT_EQ(ColourOfMultiplierExponent(-3), std::nullopt);
    EXPECT_EQ(ColourOfTolerance(kToleranceWithoutBand), std::nullopt);
    EXPECT_EQ(kSmallestMultiplierExponent, -2);
    EXPECT_EQ(kLargestMultiplierExponent, 9);
}

TEST(ColourTableTest, NoColourNumberIsNoColour) {
    for (const int number : {kNoColour, -1, 13, 99}) {
        EXPECT_EQ(ColourOfNumber(number), std::nullopt) << number;
        EXPECT_EQ(MultiplierExponentOf(number), std::nullopt) << number;
    }
    EXPECT_EQ(NumberOf(std::nullopt), kNoColour);
    // The 13 names no colour, so it becomes an empty place and comes back as 0, while 4, 5 and 2
    // survive the round trip.
    EXPECT_EQ(NumbersOf(ColoursOfNumbers({4, 0, 5, 13, 2})), (std::array<int, 5>{4, 0, 5, 0, 2}));
}

TEST(ColourTableTest, NoListEntryGivesBandCountTwo) {
    // The three cases agree on list index plus 3, which takes -1 to 2.
    EXPECT_EQ(BandCountOf(-1), 2);
    EXPECT_EQ(BandCountOf(0), 3);
    EXPECT_EQ(BandCountOf(2), 5);
}

TEST(ToleranceTest, TextsAndTheirTolerances) {
    const struct {
        std::string_view text;
        std::optional<int> tenThousandths;
    } cases[] = {
        {"20%", 2000},
        {"10%", 1000},
        {"5%", 500},
        {"1%", 100},
        {"0,5%", 50},
        {"0,25%", 25},
        {"0,05%", 5},
        {"7%", 700},
        {"100%", 10000},
        {"??%", std::nullopt},
        {"%", std::nullopt},
        {"", std::nullopt},
        {"5", std::nullopt},
        {"0%", std::nullopt},
        {"0,50%", std::nullopt},
        {"05%", std::nullopt},
        {"0,125%", std::nullopt},
        {"0.5%", std::nullopt},
        {"1,%", std::nullopt},
    };
    // A text is accepted only in the spelling ToleranceText writes: 50 is "0,5%", so "0,50%" is
    // refused. "0,125%" would need 12,5 units. A colour is not required: "7%" reads as 700.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto named = ToleranceNamed(c.text);
        EXPECT_EQ(named ? std::optional(named->tenThousandths) : std::nullopt, c.tenThousandths);
        if (named) {
            EXPECT_EQ(ToleranceText(*named), c.text);
        }
    }
    EXPECT_EQ(ToleranceText(kUnmarkedTolerance), "??%");
    EXPECT_EQ(PercentText(Tolerance{25}), "0,25");
}

TEST(BandReadingTest, ReadsTypedBandsAndSaysWhatIsLeftOut) {
    const BandLayout four = *BandLayoutOf(4);
    const BandLayout three = *BandLayoutOf(3);
    using enum Colour;
    // Yellow 4 and violet 7 give 47, red adds two zeros, and gold is 5%: 4700 ohms. The fifth
    // place stays empty in a four-band layout.
    const auto reading = ReadBands(BandColours{kYellow, kViolet, kRed, kGold, std::nullopt}, four);
    ASSERT_TRUE(reading);
    EXPECT_TRUE(SameValue(reading->Value(), {47, 2}));
    EXPECT_EQ(reading->tolerance, Tolerance{500});
    // A tolerance band left out, and one whose colour marks none.
    EXPECT_EQ(ReadBands(BandColours{kYellow, kViolet, kRed}, four)->tolerance, std::nullopt);
    // Black in the tolerance place counts as a band that is present, so the result is the unmarked
    // tolerance and not an empty one.
    EXPECT_EQ(ReadBands(BandColours{kYellow, kViolet, kRed, kBlack}, four)->tolerance,
              kUnmarkedTolerance);
    // The same three colours left the tolerance empty with four bands; a three-band layout has no
    // such band, so its fixed tolerance applies.
    EXPECT_EQ(ReadBands(BandColours{kYellow, kViolet, kRed}, three)->tolerance,
              kToleranceWithoutBand);
    // No multiplier: the value is 0; no digit at all: no reading.
    EXPECT_EQ(ReadBands(BandColours{kYellow, kViolet}, four)->Value().mantissa, 0);
    // Gold has no digit and the second place is empty, so the valid multiplier and tolerance do
    // not save the reading.
    EXPECT_FALSE(ReadBands(BandColours{kGold, std::nullopt, kRed, kGold}, four));
}

TEST(OhmsTest, AValueTakesTheLargestUnitItReaches) {
    const struct {
        Ohms value;
        std::string_view number;
        OhmUnit unit;
    } cases[] = {
        {{47, -2}, "0,47", OhmUnit::kOhm},
        {{999, 0}, "999", OhmUnit::kOhm},
        {{1, 3}, "1", OhmUnit::kKiloOhm},
        {{47, 2}, "4,7", OhmUnit::kKiloOhm},
        {{999999, 0}, "999,999", OhmUnit::kKiloOhm},
        {{22, 5}, "2,2", OhmUnit::kMegaOhm},
        {{99, 9}, "99000", OhmUnit::kMegaOhm},
        {{0, 0}, "0", OhmUnit::kOhm},
    };
    // The unit changes exactly at a thousand: 999 stays in ohms, 1e3 becomes 1 kilo-ohm. 999999 is
    // not rounded up into mega-ohms, and 99e9 is still written in them, as 99000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const ValueInUnit written = InUnit(c.value, ",");
        EXPECT_EQ(written.number, c.number);
        EXPECT_EQ(written.unit, c.unit);
    }
    EXPECT_EQ(InUnit({47, 2}, ".").number, "4.7");
}

}  // namespace
}  // namespace model
