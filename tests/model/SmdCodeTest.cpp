// SPDX-License-Identifier: MIT
#include "model/SmdCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/Ohms.h"
#include "model/SeriesTables.h"

namespace model {
namespace {

Ohms AsOhms(const SmdValue& value) { return {value.significand, value.exponent}; }

// The reading of a code that has to read.
SmdReading Read(std::string_view code) {
    const auto result = ReadSmdCode(code);
    if (const auto* reason = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << "«" << code << "» is refused: " << *reason;
        return {};
    }
    return std::get<SmdReading>(result);
}

// Whether a marking reads back to the value, as the kind it was written for.
void ExpectReadsBack(const std::optional<std::string>& marking, const SmdValue& value,
                     SmdKind kind) {
    if (!marking) return;
    SCOPED_TRACE(*marking);
    const SmdReading reading = Read(*marking);
    EXPECT_EQ(reading.kind, value.significand == 0 ? SmdKind::Jumper : kind);
    EXPECT_TRUE(SameValue(AsOhms(reading.value), AsOhms(value)));
}

void ExpectMarkingsReadBack(const SmdValue& value) {
    const SmdMarkings markings = MarkingsOf(value);
    ExpectReadsBack(markings.threeDigit, value, SmdKind::ThreeDigit);
    ExpectReadsBack(markings.fourDigit, value, SmdKind::FourDigit);
    ExpectReadsBack(markings.eia96, value, SmdKind::Eia96);
}

struct Good {
    std::string_view code;
    SmdKind kind;
    Ohms value;
    std::string_view tolerance = "";
    std::optional<Ohms> other = std::nullopt;
};

constexpr auto Jumper = SmdKind::Jumper, Three = SmdKind::ThreeDigit, Four = SmdKind::FourDigit,
               Eia96 = SmdKind::Eia96;

TEST(ReadSmdCodeTest, ReadsEachKindOfCode) {
    const Good cases[] = {
        // Zero-ohm links, also where the digits or R make a zero.
        {"0", Jumper, {0, 0}},
        {"00", Jumper, {0, 0}},
        {"000", Jumper, {0, 0}},
        {"0000", Jumper, {0, 0}},
        {"0R0", Jumper, {0, 0}},
        {"000R", Jumper, {0, 0}},
        {"R00", Jumper, {0, 0}},
        {"009", Jumper, {0, 0}},
        // Significant digits, then the number of zeros.
        {"472", Three, {47, 2}},
        {"100", Three, {10, 0}},
        {"105", Three, {1, 6}},
        {"999", Three, {99, 9}},
        {"4701", Four, {47, 2}},
        {"1002", Four, {1, 4}},
        {"1000", Four, {1, 2}},
        {"9999", Four, {999, 9}},
        // R as the decimal mark.
        {"4R7", Three, {47, -1}},
        {"R47", Three, {47, -2}},
        {"R05", Three, {5, -2}},
        {"R047", Four, {47, -3}},
        {"10R0", Four, {1, 1}},
        {"0R10", Four, {1, -1}},
        {"49R9", Four, {499, -1}},
        // Two digits and R read both ways where EIA-96 has the number and the values differ.
        {"10R", Three, {10, 0}, "", Ohms{124, -2}},
        {"68R", Three, {68, 0}, "", Ohms{499, -2}},
        {"01R", Three, {1, 0}},
        {"97R", Three, {97, 0}},
        // EIA-96: the number's E96 value and the letter's multiplier.
        {"01C", Eia96, {100, 2}, "1%"},
        {"68C", Eia96, {499, 2}, "1%"},
        {"85X", Eia96, {750, -1}, "1%"},
        {"01Z", Eia96, {100, -3}, "1%"},
        {"01Y", Eia96, {1, 0}, "1%"},
        {"01S", Eia96, {10, 0}, "1%"},
        {"01H", Eia96, {1, 3}, "1%"},
        {"96F", Eia96, {976, 5}, "1%"},
        // Spaces around, small letters, and the Cyrillic look-alikes.
        {" \t4r7 ", Three, {47, -1}},
        {"\u00A0472\u202F", Three, {47, 2}},
        {"01c", Eia96, {100, 2}, "1%"},
        {"4Р7", Three, {47, -1}},
        {"r47", Three, {47, -2}},
        {"0р10", Four, {1, -1}},
        {"01С", Eia96, {100, 2}, "1%"},
        {"68а", Eia96, {499, 0}, "1%"},
        {"01В", Eia96, {1, 3}, "1%"},
        {"01Е", Eia96, {1, 6}, "1%"},
        {"01н", Eia96, {1, 3}, "1%"},
        {"85Х", Eia96, {750, -1}, "1%"},
        {"10Р", Three, {10, 0}, "", Ohms{124, -2}},
    };
    for (const Good& good : cases) {
        SCOPED_TRACE(good.code);
        const SmdReading reading = Read(good.code);
        EXPECT_EQ(reading.kind, good.kind);
        EXPECT_TRUE(SameValue(AsOhms(reading.value), good.value))
            << reading.value.significand << "e" << reading.value.exponent;
        EXPECT_EQ(reading.tolerance, good.tolerance);
        ASSERT_EQ(reading.otherReading.has_value(), good.other.has_value());
        if (good.other) {
            EXPECT_TRUE(SameValue(AsOhms(*reading.otherReading), *good.other));
        }
    }
}

TEST(ReadSmdCodeTest, RefusesWithAReason) {
    const std::string empty =
        "Код пуст: введите три или четыре знака с резистора, например 472, 4R7 или 01C";
    const std::string otherSigns =
        "В SMD-коде только цифры и латинские буквы: уберите другие знаки";
    const std::string letterK =
        "Буква K в таком коде не бывает: в трёх- и четырёхзначном коде только цифры и одна R, "
        "десятичная запятая";
    const std::string twoRs = "В коде больше одной буквы R: R — десятичная запятая, она одна";
    const std::pair<std::string_view, std::string> cases[] = {
        {"", empty},
        {" \t ", empty},
        {"47",
         "В коде 2 знака: SMD-код — это три или четыре знака, перемычка — от одного до "
         "четырёх нулей"},
        {"4",
         "В коде 1 знак: SMD-код — это три или четыре знака, перемычка — от одного до "
         "четырёх нулей"},
        {"47000",
         "В коде 5 знаков: SMD-код — это три или четыре знака, перемычка — от одного "
         "до четырёх нулей"},
        {"00000",
         "В коде 5 знаков: SMD-код — это три или четыре знака, перемычка — от одного "
         "до четырёх нулей"},
        {"4.7", "Знака «.» в SMD-коде не бывает: в нём только цифры и буквы"},
        {"4,7", "Знака «,» в SMD-коде не бывает: в нём только цифры и буквы"},
        {"47 2", otherSigns},
        {"4К7", otherSigns},  // a Cyrillic К, which looks like no code letter
        {"4Ω7", otherSigns},
        {"\xD0", otherSigns},  // a UTF-8 sequence cut short
        {"47K",
         "Буквы K нет среди множителей EIA-96: за номером стоит Z, Y, R, X, S, A, B, H, C, "
         "D, E или F"},
        {"00C", "Номера 00 нет в EIA-96: номера от 01 до 96"},
        {"97A", "Номера 97 нет в EIA-96: номера от 01 до 96"},
        {"4K7", letterK},
        {"4k70", letterK},
        {"K47", letterK},
        {"R4R7", twoRs},
        {"RR1", twoRs},
        {"RRR", twoRs},
    };
    for (const auto& [code, reason] : cases) {
        SCOPED_TRACE(code);
        const auto result = ReadSmdCode(code);
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), reason);
    }
}

