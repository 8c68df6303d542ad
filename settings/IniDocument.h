#pragma once

// An INI file held as its lines, read and edited the way the Windows profile-file functions
// do it: names match without regard to ASCII case, blanks around names and values are
// ignored, the first matching section and key win, and every line that is not written keeps
// its bytes and its own line ending.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

class IniDocument {
  public:
    // The longest value text a read returns; longer values are cut.
    static constexpr std::size_t kMaxValueLength = 2047;

    IniDocument() = default;
    explicit IniDocument(std::string_view bytes);

    // The value of the first key in the first section that match, or empty text.
    std::string Value(std::string_view section, std::string_view key) const;

    // Replaces that value in place, or adds the key at the end of its section, or the section
    // at the end of the document. Written lines end with CR LF.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

  private:
    struct Line {
        std::string text;    // without its line ending
        std::string ending;  // "\r\n", "\n", or empty for a last line without one
    };
    struct SectionRange {
        std::size_t header;  // index of the section line
        std::size_t end;     // one past the section's last line
    };

    std::optional<SectionRange> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const SectionRange& range, std::string_view key) const;
    void InsertLine(std::size_t index, std::string text);

    std::vector<Line> lines_;
};

}  // namespace settings
