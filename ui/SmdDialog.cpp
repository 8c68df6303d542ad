// SPDX-License-Identifier: MIT
#include "ui/SmdDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "model/SmdCode.h"
#include "model/ValueBands.h"
#include "ui/DecimalSeparator.h"
#include "ui/Fonts.h"
#include "ui/SmdText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

const QString kJumper =
    u"Перемычку 0 Ом обозначают одной чёрной полосой, а окно показывает 3, 4 или 5 полос"_s;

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
    : QDialog(form), edit_(new QLineEdit(this)), answer_(new QLabel(this)) {
    setObjectName(u"SmdDialog"_s);
    setWindowTitle(u"SMD-код"_s);
    setAccessibleName(u"SMD-код"_s);
    setFont(SansFont(11));
    setMinimumWidth(380);

    edit_->setObjectName(u"SmdEdit"_s);
    edit_->setPlaceholderText(u"например 472, 4R7, 01C"_s);
    edit_->setAccessibleName(u"Код на резисторе"_s);
    edit_->setFont(SansFont(16));
    connect(edit_, &QLineEdit::textChanged, this, &SmdDialog::answer);

    answer_->setObjectName(u"SmdResult"_s);
    answer_->setTextFormat(Qt::PlainText);
    answer_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"SmdButtons"_s);
    buttons->button(QDialogButtonBox::Ok)->setText(u"OK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Отмена"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addWidget(answer_);
    layout->addWidget(buttons);
}

void SmdDialog::prepare(int bandCount) {
    // Tests run the dialog without exec, which would start each run unanswered.
    setResult(QDialog::Rejected);
    bandCount_ = bandCount;
    answer();
    edit_->selectAll();
    edit_->setFocus(Qt::OtherFocusReason);
}

void SmdDialog::done(int result) {
    if (result == QDialog::Accepted && !judge()) return;
    QDialog::done(result);
}

// What the code typed so far reads as; nothing while the field is empty.
void SmdDialog::answer() {
    if (edit_->text().trimmed().isEmpty()) {
        setAnswer({});
        return;
    }
    const auto read = Read(edit_->text());
    if (const auto* reason = std::get_if<std::string>(&read)) {
        setAnswer(QString::fromStdString(*reason));
    } else {
        setAnswer(SmdAnswer(std::get<model::SmdReading>(read), DecimalSeparator()));
    }
}

bool SmdDialog::judge() {
    const auto read = Read(edit_->text());
    if (const auto* reason = std::get_if<std::string>(&read)) {
        refuse(QString::fromStdString(*reason));
        return false;
    }
    const auto& reading = std::get<model::SmdReading>(read);
    if (reading.kind == model::SmdKind::Jumper) {
        refuse(kJumper);
        return false;
    }
    const model::Ohms exact =
        model::Normalised({reading.value.significand, reading.value.exponent});
    const model::ValueEntry entry{exact.mantissa, exact.exponent, reading.tolerance};
    int bandCount = bandCount_;
    if (!std::holds_alternative<model::BandsForValue>(model::BandsFor(entry, bandCount))) {
        const auto nearest = model::NearestBandCountFor(entry, bandCount);
        if (!nearest) {
            refuse(NoBandsReason(reading, DecimalSeparator()));
            return false;
        }
        bandCount = *nearest;
    }
    choice_ = {std::get<model::BandsForValue>(model::BandsFor(entry, bandCount)).bands, bandCount};
    return true;
}

// The reason shows as the answer and is told to screen readers at once.
void SmdDialog::refuse(const QString& reason) {
    setAnswer(reason);
    QAccessibleEvent alert(answer_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    edit_->setFocus(Qt::OtherFocusReason);
}

// The answer is also the field's description, which a screen reader reads with the field.
void SmdDialog::setAnswer(const QString& text) {
    answer_->setText(text);
    edit_->setAccessibleDescription(text);
}

}  // namespace ui
