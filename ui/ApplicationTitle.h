#pragma once

// The names the program shows: the application's, under which its messages appear, and the
// main window's caption.

namespace ui {

inline constexpr char16_t kApplicationTitle[] = u"Резистика";
inline constexpr char16_t kWindowTitle[] = u"Цвет -> Номинал";

}  // namespace ui
