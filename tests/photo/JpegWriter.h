// SPDX-License-Identifier: MIT
#pragma once

// A JPEG of any size written a row at a time, as a phone's camera might: a test need not hold
// a 200-megapixel picture to have one.

#include <string>

// Colour gradients across the frame; quality 90, 4:2:0.
bool WriteTestJpeg(const std::string& path, int width, int height, bool progressive);
