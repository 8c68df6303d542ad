// SPDX-License-Identifier: MIT
#include "ui/text/SmdText.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/ValueCheck.h"
#include "ui/text/ModelWording.h"
#include "ui/text/ReadingCheckText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Words SMD codes in both directions: SmdAnswer goes from a decoded code to its value, kind and
// check, WithMarkings from a value in ohms to the codes that mark it. Values pass through
// model::Ohms on the way, so SMD answers share their number texts and check line with the colour
// bands.
QString KindWords(const model::SmdReading& reading) {
    switch (reading.kind) {
        case model::SmdKind::Jumper:
            return QCoreApplication::translate("SmdText", "перемычка");
        case model::SmdKind::ThreeDigit:
            return QCoreApplication::translate("SmdText", "трёхзначный код");
        case model::SmdKind::FourDigit:
            return QCoreApplication::translate("SmdText", "четырёхзначный код");
        case model::SmdKind::Eia96:
            return QCoreApplication::translate("SmdText", "код EIA-96, допуск %1")
                .arg(ToleranceWords(model::kEia96Tolerance));
    }
    return {};
}

// The exponent is copied unchanged, which holds only while both types scale their digits alike;
// WithMarkings relies on the same in reverse.
model::Ohms AsOhms(const model::SmdValue& value) { return {value.significand, value.exponent}; }

QString CodeValueText(const model::SmdValue& value, std::string_view decimalSeparator) {
    return ValueText(AsOhms(value), decimalSeparator);
}

}  // namespace

QString SmdAnswer(const model::SmdReading& reading, std::string_view decimalSeparator) {
    QStringList lines{CodeValueText(reading.value, decimalSeparator) + u" — "_s +
                      KindWords(reading)};
    // Without a tolerance, or where CheckOhms gives no result, the check line is left out and the
    // value still stands.
    if (const auto tolerance = model::ToleranceOf(reading)) {
        if (const auto check = model::CheckOhms(AsOhms(reading.value), tolerance)) {
            lines << CheckSummary(*check, decimalSeparator);
        }
    }
    // A second reading is worded as EIA-96 whatever the first one's kind, so it takes that code's
    // fixed tolerance.
    if (reading.otherReading) {
        lines << QCoreApplication::translate("SmdText", "или EIA-96: %1 %2")
                     .arg(CodeValueText(*reading.otherReading, decimalSeparator),
                          ToleranceWords(model::kEia96Tolerance));
    }
    return lines.join(u'\n');
}

QString WithMarkings(const QString& details, model::Ohms value) {
    const model::SmdMarkings markings = model::MarkingsOf({value.mantissa, value.exponent});
    QStringList codes;
    for (const auto& code : {markings.threeDigit, markings.fourDigit}) {
        if (code) codes << QString::fromStdString(*code);
    }
    if (markings.eia96) codes << QString::fromStdString(*markings.eia96) + u" (EIA-96)"_s;
    // No marking exists: the details go back unchanged, without an empty "SMD:" line.
    if (codes.isEmpty()) return details;
    return details + u"\nSMD: "_s + codes.join(u", "_s);
}

}  // namespace ui
