// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "settings/SettingsFile.h"

namespace {

// Runs settings::ProfileInt over a table of texts, passing this default each time. No convertible
// text in the table yields 77, so a fallback cannot be mistaken for a converted number.
constexpr int kDefault = 77;

struct Case {
    std::string_view text;
    int expected;
};

TEST(ProfileInt, ConvertsDecimalAndHexOrGivesTheDefault) {
    // Decimal texts must fit an int, while hexadecimal ones fill 32 bits and are read as signed:
    // $FFFFFFFF is -1, and a minus in front makes it 1. -$80000000 stays INT_MIN, whose negation
    // does not fit.
    const Case cases[] = {
        // decimal, signs and leading spaces
        {"0", 0},
        {"0010", 10},
        {"123", 123},
        {"+123", 123},
        {"-123", -123},
        {"   42", 42},
        {" -5", -5},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // hexadecimal marks, after the sign if there is one
        {"$FF", 255},
        {"xff", 255},
        {"Xff", 255},
        {"0xFF", 255},
        {"0X10", 16},
        {"-0x10", -16},
        {"+x10", 16},
        {"-$1", -1},
        {"$7FFFFFFF", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"-$80000000", INT_MIN},
        {"$000000001", 1},  // leading zeros are not significant
        // texts that do not convert
        {"", kDefault},
        {"   ", kDefault},
        {"abc", kDefault},
        {"12 ", kDefault},
        {"\t42", kDefault},
        {"- 5", kDefault},
        {"-", kDefault},
        {"+-1", kDefault},
        {"--1", kDefault},
        {"1e3", kDefault},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"FFFFFFFF", kDefault},
        {"$100000000", kDefault},
        {"0x", kDefault},
        {"$", kDefault},
        {"$-1", kDefault},
        {"$FG", kDefault},
        {"0x0x1", kDefault},
    };
    for (const Case& c : cases) {
        // The quotes make leading and trailing spaces visible in a failure message.
        EXPECT_EQ(settings::ProfileInt(c.text, kDefault), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
