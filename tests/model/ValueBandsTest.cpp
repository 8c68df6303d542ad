// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/ColourNumbers.h"
#include "model/Nominal.h"
#include "model/ValueBands.h"

namespace model {
namespace {

// Colour numbers.
constexpr int None = 0, Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Orange = 6, Yellow = 7,
              Green = 8, Blue = 9, Violet = 10, Grey = 11, White = 12;

using Bands = std::array<int, 5>;

// An entry stands for mantissa times ten to the exponent, so {47, 2, "5%"} is 4700 with a 5%
// tolerance.
struct BandsCase {
    ValueEntry entry;
    int bandCount;
    // Holds five slots whatever the band count, with None after the last band in use. Comparing
    // whole arrays therefore also catches a stray colour past bandCount.
    Bands bands;
};

// Digit and multiplier bands are both numbered three above what they stand for. For {47, 2} on
// four bands, 4 gives Yellow (7), 7 gives Violet (10) and exponent 2 gives Red (5). Five bands
// need three digits, so the same value becomes 470 times ten to the 1, and the multiplier turns
// Brown (4). The lowest multiplier is Silver (1), exponent -2; the highest is White (12), exponent
// 9.
TEST(BandsForTest, GivesTheBandsOfTheValue) {
    const BandsCase cases[] = {
        {{47, 2, "5%"}, 4, {Yellow, Violet, Red, Gold, None}},
        {{47, 2, "1%"}, 5, {Yellow, Violet, Black, Brown, Brown}},
        {{33, 1, "0,25%"}, 4, {Orange, Orange, Brown, Blue, None}},
        {{471, 0, "0,1%"}, 5, {Yellow, Violet, Brown, Black, Violet}},
        // Trailing zeros move from the multiplier into the digit bands.
        {{1, 3, "2%"}, 4, {Brown, Black, Red, Red, None}},
        {{1, 3, "2%"}, 5, {Brown, Black, Black, Brown, Red}},
        // No tolerance typed: the tolerance band stays 0 ("keep the current one").
        {{47, 2, ""}, 4, {Yellow, Violet, Red, None, None}},
        {{47, 2, ""}, 5, {Yellow, Violet, Black, Brown, None}},
        // Three bands have no tolerance band; 20% is what they mean.
        {{47, 2, ""}, 3, {Yellow, Violet, Red, None, None}},
        {{47, 2, "20%"}, 3, {Yellow, Violet, Red, None, None}},
        // The ends of each range.
        {{1, -1, "10%"}, 4, {Brown, Black, Silver, Silver, None}},
        {{99, 9, "10%"}, 4, {White, White, White, Silver, None}},
        {{1, -1, ""}, 3, {Brown, Black, Silver, None, None}},
        {{99, 9, ""}, 3, {White, White, White, None, None}},
        {{1, 0, "0,05%"}, 5, {Brown, Black, Black, Silver, Grey}},
        {{999, 9, "0,5%"}, 5, {White, White, White, White, Green}},
        {{1, 11, ""}, 5, {Brown, Black, Black, White, None}},
    };
    for (const auto& [entry, bandCount, bands] : cases) {
        // All cases share one test body, so the trace is what tells which entry failed, for
        // example "47e2 5%, 4 bands".
        SCOPED_TRACE(testing::Message() << entry.mantissa << "e" << entry.exponent << " "
                                        << entry.tolerance << ", " << bandCount << " bands");
        const auto result = BandsFor(entry, bandCount);
        // Has to be an ASSERT, since std::get below throws when the variant holds the refusal
        // text. The streamed std::get<std::string> is evaluated only when the assertion fails.
        ASSERT_TRUE(std::holds_alternative<BandsForValue>(result)) << std::get<std::string>(result);
        EXPECT_EQ(std::get<BandsForValue>(result).bands, bands);
    }
}

// The typed bands the program asks for: a band the entry does not name is empty, never a colour.
TEST(ColoursForTest, GivesTypedColoursWithTheBandsLeftOutEmpty) {
    using enum Colour;
    // Default-constructed, so it holds no colour; in the table it marks a band slot that must be
    // empty.
    constexpr std::optional<Colour> kLeftOut;
    const struct {
        ValueEntry entry;
        int bandCount;
        BandColours bands;
    } cases[] = {
        {{47, 2, "5%"}, 4, {kYellow, kViolet, kRed, kGold, kLeftOut}},
        {{47, 2, ""}, 4, {kYellow, kViolet, kRed, kLeftOut, kLeftOut}},
        {{47, 2, "20%"}, 3, {kYellow, kViolet, kRed, kLeftOut, kLeftOut}},
        {{1, 0, "0,05%"}, 5, {kBrown, kBlack, kBlack, kSilver, kGrey}},
        {{1, 11, ""}, 5, {kBrown, kBlack, kBlack, kWhite, kLeftOut}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry.mantissa << "e" << c.entry.exponent << " "
                                        << c.entry.tolerance << ", " << c.bandCount << " bands");
        const auto result = ColoursFor(c.entry, c.bandCount);
        ASSERT_TRUE(std::holds_alternative<BandColours>(result));
        EXPECT_EQ(std::get<BandColours>(result), c.bands);
        // The contract's form: the same bands as colour numbers, 0 where left out.
        const auto numbered = BandsOrRefusal(c.entry, c.bandCount);
        ASSERT_TRUE(std::holds_alternative<BandsForValue>(numbered));
        // NumbersOf converts the expected typed bands, so one table checks both forms: {kYellow,
        // kViolet, kRed, kGold, empty} has to match 7, 10, 5, 2, 0.
        EXPECT_EQ(std::get<BandsForValue>(numbered).bands, NumbersOf(c.bands));
    }
    // Counted in hundredths of a percent: 1000 pairs with "10%" and 5 with "0,05%" in the list of
    // texts below. Vector equality checks the order too, which is that of the colour numbers from
    // Silver to Grey.
    EXPECT_EQ(TolerancesOfColours(),
              (std::vector<Tolerance>{{1000}, {500}, {100}, {200}, {50}, {25}, {10}, {5}}));
    EXPECT_EQ(ColourTolerances(), (std::vector<std::string_view>{"10%", "5%", "1%", "2%", "0,5%",
                                                                 "0,25%", "0,1%", "0,05%"}));
}

// Each case gives the refusal twice, as the exact sentence shown and as the typed reason behind
// it.
struct RefusalCase {
    ValueEntry entry;
    int bandCount;
    std::string reason;
    BandsRefusal::Reason kind;
};

// A value is out of range when its multiplier falls outside exponents -2 to 9 once the digit bands
// are filled. {47, -2} on five bands would be 470 times ten to the -3, too low; {1, 11} on four
// would be 10 times ten to the 10, too high. Zero and negative mantissas are refused with the same
// reason.
TEST(BandsForTest, SaysWhatToChange) {
    // The middle of a sentence: the cases put the band count before it and the number of digits
    // found after it.
    const std::string twoDigits = "полосы несут две значащие цифры, в номинале их ";
    // Starts after the band count, because three and four bands share these limits: 10 times ten
    // to the -2 is 0.1, and 99 times ten to the 9 is 99 billion.
    const std::string smallRange =
        "полосы несут номиналы от 0,1 Ом до 99 ГОм: введите номинал в этих пределах";
    const std::string largeRange =
        "5 полос несут номиналы от 1 Ом до 999 ГОм: введите номинал в этих пределах";
    // Same tolerances and order as ColourTolerances(). 20% is not among them, as no colour stands
    // for it.
    const std::string choices = "10%, 5%, 1%, 2%, 0,5%, 0,25%, 0,1% или 0,05%";
    const RefusalCase cases[] = {
        {{471, 0, ""},
         4,
         "4 " + twoDigits + "3: округлите номинал до двух цифр",
         BandsRefusal::Reason::kTooManyDigits},
        {{471, 0, ""},
         3,
         "3 " + twoDigits + "3: округлите номинал до двух цифр",
         BandsRefusal::Reason::kTooManyDigits},
        {{1234, 0, ""},
         5,
         "5 полос несут три значащие цифры, в номинале их 4: округлите номинал до трёх цифр",
         BandsRefusal::Reason::kTooManyDigits},
        {{1, -2, ""}, 4, "4 " + smallRange, BandsRefusal::Reason::kOutOfRange},
        {{1, 11, ""}, 4, "4 " + smallRange, BandsRefusal::Reason::kOutOfRange},
        {{1, -2, ""}, 3, "3 " + smallRange, BandsRefusal::Reason::kOutOfRange},
        {{47, -2, ""}, 5, largeRange, BandsRefusal::Reason::kOutOfRange},
        {{1, 12, ""}, 5, largeRange, BandsRefusal::Reason::kOutOfRange},
        {{0, 0, ""}, 4, "4 " + smallRange, BandsRefusal::Reason::kOutOfRange},
        {{-47, 0, ""}, 5, largeRange, BandsRefusal::Reason::kOutOfRange},
        {{47, 2, "7%"},
         4,
         "Допуск 7% не обозначается цветом: введите " + choices,
         BandsRefusal::Reason::kToleranceWithoutColour},
        {{47, 2, "20%"},
         5,
         "Допуск 20% не обозначается цветом: введите " + choices,
         BandsRefusal::Reason::kToleranceWithoutColour},
        {{47, 2, "??%"},
         4,
         "Допуск ??% не обозначается цветом: введите " + choices,
         BandsRefusal::Reason::kToleranceWithoutColour},
        {{47, 2, "5%"},
         3,
         "3 полосы не несут допуска, он всегда 20%: уберите допуск 5% или введите 20%",
         BandsRefusal::Reason::kNoToleranceBand},
        {{47, 2, "5%"}, 2, "Выберите 3, 4 или 5 полос", BandsRefusal::Reason::kNoSuchBandCount},
        {{47, 2, ""}, 6, "Выберите 3, 4 или 5 полос", BandsRefusal::Reason::kNoSuchBandCount},
    };
    for (const auto& [entry, bandCount, reason, kind] : cases) {
        SCOPED_TRACE(testing::Message() << entry.mantissa << "e" << entry.exponent << " "
                                        << entry.tolerance << ", " << bandCount << " bands");
        const auto result = BandsFor(entry, bandCount);
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), reason);
        // The same refusal as data, which the window words in its language.
        const auto refusal = ColoursFor(entry, bandCount);
        ASSERT_TRUE(std::holds_alternative<BandsRefusal>(refusal));
        EXPECT_EQ(std::get<BandsRefusal>(refusal).reason, kind);
        // The count comes back as it was asked for, even when it is one that does not exist, such
        // as 2 or 6.
        EXPECT_EQ(std::get<BandsRefusal>(refusal).bandCount, bandCount);
        // The sentence is built from the refusal alone, so BandsRefusal must carry every detail it
        // names, such as the typed tolerance or the number of digits.
        EXPECT_EQ(BandsRefusalText(std::get<BandsRefusal>(refusal)), reason);
    }
}