// Every EIA-96 number with every letter reads to its table value times the letter's
// multiplier (with R, as the other reading of a code that reads both ways), and the value's
// EIA-96 marking is the same number with the first letter of the pair.
TEST(ReadSmdCodeTest, EveryEia96CodeReadsAndItsValueIsWrittenBack) {
    struct Letter {
        char letter;
        int exponent;
        char printed;
    };
    const Letter letters[] = {{'Z', -3, 'Z'}, {'Y', -2, 'Y'}, {'R', -2, 'Y'}, {'X', -1, 'X'},
                              {'S', -1, 'X'}, {'A', 0, 'A'},  {'B', 1, 'B'},  {'H', 1, 'B'},
                              {'C', 2, 'C'},  {'D', 3, 'D'},  {'E', 4, 'E'},  {'F', 5, 'F'}};
    for (int number = 1; number <= 96; ++number) {
        const std::string digits = std::string(number < 10 ? "0" : "") + std::to_string(number);
        for (const Letter& letter : letters) {
            const std::string code = digits + letter.letter;
            SCOPED_TRACE(code);
            const SmdReading reading = Read(code);
            const SmdValue eia96 =
                letter.letter == 'R' ? reading.otherReading.value_or(reading.value) : reading.value;
            EXPECT_TRUE(SameValue(AsOhms(eia96),
                                  {kE96[static_cast<std::size_t>(number - 1)], letter.exponent}));
            if (letter.letter != 'R') {
                EXPECT_EQ(reading.kind, SmdKind::Eia96);
                EXPECT_EQ(reading.tolerance, "1%");
            }
            EXPECT_EQ(MarkingsOf(eia96).eia96, digits + letter.printed);
            ExpectMarkingsReadBack(eia96);
        }
    }
}

