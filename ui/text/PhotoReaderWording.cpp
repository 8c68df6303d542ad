// SPDX-License-Identifier: MIT
#include "ui/text/PhotoReaderWording.h"

#include <QCoreApplication>

#include "photo/PhotoReasons.h"

namespace ui {

// Turns the answer's code into a sentence, translating before filling because the catalogue is
// keyed by the unfilled text; a missing or non-string entry counts as an empty code.
QString PhotoReaderWords(const QJsonObject& answer, QLatin1StringView key) {
    const QString code = answer[key].toString();
    if (const photo::ReasonText* text = photo::ReasonCoded(code.toStdString())) {
        return photo::FilledIn(QCoreApplication::translate(photo::kReasonContext, text->russian),
                               *text, answer);
    }
    return answer[key + QStringLiteral("_text")].toString();
}

}  // namespace ui