// Filling two digit bands from mantissa 1 lowers the exponent by one, which int cannot hold at its
// minimum; adding three for the colour number would overflow at its maximum. Both ends must give a
// refusal; which one is not checked. The largest mantissa has 19 digits, more than the bands of
// any count can show.
TEST(BandsForTest, ExtremeExponentsAreOutOfRangeNotOverflow) {
    for (const int exponent : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (const int bandCount : {3, 4, 5}) {
            EXPECT_TRUE(std::holds_alternative<std::string>(
                BandsFor({std::numeric_limits<std::int64_t>::max(), exponent, ""}, bandCount)));
            EXPECT_TRUE(
                std::holds_alternative<std::string>(BandsFor({1, exponent, ""}, bandCount)));
        }
    }
}

// The nearest count that can carry the entry wins, not merely the nearest count: {471, 0} goes
// from 3 past 4 to 5, because four bands hold two digits. On a tie the larger count is taken.
TEST(NearestBandCountForTest, NamesTheNearestCountThatCarriesTheEntry) {
    struct Case {
        ValueEntry entry;
        int bandCount;
        std::optional<int> nearest;
    };
    // The empty results are entries that no count carries. {471, 0, "20%"} is one because its
    // third digit needs five bands, while 20% can be given only with three.
    const Case cases[] = {
        {{47, 2, "5%"}, 3, 4},   // a tolerance
        {{471, 0, ""}, 4, 5},    // a third digit
        {{471, 0, ""}, 3, 5},    //
        {{47, -2, ""}, 5, 4},    // under 1 Ом
        {{47, 2, "20%"}, 4, 3},  // 20%
        {{47, 2, "20%"}, 5, 3},  //
        {{1, 11, "5%"}, 4, 5},   // 100 ГОм
        {{47, 2, ""}, 4, 5},     // from 4, 5 before 3
        {{47, 2, ""}, 5, 4},     //
        {{47, 2, ""}, 3, 4},     //
        {{47, 2, "5%"}, 2, 4},   // no band count chosen
        {{1234, 0, ""}, 4, std::nullopt},
        {{1, -2, ""}, 4, std::nullopt},
        {{47, 2, "7%"}, 4, std::nullopt},
        {{471, 0, "20%"}, 4, std::nullopt},
    };
    for (const auto& [entry, bandCount, nearest] : cases) {
        EXPECT_EQ(NearestBandCountFor(entry, bandCount), nearest)
            << entry.mantissa << "e" << entry.exponent << " " << entry.tolerance << " from "
            << bandCount;
    }
}

