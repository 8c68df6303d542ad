// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "model/ValueBands.h"

namespace model {

std::ostream& operator<<(std::ostream& out, const ValueEntry& entry) {
    return out << entry.mantissa << "e" << entry.exponent << " '" << entry.tolerance << "'";
}

namespace {

struct ParseCase {
    std::string_view text;
    std::optional<ValueEntry> entry;
};

constexpr std::int64_t kLargestMantissa = std::numeric_limits<std::int64_t>::max();

template <std::size_t N>
void ExpectParses(const ParseCase (&cases)[N]) {
    for (const auto& [text, entry] : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
        EXPECT_EQ(ParseValue(text), entry);
    }
}

TEST(ParseValueTest, Numbers) {
    const ParseCase cases[] = {
        {"4,7", ValueEntry{47, -1, ""}},
        {"4.7", ValueEntry{47, -1, ""}},
        {"470", ValueEntry{47, 1, ""}},
        {"0,47", ValueEntry{47, -2, ""}},
        {"0,1", ValueEntry{1, -1, ""}},
        // A comma is always a decimal mark: no digit grouping.
        {"1,000", ValueEntry{1, 0, ""}},
        {"007", ValueEntry{7, 0, ""}},
        {"100,500", ValueEntry{1005, -1, ""}},
        {"0,000000000000000000001", ValueEntry{1, -21, ""}},
        // Significant digits up to what 64 bits hold; zeros after them only move the exponent.
        {"9223372036854775807", ValueEntry{kLargestMantissa, 0, ""}},
        {"92233720368547758070000", ValueEntry{kLargestMantissa, 4, ""}},
        {"922337203685477580,7", ValueEntry{kLargestMantissa, -1, ""}},
    };
    ExpectParses(cases);
}

TEST(ParseValueTest, MultipliersAndUnits) {
    const ParseCase cases[] = {
        {"4,7кОм", ValueEntry{47, 2, ""}},
        {"4.7 kOhm", ValueEntry{47, 2, ""}},
        // By code point, so that no editor can turn one into the other.
        {"2,2 М\u03A9", ValueEntry{22, 5, ""}},  // Greek capital omega
        {"2,2 М\u2126", ValueEntry{22, 5, ""}},  // the ohm sign
        {"100\u2126", ValueEntry{1, 2, ""}},
        {"100 \u2126 5%", ValueEntry{1, 2, "5%"}},
        {"4,7k", ValueEntry{47, 2, ""}},
        {"4,7K", ValueEntry{47, 2, ""}},
        {"4,7 К", ValueEntry{47, 2, ""}},
        {"470R", ValueEntry{47, 1, ""}},
        {"470 r", ValueEntry{47, 1, ""}},
        {"47Е", ValueEntry{47, 0, ""}},  // Cyrillic
        {"47е", ValueEntry{47, 0, ""}},
        {"1M", ValueEntry{1, 6, ""}},
        {"1 М", ValueEntry{1, 6, ""}},
        {"1G", ValueEntry{1, 9, ""}},
        {"1g", ValueEntry{1, 9, ""}},
        {"1Г", ValueEntry{1, 9, ""}},
        {"1 г", ValueEntry{1, 9, ""}},
        // The unit in any case.
        {"100Ом", ValueEntry{1, 2, ""}},
        {"100 ом", ValueEntry{1, 2, ""}},
        {"100 ОМ", ValueEntry{1, 2, ""}},
        {"100 oHm", ValueEntry{1, 2, ""}},
        {"100 OHMS", ValueEntry{1, 2, ""}},
        {"100 ohms", ValueEntry{1, 2, ""}},
        {"4,7 к Ом", ValueEntry{47, 2, ""}},
        {"4,7 k ohm", ValueEntry{47, 2, ""}},
        // Huge multipliers are read; whether bands carry them is the bands' question.
        {"9223372036854775807G", ValueEntry{kLargestMantissa, 9, ""}},
    };
    ExpectParses(cases);
}

TEST(ParseValueTest, LetterCodes) {
    const ParseCase cases[] = {
        {"4K7", ValueEntry{47, 2, ""}},   {"4k7", ValueEntry{47, 2, ""}},
        {"0R47", ValueEntry{47, -2, ""}}, {"R47", ValueEntry{47, -2, ""}},
        {"4Е7", ValueEntry{47, -1, ""}},  {"4R7", ValueEntry{47, -1, ""}},
        {"K47", ValueEntry{47, 1, ""}},   {"4M7", ValueEntry{47, 5, ""}},
        {"2к2", ValueEntry{22, 2, ""}},   {"2К2", ValueEntry{22, 2, ""}},
        {"1G5", ValueEntry{15, 8, ""}},   {"4М7", ValueEntry{47, 5, ""}},
        {"4K7Ом", ValueEntry{47, 2, ""}}, {"4K7 Ohm 1%", ValueEntry{47, 2, "1%"}},
        {"1k00", ValueEntry{1, 3, ""}},
    };
    ExpectParses(cases);
}

TEST(ParseValueTest, Tolerances) {
    const ParseCase cases[] = {
        {"10k 5%", ValueEntry{1, 4, "5%"}},
        {"10кОм5%", ValueEntry{1, 4, "5%"}},
        {"4,7к ± 1 %", ValueEntry{47, 2, "1%"}},
        {"4,7к ±1%", ValueEntry{47, 2, "1%"}},
        {"100 +-0.25%", ValueEntry{1, 2, "0,25%"}},
        {"100 +- 0,25 %", ValueEntry{1, 2, "0,25%"}},
        // Written back as the colour table writes it.
        {"1k 5.0%", ValueEntry{1, 3, "5%"}},
        {"1k 05,50%", ValueEntry{1, 3, "5,5%"}},
        {"1k 0,050%", ValueEntry{1, 3, "0,05%"}},
        {"1k 20%", ValueEntry{1, 3, "20%"}},
        // Read even when no colour stands for it.
        {"1k 7%", ValueEntry{1, 3, "7%"}},
        {"1k 0%", ValueEntry{1, 3, "0%"}},
        // Right after a multiplier letter a sign shows where the tolerance starts.
        {"10k±5%", ValueEntry{1, 4, "5%"}},
        // What the tolerance label shows when none is known reads as none typed.
        {"100 ??%", ValueEntry{1, 2, ""}},
        {"100Ом??%", ValueEntry{1, 2, ""}},
        {"100 %", ValueEntry{1, 2, ""}},
        {"100Ом%", ValueEntry{1, 2, ""}},
    };
    ExpectParses(cases);
}

TEST(ParseValueTest, ResultsListLinesReadBack) {
    const ParseCase cases[] = {
        {"4,7кОм  5%", ValueEntry{47, 2, "5%"}},       {"100Ом  ??%", ValueEntry{1, 2, ""}},
        {"0,47Ом  20%", ValueEntry{47, -2, "20%"}},    {"99000МОм  10%", ValueEntry{99, 9, "10%"}},
        {"4.7кОм  0,25%", ValueEntry{47, 2, "0,25%"}},
    };
    ExpectParses(cases);
}

TEST(ParseValueTest, SpacesOfEveryKindAroundAndBetweenTheParts) {
    const ParseCase cases[] = {
        {"  4,7  к  Ом  ±  5  %  ", ValueEntry{47, 2, "5%"}},
        {"\t4,7к\t5%\t", ValueEntry{47, 2, "5%"}},
        {"\u00A04,7\u00A0кОм\u00A05%\u00A0", ValueEntry{47, 2, "5%"}},
        {"\u202F4,7\u202FкОм\u202F5%\u202F", ValueEntry{47, 2, "5%"}},
    };
    ExpectParses(cases);
}

TEST(ParseValueTest, RefusesWhatItCannotReadAndSaysWhy) {
    using enum ValueRefusal;
    const struct {
        std::string_view text;
        ValueRefused refused;
    } cases[] = {
        // Nothing to read.
        {"", {kNoNumber, ""}},
        {"   ", {kNoNumber, ""}},
        {"\u00A0", {kNoNumber, ""}},
        // A second decimal mark or multiplier.
        {"4,7,1", {kSecondDecimalMark, ""}},
        {"4.7.1", {kSecondDecimalMark, ""}},
        {"1,000,000", {kSecondDecimalMark, ""}},
        {"4,7k7", {kSecondDecimalMark, ""}},
        {"4K7,5", {kSecondDecimalMark, ""}},
        {"4K7K", {kSecondMultiplier, ""}},
        {"4kM", {kSecondMultiplier, ""}},
        {"4k7k", {kSecondMultiplier, ""}},
        {"4k 7k", {kSecondMultiplier, ""}},
        // A decimal mark needs a digit on each side.
        {",5", {kDigitsAroundMark, ""}},
        {".5", {kDigitsAroundMark, ""}},
        {"5,", {kDigitsAroundMark, ""}},
        {"5.", {kDigitsAroundMark, ""}},
        {"4, 7", {kDigitsAroundMark, ""}},
        {"4 ,7", {kSecondDecimalMark, ""}},
        {"k,5", {kNoNumber, ""}},
        // Spaces never sit inside a number or a letter code; no digit grouping.
        {"4 K7", {kSpaceInNumber, ""}},
        {"4K 7", {kBadTolerance, ""}},
        {"1 000", {kBadTolerance, ""}},
        {"4 7", {kBadTolerance, ""}},
        // Exponents, signs, zero.
        {"1e3", {kUnknownCharacter, "e"}},
        {"1E3", {kUnknownCharacter, "E"}},
        {"1E", {kUnknownCharacter, "E"}},
        {"-5", {kNoNumber, ""}},
        {"+5", {kNoNumber, ""}},
        {"−5", {kNoNumber, ""}},
        {"0", {kZero, ""}},
        {"0,00", {kZero, ""}},
        {"0R", {kZero, ""}},
        {"R0", {kZero, ""}},
        {"0k0", {kZero, ""}},
        {"000 5%", {kZero, ""}},
        // Letters it does not know, and small m for mega.
        {"4,7x", {kUnknownCharacter, "x"}},
        {"1m", {kSmallM, ""}},
        {"4,7m", {kSmallM, ""}},
        {"4,7м", {kSmallM, ""}},
        {"4,7 мОм", {kSmallM, ""}},
        {"4,7mOhm", {kSmallM, ""}},
        {"m", {kSmallM, ""}},
        {"4,7 Omh", {kUnknownCharacter, "O"}},
        {"4,7 Oм", {kUnknownCharacter, "O"}},
        {"4,7 Ohmss", {kUnknownCharacter, "s"}},
        {"4,7 ω", {kUnknownCharacter, "ω"}},
        {"K", {kNoNumber, ""}},
        {"R", {kNoNumber, ""}},
        {"kOhm", {kNoNumber, ""}},
        {"Ом", {kNoNumber, ""}},
        {"4,7 Ом к", {kSecondMultiplier, ""}},
        {"4,7 Ом Ом", {kUnknownCharacter, "О"}},
        {"4,7 кОмк", {kSecondMultiplier, ""}},
        // A tolerance alone, in the wrong place, or incomplete.
        {"5%", {kToleranceNeedsSpace, ""}},
        {"± 5%", {kNoNumber, ""}},
        {"%", {kNoNumber, ""}},
        {"??%", {kNoNumber, ""}},
        {"5% 4,7к", {kToleranceNeedsSpace, ""}},
        {"4,7к 5", {kBadTolerance, ""}},
        {"4,7к ±%", {kBadTolerance, ""}},
        {"4,7к ±±5%", {kBadTolerance, ""}},
        {"4,7к +5%", {kBadTolerance, ""}},
        {"4,7к -5%", {kUnknownCharacter, "-"}},
        {"4,7к 5%%", {kExtraText, "%"}},
        {"4,7к 5% 1%", {kExtraText, "1%"}},
        {"4,7к ??", {kBadTolerance, ""}},
        {"4,7к ?%", {kBadTolerance, ""}},
        {"4,7к 5 % Ом", {kExtraText, "Ом"}},
        // A tolerance right after a number: the number reads as far as it goes.
        {"10k5%", {kToleranceNeedsSpace, ""}},
        {"10%", {kToleranceNeedsSpace, ""}},
        {"10??%", {kToleranceNeedsSpace, ""}},
        {"10±5%", {kToleranceNeedsSpace, ""}},
        {"10k%", {kBadTolerance, ""}},
        {"10k??%", {kBadTolerance, ""}},
        // Significant digits beyond a 64-bit mantissa.
        {"9223372036854775808", {kTooManyDigits, ""}},
        {"12345678901234567891", {kTooManyDigits, ""}},
        {"9,223372036854775808", {kTooManyDigits, ""}},
        // Bytes that are no UTF-8 letter, also where a space or a letter would be.
        {"4\xC3", {kUnknownCharacter, ""}},
        {"4,7\xD0", {kUnknownCharacter, ""}},
        {"4\xC0\xA0k", {kUnknownCharacter, ""}},
        {"4\xE0\x80\xA0k", {kUnknownCharacter, ""}},
        {"4\xFFk", {kUnknownCharacter, ""}},
        {"4\xD0\x9A\xBF", {kUnknownCharacter, ""}},
    };
    for (const auto& [text, refused] : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
        EXPECT_EQ(ParseValue(text), std::nullopt);
        const auto read = ReadValue(text);
        ASSERT_TRUE(std::holds_alternative<ValueRefused>(read));
        EXPECT_EQ(static_cast<int>(std::get<ValueRefused>(read).reason),
                  static_cast<int>(refused.reason));
        EXPECT_EQ(std::get<ValueRefused>(read).text, refused.text);
    }
}

TEST(ParseValueTest, ReadValueGivesWhatParseValueReads) {
    for (const std::string_view text : {"4,7к 5%", "4K7", "R47", "100Ом  ??%", "2,2 МΩ 0,25%"}) {
        const auto read = ReadValue(text);
        ASSERT_TRUE(std::holds_alternative<ValueEntry>(read)) << text;
        EXPECT_EQ(std::get<ValueEntry>(read), ParseValue(text));
    }
}

}  // namespace
}  // namespace model
