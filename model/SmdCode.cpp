// SPDX-License-Identifier: MIT
#include "model/SmdCode.h"

#include <algorithm>
#include <array>

#include "model/Ohms.h"
#include "model/SeriesTables.h"

namespace model {

namespace {

struct MultiplierLetter {
    char letter;
    int exponent;  // the letter stands for ×10^exponent
};

// EIA-96's multiplier letters; where two letters mean the same, makers print the first.
constexpr std::array<MultiplierLetter, 12> kMultiplierLetters{{
    {'Z', -3},
    {'Y', -2},
    {'R', -2},
    {'X', -1},
    {'S', -1},
    {'A', 0},
    {'B', 1},
    {'H', 1},
    {'C', 2},
    {'D', 3},
    {'E', 4},
    {'F', 5},
}};

struct LookAlike {
    std::string_view cyrillic;  // UTF-8
    char latin;
};

// The Cyrillic letters a Russian keyboard gives in place of the Latin ones they look like.
constexpr std::array<LookAlike, 14> kLookAlikes{{
    {"А", 'A'},
    {"а", 'A'},
    {"В", 'B'},
    {"в", 'B'},
    {"С", 'C'},
    {"с", 'C'},
    {"Е", 'E'},
    {"е", 'E'},
    {"Н", 'H'},
    {"н", 'H'},
    {"Р", 'R'},
    {"р", 'R'},
    {"Х", 'X'},
    {"х", 'X'},
}};

// A value no code reaches lies far inside these powers of ten; outside them nothing overflows.
constexpr int kFarthestExponent = 100;

// Plain comparisons with ASCII ranges: no locale plays a part, and bytes of UTF-8 letters, which
// may be negative as char, simply fail the tests.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLatin(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char Capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Letters are matched as capitals, so the code must have gone through Folded first.
std::optional<int> MultiplierExponent(char letter) {
    for (const MultiplierLetter& row : kMultiplierLetters) {
        if (row.letter == letter) return row.exponent;
    }
    return std::nullopt;
}

// The first row with the exponent wins, so the order of the table matters: −2 gives Y and not R,
// −1 gives X and not S, 1 gives B and not H. Exponents outside −3..5 have no letter.
std::optional<char> MultiplierLetterOf(int exponent) {
    for (const MultiplierLetter& row : kMultiplierLetters) {
        if (row.exponent == exponent) return row.letter;
    }
    return std::nullopt;
}

// "Z, Y, R, …, E или F".
std::string MultiplierLetterList() {
    const std::string letters = Eia96MultiplierLetters();
    std::string list;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) list += i + 1 == letters.size() ? " или " : ", ";
        list += letters[i];
    }
    return list;
}

// Spaces as typed or pasted: ASCII white space, the no-break space and the narrow one.
constexpr std::array<std::string_view, 8> kSpaces{" ",  "\t", "\r",     "\n",
                                                  "\v", "\f", "\u00A0", "\u202F"};

// Returns a view into the caller's text. Both lambdas hold `text` by reference, so each call looks
// at what the previous removal left.
std::string_view Trimmed(std::string_view text) {
    const auto leading = [&text] {
        return std::find_if(kSpaces.begin(), kSpaces.end(),
                            [&text](std::string_view space) { return text.starts_with(space); });
    };
    const auto trailing = [&text] {
        return std::find_if(kSpaces.begin(), kSpaces.end(),
                            [&text](std::string_view space) { return text.ends_with(space); });
    };
    // A space is removed by its whole length, since the no-break spaces take two and three bytes
    // in UTF-8. Text of nothing but spaces ends up empty, which the caller reports as kEmpty.
    for (auto space = leading(); space != kSpaces.end(); space = leading()) {
        text.remove_prefix(space->size());
    }
    for (auto space = trailing(); space != kSpaces.end(); space = trailing()) {
        text.remove_suffix(space->size());
    }
    return text;
}

struct FoldedCode {
    std::string code;                   // ASCII digits and capital letters
    std::optional<SmdRefusal> refusal;  // why a character is neither
};

