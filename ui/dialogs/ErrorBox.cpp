// SPDX-License-Identifier: MIT
#include "ui/dialogs/ErrorBox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include "ui/dialogs/ModalDialogs.h"

namespace ui {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, parent);
    RunModal(box);
}

QString UnexpectedErrorText(const std::exception& error) {
    return QCoreApplication::translate("ErrorBox", "Непредвиденная ошибка: %1")
        .arg(QString::fromUtf8(error.what()));
}

FileError::FileError(const QString& text, const QString& file)
    : std::runtime_error(text.arg(file).toStdString()), message(text), path(file) {}

void ShowFileErrorBox(QWidget* parent, const QString& message, const QString& path) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString(), QMessageBox::Ok, parent);
    // Half the screen's width for the path: the words around it wrap beside it.
    const QScreen* screen = parent != nullptr ? parent->screen() : box.screen();
    const int width = screen->availableGeometry().width() / 2;
    const QString shown = QFontMetrics(box.font()).elidedText(path, Qt::ElideMiddle, width);
    box.setText(ErrorBoxText(message.arg(shown)));
    if (shown != path) {
        box.setToolTip(path);
        box.setDetailedText(path);
    }
    RunModal(box);
}

}  // namespace ui
