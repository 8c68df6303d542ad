/*
 * Splits INI bytes into lines, each kept with its own ending, so that joining them again gives
 * back the input byte for byte. Reading and writing take the same path: find the section's range
 * of lines, then the key inside it, parsing the line texts anew on each call. A write changes or
 * inserts whole lines in memory, and the caller gets the result by joining them.
 */
#include "settings/IniDocument.h"

#include <algorithm>
#include <utility>

namespace settings {
namespace {

constexpr std::string_view kCrLf = "\r\n";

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
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Entry{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

std::string EntryLine(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value);
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto newline = bytes.find('\n');
        if (newline == std::string_view::npos) {
            lines_.push_back({std::string(bytes), {}});
            break;
        }
        const bool crLf = newline > 0 && bytes[newline - 1] == '\r';
        // For "a=1\r\n" the newline is at 4 and the text is 3 long, which leaves the two bytes
        // "\r\n" as the ending. A CR without an LF after it stays in the text.
        const auto textLength = crLf ? newline - 1 : newline;
        lines_.push_back({std::string(bytes.substr(0, textLength)),
                          std::string(bytes.substr(textLength, newline + 1 - textLength))});
        bytes.remove_prefix(newline + 1);
    }
}

std::string IniDocument::Value(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return {};
    const auto index = FindKey(*range, key);
    if (!index) return {};
    // FindKey returns only lines that parse as entries, so EntryOf has a value here.
    return std::string(EntryOf(lines_[*index].text)->value.substr(0, kMaxValueLength));
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        InsertLine(lines_.size(), EntryLine(key, value));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        Line& line = lines_[*index];
        // The key is a view into the line's text; EntryLine copies it into a new string before the
        // assignment replaces that text.
        line.text = EntryLine(EntryOf(line.text)->key, value);  // keeps the key's own spelling
        line.ending = kCrLf;
        return;
    }
    // A new key goes after the section's last non-blank line, before any blank lines.
    auto last = range->header;
    // Starting from the header puts the first key of an empty section right below its name. With
    // the header at 0, "a=1" at 1 and a blank line at 2, the new key goes in at 2.
    for (auto i = range->header + 1; i < range->end; ++i) {
        if (!Trim(lines_[i].text).empty()) last = i;
    }
    InsertLine(last + 1, EntryLine(key, value));
}

std::string IniDocument::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) bytes += line.text + line.ending;
    return bytes;
}

std::optional<IniDocument::SectionRange> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t header = 0; header < lines_.size(); ++header) {
        const auto name = SectionName(lines_[header].text);
        if (!name || !SameName(*name, section)) continue;
        // The range stops before the next section line, even one of the same name, so keys in a
        // repeated section are not found.
        auto end = header + 1;
        while (end < lines_.size() && !SectionName(lines_[end].text)) ++end;
        return SectionRange{header, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const SectionRange& range,
                                                std::string_view key) const {
    for (auto i = range.header + 1; i < range.end; ++i) {
        const auto entry = EntryOf(lines_[i].text);
        if (entry && SameName(entry->key, key)) return i;
    }
    return std::nullopt;
}

void IniDocument::InsertLine(std::size_t index, std::string text) {
    // A last line without an ending gets one, so the new line starts a line of its own.
    if (index > 0 && lines_[index - 1].ending.empty()) lines_[index - 1].ending = kCrLf;
    // Inserting shifts the lines that follow, so ranges and indexes found earlier no longer fit;
    // SetValue looks them up before it inserts.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                  Line{std::move(text), std::string(kCrLf)});
}

}  // namespace settings
