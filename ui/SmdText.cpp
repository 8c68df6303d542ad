// SPDX-License-Identifier: MIT
#include "ui/SmdText.h"

#include <QStringList>

#include "model/ReadingCheck.h"
#include "ui/ReadingCheckText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Writes the texts for chip codes in both directions. SmdAnswer() starts from a code that was read
// and builds its lines from the value, the kind in words, the check and the other reading, leaving
// out those that do not apply. WithMarkings() starts from a value and adds the codes that stand
// for it to the details of a reading.
QString KindWords(const model::SmdReading& reading) {
    switch (reading.kind) {
        case model::SmdKind::Jumper:
            return u"перемычка"_s;
        case model::SmdKind::ThreeDigit:
            return u"трёхзначный код"_s;
        case model::SmdKind::FourDigit:
            return u"четырёхзначный код"_s;
        case model::SmdKind::Eia96:
            return u"код EIA-96, допуск "_s + QString::fromStdString(reading.tolerance);
    }
    return {};
}

model::Ohms AsOhms(const model::SmdValue& value) { return {value.significand, value.exponent}; }

QString ValueText(const model::SmdValue& value, std::string_view decimalSeparator) {
    return QString::fromStdString(model::ResultText(AsOhms(value), decimalSeparator));
}

}  // namespace

QString SmdAnswer(const model::SmdReading& reading, std::string_view decimalSeparator) {
    QStringList lines{ValueText(reading.value, decimalSeparator) + u" — "_s + KindWords(reading)};
    // Without a tolerance there is no range to check, and CheckValue() may also give nothing;
    // either way the line is left out.
    if (!reading.tolerance.empty()) {
        if (const auto check =
                model::CheckValue(AsOhms(reading.value), reading.tolerance, decimalSeparator)) {
            lines << CheckSummary(*check);
        }
    }
    if (reading.otherReading) {
        lines << u"или EIA-96: "_s + ValueText(*reading.otherReading, decimalSeparator) + u" 1%"_s;
    }
    return lines.join(u'\n');
}

QString WithMarkings(const QString& details, model::Ohms value) {
    const model::SmdMarkings markings = model::MarkingsOf({value.mantissa, value.exponent});
    QStringList codes;
    // The three-digit code is listed before the four-digit one, and a form that cannot express the
    // value is skipped.
    for (const auto& code : {markings.threeDigit, markings.fourDigit}) {
        if (code) codes << QString::fromStdString(*code);
    }
    if (markings.eia96) codes << QString::fromStdString(*markings.eia96) + u" (EIA-96)"_s;
    // With no code at all the details come back unchanged, without an empty "SMD:" line.
    if (codes.isEmpty()) return details;
    return details + u"\nSMD: "_s + codes.join(u", "_s);
}

}  // namespace ui