// Every offered choice of digit and multiplier bands, with every tolerance colour, goes
// through the text CalcNominal writes and comes back as the same bands.
class RoundTrip : public testing::TestWithParam<std::string> {};

// Returns an AssertionResult rather than a bool, so that a failing ASSERT_TRUE prints the text
// that did not survive the trip.
testing::AssertionResult RoundTrips(const Bands& bands, int bandCount,
                                    const std::string& separator) {
    const Nominal nominal =
        CalcNominal(bands[0], bands[1], bands[2], bands[3], bands[4], bandCount, separator);
    // Joined by two spaces, as in the results list lines. An absent tolerance adds nothing, and
    // three bands accept both an empty tolerance and 20%.
    const std::string text = nominal.result + "  " + nominal.tolerance.value_or("");
    const auto entry = ParseValue(text);
    if (!entry) return testing::AssertionFailure() << "\"" << text << "\" does not read";
    const auto result = BandsFor(*entry, bandCount);
    if (const auto* reason = std::get_if<std::string>(&result)) {
        return testing::AssertionFailure() << "\"" << text << "\": " << *reason;
    }
    if (std::get<BandsForValue>(result).bands != bands) {
        return testing::AssertionFailure() << "\"" << text << "\" gives other bands";
    }
    return testing::AssertionSuccess();
}

