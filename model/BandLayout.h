#pragma once

// Which band position (grid column) plays which role for three, four and five bands.

#include <optional>

namespace model {

struct BandLayout {
    int digitBands;                    // positions 1..digitBands hold the digits
    int multiplierBand;                // the position right after the digits
    std::optional<int> toleranceBand;  // none with three bands
};

// Empty optional for band counts that match no layout (2: no list entry selected).
constexpr std::optional<BandLayout> BandLayoutOf(int bandCount) {
    switch (bandCount) {
        case 3:
            return BandLayout{2, 3, std::nullopt};
        case 4:
            return BandLayout{2, 3, 4};
        case 5:
            return BandLayout{3, 4, 5};
        default:
            return std::nullopt;
    }
}

}  // namespace model
