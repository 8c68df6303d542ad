// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/ReadingCheck.h"

namespace model {
namespace {

// Each series of IEC 60063 is every second value of the next finer one.
TEST(SeriesTest, EachSeriesIsEverySecondValueOfTheNextAndHasItsCount) {
    struct Case {
        std::string_view coarse, fine;
        std::size_t coarseCount;
    };
    // E24 and E48 are not paired: every second value of E48 runs 100, 110, 121, where E24 has 120.
    for (const auto& [coarse, fine, coarseCount] :
         {Case{"E3", "E6", 3}, Case{"E6", "E12", 6}, Case{"E12", "E24", 12}, Case{"E48", "E96", 48},
          Case{"E96", "E192", 96}}) {
        SCOPED_TRACE(coarse);
        const std::vector<int> coarseValues = SeriesValues(coarse);
        const std::vector<int> fineValues = SeriesValues(fine);
        // Both sizes are asserted because the loop indexes the finer series up to 2 * (coarseCount
        // - 1).
        ASSERT_EQ(coarseValues.size(), coarseCount);
        ASSERT_EQ(fineValues.size(), 2 * coarseCount);
        for (std::size_t i = 0; i < coarseCount; ++i) {
            // With E3 and E6, the values 100, 220 and 470 sit at positions 0, 2 and 4 of the finer
            // series.
            EXPECT_EQ(coarseValues[i], fineValues[2 * i]) << i;
        }
    }
}

TEST(SeriesTest, EveryValueIsThreeDigitsInStrictlyAscendingOrder) {
    for (const std::string_view name : kSeriesNames) {
        SCOPED_TRACE(name);
        const std::vector<int> values = SeriesValues(name);
        // Values are scaled to a single decade, from 100 to below 1000.
        EXPECT_EQ(values.front(), 100);
        EXPECT_LT(values.back(), 1000);
        // Looks for a neighbour pair whose left value is greater or equal; reaching the end means
        // there is none, which rules out duplicates too.
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()),
                  values.end());
    }
}

TEST(SeriesTest, E24AsPublished) {
    // Spelled out in full, since rounding does not yield this series: it would give 260 in place
    // of 270.
    EXPECT_EQ(SeriesValues("E24"),
              (std::vector<int>{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910}));
}

// E192 (and with it E96 and E48, its every second and fourth value) is 10^(i/192) rounded to
// three digits, all but one value.
TEST(SeriesTest, E192IsTheRoundedPowersOfTenSave920) {
    const std::vector<int> values = SeriesValues("E192");
    ASSERT_EQ(values.size(), 192U);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto rounded =
            static_cast<int>(std::lround(100 * std::pow(10.0, static_cast<double>(i) / 192)));
        // Position 185 computes to about 919,5 but below the half, so it rounds to 919 while the
        // series has 920.
        EXPECT_EQ(values[i], rounded == 919 ? 920 : rounded) << i;
    }
}

// Where the published value is not the rounded power of ten.
TEST(SeriesTest, RoundingExceptionsHoldThePublishedValue) {
    struct Case {
        std::string_view series;
        int published, rounded;
    };
    // The coarser series round to two digits before scaling: 10^(5/12) is 2,61, hence 260 and not
    // 261.
    const Case cases[] = {
        {"E3", 470, 460},   {"E6", 330, 320},  {"E6", 470, 460},  {"E12", 270, 260},
        {"E12", 330, 320},  {"E12", 390, 380}, {"E12", 470, 460}, {"E12", 820, 830},
        {"E24", 270, 260},  {"E24", 300, 290}, {"E24", 330, 320}, {"E24", 360, 350},
        {"E24", 390, 380},  {"E24", 430, 420}, {"E24", 470, 460}, {"E24", 820, 830},
        {"E192", 920, 919},
    };
    for (const auto& [series, published, rounded] : cases) {
        SCOPED_TRACE(testing::Message() << series << " " << published);
        const std::vector<int> values = SeriesValues(series);
        EXPECT_NE(std::find(values.begin(), values.end(), published), values.end());
        // The rounded value must be absent as well, so a series holding both would fail.
        EXPECT_EQ(std::find(values.begin(), values.end(), rounded), values.end());
    }
}

TEST(SeriesTest, NamesAreExact) {
    // Case, spaces and the number all have to match; any other name gives an empty list.
    for (const std::string_view name : {"e24", "E 24", "E24 ", "E1", "E384", "E", ""}) {
        EXPECT_TRUE(SeriesValues(name).empty()) << name;
    }
}

TEST(SeriesTest, SeriesOfEachTolerance) {
    // Tolerances from 0,5% down share E192. The text is matched and not parsed: "0.5%" with a
    // point and "1,0%" imply no series.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"20%", "E6"},    {"10%", "E12"},    {"5%", "E24"},    {"2%", "E48"},     {"1%", "E96"},
        {"0,5%", "E192"}, {"0,25%", "E192"}, {"0,1%", "E192"}, {"0,05%", "E192"}, {"??%", ""},
        {"", ""},         {"0.5%", ""},      {"5", ""},        {"5 %", ""},       {"1,0%", ""},
    };
    for (const auto& [tolerance, series] : cases) {
        EXPECT_EQ(SeriesOfTolerance(tolerance), series) << tolerance;
    }
}

}  // namespace
}  // namespace model
