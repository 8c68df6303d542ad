// SPDX-License-Identifier: MIT
#pragma once

// The names the program shows, in the window's language: the application's, under which its
// messages appear, and the main window's caption.

#include <QString>

namespace ui {

QString ApplicationTitle();  // "Резистика"
QString WindowTitle();       // "Цвет -> Номинал"

}  // namespace ui
