// SPDX-License-Identifier: MIT
#include "fuzz/SurvivingLines.h"

#include <algorithm>
#include <vector>

namespace fuzz {
namespace {

// Compares two texts line by line to decide whether an edit touched only permitted entries. Both
// are cut into views that keep their line endings, and one pass over the new lines advances
// through the old ones in order: a new line either accounts for the next old line, unchanged or
// rewritten, or must be a permitted addition. Old lines left over at the end mean that something
// was lost. The views point into the caller's texts and are valid only as long as these.
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The lines of a text, each with its own line ending: CR LF, LF or a CR alone.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Where no ending is left, find_first_of gives npos and the minimum picks the last
        // character: for "ab" ending is 1 and end is 2, the whole rest. The loop's test for an
        // empty text keeps size() - 1 from wrapping.
        const auto ending = std::min(text.find_first_of("\r\n"), text.size() - 1);
        const auto end = ending + (text.substr(ending).starts_with(kCrLf) ? 2 : 1);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

bool HasEnding(std::string_view line) { return line.ends_with('\n') || line.ends_with('\r'); }

std::string_view WithoutEnding(std::string_view line) {
    return line.substr(0, line.find_first_of("\r\n"));
}

bool IsInteger(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// "key=integer" and the line ending with exactly this key.
bool IsWrittenEntry(std::string_view line, std::string_view key, std::string_view lineEnd) {
    if (!line.ends_with(lineEnd)) return false;
    line.remove_suffix(lineEnd.size());
    // The test for '=' has to come before the second substr, which would throw if its start lay
    // past the end of the line.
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
    const bool crOnly =
        before.find('\r') != std::string_view::npos && before.find('\n') == std::string_view::npos;
    const std::string_view lineEnd = crOnly ? kCrLf.substr(0, 1) : kCrLf;
    if (before.starts_with(kUtf8Mark)) {
        if (!after.starts_with(kUtf8Mark)) return false;
        before.remove_prefix(kUtf8Mark.size());
        after.remove_prefix(kUtf8Mark.size());
    }
    const auto isOurKey = [&](std::string_view key) {
        return std::ranges::any_of(keys,
                                   [&](const std::string& k) { return SameIgnoringCase(k, key); });
    };
    const auto isAdded = [&](std::string_view line) {
        return std::ranges::any_of(sections,
                                   [&](const std::string& s) {
                                       return line == "[" + s + "]" + std::string(lineEnd);
                                   }) ||
               std::ranges::any_of(
                   keys, [&](const std::string& k) { return IsWrittenEntry(line, k, lineEnd); });
    };
    const auto isRewritten = [&](std::string_view old, std::string_view line) {
        // The key keeps its old spelling but loses the blanks around it: with the key CL70, " cl70
        // = 5" may become "cl70=7" but not "CL70=7".
        const std::string_view key = KeyOf(WithoutEnding(old));
        return !key.empty() && isOurKey(key) && IsWrittenEntry(line, key, lineEnd);
    };

    const std::vector<std::string_view> old = Lines(before);
    std::size_t kept = 0;
    // With the key K, old lines [A], x=1 and new lines [A], K=2, x=1: [A] sets kept to 1, K=2 does
    // not match x=1 but is a permitted addition, and x=1 sets kept to 2, which is old.size().
    for (const std::string_view line : Lines(after)) {
        if (kept < old.size()) {
            // Only the last old line can lack an ending, and a line added after it needs that
            // ending first.
            const bool endedHere = kept + 1 == old.size() && !HasEnding(old[kept]);
            if (line == old[kept] ||
                (endedHere && line == std::string(old[kept]) + std::string(lineEnd)) ||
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
