// SPDX-License-Identifier: MIT
#include "ui/ValueDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "model/ValueBands.h"
#include "ui/Fonts.h"
#include "ui/ModelWording.h"
#include "ui/ValueRefusalText.h"

using namespace Qt::StringLiterals;

namespace ui {

// Asks for a value and turns it into bands, staying open until the entry can be carried or the
// user cancels. OK leads through accept() to done(), which lets judge() read the text, seek its
// bands and either fill choice_ or show a reason. A refusal may leave an offer of another band
// count, which a second OK on the same text takes up and any edit withdraws. prepare() must run
// before each use, since it sets the band count and the place in the history.
ValueDialog::ValueDialog(QWidget* form)
    : QDialog(form), edit_(new QLineEdit(this)), reason_(new QLabel(this)) {
    setObjectName(u"ValueDialog"_s);
    setWindowTitle(tr("Цвета по номиналу"));
    setAccessibleName(windowTitle());
    setFont(SansFont(11));
    setMinimumWidth(380);

    edit_->setObjectName(u"ValueEdit"_s);
    edit_->setPlaceholderText(tr("например %1").arg(ValueExample()));
    edit_->setAccessibleName(tr("Номинал и допуск"));
    edit_->setFont(SansFont(16));
    // Lets the dialog see Up and Down before the field does.
    edit_->installEventFilter(this);
    // An edited entry is judged afresh.
    connect(edit_, &QLineEdit::textChanged, this, &ValueDialog::clearReason);

    reason_->setObjectName(u"ValueError"_s);
    reason_->setWordWrap(true);
    QPalette red = reason_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    reason_->setPalette(red);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"ValueButtons"_s);
    buttons->button(QDialogButtonBox::Ok)->setText(u"OK"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addWidget(reason_);
    layout->addWidget(buttons);
}

void ValueDialog::prepare(int bandCount) {
    // Tests run the dialog without exec, which would start each run unanswered.
    setResult(QDialog::Rejected);
    bandCount_ = bandCount;
    clearReason();
    // Up goes back from the entry shown; the last accepted one counts as recalled already.
    const bool showsLast = !history_.isEmpty() && history_.last() == edit_->text();
    // With three entries in the history, the position is 2 if the last one is still in the field,
    // so Up shows entry 1. Otherwise it is 3, the draft, and Up shows entry 2.
    recalled_ = showsLast ? history_.size() - 1 : history_.size();
    // Down from the last entry therefore gives an empty field.
    draft_.clear();
    edit_->selectAll();
    edit_->setFocus(Qt::OtherFocusReason);
}

void ValueDialog::done(int result) {
    // judge() is skipped on Cancel, so choice_ and the history stay as they were.
    if (result == QDialog::Accepted && !judge()) return;
    QDialog::done(result);
}

bool ValueDialog::judge() {
    const QString text = edit_->text();
    // Named so that it outlives the call below, which is given a pointer into it.
    const QByteArray utf8 = text.toUtf8();
    const auto read = model::ReadValue({utf8.constData(), static_cast<std::size_t>(utf8.size())});
    if (const auto* refused = std::get_if<model::ValueRefused>(&read)) {
        refuse(RefusalText(*refused));
        return false;
    }
    const auto& entry = std::get<model::ValueEntry>(read);
    // Say the dialog runs with 4 bands and just 5 can carry the entry: the first OK refuses and
    // stores 5 with the text, the second finds both and judges under 5. bandCount_ itself stays 4.
    const bool secondOk = switchBandCount_ && switchEntry_ == text;
    const int bandCount = secondOk ? *switchBandCount_ : bandCount_;
    const auto bands = model::BandsOrRefusal(entry, bandCount);
    if (const auto* refusal = std::get_if<model::BandsRefusal>(&bands)) {
        QString shown = RefusalWords(*refusal);
        // Assigned even when there is no such count, which drops an earlier offer.
        switchBandCount_ = model::NearestBandCountFor(entry, bandCount);
        if (switchBandCount_) {
            switchEntry_ = text;
            shown = tr("%1. Нажмите OK ещё раз, чтобы выбрать %2")
                        .arg(shown, BandCountWords(*switchBandCount_));
        }
        refuse(shown);
        return false;
    }
    choice_ = {std::get<model::BandsForValue>(bands).bands, bandCount};
    // Only a repeat of the latest entry is left out: A, A is kept as A, but A, B, A as all three.
    if (history_.isEmpty() || history_.last() != text) history_.append(text);
    return true;
}

// The reason shows under the field, is told to screen readers at once, and stays the field's
// description while it shows.
void ValueDialog::refuse(const QString& reason) {
    reason_->setText(reason);
    // The dialog grows to show all of the wrapped reason.
    layout()->activate();
    // A wrapped label's height depends on the width, so the present width is used. The dialog
    // grows but does not shrink: at height 130 a need of 160 resizes it, one of 110 does not.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height()) resize(width(), needed);
    edit_->setAccessibleDescription(reason);
    QAccessibleEvent alert(reason_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    edit_->setFocus(Qt::OtherFocusReason);
}

void ValueDialog::clearReason() {
    reason_->clear();
    edit_->setAccessibleDescription({});
    // Without this, an offer made for an earlier run or text could still be taken up.
    switchBandCount_.reset();
    switchEntry_.clear();
}

bool ValueDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            recall(key == Qt::Key_Up ? -1 : 1);
            // The key is used up here, even at either end of the history.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Up steps back through the accepted entries, Down forward again and on to what was typed.
void ValueDialog::recall(int step) {
    const qsizetype target = recalled_ + step;
    // Positions run from 0 to the history's size, where the size itself means the draft. Steps
    // past either end do nothing, so an empty history ignores both keys.
    if (target < 0 || target > history_.size()) return;
    // Saved only on leaving the draft; changes made to a recalled entry are lost at the next step.
    if (recalled_ == history_.size()) draft_ = edit_->text();
    recalled_ = target;
    // Setting a different text fires textChanged, which also clears the reason and the offer.
    edit_->setText(recalled_ == history_.size() ? draft_ : history_[recalled_]);
}

}  // namespace ui
