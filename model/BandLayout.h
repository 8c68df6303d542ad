// SPDX-License-Identifier: MIT
#pragma once

// The band counts the band-count list offers and which band position (grid column) plays which
// role for each of them.

#include <array>
#include <optional>
#include <string_view>

namespace model {

struct BandLayout {
    int digitBands;                    // positions 1..digitBands hold the digits
    int multiplierBand;                // the position right after the digits
    std::optional<int> toleranceBand;  // none with three bands
};

struct BandCountEntry {
    std::string_view listText;  // the entry the band-count list shows
    int bandCount;
    BandLayout layout;
};

// The band-count list's entries, in list order; the list is built from this table.
inline constexpr std::array<BandCountEntry, 3> kBandCountEntries{{
    {"3", 3, {2, 3, std::nullopt}},
    {"4", 4, {2, 3, 4}},
    {"5", 5, {3, 4, 5}},
}};

// The band count a new window and a settings file without one start with.
inline constexpr int kDefaultBandCount = 4;

// Empty optional for band counts that match no layout (2: no list entry selected).
constexpr std::optional<BandLayout> BandLayoutOf(int bandCount) {
    for (const BandCountEntry& entry : kBandCountEntries) {
        if (entry.bandCount == bandCount) return entry.layout;
    }
    return std::nullopt;
}

// The band count of a list position: consecutive from the first entry's, so no selection (−1)
// gives one less than the first, which matches no band layout.
constexpr int BandCountOf(int listPosition) {
    return kBandCountEntries.front().bandCount + listPosition;
}

// The list position showing a band count; −1 when the list has no such entry.
constexpr int ListPositionOf(int bandCount) {
    for (std::size_t position = 0; position < kBandCountEntries.size(); ++position) {
        if (kBandCountEntries[position].bandCount == bandCount) return static_cast<int>(position);
    }
    return -1;
}

// The band count an entry's text names; empty for a text that is no entry.
constexpr std::optional<int> BandCountNamed(std::string_view listText) {
    for (const BandCountEntry& entry : kBandCountEntries) {
        if (entry.listText == listText) return entry.bandCount;
    }
    return std::nullopt;
}

}  // namespace model
