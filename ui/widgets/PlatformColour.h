// SPDX-License-Identifier: MIT
#pragma once

// Screen colours are kept as platform colour integers: red in the low byte, then green, then
// blue. Only the low 24 bits reach the screen; the integer itself is kept as it was read.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace ui {

inline QColor ToQColor(int platformColour) {
    const auto bits = static_cast<unsigned>(platformColour);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

inline int ToPlatformColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// The contrast ratio of two screen colours by their relative luminance: 1 for equal colours,
// 21 for black on white.
inline double ContrastRatio(int platformColourA, int platformColourB) {
    const auto luminance = [](int platformColour) {
        const QColor colour = ToQColor(platformColour);
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
               0.0722 * linear(colour.blue());
    };
    const double a = luminance(platformColourA), b = luminance(platformColourB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Black or white, whichever stands out more against the colour: at least 4.5 : 1 against any.
inline int ContrastingColour(int platformColour) {
    constexpr int kBlack = 0, kWhite = 0xFFFFFF;
    return ContrastRatio(platformColour, kBlack) >= ContrastRatio(platformColour, kWhite) ? kBlack
                                                                                          : kWhite;
}

}  // namespace ui
