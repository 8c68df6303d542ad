// SPDX-License-Identifier: MIT
#pragma once

// What went wrong in a failed file write, in the window's language for its messages.

#include <QString>

#include "settings/WriteResult.h"

namespace ui {

// "на диске нет места", "в этой папке нельзя создать новый файл, ...": the reason alone, to
// follow the name of the file.
QString WriteFailureText(const settings::WriteResult& result);

}  // namespace ui
