// SPDX-License-Identifier: MIT
#include "model/ValueParse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace model {

namespace {

// Any byte that starts no well-formed UTF-8 sequence; it matches nothing the reader looks for.
constexpr char32_t kMalformed = 0xFFFFFFFF;

struct CodePoint {
    char32_t value;
    std::size_t length;  // in bytes
};

// The code point at the start of text (not empty). Overlong forms count as malformed, so a
// disguised digit or space is never read as one.
CodePoint DecodeFirst(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2, value = lead & 0x1FU, smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, value = lead & 0x0FU, smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, value = lead & 0x07U, smallest = 0x10000;
    } else {
        return {kMalformed, 1};
    }
    if (text.size() < length) return {kMalformed, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) return {kMalformed, 1};
        value = (value << 6) | (byte(i) & 0x3FU);
    }
    if (value < smallest) return {kMalformed, 1};
    return {value, length};
}

// Basic Latin and basic Cyrillic capitals to small letters; everything else unchanged.
constexpr char32_t Folded(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    if (c >= U'А' && c <= U'Я') return c - U'А' + U'а';
    return c;
}

constexpr bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F';
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The powers of ten of the multiplier letters. Small "m" and "м" are no letters here: they
// would read as milli.
constexpr std::optional<int> MultiplierExponent(char32_t letter) {
    switch (letter) {
        case U'R':
        case U'r':
        case U'Е':
        case U'е':
            return 0;
        case U'K':
        case U'k':
        case U'К':
        case U'к':
            return 3;
        case U'M':
        case U'М':
            return 6;
        case U'G':
        case U'g':
        case U'Г':
        case U'г':
            return 9;
        default:
            return std::nullopt;
    }
}

// Longest first, so that "Ohms" is not read as "Ohm" followed by an unknown "s". The Greek
// capital omega and the ohm sign by code point: text tools that normalise Unicode turn the
// second into the first.
constexpr std::u32string_view kUnits[] = {U"ohms", U"ohm", U"ом", U"\u03A9", U"\u2126"};

// What the tolerance label shows when no tolerance is known.
constexpr std::u32string_view kUnknownTolerances[] = {U"??%", U"%"};

constexpr std::u32string_view kPlusMinusSigns[] = {U"±", U"+-"};

class Reader {
  public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool AtDecimalMark() const {
        return !AtEnd() && (rest_.front() == ',' || rest_.front() == '.');
    }
    std::string_view Rest() const { return rest_; }
    // A digit, a percent or question mark, or a sign: what a tolerance is written with.
    bool AtTolerancePart() const {
        if (AtEnd()) return false;
        const char next = rest_.front();
        return IsDigit(next) || next == '%' || next == '?' || next == '+' || rest_.starts_with("±");
    }

    // Records why the text is refused, unless an earlier reason was recorded; always empty, so
    // that a reader function can return it.
    std::nullopt_t Refuse(ValueRefusal reason, std::string text = {}) {
        if (!refused_) refused_ = ValueRefused{reason, std::move(text)};
        return std::nullopt;
    }
    // Refuses for the character that comes next where it fits nothing.
    std::nullopt_t RefuseNext() {
        if (AtEnd()) return Refuse(ValueRefusal::kNoNumber);
        const CodePoint next = Peek();
        if (next.value == U'm' || next.value == U'м') return Refuse(ValueRefusal::kSmallM);
        if (AtDecimalMark()) return Refuse(ValueRefusal::kSecondDecimalMark);
        if (MultiplierExponent(next.value)) return Refuse(ValueRefusal::kSecondMultiplier);
        return Refuse(
            ValueRefusal::kUnknownCharacter,
            next.value == kMalformed ? std::string() : std::string(rest_.substr(0, next.length)));
    }
    const std::optional<ValueRefused>& Refused() const { return refused_; }

    // Whether any spaces were skipped.
    bool SkipSpaces() {
        bool skipped = false;
        while (!AtEnd() && IsSpace(Peek().value)) {
            rest_.remove_prefix(Peek().length);
            skipped = true;
        }
        return skipped;
    }

