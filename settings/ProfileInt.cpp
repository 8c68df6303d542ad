// SPDX-License-Identifier: MIT
#include "settings/ProfileInt.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace settings {
namespace {

// The digits after a hexadecimal mark ("$", "x", "X", "0x" or "0X"), or nothing without one.
std::optional<std::string_view> AfterHexMark(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return text.substr(1);
    }
    if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
    return std::nullopt;
}

// The whole text as an unsigned 32-bit number; any sign, blank or other character fails.
std::optional<std::uint32_t> WholeNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// Applies the sign with 32-bit wrap-around, so hex 80000000..FFFFFFFF read as negative.
int Signed(std::uint32_t magnitude, bool negative) {
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

}  // namespace

int ProfileInt(std::string_view text, int defaultValue) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return defaultValue;
    text.remove_prefix(start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    if (const auto hexDigits = AfterHexMark(text)) {
        const auto bits = WholeNumber(*hexDigits, 16);
        return bits ? Signed(*bits, negative) : defaultValue;
    }
    constexpr std::uint32_t kMaxPositive = 2147483647u;
    const auto magnitude = WholeNumber(text, 10);
    if (!magnitude || *magnitude > kMaxPositive + (negative ? 1u : 0u)) return defaultValue;
    return Signed(*magnitude, negative);
}

}  // namespace settings
