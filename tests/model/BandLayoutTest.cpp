/*
 * Checks the two-way mapping between the band-count list and the band layouts. A list text gives a
 * band count, the count gives a list position and a layout, and the position gives the count back.
 */
#include "model/BandLayout.h"

#include <gtest/gtest.h>

namespace model {
namespace {

TEST(BandLayoutTest, EachListEntryNamesItsBandCountAndPosition) {
    struct Case {
        std::string_view listText;
        int bandCount;
        int listPosition;
        int digitBands, multiplierBand;
        std::optional<int> toleranceBand;
    };
    for (const Case& c : {Case{"3", 3, 0, 2, 3, std::nullopt}, Case{"4", 4, 1, 2, 3, 4},
                          Case{"5", 5, 2, 3, 4, 5}}) {
        SCOPED_TRACE(c.listText);
        EXPECT_EQ(BandCountNamed(c.listText), c.bandCount);
        EXPECT_EQ(ListPositionOf(c.bandCount), c.listPosition);
        EXPECT_EQ(BandCountOf(c.listPosition), c.bandCount);
        const auto layout = BandLayoutOf(c.bandCount);
        // An assertion, since the lines below dereference the optional layout.
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->digitBands, c.digitBands);
        EXPECT_EQ(layout->multiplierBand, c.multiplierBand);
        EXPECT_EQ(layout->toleranceBand, c.toleranceBand);
    }
}

TEST(BandLayoutTest, OtherBandCountsAndTextsMatchNothing) {
    for (const int bandCount : {0, 2, 6}) {
        EXPECT_FALSE(BandLayoutOf(bandCount)) << bandCount;
        EXPECT_EQ(ListPositionOf(bandCount), -1) << bandCount;
    }
    // Texts match as a whole: one space before or after the 4 is enough to miss.
    for (const std::string_view text : {"", "2", "6", " 4", "4 "}) {
        EXPECT_FALSE(BandCountNamed(text)) << text;
    }
}

}  // namespace
}  // namespace model
