// SPDX-License-Identifier: MIT
#include "model/Tolerance.h"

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

std::string PercentText(Tolerance tolerance) {
    const int whole = tolerance.tenThousandths / kPerPercent;
    const int decimals = tolerance.tenThousandths % kPerPercent;
    std::string text = std::to_string(whole);
    if (decimals != 0) {
        std::string digits{static_cast<char>('0' + decimals / 10),
                           static_cast<char>('0' + decimals % 10)};
        if (digits.back() == '0') digits.pop_back();
        text += ',' + digits;
    }
    return text;
}

std::string ToleranceText(Tolerance tolerance) {
    return tolerance.marked() ? PercentText(tolerance) + '%' : "??%";
}

}  // namespace model