// Every code of three or four digits reads, each marking of its value reads back to it, and
// a code whose significant digits do not start with 0 is its value's marking of its kind.
TEST(MarkingsOfTest, EveryDigitCodeReadsAndItsValuesMarkingsReadBack) {
    for (const int width : {3, 4}) {
        const int count = width == 3 ? 1000 : 10000;
        for (int number = 0; number < count; ++number) {
            std::string code = std::to_string(number);
            code.insert(0, static_cast<std::size_t>(width) - code.size(), '0');
            SCOPED_TRACE(code);
            const SmdReading reading = Read(code);
            ExpectMarkingsReadBack(reading.value);
            if (code.front() == '0') continue;
            const SmdMarkings markings = MarkingsOf(reading.value);
            EXPECT_EQ(width == 3 ? markings.threeDigit : markings.fourDigit, code);
        }
    }
}

TEST(MarkingsOfTest, WritesTheFormsMakersPrint) {
    using Code = std::optional<std::string>;
    const Code none;
    struct Case {
        SmdValue value;
        Code threeDigit, fourDigit, eia96;
    };
    const Case cases[] = {
        {{47, 2}, "472", "4701", none},
        {{4700, 0}, "472", "4701", none},  // any representation of 4,7 кОм
        {{1, 1}, "100", "10R0", "01X"},
        {{1, 4}, "103", "1002", "01C"},
        {{499, 0}, none, "4990", "68A"},
        {{499, -1}, none, "49R9", "68X"},
        {{47, -1}, "4R7", "4R70", none},
        {{1, 0}, "1R0", "1R00", "01Y"},
        {{47, -2}, "R47", "R470", none},
        {{5, -2}, "R05", "R050", none},
        {{47, -3}, none, "R047", none},
        {{1, -1}, "R10", "R100", "01Z"},
        {{102, -3}, none, "R102", "02Z"},
        {{1, -3}, none, "R001", none},
        {{1, -4}, none, none, none},
        {{99, 9}, "999", "9908", none},
        {{999, 9}, none, "9999", none},
        {{976, 5}, none, "9765", "96F"},
        {{976, 6}, none, "9766", none},  // past EIA-96's largest multiplier
        {{1, 11}, none, "1009", none},
        {{1, 12}, none, none, none},
        {{1234, 0}, none, none, none},  // four significant digits
        {{0, 5}, "000", "0000", none},
        {{-47, 2}, none, none, none},
        {{47, 1000}, none, none, none},
        {{47, -1000}, none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.significand << "e" << c.value.exponent);
        const SmdMarkings markings = MarkingsOf(c.value);
        EXPECT_EQ(markings.threeDigit, c.threeDigit);
        EXPECT_EQ(markings.fourDigit, c.fourDigit);
        EXPECT_EQ(markings.eia96, c.eia96);
    }
}

// Markings and their values as chip-resistor makers publish them; each is also one of the
// markings of its value.
TEST(SmdCodeTest, DatasheetExamples) {
    const std::pair<std::string_view, Ohms> cases[] = {
        // NIC Components, NRC series thick-film chip resistors, "Marking".
        {"1R0", {1, 0}},
        {"102", {1, 3}},
        {"470", {47, 0}},
        {"105", {1, 6}},
        {"1R00", {1, 0}},
        {"10R0", {10, 0}},
        {"47R5", {475, -1}},
        {"1003", {1, 5}},
        {"1052", {105, 2}},
        {"2213", {221, 3}},
        {"1214", {121, 4}},
        // TRU Components thick-film chip resistors (Conrad item 1583894), "6. Marking".
        {"333", {33, 3}},
        {"2R2", {22, -1}},
        {"2701", {27, 2}},
        {"02C", {102, 2}},
        {"85X", {75, 0}},
        // resistor.com, ordering notes on resistance marking: 1000 Ω at 2% and at 1%,
        // 49,9 кОм and 1000 Ω in EIA-96.
        {"1001", {1, 3}},
        {"68C", {499, 2}},
        {"01B", {1, 3}},
        // RND Components chip resistor kit 1550805, "4.0 Marking".
        {"R300", {3, -1}},
    };
    for (const auto& [code, value] : cases) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(SameValue(AsOhms(Read(code).value), value));
        const SmdMarkings markings = MarkingsOf({value.mantissa, value.exponent});
        EXPECT_TRUE(markings.threeDigit == code || markings.fourDigit == code ||
                    markings.eia96 == code);
    }
}

}  // namespace
}  // namespace model
