// SPDX-License-Identifier: MIT
#include "model/Nominal.h"

#include "model/GridNumbering.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace model {
namespace {

// Colour numbers.
constexpr int None = 0, Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Orange = 6, Yellow = 7,
              Green = 8, Blue = 9, Violet = 10, Grey = 11, White = 12;

using Bands = std::array<int, kColumnCount>;

// Spreads the array over the five band parameters, so that a case can be written as one braced
// list.
Nominal Calc(const Bands& b, int bandCount, std::string_view separator = ",") {
    return CalcNominal(b[0], b[1], b[2], b[3], b[4], bandCount, separator);
}

struct Reading {
    Bands bands;
    int bandCount;
    std::string result;  // with "," as the decimal separator
    // Empty when the tolerance band has no colour. Three bands have no such band and give "20%"
    // instead.
    std::optional<std::string> tolerance;
};

// GoogleTest prints a parameter or a traced value through this operator; without it a failing case
// would show up as raw bytes.
std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    return out << reading.result << " from " << reading.bandCount << " bands";
}

void ExpectReading(const Reading& reading, std::string_view separator, std::string result) {
    const Nominal nominal = Calc(reading.bands, reading.bandCount, separator);
    EXPECT_EQ(nominal.result, result);
    // Compared as it stands, with no regard to the separator.
    EXPECT_EQ(nominal.tolerance, reading.tolerance);
}

// The worked examples, each with a comma and with a point as decimal separator.
class WorkedExample : public testing::TestWithParam<std::tuple<Reading, std::string>> {};

TEST_P(WorkedExample, GivesResultAndTolerance) {
    const auto& [reading, separator] = GetParam();
    std::string result = reading.result;
    // Whole numbers such as "330Ом" have no comma and pass through unchanged.
    if (const auto comma = result.find(','); comma != std::string::npos) {
        result.replace(comma, 1, separator);
    }
    ExpectReading(reading, separator, result);
}

// Combine pairs each of the 7 readings with both separators, giving 14 tests. In the first, digits
// 4 and 7 times 10^2 make 4700, written as 4,7кОм.
INSTANTIATE_TEST_SUITE_P(
    NominalTest, WorkedExample,
    testing::Combine(
        testing::Values(Reading{{Yellow, Violet, Red, Gold, None}, 4, "4,7кОм", "5%"},
                        Reading{{Orange, Orange, Brown, Brown, None}, 4, "330Ом", "1%"},
                        Reading{{Yellow, Violet, Silver, None, None}, 3, "0,47Ом", "20%"},
                        Reading{{Brown, Black, Black, Brown, Red}, 5, "1кОм", "2%"},
                        Reading{{Brown, Black, Green, None, None}, 4, "1МОм", std::nullopt},
                        Reading{{White, White, White, Silver, None}, 4, "99000МОм", "10%"},
                        Reading{{White, White, White, Violet, None}, 5, "9990МОм", std::nullopt}),
        testing::Values(std::string(","), std::string("."))));

TEST(NominalTest, GivesTheExactValueItWrites) {
    // Each value is a mantissa and a power of ten: {47, -2} is 0,47 Ом and {999, 7} is 9990 МОм.
    // Two black digits make 0 whatever the multiplier.
    const std::tuple<Bands, int, Ohms> cases[] = {
        {{Yellow, Violet, Red, Gold, None}, 4, {47, 2}},
        {{Yellow, Violet, Silver, None, None}, 3, {47, -2}},
        {{White, White, White, Violet, None}, 5, {999, 7}},
        {{Black, Black, Red, Gold, None}, 4, {0, 0}},
    };
    for (const auto& [bands, bandCount, value] : cases) {
        const Nominal nominal = Calc(bands, bandCount);
        // Goes through SameValue instead of comparing the fields, so the test does not fix how a
        // value is split into mantissa and exponent.
        EXPECT_TRUE(SameValue(nominal.value, value)) << nominal.result;
    }
}

