// SPDX-License-Identifier: MIT
#include "model/ReadingCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace model {
namespace {

// Colour numbers.
constexpr int None = 0, Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Orange = 6, Yellow = 7,
              Green = 8, Blue = 9, Violet = 10, Grey = 11, White = 12;

using Bands = std::array<int, 5>;
using Names = std::vector<std::string>;

// Ordered from coarse to fine, the order memberOf is expected in. Powers of ten belong to all of
// them, because each series starts at 100.
const Names kAllSeries{"E3", "E6", "E12", "E24", "E48", "E96", "E192"};

// Takes the bands as one array. The result is empty when there is nothing to check, for example
// when the value is 0.
std::optional<ReadingCheck> Check(const Bands& b, int bandCount, std::string_view separator) {
    return CheckReading(b[0], b[1], b[2], b[3], b[4], bandCount, separator);
}

// One reading and all that the check should say about it. Result texts are written with a comma;
// ExpectCheck converts them for the other separator.
struct Case {
    std::string_view about;
    Bands bands;
    int bandCount;
    // The limits are the value less and plus its tolerance: 4700 with 5% gives 4465 and 4935. The
    // series is the one the tolerance implies. All three are empty when the tolerance is unknown.
    std::string lowest, highest, series;
    // Whether the value is standard for its tolerance. At 1% a value of E24 counts too: 22 Ом is
    // standard although E96 has 221 and not 220.
    bool standard;
    // The nearest standard values on either side, left empty when the value itself is standard or
    // no series is implied.
    std::string below, above;
    // The series that contain the value, whatever the tolerance. So 110 Ом at 20% lists E24 and is
    // still not standard.
    Names memberOf;
    // The reading from the last band to the first. The default lets a case without one leave it
    // out.
    std::optional<OtherEnd> otherEnd = std::nullopt;
};

// A result text of the case, written with "," as separator, for another separator.
std::string WithSeparator(std::string text, std::string_view separator) {
    // An empty text or a whole number has no comma and comes back unchanged.
    if (const auto comma = text.find(','); comma != std::string::npos) {
        text.replace(comma, 1, separator);
    }
    return text;
}

// Each case with a comma and with a point: the tolerance texts keep their comma.
void ExpectCheck(const Case& expected) {
    for (const std::string_view separator : {",", "."}) {
        SCOPED_TRACE(testing::Message() << expected.about << " with '" << separator << "'");
        const auto result = [separator](const std::string& text) {
            return WithSeparator(text, separator);
        };
        const auto check = Check(expected.bands, expected.bandCount, separator);
        // A failed assertion leaves only this function, so the calling test still goes on to its
        // next case.
        ASSERT_TRUE(check);
        EXPECT_EQ(check->lowest, result(expected.lowest));
        EXPECT_EQ(check->highest, result(expected.highest));
        EXPECT_EQ(check->series, expected.series);
        EXPECT_EQ(check->standard, expected.standard);
        EXPECT_EQ(check->below, result(expected.below));
        EXPECT_EQ(check->above, result(expected.above));
        // Compares vectors, so the order of the names counts as well as the names.
        EXPECT_EQ(check->memberOf, expected.memberOf);
        // Presence must agree before either optional is dereferenced below.
        ASSERT_EQ(check->otherEnd.has_value(), expected.otherEnd.has_value());
        if (!expected.otherEnd) continue;
        EXPECT_EQ(check->otherEnd->result, result(expected.otherEnd->result));
        EXPECT_EQ(check->otherEnd->tolerance, expected.otherEnd->tolerance);
        EXPECT_EQ(check->otherEnd->standard, expected.otherEnd->standard);
    }
}

// The case tables keep one case to a row or two, which the formatter would spread field by
// field. Columns: bands, band count; lowest, highest, series, standard, below, above;
// memberOf; otherEnd.
// clang-format off

TEST(ReadingCheckTest, WorkedExamples) {
    // Read backwards, brown, black, orange, red becomes red, orange, black, brown: 23 * 10^0 with
    // 1%. The 109 Ом and 100 Ом bands are the same in both directions and so have no other end.
    const Case cases[] = {
        {"4,7 kOhm 5%: gold cannot come first", {Yellow, Violet, Red, Gold, None}, 4,
         "4,465кОм", "4,935кОм", "E24", true, "", "", {"E3", "E6", "E12", "E24", "E192"}},
        {"109 Ohm 1%: reads the same backwards", {Brown, Black, White, Black, Brown}, 5,
         "107,91Ом", "110,09Ом", "E96", false, "107Ом", "110Ом", {"E192"}},
        {"10 kOhm 2%: standard in E48 and E24", {Brown, Black, Orange, Red, None}, 4,
         "9,8кОм", "10,2кОм", "E48", true, "", "", kAllSeries, OtherEnd{"23Ом", "1%", false}},
        {"100 Ohm, three bands", {Brown, Black, Brown, None, None}, 3,
         "80Ом", "120Ом", "E6", true, "", "", kAllSeries},
    };
    for (const Case& c : cases) ExpectCheck(c);
}

// The published values where rounding the powers of ten gives another number.
TEST(ReadingCheckTest, RoundingExceptions) {
    // The cases come in pairs, first the published value and then the one rounding would give. The
    // tenth step of E24 is 10^(10/24) = 2,61, yet the series has 27; so 27 is standard, while 26
    // falls between 24 and 27.
    const Case cases[] = {
        {"27 Ohm 5%", {Red, Violet, Black, Gold, None}, 4,
         "25,65Ом", "28,35Ом", "E24", true, "", "", {"E12", "E24"}},
        {"26 Ohm 5%, rounding's value", {Red, Blue, Black, Gold, None}, 4,
         "24,7Ом", "27,3Ом", "E24", false, "24Ом", "27Ом", {}},
        {"8,2 kOhm 10%", {Grey, Red, Red, Silver, None}, 4,
         "7,38кОм", "9,02кОм", "E12", true, "", "", {"E12", "E24"}},
        {"8,3 kOhm 10%, rounding's value", {Grey, Orange, Red, Silver, None}, 4,
         "7,47кОм", "9,13кОм", "E12", false, "8,2кОм", "10кОм", {}},
        {"920 Ohm 0,1%", {White, Red, Black, Black, Violet}, 5,
         "919,08Ом", "920,92Ом", "E192", true, "", "", {"E192"}},
        // Under 919 lies E192's 909 and, nearer, E24's 910.
        {"919 Ohm 0,1%, rounding's value", {White, Brown, White, Black, Violet}, 5,
         "918,081Ом", "919,919Ом", "E192", false, "910Ом", "920Ом", {}},
    };
    for (const Case& c : cases) ExpectCheck(c);
}

TEST(ReadingCheckTest, NearestValuesAcrossDecadesAndUnits) {
    // Neighbours are sought past the end of a decade: E24 ends at 91, so 100 lies above 95. Each
    // text picks its own unit, which is why 1,01 кОм less 1% is 999,9Ом while its upper limit
    // stays in кОм. Above 999 * 10^9 comes 1000000МОм, as there is no larger unit.
    const Case cases[] = {
        {"95 Ohm 5%: over it lies the next decade", {White, Green, Black, Gold, None}, 4,
         "90,25Ом", "99,75Ом", "E24", false, "91Ом", "100Ом", {}},
        {"990 kOhm 1%: the next decade is in megohms", {White, White, Black, Orange, Brown}, 5,
         "980,1кОм", "999,9кОм", "E96", false, "976кОм", "1МОм", {}},
        {"1,01 kOhm 1%: the decade's first value under it", {Brown, Black, Brown, Brown, Brown}, 5,
         "999,9Ом", "1,0201кОм", "E96", false, "1кОм", "1,02кОм", {"E192"},
         OtherEnd{"111Ом", "1%", false}},
        // E96 has 511 over 509, E24 the nearer 510; the other end is 109, in E192.
        {"509 Ohm 1%: E24 is nearer", {Green, Black, White, Black, Brown}, 5,
         "503,91Ом", "514,09Ом", "E96", false, "499Ом", "510Ом", {},
         OtherEnd{"109Ом", "0,5%", true}},
        {"0,05 Ohm 5%: below a hundredth", {None, Green, Silver, Gold, None}, 4,
         "0,0475Ом", "0,0525Ом", "E24", false, "0,047Ом", "0,051Ом", {}},
        {"999 GOhm 0,05%: the largest reading", {White, White, White, White, Grey}, 5,
         "998500,5МОм", "999499,5МОм", "E192", false, "988000МОм", "1000000МОм", {}},
    };
    for (const Case& c : cases) ExpectCheck(c);
}

TEST(ReadingCheckTest, ThreeBands) {
    // Three bands always mean 20% and so E6. Backwards, red, violet, brown is brown, violet, red:
    // 17 * 10^2, or 1,7кОм, which E6 does not contain.
    const Case cases[] = {
        // 110 is in E24, but three bands imply E6, which takes no E24 values.
        {"110 Ohm 20%", {Brown, Brown, Brown, None, None}, 3,
         "88Ом", "132Ом", "E6", false, "100Ом", "150Ом", {"E24", "E48", "E96", "E192"}},
        {"270 Ohm 20%: the multiplier becomes a digit", {Red, Violet, Brown, None, None}, 3,
         "216Ом", "324Ом", "E6", false, "220Ом", "330Ом", {"E12", "E24"},
         OtherEnd{"1,7кОм", "20%", false}},
        {"0,47 Ohm 20%", {Yellow, Violet, Silver, None, None}, 3,
         "0,376Ом", "0,564Ом", "E6", true, "", "", {"E3", "E6", "E12", "E24", "E192"}},
        // The bands beyond the layout play no part, here nor read backwards.
        {"bands beyond three", {Red, Violet, Brown, Gold, White}, 3,
         "216Ом", "324Ом", "E6", false, "220Ом", "330Ом", {"E12", "E24"},
         OtherEnd{"1,7кОм", "20%", false}},
    };
    for (const Case& c : cases) ExpectCheck(c);
}

TEST(ReadingCheckTest, UnknownToleranceStillTellsSeriesAndOtherEnd) {
    // Everything derived from the tolerance stays empty, but memberOf needs only the value. The
    // other end has its own tolerance band: brown, black, red, orange turns into 32 * 10^0 with
    // the 1% of the leading brown.
    const Case cases[] = {
        {"1 kOhm ??%", {Brown, Black, Red, Orange, None}, 4,
         "", "", "", false, "", "", kAllSeries, OtherEnd{"32Ом", "1%", false}},
        {"4,7 kOhm, no tolerance band", {Yellow, Violet, Red, None, None}, 4,
         "", "", "", false, "", "", {"E3", "E6", "E12", "E24", "E192"}},
        {"1 kOhm ??%, five bands", {Brown, Black, Black, Brown, Black}, 5,
         "", "", "", false, "", "", kAllSeries},
    };
    for (const Case& c : cases) ExpectCheck(c);
}

TEST(ReadingCheckTest, DigitsAreReadAsTheNominalReadsThem) {
    // Skipping a band changes the number of digits, not the multiplier: brown, silver, red is 1 *
    // 10^2. Backwards, the silver lands in the multiplier band, and brown, red, silver gives 12 *
    // 10^-2.
    const Case cases[] = {
        // The unchosen first band is skipped: 2 Ом, standard as E24's 20.
        {"2 Ohm 1%", {None, Red, Black, Brown, None}, 4,
         "1,98Ом", "2,02Ом", "E96", true, "", "", {"E24", "E96", "E192"}},
        // Silver in a digit band is skipped too; read backwards it is the multiplier: 0,12 Ом.
        {"100 Ohm 1%", {Brown, Silver, Red, Brown, None}, 4,
         "99Ом", "101Ом", "E96", true, "", "", kAllSeries, OtherEnd{"0,12Ом", "1%", true}},
        {"1 kOhm 2%, standard by E24 backwards", {Brown, Black, Red, Red, None}, 4,
         "980Ом", "1,02кОм", "E48", true, "", "", kAllSeries, OtherEnd{"22Ом", "1%", true}},
    };
    for (const Case& c : cases) ExpectCheck(c);
}

// clang-format on

// Read backwards, band 1 is the last band: the tolerance band for four and five bands, the
// multiplier for three.
TEST(ReadingCheckTest, OtherEndOnlyWhenAPartCouldCarryIt) {
    struct Validity {
        std::string_view about;
        Bands bands;
        int bandCount;
        bool present;
    };
    // Backwards, the first digit must not be 0, all digit bands need digit colours, the multiplier
    // must be chosen and the tolerance must belong to a series. Bands that read the same both ways
    // have no other end. In a five-band part band 3 stays a digit in both directions, so silver
    // there rules it out.
    const Validity cases[] = {
        {"brown can lead", {Brown, Black, Red, Brown, None}, 4, true},
        {"white can lead", {Brown, Black, Red, White, None}, 4, true},
        {"black cannot lead", {Brown, Black, Red, Black, None}, 4, false},
        {"gold cannot lead", {Brown, Black, Red, Gold, None}, 4, false},
        {"silver cannot be a digit", {Brown, Black, Silver, Brown, None}, 4, false},
        {"an unchosen multiplier", {Brown, None, Red, Brown, None}, 4, false},
        {"silver as tolerance", {Silver, Brown, Red, Brown, None}, 4, true},
        {"gold as tolerance", {Gold, Brown, Red, Brown, None}, 4, true},
        {"grey as tolerance", {Grey, Black, Red, Brown, None}, 4, true},
        {"black as tolerance", {Black, Red, Red, Brown, None}, 4, false},
        {"orange as tolerance", {Orange, Black, Red, Brown, None}, 4, false},
        {"yellow as tolerance", {Yellow, Black, Red, Brown, None}, 4, false},
        {"white as tolerance", {White, Black, Red, Brown, None}, 4, false},
        {"five bands", {Brown, Black, Black, Brown, Brown}, 5, true},
        {"five bands, silver third digit", {Brown, Black, Silver, Black, Brown}, 5, false},
        {"five bands, the same backwards", {Brown, Black, White, Black, Brown}, 5, false},
        {"three bands", {Brown, Black, White, None, None}, 3, true},
        {"three bands, black would lead", {Brown, Black, Black, None, None}, 3, false},
        {"three bands, silver would lead", {Brown, Black, Silver, None, None}, 3, false},
        {"three bands, the same backwards", {Brown, Black, Brown, None, None}, 3, false},
    };
    for (const auto& [about, bands, bandCount, present] : cases) {
        const auto check = Check(bands, bandCount, ",");
        // Each row can be checked forwards, even those with silver or gold in band 1, so a
        // difference below is due to the other end alone.
        ASSERT_TRUE(check) << about;
        EXPECT_EQ(check->otherEnd.has_value(), present) << about;
    }
}

// A value with its tolerance, as a printed code gives them, checks as the bands of that value.
TEST(ReadingCheckTest, AValueChecksAsItsBandsDo) {
    // The mantissa need not have the form the bands give: {4990, 1} is the 499 * 10^2 of the
    // bands, and {1, 2} is their 10 * 10^1.
    const std::tuple<Ohms, std::string_view, Bands, int> cases[] = {
        {{47, 2}, "5%", {Yellow, Violet, Red, Gold, None}, 4},
        {{4990, 1}, "1%", {Yellow, White, White, Red, Brown}, 5},
        {{109, 0}, "1%", {Brown, Black, White, Black, Brown}, 5},
        {{1, 2}, "??%", {Brown, Black, Brown, Black, None}, 4},
    };
    for (const auto& [value, tolerance, bands, bandCount] : cases) {
        SCOPED_TRACE(testing::Message() << value.mantissa << "e" << value.exponent);
        const auto check = CheckValue(value, tolerance, ",");
        const auto expected = Check(bands, bandCount, ",");
        ASSERT_TRUE(check && expected);
        EXPECT_EQ(check->lowest, expected->lowest);
        EXPECT_EQ(check->highest, expected->highest);
        EXPECT_EQ(check->series, expected->series);
        EXPECT_EQ(check->standard, expected->standard);
        EXPECT_EQ(check->below, expected->below);
        EXPECT_EQ(check->above, expected->above);
        EXPECT_EQ(check->memberOf, expected->memberOf);
        // Without bands there is nothing to read backwards.
        EXPECT_FALSE(check->otherEnd);
    }
    // Under the bands' range: 0,102 Ом, an EIA-96 code's value.
    const auto small = CheckValue({102, -3}, "1%", ",");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->lowest, "0,10098Ом");
    EXPECT_EQ(small->highest, "0,10302Ом");
    EXPECT_EQ(small->series, "E96");
    EXPECT_TRUE(small->standard);

