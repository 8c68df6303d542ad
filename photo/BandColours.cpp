// SPDX-License-Identifier: MIT
#include "photo/BandColours.h"

#include <algorithm>
#include <cmath>

namespace photo {
namespace {

// How band paints look on a photo balanced against the body's beige (CIE L*a*b*), by colour
// number − 1: darker and duller than their names suggest; brown a dark brick, gold an ochre,
// green a dark teal, the metals no brighter than grey.
constexpr std::array<std::array<float, 3>, model::kColourCount> kPaintLab{{
    {66, 0, 2},     // silver
    {47, 20, 36},   // gold
    {22, 3, 8},     // black
    {44, 34, 28},   // brown
    {48, 62, 40},   // red
    {66, 44, 58},   // orange
    {80, -3, 70},   // yellow
    {40, -25, 5},   // green
    {33, 3, -32},   // blue
    {42, 28, -38},  // violet
    {62, -2, 0},    // grey
    {88, -1, 4},    // white
}};

constexpr float kLightnessWeight = 0.7F;  // exposure varies more than hue
constexpr double kSpread = 9;             // ΔE of a typical miss
constexpr double kFloor = 1e-4;           // no colour is ever ruled out by its look alone

}  // namespace

ColourOdds BandColourOdds(const cv::Vec3f& band) {
    ColourOdds odds{};
    double total = 0;
    for (std::size_t i = 0; i < odds.size(); ++i) {
        const double dl = kLightnessWeight * (band[0] - kPaintLab[i][0]);
        const double da = band[1] - kPaintLab[i][1], db = band[2] - kPaintLab[i][2];
        const double d2 = dl * dl + da * da + db * db;
        odds[i] = std::exp(-d2 / (2 * kSpread * kSpread)) + kFloor;
        total += odds[i];
    }
    for (double& odd : odds) odd /= total;
    return odds;
}

}  // namespace photo
