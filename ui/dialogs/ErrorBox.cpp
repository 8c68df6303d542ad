// SPDX-License-Identifier: MIT
#include "ui/dialogs/ErrorBox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "ui/dialogs/ModalDialogs.h"
#include "ui/widgets/FittedText.h"

namespace ui {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

namespace {

const QScreen& ScreenOf(const QWidget* parent, const QMessageBox& box) {
    return parent != nullptr ? *parent->screen() : *box.screen();
}

// The box's text, cut short with «…» where it would need more than half the screen's height
// at the width the box wraps it to; the whole text is then the tool tip and the details.
void SetFittedText(QMessageBox& box, const QString& text, const QRect& screen) {
    const QSize room(std::min(screen.width() / 2, 500), screen.height() / 2);
    const QString shown = FittedText(text, box.font(), room);
    box.setText(shown);
    if (shown != text) {
        box.setToolTip(text);
        box.setDetailedText(text);
    }
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString(), QMessageBox::Ok, parent);
    SetFittedText(box, ErrorBoxText(message), ScreenOf(parent, box).availableGeometry());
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
    const int width = ScreenOf(parent, box).availableGeometry().width() / 2;
    const QString shown = QFontMetrics(box.font()).elidedText(path, Qt::ElideMiddle, width);
    box.setText(ErrorBoxText(message.arg(shown)));
    if (shown != path) {
        box.setToolTip(path);
        box.setDetailedText(path);
    }
    RunModal(box);
}

}  // namespace ui
