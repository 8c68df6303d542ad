// SPDX-License-Identifier: MIT
#pragma once

// While the application object opens its display: Qt's messages are held back, and where no
// platform can start, the program ends with one line (CommandLine.h: NoDisplayExitCode) in
// place of Qt's abort. Once the display is open, the held messages go out as they would have.

#include <QtGlobal>

class DisplayStart {
  public:
    DisplayStart();
    ~DisplayStart();
    DisplayStart(const DisplayStart&) = delete;
    DisplayStart& operator=(const DisplayStart&) = delete;

  private:
    QtMessageHandler previous_;
};