// Works from left to right and stops at the first character it can't fold. `code` then holds just
// the part before it, so `refusal` must be looked at first.
FoldedCode Folded(std::string_view text) {
    FoldedCode folded;
    while (!text.empty()) {
        const char c = text.front();
        if (IsDigit(c) || IsLatin(c)) {
            folded.code += Capital(c);
            text.remove_prefix(1);
            continue;
        }
        const auto alike =
            std::find_if(kLookAlikes.begin(), kLookAlikes.end(),
                         [text](const LookAlike& row) { return text.starts_with(row.cyrillic); });
        if (alike == kLookAlikes.end()) {
            // Only a printable ASCII sign is quoted. A space inside the code or a byte of a longer
            // UTF-8 character goes to kOtherCharacter without text, so a message can't contain a
            // broken character.
            folded.refusal =
                c > ' ' && c <= '~'
                    ? SmdRefusal{SmdRefusal::Reason::kForeignSign, std::string(1, c), 0}
                    : SmdRefusal{SmdRefusal::Reason::kOtherCharacter, {}, 0};
            return folded;
        }
        folded.code += alike->latin;
        text.remove_prefix(alike->cyrillic.size());
    }
    return folded;
}

// "1 знак", "3 знака", "5 знаков", "12 знаков".
std::string SignCount(std::size_t count) {
    // The last two digits are tested before the last one: 12 ends in 2 but takes "ов", while 22
    // takes "а" and 21 no ending.
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    const char* const ending = lastTwo >= 11 && lastTwo <= 14 ? "ов"
                               : last == 1                    ? ""
                               : last >= 2 && last <= 4       ? "а"
                                                              : "ов";
    return std::to_string(count) + " знак" + ending;
}

SmdReading Jumper() { return {SmdKind::Jumper, {}, {}, std::nullopt}; }

