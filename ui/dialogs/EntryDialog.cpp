// SPDX-License-Identifier: MIT
#include "ui/dialogs/EntryDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/ModalDialogs.h"
#include "ui/widgets/FittedText.h"
#include "ui/widgets/Fonts.h"

using namespace Qt::StringLiterals;

namespace ui {

// Carries a one-line question from start to answer: ask() prepares the state and runs the dialog,
// OK reaches done() through QDialog::accept, and the derived class's judge() either returns a
// choice or has called refuse(). choice_ is written on acceptance alone, so it belongs to the
// latest run only if ask() returned true. The text under the field goes through showText(), which
// also keeps the window within the screen.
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
    // A long word is cut, not made the dialog's width.
    QSizePolicy textPolicy = text_->sizePolicy();
    textPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    text_->setSizePolicy(textPolicy);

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
        // Leaving without the base call is what keeps the dialog open; choice_ still holds the
        // earlier accepted entry.
        if (!judged) return;
        choice_ = *judged;
    }
    QDialog::done(result);
}

void EntryDialog::setText(const QString& text) { showText(text, false); }

void EntryDialog::refuse(const QString& reason) {
    showText(reason, true);
    QAccessibleEvent alert(text_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    field_->setFocus(Qt::OtherFocusReason);
}

void EntryDialog::showText(const QString& whole, bool grow) {
    field_->setAccessibleDescription(whole);
    text_->setText(whole);
    text_->setToolTip({});
    // The layout is brought up to date first, as the widths and heights measured below depend on
    // it.
    layout()->activate();
    const QRect screen = this->screen()->availableGeometry();
    // The window's frame, where the window system has given it one yet.
    const int frame = std::max(0, frameGeometry().height() - height());
    const int room = screen.height() - frame;
    const int wholeText = text_->heightForWidth(text_->width());
    // The height of all but the text. If the layout needs 300 and the text 40, others is 260, and
    // a room of 280 leaves the text 20, less its own margins.
    const int others = layout()->totalHeightForWidth(width()) - wholeText;
    if (others + wholeText > room) {
        // Cut short with «…»; the tool tip and the field's description hold all of it.
        const QSize textRoom(
            text_->contentsRect().width(),
            std::max(0, room - others - (text_->height() - text_->contentsRect().height())));
        text_->setText(FittedText(whole, text_->font(), textRoom, text_->alignment()));
        text_->setToolTip(whole);
        layout()->activate();
    }
    // Measured again because the text may have been cut since, and capped so that growing never
    // passes the room.
    const int needed = std::min(room, layout()->totalHeightForWidth(width()));
    if (grow && needed > height()) resize(width(), needed);
    if (height() > room) resize(width(), room);
    // Moved back onto the screen where it sticks out of it.
    const QRect outer = frameGeometry();
    // QRect::right() is the last column inside, hence the + 1: on a screen of columns 0 to 1919, a
    // frame 400 wide may start at 1520 at most. The outer max wins for a frame wider than the
    // screen, so its left edge stays visible.
    const int left =
        std::max(screen.left(), std::min(outer.left(), screen.right() - outer.width() + 1));
    const int top =
        std::max(screen.top(), std::min(outer.top(), screen.bottom() - outer.height() + 1));
    // prepare() can get here before the dialog is shown; it is then left where it is.
    if (isVisible() && (left != outer.left() || top != outer.top())) move(left, top);
}

}  // namespace ui
