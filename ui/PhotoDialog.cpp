// SPDX-License-Identifier: MIT
#include "ui/PhotoDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Fonts.h"
#include "ui/PhotoReaderProcess.h"
#include "ui/PhotoReaderWording.h"
#include "ui/PhotoView.h"

using namespace Qt::StringLiterals;

namespace ui {

// The widgets and the reader are children of the dialog and are made once; start() resets them for
// each run, so the connections made here serve every run.
PhotoDialog::PhotoDialog(QWidget* form)
    : QDialog(form),
      reader_(new PhotoReaderProcess(this)),
      view_(new PhotoView(this)),
      busy_(new QProgressBar(this)),
      status_(new QLabel(this)),
      list_(new QListWidget(this)) {
    setObjectName(u"PhotoDialog"_s);
    setAccessibleName(tr("Резистор по фото"));
    setFont(SansFont(11));

    busy_->setObjectName(u"PhotoBusy"_s);
    busy_->setRange(0, 0);  // no end known: the bar runs to and fro
    busy_->setTextVisible(false);
    busy_->setAccessibleName(tr("Чтение фото"));

    status_->setObjectName(u"PhotoStatus"_s);
    status_->setWordWrap(true);

    list_->setObjectName(u"PhotoProposals"_s);
    list_->setAccessibleName(tr("Предложения"));
    list_->setFont(SansFont(13));
    // Six text lines and 12 pixels: a 20-pixel line gives 6 * 20 + 12 = 132. A readout holds five
    // proposals at most.
    list_->setMaximumHeight(6 * list_->fontMetrics().height() + 12);
    connect(list_, &QListWidget::currentRowChanged, this, &PhotoDialog::currentRowChanged);
    // Activating a row goes through accept(), and so meets the same test in done() as the OK
    // button.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"PhotoButtons"_s);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(u"OK"_s);
    ok_->setDefault(true);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    cancel_->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(reader_, &PhotoReaderProcess::read, this, &PhotoDialog::showReadout);
    connect(reader_, &PhotoReaderProcess::failed, this, &PhotoDialog::showFailure);

    auto* layout = new QVBoxLayout(this);
    // Only the photo has a stretch factor, so the height gained by a larger dialog goes to it.
    layout->addWidget(view_, 1);
    layout->addWidget(busy_);
    layout->addWidget(status_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void PhotoDialog::start(const QString& path) {
    // Tests run the dialog without exec, which would start each run unanswered.
    setResult(QDialog::Rejected);
    setWindowTitle(tr("Резистор по фото: %1").arg(QFileInfo(path).fileName()));
    // Emptied together with the list, since a row number is used as an index into
    // readout_.proposals. Clearing the list may report row -1, which currentRowChanged ignores.
    readout_ = {};
    list_->clear();
    list_->setEnabled(false);
    ok_->setEnabled(false);
    busy_->show();
    showStatus(tr("Читаю фото…"));
    // The list and OK are disabled until a proposal arrives, which leaves Cancel as the button to
    // use.
    cancel_->setFocus(Qt::OtherFocusReason);
    // The busy bar and the status are set before this call, so that a failure reported during the
    // start replaces them and is not overwritten.
    reader_->start(path);
    view_->load(path);
}

// Needs a current row, as the index is not checked here. The reference points into readout_, which
// the next start() empties, so take a copy to keep the proposal longer.
const PhotoProposal& PhotoDialog::chosen() const { return readout_.proposals[list_->currentRow()]; }

void PhotoDialog::done(int result) {
    // accept() and reject() both end here. An acceptance without a row returns before anything is
    // stopped, so a running reading goes on.
    if (result == QDialog::Accepted && list_->currentRow() < 0) return;
    reader_->stop();
    busy_->hide();
    QDialog::done(result);
}

void PhotoDialog::showReadout(const PhotoReadout& readout) {
    // Stored before the list is filled, because a change of row reads the marks from readout_.
    readout_ = readout;
    busy_->hide();
    if (readout_.proposals.isEmpty()) {
        // The outline may be known even when no value could be read. The list and OK stay
        // disabled, as start() left them.
        view_->mark(readout_.size, readout_.body, {});
        showStatus(readout_.reason.isEmpty()
                       ? tr("Резистор не найден.")
                       : tr("Резистор не найден. %1").arg(PhotoReaderWords(readout_.reason)));
        return;
    }
    for (const PhotoProposal& proposal : readout_.proposals) list_->addItem(proposal.text);
    list_->setEnabled(true);
    ok_->setEnabled(true);
    // Selecting the first row also draws its marks, through currentRowChanged. The list is enabled
    // before this, since a disabled widget cannot take the focus.
    list_->setCurrentRow(0);
    list_->setFocus(Qt::OtherFocusReason);
    showStatus(tr("Выберите верное чтение (лучшее — первое) и нажмите OK."));
}

// Nothing is enabled here: without proposals the dialog can only be cancelled.
void PhotoDialog::showFailure(const QString& message) {
    busy_->hide();
    showStatus(message);
}

// The status is told to screen readers at once. A reason the reader words at length is cut
// short, whole in the tool tip, so that the dialog keeps to the screen.
void PhotoDialog::showStatus(const QString& text) {
    constexpr qsizetype kLongestStatus = 300;
    const bool cut = text.size() > kLongestStatus;
    // A text of 300 characters stays whole; one of 301 keeps its first 299 and gets the ellipsis,
    // 300 in all. A short text clears the tool tip, so that none is left from an earlier status.
    status_->setText(cut ? text.first(kLongestStatus - 1) + u'…' : text);
    status_->setToolTip(cut ? text : QString());
    QAccessibleEvent alert(status_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The marks follow the current row: each proposal may name other colours.
void PhotoDialog::currentRowChanged(int row) {
    if (row < 0) return;
    view_->mark(readout_.size, readout_.body, readout_.proposals[row].marks);
}

}  // namespace ui
