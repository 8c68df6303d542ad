// SPDX-License-Identifier: MIT
#pragma once

// What went wrong in a failed file read or write, in the window's language for its messages:
// one wording per fault, for the settings and the results list alike.

#include <QString>

#include "files/WriteResult.h"
#include "settings/SettingsFile.h"

namespace ui {

// "на диске нет места", "в этой папке нельзя создать новый файл, ... (нет прав на запись)": the
// reason alone, to follow the name of the file.
QString WriteFailureText(const files::WriteResult& result);

// The message for a settings file that was not read or written, with "%1" where the file's
// path goes (ui/dialogs/ErrorBox.h: ShowFileErrorBox fits it to the screen).
QString SettingsProblemText(const settings::FileProblem& problem);

}  // namespace ui
