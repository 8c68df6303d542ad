// SPDX-License-Identifier: MIT
#pragma once

// Screen colours are kept as platform colour integers: red in the low byte, then green, then
// blue. Only the low 24 bits reach the screen; the integer itself is kept as it was read.

#include <QColor>

namespace ui {

inline QColor ToQColor(int platformColour) {
    const auto bits = static_cast<unsigned>(platformColour);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

inline int ToPlatformColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}  // namespace ui