    // The run of ASCII digits at the front, possibly empty.
    std::string_view Digits() {
        const auto end = std::find_if_not(rest_.begin(), rest_.end(), IsDigit);
        const auto run = rest_.substr(0, static_cast<std::size_t>(end - rest_.begin()));
        rest_.remove_prefix(run.size());
        return run;
    }

    bool TakeDecimalMark() {
        if (!AtDecimalMark()) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::optional<int> TakeMultiplier() {
        if (AtEnd()) return std::nullopt;
        const CodePoint letter = Peek();
        const auto exponent = MultiplierExponent(letter.value);
        if (exponent) rest_.remove_prefix(letter.length);
        return exponent;
    }

    // Takes the first of the words that the text starts with.
    template <std::size_t N>
    bool TakeAnyOf(const std::u32string_view (&words)[N]) {
        for (const std::u32string_view word : words) {
            if (TakeWord(word)) return true;
        }
        return false;
    }

    // Takes the word (small letters) when the text starts with it in any case.
    bool TakeWord(std::u32string_view word) {
        std::string_view rest = rest_;
        for (const char32_t expected : word) {
            if (rest.empty()) return false;
            const CodePoint next = DecodeFirst(rest);
            if (Folded(next.value) != expected) return false;
            rest.remove_prefix(next.length);
        }
        rest_ = rest;
        return true;
    }

  private:
    CodePoint Peek() const { return DecodeFirst(rest_); }

    std::string_view rest_;
    std::optional<ValueRefused> refused_;
};

// Digits with at most one decimal mark among them: integer digits (none in a letter code such
// as "R47"), then the fraction after a decimal mark.
struct Decimal {
    std::string_view integer;
    std::string_view fraction;
};

// Empty when a decimal mark has no digit after it, or another mark follows.
std::optional<Decimal> ReadDecimal(Reader& in) {
    Decimal number{in.Digits(), {}};
    if (!number.integer.empty() && in.TakeDecimalMark()) {
        number.fraction = in.Digits();
        if (number.fraction.empty()) return in.Refuse(ValueRefusal::kDigitsAroundMark);
        if (in.AtDecimalMark()) return in.Refuse(ValueRefusal::kSecondDecimalMark);
    }
    return number;
}

// The value part: a number with an optional multiplier letter after it, or a letter code
// where the letter stands for the decimal mark.
enum class Ending { kDigit, kSpace, kLetter };

struct ValuePart {
    Decimal number;
    int exponent = 0;  // of the multiplier letter
    Ending ending = Ending::kDigit;
};

std::optional<ValuePart> ReadValuePart(Reader& in) {
    const auto number = ReadDecimal(in);
    if (!number) return std::nullopt;
    ValuePart part{*number};
    const bool hasDecimalMark = !part.number.fraction.empty();
    const bool spaceBeforeLetter = in.SkipSpaces();
    const auto multiplier = in.TakeMultiplier();
    if (!multiplier) {
        if (part.number.integer.empty()) {
            if (in.AtDecimalMark()) return in.Refuse(ValueRefusal::kDigitsAroundMark);
            const bool smallM = in.TakeWord(U"m") || in.TakeWord(U"м");
            return in.Refuse(smallM ? ValueRefusal::kSmallM : ValueRefusal::kNoNumber);
        }
        part.ending = spaceBeforeLetter ? Ending::kSpace : Ending::kDigit;
        return part;
    }
    part.exponent = *multiplier;
    const std::string_view after = in.Digits();
    if (after.empty()) {
        if (part.number.integer.empty()) return in.Refuse(ValueRefusal::kNoNumber);
        part.ending = Ending::kLetter;
        return part;
    }
    // A letter code: the letter is the decimal mark, so the number before it has none, and
    // no space sits inside the code.
    if (hasDecimalMark) return in.Refuse(ValueRefusal::kSecondDecimalMark);
    if (spaceBeforeLetter) return in.Refuse(ValueRefusal::kSpaceInNumber);
    part.number.fraction = after;
    return part;
}

// mantissa · 10^exponent from the digits and the multiplier; empty for zero, and for more
// significant digits than 64 bits hold.
std::optional<ValueEntry> EntryOf(const ValuePart& part, Reader& in) {
    std::string digits;
    digits.reserve(part.number.integer.size() + part.number.fraction.size());
    digits.append(part.number.integer).append(part.number.fraction);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return in.Refuse(ValueRefusal::kZero);
    const auto last = digits.find_last_not_of('0');
    const auto trailingZeros = static_cast<long long>(digits.size() - last - 1);
    const long long exponent =
        part.exponent - static_cast<long long>(part.number.fraction.size()) + trailingZeros;
    if (exponent < std::numeric_limits<int>::min() || exponent > std::numeric_limits<int>::max()) {
        return in.Refuse(ValueRefusal::kTooManyDigits);
    }
    ValueEntry entry;
    entry.exponent = static_cast<int>(exponent);
    const char* begin = digits.data() + first;
    const char* end = digits.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, entry.mantissa);
    if (error != std::errc() || stop != end) return in.Refuse(ValueRefusal::kTooManyDigits);
    return entry;
}

