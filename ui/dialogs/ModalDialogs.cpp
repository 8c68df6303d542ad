// SPDX-License-Identifier: MIT
#include "ui/dialogs/ModalDialogs.h"

namespace ui {

namespace {
// Keeps the runner in a function-local static, built at first use, which SetModalRunner replaces
// and RunModal consults per dialog.
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}
}  // namespace

int RunModal(QDialog& dialog) { return Runner() ? Runner()(dialog) : dialog.exec(); }

void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

}  // namespace ui