// Expects digits alone and checks nothing. The callers pass at most three, far from overflow.
std::int64_t DigitsOf(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

// The value of EIA-96 number 01..96 with a multiplier exponent.
SmdValue Eia96Value(int number, int exponent) {
    // Numbers count from 1 and the table from 0: 03 is kE96[2], 105. The caller must have checked
    // the range 1..96.
    return {kE96[static_cast<std::size_t>(number - 1)], exponent};
}

// Expects two digits and a letter. The letter is judged before the number, so a code wrong in both
// is refused for its letter.
std::variant<SmdReading, SmdRefusal> ReadEia96(const std::string& code) {
    const auto exponent = MultiplierExponent(code[2]);
    if (!exponent) return SmdRefusal{SmdRefusal::Reason::kEia96Letter, code.substr(2, 1), 0};
    const auto number = static_cast<int>(DigitsOf(std::string_view(code).substr(0, 2)));
    if (number < 1 || number > static_cast<int>(kE96.size())) {
        return SmdRefusal{SmdRefusal::Reason::kEia96Number, code.substr(0, 2), 0};
    }
    return SmdReading{SmdKind::Eia96, Eia96Value(number, *exponent), ToleranceText(kEia96Tolerance),
                      std::nullopt};
}

// The digits with R as the decimal mark at `r`.
SmdValue WithDecimalR(std::string_view code, std::size_t r) {
    // The exponent is minus the count of digits after R: "4R7" gives 47 and −1, "R047" gives 47
    // and −3, "10R" gives 10 and 0.
    std::string digits(code);
    digits.erase(r, 1);
    return {DigitsOf(digits), -static_cast<int>(code.size() - 1 - r)};
}

// All but the last digit significant, the last the number of zeros.
SmdValue WithZeros(std::string_view code) {
    // "472" gives 47 and 2, "4701" gives 470 and 1: both are 4700 ohms.
    return {DigitsOf(code.substr(0, code.size() - 1)), code.back() - '0'};
}

// The EIA-96 value of two digits and R, where it is one and differs from `asDecimal`.
std::optional<SmdValue> OtherEia96Reading(std::string_view code, const SmdValue& asDecimal) {
    // "10R" is 10 ohms as a decimal, but number 10 is 124, and R makes it 1.24 ohms. From 97 up
    // there is no second reading.
    const auto number = static_cast<int>(DigitsOf(code.substr(0, 2)));
    if (number < 1 || number > static_cast<int>(kE96.size())) return std::nullopt;
    // Dereferenced without a test because kMultiplierLetters has a row for R; that row must stay.
    const SmdValue other = Eia96Value(number, *MultiplierExponent('R'));
    // Compared as values, since the representations differ: "01R" is {1, 0} as a decimal and {100,
    // −2} in EIA-96, both 1 ohm, so nothing else is reported.
    if (SameValue({other.significand, other.exponent},
                  {asDecimal.significand, asDecimal.exponent})) {
        return std::nullopt;
    }
    return other;
}

// Starts at 1, so 0 counts as one digit.
int DigitCount(std::int64_t number) {
    int count = 1;
    while (number >= 10) number /= 10, ++count;
    return count;
}

// A negative exponent gives 1, not a fraction; callers must rule it out before they rely on the
// product.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// `number` in exactly `width` digits, zeros in front.
std::string Padded(std::int64_t number, int width) {
    // The number must fit into `width` digits: a negative count of zeros would become a huge size.
    std::string digits = std::to_string(number);
    digits.insert(0, static_cast<std::size_t>(width - static_cast<int>(digits.size())), '0');
    return digits;
}

// The code of `width` digits for a normalised value: all but the last significant and the last
// the number of zeros where the value reaches 10^(width − 1), else R as the decimal mark after
// the whole digits and as many decimals as fit.
std::optional<std::string> DigitCode(Ohms exact, int width) {
    // 4700 ohms arrives as {47, 2}. With width 3 it has two significant digits and two zeros,
    // "472"; with width 4 the 47 is widened to 470 and one zero remains, "4701".
    const int count = DigitCount(exact.mantissa);
    const int magnitude = count - 1 + exact.exponent;  // the power of ten of the first digit
    const int significant = width - 1;
    // At this bound `zeros` is 0 and it grows with the magnitude, so it can't be negative here:
    // the three-digit form starts at 10 ohms ("100"), the four-digit one at 100 ohms ("1000").
    if (magnitude >= significant - 1) {
        const int zeros = exact.exponent - (significant - count);
        // Too many significant digits would need rounding (102 ohms in three signs), and more than
        // nine zeros don't fit into one digit. The test comes before PowerOfTen, which needs count
        // ≤ significant.
        if (count > significant || zeros > 9) return std::nullopt;
        return Padded(exact.mantissa * PowerOfTen(significant - count), significant) +
               static_cast<char>('0' + zeros);
    }
    // No whole digits below 1 ohm, so R comes first. 4.7 ohms is "4R7" with width 3; 0.047 ohms is
    // "R047" with width 4 and has no code with width 3, where two decimals fit.
    const int whole = std::max(0, magnitude + 1);
    const int decimals = significant - whole;
    if (exact.exponent < -decimals) return std::nullopt;
    std::string code = Padded(exact.mantissa * PowerOfTen(exact.exponent + decimals), significant);
    code.insert(static_cast<std::size_t>(whole), 1, 'R');
    return code;
}

// The mantissa is widened to three digits and the exponent lowered by as many: {1, 4} becomes 100
// with exponent 2, number 01 and letter C, "01C". 470 is not in E96, so 4700 ohms has no such
// code. The mantissa must have three digits at most.
std::optional<std::string> Eia96Code(Ohms exact) {
    const int count = DigitCount(exact.mantissa);
    const auto threeDigits = static_cast<int>(exact.mantissa * PowerOfTen(3 - count));
    const auto letter = MultiplierLetterOf(exact.exponent - (3 - count));
    const auto* const position = std::find(kE96.begin(), kE96.end(), threeDigits);
    if (!letter || position == kE96.end()) return std::nullopt;
    return Padded(position - kE96.begin() + 1, 2) + *letter;
}

}  // namespace

// Built from the table, so the list in the refusal text follows any change to the rows.
std::string Eia96MultiplierLetters() {
    std::string letters;
    for (const MultiplierLetter& row : kMultiplierLetters) letters += row.letter;
    return letters;
}

