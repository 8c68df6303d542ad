// SPDX-License-Identifier: MIT
#pragma once

// The standard series of IEC 60063 as published, one decade each in hundredths, and the
// tolerances that imply them. The published values are not all the rounded powers of ten:
// E3..E24 have 27, 30, 33, 36, 39, 43, 47 and 82 where rounding gives 26, 29, 32, 35, 38,
// 42, 46 and 83, and E192 has 920 where rounding gives 919.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "model/Series.h"
#include "model/Tolerance.h"

namespace model {

inline constexpr std::array<int, 3> kE3{100, 220, 470};

inline constexpr std::array<int, 6> kE6{100, 150, 220, 330, 470, 680};

inline constexpr std::array<int, 12> kE12{100, 120, 150, 180, 220, 270,
                                          330, 390, 470, 560, 680, 820};

inline constexpr std::array<int, 24> kE24{100, 110, 120, 130, 150, 160, 180, 200,
                                          220, 240, 270, 300, 330, 360, 390, 430,
                                          470, 510, 560, 620, 680, 750, 820, 910};

inline constexpr std::array<int, 48> kE48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

inline constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

inline constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// In the order of kSeriesNames.
inline constexpr std::array<std::span<const int>, 7> kSeriesTables{kE3,  kE6,  kE12, kE24,
                                                                   kE48, kE96, kE192};

// The position in kSeriesNames; kSeriesNames.size() for a name that is not a series.
constexpr std::size_t SeriesIndex(std::string_view name) {
    return static_cast<std::size_t>(std::find(kSeriesNames.begin(), kSeriesNames.end(), name) -
                                    kSeriesNames.begin());
}

// For each value given with three significant digits (100..999, at index value − 100) the
// series that hold it, as bits: bit i for kSeriesNames[i]. Built from the tables when
// compiling, so that asking every series costs one look-up.
using SeriesBits = std::uint8_t;
inline constexpr std::array<SeriesBits, 900> kSeriesHolding = [] {
    std::array<SeriesBits, 900> bits{};
    for (std::size_t series = 0; series < kSeriesTables.size(); ++series) {
        for (const int value : kSeriesTables[series]) {
            bits[static_cast<std::size_t>(value - 100)] |= static_cast<SeriesBits>(1U << series);
        }
    }
    return bits;
}();

constexpr SeriesBits SeriesHolding(int threeDigits) {
    return kSeriesHolding[static_cast<std::size_t>(threeDigits - 100)];
}

constexpr bool HasSeries(SeriesBits bits, std::size_t series) {
    return ((static_cast<unsigned>(bits) >> series) & 1U) != 0;
}

constexpr bool Holds(std::size_t series, int threeDigits) {
    return HasSeries(SeriesHolding(threeDigits), series);
}

struct ToleranceSeries {
    std::size_t series;  // index into kSeriesNames and kSeriesTables
    int tenThousandths;  // the tolerance as a fraction: 5% is 500
    bool alsoE24;        // precision parts are also made in E24 values
};

// Empty for a tolerance that implies no series; the text as ToleranceNamed reads it.
std::optional<ToleranceSeries> ToleranceSeriesOf(Tolerance tolerance);
std::optional<ToleranceSeries> ToleranceSeriesOf(std::string_view tolerance);

}  // namespace model
