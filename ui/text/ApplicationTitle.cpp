// SPDX-License-Identifier: MIT
#include "ui/text/ApplicationTitle.h"

#include <QCoreApplication>

namespace ui {

// Looks both names up in the catalogue at each call, so they follow the installed translator.
QString ApplicationTitle() { return QCoreApplication::translate("ApplicationTitle", "Резистика"); }

QString WindowTitle() { return QCoreApplication::translate("ApplicationTitle", "Цвет -> Номинал"); }

}  // namespace ui