std::string SmdRefusalText(const SmdRefusal& refusal) {
    using Reason = SmdRefusal::Reason;
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // Reason is added.
    switch (refusal.reason) {
        case Reason::kEmpty:
            return "Код пуст: введите три или четыре знака с резистора, например 472, 4R7 или 01C";
        case Reason::kForeignSign:
            return "Знака «" + refusal.text + "» в SMD-коде не бывает: в нём только цифры и буквы";
        case Reason::kOtherCharacter:
            return "В SMD-коде только цифры и латинские буквы: уберите другие знаки";
        case Reason::kLength:
            return "В коде " + SignCount(refusal.count) +
                   ": SMD-код — это три или четыре знака, перемычка — от одного до четырёх нулей";
        case Reason::kEia96Letter:
            return "Буквы " + refusal.text + " нет среди множителей EIA-96: за номером стоит " +
                   MultiplierLetterList();
        case Reason::kEia96Number:
            return "Номера " + refusal.text + " нет в EIA-96: номера от 01 до 96";
        case Reason::kLetterInDigitCode:
            return "Буква " + refusal.text +
                   " в таком коде не бывает: в трёх- и четырёхзначном коде только цифры и одна R, "
                   "десятичная запятая";
        case Reason::kSeveralR:
            return "В коде больше одной буквы R: R — десятичная запятая, она одна";
    }
    return {};
}

std::variant<SmdReading, std::string> ReadSmdCode(std::string_view text) {
    auto read = ReadSmdCodeOrRefusal(text);
    if (const auto* refusal = std::get_if<SmdRefusal>(&read)) return SmdRefusalText(*refusal);
    return std::get<SmdReading>(std::move(read));
}

std::variant<SmdReading, SmdRefusal> ReadSmdCodeOrRefusal(std::string_view text) {
    using Reason = SmdRefusal::Reason;
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return SmdRefusal{Reason::kEmpty, {}, 0};
    const FoldedCode folded = Folded(trimmed);
    if (folded.refusal) return *folded.refusal;
    const std::string& code = folded.code;
    // Comes before the length test because "0" and "00" are jumpers though shorter than a code.
    // Five zeros go on and are refused for their length.
    if (code.size() <= 4 && code.find_first_not_of('0') == std::string::npos) return Jumper();
    if (code.size() != 3 && code.size() != 4) return SmdRefusal{Reason::kLength, {}, code.size()};

    const SmdKind kind = code.size() == 3 ? SmdKind::ThreeDigit : SmdKind::FourDigit;
    // R as the last sign is left out here on purpose: "10R" goes on to be read as a decimal, and
    // its EIA-96 value is added at the end.
    if (kind == SmdKind::ThreeDigit && IsDigit(code[0]) && IsDigit(code[1]) && code[2] != 'R' &&
        !IsDigit(code[2])) {
        return ReadEia96(code);
    }
    const auto letter =
        std::find_if(code.begin(), code.end(), [](char c) { return !IsDigit(c) && c != 'R'; });
    if (letter != code.end())
        return SmdRefusal{Reason::kLetterInDigitCode, std::string(1, *letter), 0};
    const std::size_t r = code.find('R');
    // From here on the code is digits with one R at most, which DigitsOf relies on.
    if (r != std::string::npos && code.find('R', r + 1) != std::string::npos) {
        return SmdRefusal{Reason::kSeveralR, {}, 0};
    }
    SmdReading reading{
        kind, r == std::string::npos ? WithZeros(code) : WithDecimalR(code, r), {}, std::nullopt};
    // Zero can also be written with other signs: "0R0" and "005" both have significand 0 and read
    // as jumpers.
    if (reading.value.significand == 0) return Jumper();
    if (kind == SmdKind::ThreeDigit && r == 2) {
        reading.otherReading = OtherEia96Reading(code, reading.value);
    }
    return reading;
}

std::optional<Tolerance> ToleranceOf(const SmdReading& reading) {
    // Goes by the kind and not by the `tolerance` text, so nothing has to be parsed back.
    if (reading.kind == SmdKind::Eia96) return kEia96Tolerance;
    return std::nullopt;
}

SmdMarkings MarkingsOf(const SmdValue& value) {
    // Zero has to leave here: DigitCode would write it as "0R0".
    if (value.significand == 0) return {"000", "0000", std::nullopt};
    // The exponent is bounded before Normalised raises it, by 18 at most for a 64-bit significand,
    // so the sums that follow stay small.
    if (value.significand < 0 || value.exponent < -kFarthestExponent ||
        value.exponent > kFarthestExponent) {
        return {};
    }
    const Ohms exact = Normalised({value.significand, value.exponent});
    // Every code holds three significant digits at most.
    if (exact.mantissa > 999) return {};
    // Each form is tried by itself and may be missing: 4700 ohms gives "472" and "4701" but no
    // EIA-96 code.
    return {DigitCode(exact, 3), DigitCode(exact, 4), Eia96Code(exact)};
}

}  // namespace model