// The tolerance number as the colour table writes it: no leading or trailing zeros, a comma
// as the decimal mark, then "%".
std::string ToleranceText(const Decimal& number) {
    const auto firstDigit = number.integer.find_first_not_of('0');
    std::string text(firstDigit == std::string_view::npos ? "0"
                                                          : number.integer.substr(firstDigit));
    const auto lastDigit = number.fraction.find_last_not_of('0');
    if (lastDigit != std::string_view::npos) {
        text.append(",").append(number.fraction.substr(0, lastDigit + 1));
    }
    return text + "%";
}

// The tolerance after the value and its unit, empty text when none was typed. "??%" and a
// bare "%" read as none after a space or a unit. A tolerance right after a digit is refused:
// that number reads as far as it goes.
std::optional<std::string> ReadTolerance(Reader& in, Ending ending) {
    if (in.AtEnd()) return std::string();
    if (ending == Ending::kSpace && in.TakeAnyOf(kUnknownTolerances)) return std::string();
    if (ending == Ending::kDigit) {
        return in.AtTolerancePart() ? in.Refuse(ValueRefusal::kToleranceNeedsSpace)
                                    : in.RefuseNext();
    }
    // Where the tolerance is incomplete, a character that is no part of one is named.
    const auto incomplete = [&in] {
        return in.AtEnd() || in.AtTolerancePart() ? in.Refuse(ValueRefusal::kBadTolerance)
                                                  : in.RefuseNext();
    };
    if (in.TakeAnyOf(kPlusMinusSigns)) in.SkipSpaces();
    const auto number = ReadDecimal(in);
    if (!number) return std::nullopt;
    if (number->integer.empty()) return incomplete();
    in.SkipSpaces();
    if (!in.TakeWord(U"%")) return incomplete();
    return ToleranceText(*number);
}

}  // namespace

std::optional<ValueEntry> ParseValue(std::string_view text) {
    auto read = ReadValue(text);
    if (auto* entry = std::get_if<ValueEntry>(&read)) return std::move(*entry);
    return std::nullopt;
}

std::variant<ValueEntry, ValueRefused> ReadValue(std::string_view text) {
    Reader in(text);
    const auto refused = [&in]() -> std::variant<ValueEntry, ValueRefused> {
        return *in.Refused();
    };
    in.SkipSpaces();
    const auto part = ReadValuePart(in);
    if (!part) return refused();
    auto entry = EntryOf(*part, in);
    if (!entry) return refused();
    // A unit separates the value from the tolerance as a space does.
    Ending ending = in.SkipSpaces() ? Ending::kSpace : part->ending;
    if (in.TakeAnyOf(kUnits)) {
        in.SkipSpaces();
        ending = Ending::kSpace;
    }
    auto tolerance = ReadTolerance(in, ending);
    if (!tolerance) return refused();
    in.SkipSpaces();
    if (!in.AtEnd()) return ValueRefused{ValueRefusal::kExtraText, std::string(in.Rest())};
    entry->tolerance = std::move(*tolerance);
    return std::move(*entry);
}

}  // namespace model
