// SPDX-License-Identifier: MIT
#include "ui/ErrorBox.h"

#include <QMessageBox>

#include "ui/ModalDialogs.h"

namespace ui {

QString ErrorBoxText(const QString& message) {
    // Compared by character code: "!" sorts below "." and stays as it is, while a letter, a digit
    // or "?" gets the full stop.
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, parent);
    RunModal(box);
}

}  // namespace ui
