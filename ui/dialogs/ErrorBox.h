// SPDX-License-Identifier: MIT
#pragma once

// Failures are exceptions. Every handler runs through Guarded, which catches what leaves it
// and shows the one error box of the application; then the program goes on.

#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

#include "ui/text/ApplicationTitle.h"  // IWYU pragma: export

class QWidget;

namespace ui {

// The error box's text: the message, with "." added when its last character sorts above ".".
QString ErrorBoxText(const QString& message);

// The application's error box: the message under the application title, an error icon and
// one OK button.
void ShowErrorBox(QWidget* parent, const QString& message);

// The box's text for a failure the window has no words of its own for: the exception's
// message after a Russian lead.
QString UnexpectedErrorText(const std::exception& error);

// A failure about a file: the message has "%1" where the file's path goes.
struct FileError : std::runtime_error {
    FileError(const QString& message, const QString& path);
    QString message;
    QString path;
};

// The error box for a failure about a file. A path too long for the screen is elided in the
// middle, so that the box and its button stay on the screen; the whole path is then the box's
// tool tip and its details.
void ShowFileErrorBox(QWidget* parent, const QString& message, const QString& path);

// Wraps a handler so that an exception leaving it reaches the error box. Exceptions must not
// cross Qt's signal delivery, so the catch sits where Qt calls the handler.
template <typename Handler>
auto Guarded(QWidget* parent, Handler handler) {
    return [parent, handler = std::move(handler)]() {
        try {
            handler();
        } catch (const FileError& error) {
            ShowFileErrorBox(parent, error.message, error.path);
        } catch (const std::exception& error) {
            ShowErrorBox(parent, UnexpectedErrorText(error));
        }
    };
}

}  // namespace ui