// For each separator this tries 1080 three-band, 8640 four-band and 86400 five-band combinations.
// ASSERT_TRUE stops at the first failure instead of reporting thousands.
TEST_P(RoundTrip, EveryBandCombinationComesBack) {
    const std::string& separator = GetParam();
    constexpr int kToleranceColours[] = {Silver, Gold, Brown, Red, Green, Blue, Violet, Grey};
    // The first digit starts at Brown because a leading zero cannot come back: Black, Yellow,
    // Black is 4, which reads as 40 times ten to the -1, or Yellow, Black, Gold. With a nonzero
    // first digit, a value has just one set of bands for a given count.
    for (int first = Brown; first <= White; ++first) {
        for (int second = Black; second <= White; ++second) {
            for (int multiplier = Silver; multiplier <= White; ++multiplier) {
                ASSERT_TRUE(RoundTrips({first, second, multiplier, None, None}, 3, separator));
                for (const int tolerance : kToleranceColours) {
                    ASSERT_TRUE(
                        RoundTrips({first, second, multiplier, tolerance, None}, 4, separator));
                    for (int third = Black; third <= White; ++third) {
                        ASSERT_TRUE(RoundTrips({first, second, third, multiplier, tolerance}, 5,
                                               separator));
                    }
                }
            }
        }
    }
}

// Runs the whole sweep once per decimal mark, since ParseValue has to read both the comma and the
// point that CalcNominal may write.
INSTANTIATE_TEST_SUITE_P(BandsForTest, RoundTrip, testing::Values(",", "."));

}  // namespace
}  // namespace model
