// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <string>

namespace ui {

// The user's decimal separator, UTF-8, for number texts.
inline std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace ui
