// SPDX-License-Identifier: MIT
#include "fuzz/SurvivingLines.h"

#include <algorithm>
#include <vector>

namespace fuzz {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The lines of a text, each with its own line ending.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

bool IsInteger(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// "key=integer" CR LF with exactly this key.
bool IsWrittenEntry(std::string_view line, std::string_view key) {
    if (!line.ends_with(kCrLf)) return false;
    line.remove_suffix(kCrLf.size());
    return line.starts_with(key) && line.substr(key.size()).starts_with('=') &&
           IsInteger(line.substr(key.size() + 1));
}

std::string_view KeyOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view key = line.substr(0, equals);
    const auto first = key.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    key.remove_prefix(first);
    return key.substr(0, key.find_last_not_of(" \t") + 1);
}

}  // namespace

bool OnlyEntriesChanged(std::string_view before, std::string_view after,
                        std::span<const std::string> sections, std::span<const std::string> keys) {
    const auto isOurKey = [&](std::string_view key) {
        return std::ranges::any_of(keys,
                                   [&](const std::string& k) { return SameIgnoringCase(k, key); });
    };
    const auto isAdded = [&](std::string_view line) {
        return std::ranges::any_of(
                   sections, [&](const std::string& s) { return line == "[" + s + "]\r\n"; }) ||
               std::ranges::any_of(keys,
                                   [&](const std::string& k) { return IsWrittenEntry(line, k); });
    };
    const auto isRewritten = [&](std::string_view old, std::string_view line) {
        const std::string_view key = KeyOf(old.substr(0, old.find('\n')));
        return !key.empty() && isOurKey(key) && IsWrittenEntry(line, key);
    };

    const std::vector<std::string_view> old = Lines(before);
    std::size_t kept = 0;
    for (const std::string_view line : Lines(after)) {
        if (kept < old.size()) {
            const bool endedHere = kept + 1 == old.size() && !old[kept].ends_with('\n');
            if (line == old[kept] || (endedHere && line == std::string(old[kept]) + "\r\n") ||
                isRewritten(old[kept], line)) {
                ++kept;
                continue;
            }
        }
        if (!isAdded(line)) return false;
    }
    return kept == old.size();
}

}  // namespace fuzz
