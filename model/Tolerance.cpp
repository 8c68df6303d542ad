// SPDX-License-Identifier: MIT
#include "model/Tolerance.h"

#include <charconv>

namespace model {

namespace {

constexpr int kPerPercent = 100;  // ten-thousandths in one per cent

}  // namespace

std::optional<Tolerance> ToleranceNamed(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    text.remove_suffix(1);
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (whole.empty() || whole.size() > 3 || decimals.size() > 2 ||
        (comma != std::string_view::npos && (decimals.empty() || decimals.ends_with('0'))) ||
        (whole.size() > 1 && whole.front() == '0')) {
        return std::nullopt;
    }
    int share = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        share = share * 10 + (c - '0');
    }
    share *= kPerPercent;
    int place = kPerPercent / 10;
    for (const char c : decimals) {
        if (c < '0' || c > '9') return std::nullopt;
        share += (c - '0') * place;
        place /= 10;
    }
    if (share == 0) return std::nullopt;
    return Tolerance{share};
}

namespace {

// The per cents of a marked tolerance into `out`, a comma as the decimal mark; returns the end.
// Written in place: the contract's tolerance text is made for every calculation.
char* PutPercent(Tolerance tolerance, char* out) {
    const int whole = tolerance.tenThousandths / kPerPercent;
    const int decimals = tolerance.tenThousandths % kPerPercent;
    out = std::to_chars(out, out + 8, whole).ptr;
    if (decimals != 0) {
        *out++ = ',';
        *out++ = static_cast<char>('0' + decimals / 10);
        if (decimals % 10 != 0) *out++ = static_cast<char>('0' + decimals % 10);
    }
    return out;
}

}  // namespace

std::string PercentText(Tolerance tolerance) {
    char text[16];
    return {text, PutPercent(tolerance, text)};
}

std::string ToleranceText(Tolerance tolerance) {
    if (!tolerance.marked()) return "??%";
    char text[16];
    char* end = PutPercent(tolerance, text);
    *end++ = '%';
    return {text, end};
}

}  // namespace model
