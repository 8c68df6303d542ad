// SPDX-License-Identifier: MIT
#include "ui/dialogs/SmdDialog.h"

#include <QLineEdit>
#include <variant>

#include "model/SmdCode.h"
#include "model/ValueBands.h"
#include "ui/text/DecimalSeparator.h"
#include "ui/text/ModelWording.h"
#include "ui/text/SmdText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Judges chip codes in two steps: each edit rereads the field into read_ and shows the answer, and
// OK turns that stored reading into bands without reading the field again. read_ must therefore
// match the field whenever judge() runs, which the textChanged connection and preparing() see to.
std::variant<model::SmdReading, model::SmdRefusal> Read(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The reader gets a view into utf8, so the bytes stay in a named local for the length of the
    // call.
    return model::ReadSmdCodeOrRefusal({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

// Why no band count carries the value of a code.
QString NoBandsReason(const model::SmdReading& reading, std::string_view decimalSeparator) {
    const model::Ohms value{reading.value.significand, reading.value.exponent};
    QString shown = ValueText(value, decimalSeparator);
    if (const auto tolerance = model::ToleranceOf(reading))
        shown += u' ' + ToleranceWords(*tolerance);
    return SmdDialog::tr(
               "Ни 3, ни 4, ни 5 полос не несут %1: полосы несут номиналы от 0,1 Ом, а "
               "три значащие цифры — от 1 Ом")
        .arg(shown);
}

}  // namespace

SmdDialog::SmdDialog(QWidget* form)
    : EntryDialog(form, {.dialog = u"SmdDialog"_s,
                         .title = tr("SMD-код"),
                         .field = u"SmdEdit"_s,
                         .fieldLabel = tr("Код на резисторе"),
                         .placeholder = tr("например 472, 4R7, 01C"),
                         .text = u"SmdResult"_s,
                         .buttons = u"SmdButtons"_s}) {
    // textChanged also fires when code sets the text, so read_ follows those changes too.
    connect(field(), &QLineEdit::textChanged, this, &SmdDialog::answer);
}

void SmdDialog::answer() {
    // Read before the check for an empty field, so that read_ does not keep the reading of a code
    // since erased.
    read_ = Read(field()->text());
    // A field of spaces alone counts as empty here and shows no refusal, but judge() still goes by
    // read_.
    if (field()->text().trimmed().isEmpty()) {
        setText({});
    } else if (const auto* refusal = std::get_if<model::SmdRefusal>(&read_)) {
        setText(SmdRefusalWords(*refusal));
    } else {
        setText(SmdAnswer(std::get<model::SmdReading>(read_), DecimalSeparator()));
    }
}

std::optional<EntryDialog::Choice> SmdDialog::judge() {
    if (const auto* refusal = std::get_if<model::SmdRefusal>(&read_)) {
        refuse(SmdRefusalWords(*refusal));
        return std::nullopt;
    }
    const auto& reading = std::get<model::SmdReading>(read_);
    // A jumper is a valid reading, so it has to be turned away here, before any bands are sought
    // for it.
    if (reading.kind == model::SmdKind::Jumper) {
        refuse(
            tr("Перемычку 0 Ом обозначают одной чёрной полосой, а окно показывает 3, 4 или 5 "
               "полос"));
        return std::nullopt;
    }
    const model::Ohms exact =
        model::Normalised({reading.value.significand, reading.value.exponent});
    const model::ValueEntry entry{exact.mantissa, exact.exponent, reading.tolerance};
    int count = bandCount();
    auto bands = model::ColoursFor(entry, count);
    if (std::holds_alternative<model::BandsRefusal>(bands)) {
        const auto nearest = model::NearestBandCountFor(entry, count);
        if (!nearest) {
            refuse(NoBandsReason(reading, DecimalSeparator()));
            return std::nullopt;
        }
        // Another count is taken without a second OK; the caller learns of it from the bandCount
        // of the choice.
        count = *nearest;
        // The std::get below relies on this call succeeding under the count just found; a refusal
        // would throw std::bad_variant_access.
        bands = model::ColoursFor(entry, count);
    }
    return Choice{std::get<model::BandColours>(bands), count};
}

}  // namespace ui
