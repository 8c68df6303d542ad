// SPDX-License-Identifier: MIT
#pragma once

// «О программе»: the program's name, its version as --version prints it, its licence and its
// manual page.

class QWidget;

namespace ui {

void ShowAboutBox(QWidget* form);

}  // namespace ui