    // Zero, a negative value and four significant digits are refused. The 4990 above passes
    // because its last digit is a zero.
    for (const Ohms none : {Ohms{0, 3}, Ohms{-47, 2}, Ohms{4701, 0}}) {
        EXPECT_FALSE(CheckValue(none, "1%", ",")) << none.mantissa;
    }
}

TEST(ReadingCheckTest, NoCheckWithoutALayoutADigitOrAValue) {
    // Here the result is empty even for bands without a digit, where the nominal throws
    // NoDigitsError. A colour number outside the table counts as an unchosen multiplier, which
    // makes the value 0.
    const std::pair<Bands, int> cases[] = {
        {{Yellow, Violet, Red, Gold, None}, 2},  // no band-count entry chosen
        {{Yellow, Violet, Red, Gold, None}, 6},  //
        {{None, None, Red, Gold, None}, 3},      // no digit, where the nominal throws
        {{Silver, Gold, Red, Gold, None}, 4},    //
        {{Black, Black, Red, Gold, None}, 4},    // 0 Ом
        {{Brown, Black, None, Gold, None}, 4},   // no multiplier: 0 Ом
        {{Brown, Black, Black, 13, Brown}, 5},   // a colour number outside the table
    };
    for (const auto& [bands, bandCount] : cases) {
        EXPECT_FALSE(Check(bands, bandCount, ",")) << bandCount;
    }
}

}  // namespace
}  // namespace model

