#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/NumberText.h"

namespace model {
namespace {

TEST(NumberTextTest, WritesPlainPositionalDecimals) {
    struct Case {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {3.3, "3,3"},
        {0.47, "0,47"},
        {1, "1"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {0.01, "0,01"},
        {0.1, "0,1"},
        {1e9, "1000000000"},
        {99000, "99000"},
        {0.1 + 0.2, "0,3"},                            // binary drift is rounded away
        {1.0 / 3, "0,333333333333333"},                // 15 significant digits
        {2.0 / 3, "0,666666666666667"},                // rounded, not cut off
        {123456789012345678.0, "123456789012346000"},  // beyond 15 digits: zeros, no exponent
        {1e20, "100000000000000000000"},
        {1.5e-7, "0,00000015"},
        {-2.5, "-2,5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(value, ","), text) << value;
    }
}

TEST(NumberTextTest, UsesTheGivenSeparator) {
    EXPECT_EQ(NumberText(0.47, "."), "0.47");
    EXPECT_EQ(NumberText(1.5, "\u066B"), "1\u066B5");  // a two-byte UTF-8 separator
    EXPECT_EQ(NumberText(1000, "."), "1000");          // no separator without a fraction
}

TEST(NumberTextTest, NonFiniteValuesDoNotBreak) {
    EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity(), ","), "inf");
    EXPECT_FALSE(NumberText(std::numeric_limits<double>::quiet_NaN(), ",").empty());
}

}  // namespace
}  // namespace model
