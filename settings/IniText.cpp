// SPDX-License-Identifier: MIT
#include "settings/IniText.h"

#include <algorithm>
#include <optional>

namespace settings {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::size_t MarkLength(std::string_view text) {
    return text.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

// The ending of written lines: a CR alone in a file whose lines all end so, else CR LF.
std::string_view LineEndOf(std::string_view text) {
    return text.find('\r') != std::string_view::npos && text.find('\n') == std::string_view::npos
               ? kCrLf.substr(0, 1)
               : kCrLf;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The name of a section line "[name]"; text after the closing bracket is ignored.
std::optional<std::string_view> SectionName(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('[')) return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// The key and value of a line "key=value"; lines without "=" are no entries.
std::optional<Entry> EntryOf(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Entry{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

struct Line {
    std::string_view text;  // without its ending: "\r\n", "\n", "\r", or none on a last line
    std::size_t begin;      // offsets in the whole text, the ending included
    std::size_t end;
};

// Lines end with CR LF, LF or a CR alone. A UTF-8 byte-order mark before the first line is
// no part of it.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    for (std::size_t begin = MarkLength(text); begin < text.size();) {
        const auto textEnd = std::min(text.find_first_of("\r\n", begin), text.size());
        auto end = textEnd == text.size() ? textEnd : textEnd + 1;
        if (text.substr(textEnd).starts_with(kCrLf)) ++end;
        visit(Line{text.substr(begin, textEnd - begin), begin, end});
        begin = end;
    }
}

// Where each name lies: its entry line, and the end of the last non-blank line of its section
// (the section line itself when it has no other), each only where there is one.
struct Place {
    std::optional<Line> entry;
    std::optional<std::size_t> sectionEnd;
};

std::vector<Place> Locate(std::string_view text, std::span<const IniName> names) {
    std::vector<Place> places(names.size());
    std::vector<std::size_t> inside;  // the names whose first section is the current one
    ForEachLine(text, [&](const Line& line) {
        if (const auto section = SectionName(line.text)) {
            inside.clear();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!places[i].sectionEnd && SameName(*section, names[i].section)) {
                    places[i].sectionEnd = line.end;
                    inside.push_back(i);
                }
            }
            return;
        }
        if (inside.empty() || Trim(line.text).empty()) return;
        const auto entry = EntryOf(line.text);
        for (const std::size_t i : inside) {
            places[i].sectionEnd = line.end;
            if (entry && !places[i].entry && SameName(entry->key, names[i].key)) {
                places[i].entry = line;
            }
        }
    });
    return places;
}

std::string EntryLine(std::string_view key, std::string_view value, std::string_view lineEnd) {
    return std::string(key) + "=" + std::string(value) + std::string(lineEnd);
}

// New text for the span [begin, end) of the original: a replaced line, or new lines where the
// span is empty.
struct Edit {
    std::size_t begin;
    std::size_t end;
    std::string text;
};

// A last line without an ending gets one before new lines follow it.
void StartNewLine(std::string& out, std::string_view lineEnd) {
    if (out.size() > MarkLength(out) && out.back() != '\n' && out.back() != '\r') out += lineEnd;
}

}  // namespace

bool InUtf16Or32(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
           text.starts_with(std::string_view("\0\0\xFE\xFF", 4));
}

std::vector<std::optional<std::string>> ReadIniValues(std::string_view text,
                                                      std::span<const IniName> names) {
    std::vector<std::optional<std::string>> values;
    values.reserve(names.size());
    for (const Place& place : Locate(text, names)) {
        if (place.entry) {
            values.emplace_back(EntryOf(place.entry->text)->value.substr(0, kMaxIniValueLength));
        } else {
            values.emplace_back();
        }
    }
    return values;
}

std::string WriteIniValues(std::string_view text, std::span<const IniValue> values) {
    std::vector<IniName> names;
    for (const IniValue& value : values) names.push_back(value.name);
    const std::vector<Place> places = Locate(text, names);
    const std::string_view lineEnd = LineEndOf(text);

    std::vector<Edit> edits;
    std::vector<std::pair<std::string_view, std::string>> newSections;  // name, its lines
    for (std::size_t i = 0; i < values.size(); ++i) {
        const IniValue& value = values[i];
        const Place& place = places[i];
        if (place.entry) {
            // The key keeps its own spelling.
            const std::string_view key = EntryOf(place.entry->text)->key;
            edits.push_back(
                {place.entry->begin, place.entry->end, EntryLine(key, value.value, lineEnd)});
        } else if (place.sectionEnd) {
            edits.push_back({*place.sectionEnd, *place.sectionEnd,
                             EntryLine(value.name.key, value.value, lineEnd)});
        } else {
            auto section = std::ranges::find_if(newSections, [&](const auto& added) {
                return SameName(added.first, value.name.section);
            });
            if (section == newSections.end()) {
                section = newSections.insert(
                    newSections.end(), {value.name.section, "[" + std::string(value.name.section) +
                                                                "]" + std::string(lineEnd)});
            }
            section->second += EntryLine(value.name.key, value.value, lineEnd);
        }
    }
    // New keys for one place stay in the order they were given.
    std::ranges::stable_sort(edits, {}, &Edit::begin);

    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        out += text.substr(copied, edit.begin - copied);
        if (edit.begin == edit.end) StartNewLine(out, lineEnd);
        out += edit.text;
        copied = edit.end;
    }
    out += text.substr(copied);
    for (const auto& section : newSections) {
        StartNewLine(out, lineEnd);
        out += section.second;
    }
    return out;
}

}  // namespace settings
