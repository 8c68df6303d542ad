// SPDX-License-Identifier: MIT
#pragma once

// «Как читать полосы»: a short guide for someone reading a resistor for the first time, in a
// window of its own beside the main one (it does not block it). Its text is the program's own
// rich text; it opens no links.

#include <QDialog>

namespace ui {

class HelpWindow : public QDialog {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* form);
};

}  // namespace ui
