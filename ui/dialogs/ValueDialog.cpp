// SPDX-License-Identifier: MIT
#include "ui/dialogs/ValueDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <variant>

#include "model/ValueBands.h"
#include "ui/text/ModelWording.h"
#include "ui/text/TypedValue.h"
#include "ui/text/ValueRefusalText.h"

using namespace Qt::StringLiterals;

namespace ui {

// Judges typed values and keeps two things beside the field: an offer to switch the band count,
// and the session's accepted entries with a position in them. A change of the text runs
// clearReason(), which withdraws the offer along with the reason shown. The position runs from 0
// to history_.size(), where the end stands for the draft.
ValueDialog::ValueDialog(QWidget* form)
    : EntryDialog(form, {.dialog = u"ValueDialog"_s,
                         .title = tr("Цвета по номиналу"),
                         .field = u"ValueEdit"_s,
                         .fieldLabel = tr("Номинал и допуск"),
                         .placeholder = tr("например %1").arg(ValueExample()),
                         .text = u"ValueError"_s,
                         .buttons = u"ValueButtons"_s}) {
    field()->installEventFilter(this);
    // An edited entry is judged afresh.
    connect(field(), &QLineEdit::textChanged, this, &ValueDialog::clearReason);
    QPalette red = text()->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    text()->setPalette(red);
}

void ValueDialog::preparing() {
    clearReason();
    // Up goes back from the entry shown; the last accepted one counts as recalled already.
    const bool showsLast = !history_.isEmpty() && history_.last() == field()->text();
    // With A and B accepted and B in the field, the position is 1 and the first Up gives A; with
    // other text in the field it is 2 and the first Up gives B.
    recalled_ = showsLast ? history_.size() - 1 : history_.size();
    draft_.clear();
}

std::optional<EntryDialog::Choice> ValueDialog::judge() {
    const QString entered = field()->text();
    const auto read = ReadTypedValue(entered, QLocale::system());
    if (const auto* reason = std::get_if<QString>(&read)) {
        refuse(*reason);
        return std::nullopt;
    }
    const auto& entry = std::get<model::ValueEntry>(read);
    // The offer holds for the very text it was made for. If 5 bands were offered for it, this OK
    // judges the entry under 5 instead of bandCount().
    const bool secondOk = switchBandCount_ && switchEntry_ == entered;
    const int count = secondOk ? *switchBandCount_ : bandCount();
    const auto bands = model::ColoursFor(entry, count);
    if (const auto* refusal = std::get_if<model::BandsRefusal>(&bands)) {
        QString shown = RefusalWords(*refusal);
        // Stays empty where no band count carries the entry; the refusal is then shown without an
        // offer.
        switchBandCount_ = model::NearestBandCountFor(entry, count);
        if (switchBandCount_) {
            switchEntry_ = entered;
            shown = tr("%1. Нажмите OK ещё раз, чтобы выбрать %2")
                        .arg(shown, BandCountWords(*switchBandCount_));
        }
        // refuse() leaves the field's text alone, so clearReason() does not run and the offer
        // lasts until the next edit or run.
        refuse(shown);
        return std::nullopt;
    }
    // Only a repeat of the newest entry is skipped; an older one entered again is appended once
    // more.
    if (history_.isEmpty() || history_.last() != entered) history_.append(entered);
    return Choice{std::get<model::BandColours>(bands), count};
}

void ValueDialog::clearReason() {
    setText({});
    switchBandCount_.reset();
    switchEntry_.clear();
}

bool ValueDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            recall(key == Qt::Key_Up ? -1 : 1);
            // The key is consumed even when recall() has nowhere to go, so the line edit does not
            // act on it.
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

// Up steps back through the accepted entries, Down forward again and on to what was typed.
void ValueDialog::recall(int step) {
    const qsizetype target = recalled_ + step;
    if (target < 0 || target > history_.size()) return;
    // The draft is saved only on leaving its own position; at the others the field shows a
    // recalled entry, which would overwrite it.
    if (recalled_ == history_.size()) draft_ = field()->text();
    recalled_ = target;
    field()->setText(recalled_ == history_.size() ? draft_ : history_[recalled_]);
}

}  // namespace ui
