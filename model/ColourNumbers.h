// SPDX-License-Identifier: MIT
#pragma once

// The numbers of the twelve band colours, shared by the colour table and the grid numbering.

namespace model {

// Colour numbers run from 1 (silver) to 12 (white); 0 means that no colour was chosen.
inline constexpr int kNoColour = 0;
inline constexpr int kColourCount = 12;

constexpr bool IsColour(int colour) { return colour >= 1 && colour <= kColourCount; }

}  // namespace model