// The verdict without texts agrees with the full check on every band set a part could carry,
// and refuses the others: a first digit that is not 0, digits in the digit bands, a tolerance
// band naming a tolerance of a series.
TEST(ReadingCheckTest, PlausibilityAgreesWithTheCheck) {
    // Stated again because this test stands outside the namespace that holds the colour constants.
    constexpr int kBlack = 3, kOrange = 6, kYellow = 7, kWhite = 12;
    for (const int bandCount : {3, 4, 5}) {
        const int digits = bandCount == 5 ? 3 : 2;
        std::array<int, 5> bands{};
        // Four base-12 digits serve both three and four bands. For three bands the last one is
        // unused, so each set comes up 12 times; five bands give 248832 sets.
        const int combinations = bandCount == 5 ? 12 * 12 * 12 * 12 * 12 : 12 * 12 * 12 * 12;
        for (int n = 0; n < combinations; ++n) {
            int rest = n;
            for (int i = 0; i < 5; ++i) {
                // Reads n as a base-12 number, lowest digit first, and adds 1 to get a colour: n =
                // 14 starts with bands 3, 2, 1. Bands past the count stay 0, unchosen.
                bands[static_cast<std::size_t>(i)] = i < bandCount ? rest % 12 + 1 : 0;
                rest /= 12;
            }
            // Colours 1 to 3 are silver, gold and black, so a leading band needs more than 3,
            // while the other digit bands may be black as well.
            bool readable = bands[0] > kBlack;
            for (int i = 1; i < digits; ++i)
                readable = readable && bands[static_cast<std::size_t>(i)] >= kBlack;
            // Three bands have no tolerance band that could make them unreadable.
            if (bandCount > 3) {
                const int tolerance = bands[static_cast<std::size_t>(bandCount - 1)];
                readable = readable && tolerance != kBlack && tolerance != kOrange &&
                           tolerance != kYellow && tolerance != kWhite;
            }
            const model::Plausibility plausibility = model::ReadingPlausibility(
                bands[0], bands[1], bands[2], bands[3], bands[4], bandCount);
            ASSERT_EQ(plausibility.readable, readable) << bandCount << " bands, case " << n;
            // CheckReading is more lenient and skips a silver first band, for instance, so the two
            // are compared only on readable sets.
            if (!readable) continue;
            const auto check = model::CheckReading(bands[0], bands[1], bands[2], bands[3], bands[4],
                                                   bandCount, ",");
            ASSERT_TRUE(check.has_value());
            // Asserting stops at the first disagreement instead of reporting thousands of them.
            ASSERT_EQ(plausibility.standard, check->standard) << bandCount << " bands, case " << n;
        }
    }
}
