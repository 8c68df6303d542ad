// SPDX-License-Identifier: MIT
#include "ui/SmdDialog.h"

#include <QLineEdit>
#include <variant>

#include "model/SmdCode.h"
#include "model/ValueBands.h"
#include "ui/DecimalSeparator.h"
#include "ui/SmdText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Reads a chip code typed by the user and turns it into bands for the grid. The same Read() serves
// both paths: answer() runs at each change of the text and shows the reading or the reason against
// it, while judge() gives either a choice of bands or a refusal. A reason seen while typing is
// therefore the one given on refusal, though judge() also refuses codes that read well but have no
// bands.
const QString kJumper =
    u"Перемычку 0 Ом обозначают одной чёрной полосой, а окно показывает 3, 4 или 5 полос"_s;

// Holds either the reading or, as a string, the reason there is none. The bytes stay in a local
// because the argument is built from a pointer into them.
std::variant<model::SmdReading, std::string> Read(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return model::ReadSmdCode({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

// Why no band count carries the value of a code.
QString NoBandsReason(const model::SmdReading& reading, std::string_view decimalSeparator) {
    const model::Ohms value{reading.value.significand, reading.value.exponent};
    QString shown = QString::fromStdString(model::ResultText(value, decimalSeparator));
    if (!reading.tolerance.empty()) shown += u' ' + QString::fromStdString(reading.tolerance);
    return u"Ни 3, ни 4, ни 5 полос не несут %1: полосы несут номиналы от 0,1 Ом, а три "
           u"значащие цифры — от 1 Ом"_s.arg(shown);
}

}  // namespace

SmdDialog::SmdDialog(QWidget* form)
    : EntryDialog(form, {.dialog = u"SmdDialog"_s,
                         .title = u"SMD-код"_s,
                         .field = u"SmdEdit"_s,
                         .fieldLabel = u"Код на резисторе"_s,
                         .placeholder = u"например 472, 4R7, 01C"_s,
                         .text = u"SmdResult"_s,
                         .buttons = u"SmdButtons"_s}) {
    connect(field(), &QLineEdit::textChanged, this, &SmdDialog::answer);
}

void SmdDialog::answer() {
    // A field of spaces alone counts as empty, so it clears the answer instead of showing a
    // reason.
    if (field()->text().trimmed().isEmpty()) {
        setText({});
        return;
    }
    const auto read = Read(field()->text());
    if (const auto* reason = std::get_if<std::string>(&read)) {
        setText(QString::fromStdString(*reason));
    } else {
        setText(SmdAnswer(std::get<model::SmdReading>(read), DecimalSeparator()));
    }
}

// Each path that fails calls refuse() with its reason before returning nothing; only the last line
// makes a choice.
std::optional<EntryDialog::Choice> SmdDialog::judge() {
    const auto read = Read(field()->text());
    if (const auto* reason = std::get_if<std::string>(&read)) {
        refuse(QString::fromStdString(*reason));
        return std::nullopt;
    }
    const auto& reading = std::get<model::SmdReading>(read);
    // A jumper reads as a valid code, so it has to be turned away here, before its value is tried
    // on any band count.
    if (reading.kind == model::SmdKind::Jumper) {
        refuse(kJumper);
        return std::nullopt;
    }
    const model::Ohms exact =
        model::Normalised({reading.value.significand, reading.value.exponent});
    const model::ValueEntry entry{exact.mantissa, exact.exponent, reading.tolerance};
    // The current band count is kept if it carries the value. If it is 3 and cannot, and the
    // nearest that can is 4, the choice is made with 4.
    int count = bandCount();
    if (!std::holds_alternative<model::BandsForValue>(model::BandsFor(entry, count))) {
        const auto nearest = model::NearestBandCountFor(entry, count);
        if (!nearest) {
            refuse(NoBandsReason(reading, DecimalSeparator()));
            return std::nullopt;
        }
        count = *nearest;
    }
    // The bands are worked out again because the count may have changed. std::get throws if
    // BandsFor() gives no bands, so this relies on NearestBandCountFor() naming only counts that
    // carry the entry.
    return Choice{std::get<model::BandsForValue>(model::BandsFor(entry, count)).bands, count};
}

}  // namespace ui
