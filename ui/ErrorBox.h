#pragma once

// Failures are exceptions. Every handler runs through Guarded, which catches what leaves it
// and shows the one error box of the application; then the program goes on.

#include <QString>
#include <exception>
#include <utility>

#include "ui/ApplicationTitle.h"  // IWYU pragma: export

class QWidget;

namespace ui {

// The error box's text: the message, with "." added when its last character sorts above ".".
QString ErrorBoxText(const QString& message);

// The application's error box: the message under the application title, an error icon and
// one OK button.
void ShowErrorBox(QWidget* parent, const QString& message);

// Wraps a handler so that an exception leaving it reaches the error box. Exceptions must not
// cross Qt's signal delivery, so the catch sits where Qt calls the handler.
template <typename Handler>
auto Guarded(QWidget* parent, Handler handler) {
    return [parent, handler = std::move(handler)]() {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowErrorBox(parent, QString::fromUtf8(error.what()));
        }
    };
}

}  // namespace ui
