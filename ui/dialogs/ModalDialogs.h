// SPDX-License-Identifier: MIT
#pragma once

// Every modal dialog of the window runs through RunModal, so tests can answer dialogs in
// place of a user while the program runs the real ones.

#include <QDialog>
#include <functional>

namespace ui {

using ModalRunner = std::function<int(QDialog&)>;

// Runs the dialog modally and returns its result code (QDialog::Accepted, a message-box button).
int RunModal(QDialog& dialog);

// Replaces how dialogs run; an empty runner restores QDialog::exec.
void SetModalRunner(ModalRunner runner);

}  // namespace ui
