// SPDX-License-Identifier: MIT
#include "photo/JpegEnd.h"

#include <cstddef>

namespace photo {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;

// Markers without a length: TEM and the restart markers.
bool Standalone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

bool JpegIsComplete(std::span<const unsigned char> bytes) {
    // Walk the header's segments to the first scan; an embedded thumbnail lies inside one of
    // them, so its own end marker is not taken for the image's.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != kMarker) return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == kMarker) {
            ++at;
        } else if (marker == kStartOfScan) {
            break;
        } else if (Standalone(marker)) {
            at += 2;
        } else {
            at += 2 + ((static_cast<std::size_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
        }
    }
    // In scan data a 0xFF byte is always followed by 0x00 or a restart marker, so the pair
    // 0xFF 0xD9 after the scan's start is the end marker.
    for (std::size_t i = bytes.size(); i-- > at + 1;) {
        if (bytes[i - 1] == kMarker && bytes[i] == kEndOfImage) return true;
    }
    return false;
}

}  // namespace photo
