// SPDX-License-Identifier: MIT
#pragma once

// The form's fonts, by pixel height as designed at 96 dpi, with their metric twins as
// fallbacks where the designed faces are not installed.

#include <QFont>

namespace ui {

QFont SansFont(int pixelHeight, bool bold = false);
QFont SerifFont(int pixelHeight);

}  // namespace ui
