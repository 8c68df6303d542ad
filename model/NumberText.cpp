/*
 * Writes a double in plain positional form by rearranging decimal text, not by arithmetic on the
 * value. The magnitude is first rounded to 15 significant digits and split into a digit string and
 * a power of ten. That exponent decides where the separator goes; then the fraction loses its
 * trailing zeros and the sign is put back.
 */
#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

namespace model {

namespace {

constexpr int kSignificantDigits = 15;

// The decimal digits and the power of ten of the first digit, as in d.ddd × 10^exponent.
struct Scientific {
    std::string digits;
    int exponent;
};

Scientific ToScientific(double magnitude) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, kSignificantDigits - 1)
                         .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    Scientific result{std::string(text.substr(0, e)), 0};
    result.digits.erase(1, 1);  // the '.' after the first digit
    const auto exponentText = text.substr(e + 1);
    // from_chars takes no leading '+'.
    const auto exponentStart = exponentText.front() == '+' ? 1U : 0U;
    std::from_chars(exponentText.data() + exponentStart, exponentText.data() + exponentText.size(),
                    result.exponent);
    return result;
}

void TrimTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    // An all-zero fraction becomes empty, so NumberText leaves out the separator.
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

std::string NumberText(double value, std::string_view decimalSeparator) {
    // Infinity and NaN have no exponent part for ToScientific to split.
    if (!std::isfinite(value)) {
        char buffer[8];
        return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
    }
    auto [digits, exponent] = ToScientific(std::fabs(value));
    std::string integerPart;
    std::string fraction;
    if (exponent < 0) {
        integerPart = "0";
        // For 0.01 the exponent is −2, so one zero precedes the digits: "0,01" after trimming.
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // From exponent 15 on, the digits end before the units place; without padding, the second
        // substr could start past the end and throw.
        if (digits.size() < integerDigits) digits.resize(integerDigits, '0');
        integerPart = digits.substr(0, integerDigits);
        fraction = digits.substr(integerDigits);
    }
    TrimTrailingZeros(fraction);
    std::string text = value < 0 ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) {
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

}  // namespace model