TEST(NominalTest, EdgeCases) {
    // The unit changes at 1000: 999 stays in Ом and 10 * 10^2 becomes 1кОм. МОм is the largest
    // unit, so 999 * 10^9 is written 999000МОм. The same five colours read 5% with four bands but
    // 20% with three, where the gold band is no longer part of the layout.
    const Reading cases[] = {
        // Digit bands without a digit colour are skipped and the other digits close up.
        {{None, Red, Black, Brown, None}, 4, "2Ом", "1%"},
        {{Silver, Red, Black, Brown, None}, 4, "2Ом", "1%"},
        {{Brown, Gold, Red, Black, Brown}, 5, "12Ом", "1%"},
        {{None, Black, Red, Brown, None}, 4, "0Ом", "1%"},
        // No multiplier chosen: the value is 0, the tolerance is still read.
        {{Brown, Black, None, Red, None}, 4, "0Ом", "2%"},
        // Unit boundaries.
        {{White, White, White, Black, Red}, 5, "999Ом", "2%"},
        {{Brown, Black, Red, Red, None}, 4, "1кОм", "2%"},
        {{White, White, White, Orange, Red}, 5, "999кОм", "2%"},
        {{Brown, Black, Green, Red, None}, 4, "1МОм", "2%"},
        // Beyond 32 bits, exact.
        {{White, White, White, White, Red}, 5, "999000МОм", "2%"},
        // Fractional multipliers give exact decimals.
        {{Brown, Black, Silver, Red, None}, 4, "0,1Ом", "2%"},
        {{Brown, Green, Gold, Red, None}, 4, "1,5Ом", "2%"},
        {{White, White, Silver, Red, None}, 4, "0,99Ом", "2%"},
        {{White, White, White, Silver, Red}, 5, "9,99Ом", "2%"},
        {{White, White, White, Gold, Red}, 5, "99,9Ом", "2%"},
        // Bands beyond the layout are ignored.
        {{Yellow, Violet, Red, Gold, White}, 4, "4,7кОм", "5%"},
        {{Yellow, Violet, Red, Gold, White}, 3, "4,7кОм", "20%"},
        // Band count 2 (no list entry) computes nothing and does not fail.
        {{Yellow, Violet, Red, Gold, White}, 2, "", std::nullopt},
        {{None, None, None, None, None}, 2, "", std::nullopt},
    };
    for (const Reading& reading : cases) {
        SCOPED_TRACE(testing::PrintToString(reading));
        ExpectReading(reading, ",", reading.result);
    }
}

TEST(NominalTest, ToleranceTextOfEachColour) {
    const std::pair<int, std::optional<std::string>> cases[] = {
        {None, std::nullopt}, {Silver, "10%"}, {Gold, "5%"},    {Black, "??%"},  {Brown, "1%"},
        {Red, "2%"},          {Orange, "??%"}, {Yellow, "??%"}, {Green, "0,5%"}, {Blue, "0,25%"},
        {Violet, "0,1%"},     {Grey, "0,05%"}, {White, "??%"},
    };
    for (const auto& [colour, tolerance] : cases) {
        SCOPED_TRACE(colour);
        // The tolerance sits in band 4 of four or band 5 of five, so each colour is tried in both
        // places.
        EXPECT_EQ(Calc({Brown, Black, Red, colour, None}, 4).tolerance, tolerance);
        EXPECT_EQ(Calc({Brown, Black, Black, Red, colour}, 5).tolerance, tolerance);
        // The tolerance text keeps its comma whatever the separator.
        EXPECT_EQ(Calc({Brown, Black, Red, colour, None}, 4, ".").tolerance, tolerance);
    }
}

TEST(NominalTest, NoDigitColourThrows) {
    // Only the digit bands count. In the first case red could be a 2, but it stands in the
    // multiplier band and does not prevent the exception.
    const std::pair<Bands, int> cases[] = {
        {{None, None, Red, Gold, None}, 3},
        {{Silver, Gold, Red, Gold, None}, 4},
        {{Gold, None, Silver, Red, Gold}, 5},
        {{None, None, None, None, None}, 5},
    };
    for (const auto& [bands, bandCount] : cases) {
        // The band count matters as well: with count 2 the same empty bands give an empty result
        // and no exception.
        EXPECT_THROW(Calc(bands, bandCount), NoDigitsError) << bandCount;
    }
}

TEST(NominalTest, ColourNumbersOutsideTheTableCountAsNone) {
    // Both -1 and 13 act like an unchosen band. Red is the only digit left, the multiplier is
    // missing, so the value is 0, and 99 yields no tolerance.
    EXPECT_EQ(Calc({-1, Red, 13, 99, None}, 4).result, "0Ом");
    EXPECT_EQ(Calc({-1, Red, 13, 99, None}, 4).tolerance, std::nullopt);
    // Neither 13 nor -5 gives a digit, so this ends like two unchosen bands.
    EXPECT_THROW(Calc({13, -5, Red, Gold, None}, 4), NoDigitsError);
}

}  // namespace
}  // namespace model
