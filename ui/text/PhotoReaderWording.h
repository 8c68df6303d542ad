// SPDX-License-Identifier: MIT
#pragma once

// The photo reader's reasons in the window's language. The reader's answer names its reason
// by a code (photo/PhotoReasons.h); the window words the code through its catalogue, with the
// numbers the answer gives for it.

#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

namespace ui {

// key: "reason" (no reading) or "refusal" (a file not read). The code's sentence in the
// window's language; for a code the window does not know, the answer's own sentence (under
// key + "_text"); empty when the answer gives neither.
QString PhotoReaderWords(const QJsonObject& answer, QLatin1StringView key);

}  // namespace ui
