// SPDX-License-Identifier: MIT
#include "ui/dialogs/EntryDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/ModalDialogs.h"
#include "ui/widgets/Fonts.h"

using namespace Qt::StringLiterals;

namespace ui {

EntryDialog::EntryDialog(QWidget* form, const Names& names)
    : QDialog(form), field_(new QLineEdit(this)), text_(new QLabel(this)) {
    setObjectName(names.dialog);
    setWindowTitle(names.title);
    setAccessibleName(names.title);
    setFont(SansFont(11));
    setMinimumWidth(380);

    field_->setObjectName(names.field);
    field_->setPlaceholderText(names.placeholder);
    field_->setAccessibleName(names.fieldLabel);
    field_->setFont(SansFont(16));

    text_->setObjectName(names.text);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(names.buttons);
    buttons->button(QDialogButtonBox::Ok)->setText(u"OK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(field_);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

void EntryDialog::prepare(int bandCount) {
    // Tests run the dialog without exec, which would start each run unanswered.
    setResult(QDialog::Rejected);
    bandCount_ = bandCount;
    preparing();
    field_->selectAll();
    field_->setFocus(Qt::OtherFocusReason);
}

bool EntryDialog::ask(int bandCount) {
    prepare(bandCount);
    return RunModal(*this) == QDialog::Accepted;
}

void EntryDialog::done(int result) {
    if (result == QDialog::Accepted) {
        const auto judged = judge();
        if (!judged) return;
        choice_ = *judged;
    }
    QDialog::done(result);
}

void EntryDialog::setText(const QString& text) {
    text_->setText(text);
    field_->setAccessibleDescription(text);
}

void EntryDialog::refuse(const QString& reason) {
    setText(reason);
    // The dialog grows to show all of the wrapped reason.
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height()) resize(width(), needed);
    QAccessibleEvent alert(text_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    field_->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
