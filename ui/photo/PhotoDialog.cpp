// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoDialog.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ColourNumbers.h"
#include "ui/photo/PhotoBodyView.h"
#include "ui/photo/PhotoDialogBands.h"
#include "ui/photo/PhotoDialogDoubt.h"
#include "ui/photo/PhotoReaderProcess.h"
#include "ui/photo/PhotoView.h"
#include "ui/text/DecimalSeparator.h"
#include "ui/text/ModelWording.h"
#include "ui/widgets/Fonts.h"
#include "ui/window/ShownReading.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Tells screen readers at once.
void Announce(QLabel* label) {
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace

// The widgets are children of the dialog, which deletes them. Members are initialised in the order
// of their declaration, so view_ has to stay declared before zoom_, which is built from *view_.
PhotoDialog::PhotoDialog(QWidget* form)
    : QDialog(form),
      reader_(new PhotoReaderProcess(this)),
      view_(new PhotoView(this)),
      zoom_(new PhotoBodyView(*view_, this)),
      busy_(new QProgressBar(this)),
      status_(new QLabel(this)),
      doubt_(new QLabel(this)),
      list_(new QListWidget(this)),
      bands_(new PhotoBandButtons(this)),
      value_(new QLabel(this)),
      check_(new QLabel(this)) {
    setObjectName(u"PhotoDialog"_s);
    setAccessibleName(tr("Резистор по фото"));
    setFont(SansFont(11));

    busy_->setObjectName(u"PhotoBusy"_s);
    busy_->setRange(0, 0);  // no end known: the bar runs to and fro
    busy_->setTextVisible(false);
    busy_->setAccessibleName(tr("Чтение фото"));

    status_->setObjectName(u"PhotoStatus"_s);
    status_->setWordWrap(true);

    doubt_->setObjectName(u"PhotoUnsure"_s);
    doubt_->setAccessibleName(tr("Сомнения"));
    doubt_->setWordWrap(true);
    doubt_->setFont(SansFont(12, true));

    list_->setObjectName(u"PhotoProposals"_s);
    list_->setAccessibleName(tr("Предложения"));
    list_->setFont(SansFont(13));
    connect(list_, &QListWidget::currentRowChanged, this, &PhotoDialog::currentRowChanged);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    connect(bands_, &PhotoBandButtons::colourChosen, this, &PhotoDialog::chooseColour);
    // Without a current row there is no proposal whose band could take a colour, so the click is
    // ignored.
    connect(zoom_, &PhotoBodyView::bandClicked, this, [this](int place) {
        if (list_->currentRow() >= 0) bands_->openMenu(place);
    });

    value_->setObjectName(u"PhotoValue"_s);
    value_->setAccessibleName(tr("Значение"));
    value_->setFont(SansFont(13, true));
    value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    check_->setObjectName(u"PhotoCheck"_s);
    check_->setAccessibleName(tr("Проверка чтения"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(u"PhotoButtons"_s);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(u"OK"_s);
    ok_->setDefault(true);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    cancel_->setText(tr("Отмена"));
    byHand_ = buttons->addButton(tr("Ввести вручную"), QDialogButtonBox::ActionRole);
    byHand_->setObjectName(u"PhotoEnterByHand"_s);
    byHand_->setAccessibleName(tr("Ввести вручную"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Closes with a result of its own, 2, beside QDialog's Rejected (0) and Accepted (1), so it
    // passes the check for a current row in done().
    connect(byHand_, &QPushButton::clicked, this, [this] { done(kEnterByHand); });

    connect(reader_, &PhotoReaderProcess::read, this, &PhotoDialog::showReadout);
    connect(reader_, &PhotoReaderProcess::failed, this, &PhotoDialog::showFailure);

    // The photo with the proposals beside it, the body enlarged across the dialog under
    // them, then what to do and the bands to correct.
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(view_, 1);
    top->addWidget(list_, 1);
    layout->addLayout(top, 3);
    layout->addWidget(zoom_, 2);
    layout->addWidget(busy_);
    layout->addWidget(status_);
    layout->addWidget(doubt_);
    layout->addWidget(bands_);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(value_);
    valueRow->addWidget(check_, 1);
    layout->addLayout(valueRow);
    layout->addWidget(buttons);
    showNoProposal();
}

void PhotoDialog::start(const QString& path, const QString& shownName) {
    // Tests run the dialog without exec, which would start each run unanswered.
    setResult(QDialog::Rejected);
    setWindowTitle(tr("Резистор по фото: %1")
                       .arg(shownName.isEmpty() ? QFileInfo(path).fileName() : shownName));
    // The dialog is used for several runs, so what the last one left is cleared before the reader
    // starts. Clearing the list may report row -1, which currentRowChanged() passes over.
    readout_ = {};
    corrected_.clear();
    list_->clear();
    list_->setEnabled(false);
    ok_->setEnabled(false);
    byHand_->hide();
    showNoProposal();
    busy_->show();
    showStatus(tr("Читаю фото…"));
    // OK and the list are disabled while the reader works, so the keyboard focus goes to the
    // button that can be used.
    cancel_->setFocus(Qt::OtherFocusReason);
    reader_->start(path);
    view_->load(path);
}

// The row is not checked here: call it after an accepted run, for which done() demands a current
// row. The reference points into readout_, which the next start() empties, so copy what must
// outlast that.
const PhotoProposal& PhotoDialog::chosen() const { return readout_.proposals[list_->currentRow()]; }

void PhotoDialog::done(int result) {
    // Returning without QDialog::done() leaves the dialog open, so Enter or OK before a reading is
    // there does nothing. QDialog's accept() and reject() both come through done(), which makes
    // this the one place to stop the reader.
    if (result == QDialog::Accepted && list_->currentRow() < 0) return;
    reader_->stop();
    busy_->hide();
    QDialog::done(result);
}

void PhotoDialog::showReadout(const PhotoReadout& readout) {
    // A copy of its own, since chooseColour() later writes the user's changes into its proposals.
    // Rows of the list and indexes of readout_.proposals and corrected_ must stay the same.
    readout_ = readout;
    busy_->hide();
    if (readout_.proposals.isEmpty()) {
        // The outline, if one was found, is still shown, without bands.
        view_->mark(readout_.size, readout_.body, {});
        byHand_->show();
        byHand_->setFocus(Qt::OtherFocusReason);
        showStatus(readout_.reason.isEmpty() ? tr("Резистор не найден.")
                                             : tr("Резистор не найден. %1").arg(readout_.reason));
        return;
    }
    // Sized before a row becomes current: setCurrentRow() below leads through currentRowChanged()
    // to showProposal(), which reads corrected_[row].
    corrected_ = QList<bool>(readout_.proposals.size(), false);
    for (const PhotoProposal& proposal : readout_.proposals) list_->addItem(proposal.text);
    list_->setEnabled(true);
    ok_->setEnabled(true);
    list_->setCurrentRow(0);
    list_->setFocus(Qt::OtherFocusReason);
    showStatus(
        tr("Выберите верное чтение (лучшее — первое), поправьте полосы, если нужно, и "
           "нажмите OK."));
}

// The list and OK are left as they are: when no readout has come they stay disabled from start(),
// and Cancel closes the dialog.
void PhotoDialog::showFailure(const QString& message) {
    busy_->hide();
    showStatus(message);
}

// A reason the reader words at length is cut short, whole in the tool tip, so that the
// dialog keeps to the screen.
void PhotoDialog::showStatus(const QString& text) {
    constexpr qsizetype kLongestStatus = 300;
    // The ellipsis counts towards the limit: 300 characters are shown whole, while 301 become the
    // first 299 and the ellipsis.
    const bool cut = text.size() > kLongestStatus;
    status_->setText(cut ? text.first(kLongestStatus - 1) + u'…' : text);
    status_->setToolTip(cut ? text : QString());
    Announce(status_);
}

// The marks follow the current row: each proposal may name other colours.
void PhotoDialog::currentRowChanged(int row) {
    // Row -1 means the list has no current row; readout_ must not be indexed with it, and start()
    // clears the fields through showNoProposal().
    if (row >= 0) showProposal(row);
}

void PhotoDialog::showProposal(int row) {
    const PhotoProposal& proposal = readout_.proposals[row];
    // view_ gets the marks first; zoom_ reads them from it and follows its changed signal, so it
    // needs no call here.
    view_->mark(readout_.size, readout_.body, proposal.marks);
    bands_->show(proposal);
    bands_->setVisible(true);
    // A proposal always has a digit band with a digit: the readout drops any other.
    const ShownReading shown = ReadingToShow(model::ColoursOfNumbers(proposal.bands),
                                             proposal.bandCount, DecimalSeparator(), {})
                                   .value_or(ShownReading{});
    value_->setText(shown.tolerance ? u"%1 %2"_s.arg(shown.result, ToleranceWords(*shown.tolerance))
                                    : shown.result);
    check_->setText(shown.check);
    check_->setToolTip(shown.checkDetails);
    check_->setAccessibleDescription(shown.checkDetails);

    QString doubt = DoubtQuestion(proposal.marks);
    // A question about particular bands takes precedence. The general warning is for a readout
    // marked as not sure, and goes for this row once the user has changed one of its bands; other
    // rows keep it.
    if (doubt.isEmpty() && readout_.sure == false && !corrected_[row]) {
        doubt = tr("Не уверен в этом чтении: проверьте полосы.");
    }
    doubt_->setText(doubt);
    doubt_->setVisible(!doubt.isEmpty());
    if (!doubt.isEmpty()) Announce(doubt_);
}

void PhotoDialog::showNoProposal() {
    // Empty size, outline and marks take the last run's drawing off the photo.
    view_->mark({}, {}, {});
    bands_->hide();
    doubt_->hide();
    value_->clear();
    check_->clear();
    check_->setToolTip({});
}

// The band takes the colour, its doubt is settled, and the row, the marks, the value and the
// check follow at once.
void PhotoDialog::chooseColour(int place, int colour) {
    const int row = list_->currentRow();
    // `place` counts from 0, so in a proposal of four bands 3 is the last one allowed.
    if (row < 0 || place >= readout_.proposals[row].bandCount) return;
    PhotoProposal& proposal = readout_.proposals[row];
    // The change is tried on a copy: when no text comes out for the new colours, the proposal, its
    // row and its marks all stay as they were.
    auto bands = proposal.bands;
    bands[static_cast<std::size_t>(place)] = colour;
    auto text = ProposalText(proposal.bandCount, bands, DecimalSeparator());
    if (!text) return;
    proposal.bands = bands;
    proposal.text = std::move(*text);
    // A proposal may have fewer marks than bands; the colour is then changed without a mark to go
    // with it.
    if (place < proposal.marks.size()) {
        proposal.marks[place].colour = colour;
        // With no colours left in doubt the band's button loses its question mark when it is shown
        // again.
        proposal.marks[place].unsure.clear();
    }
    // Set before showProposal(), which reads it to decide on the general warning.
    corrected_[row] = true;
    list_->item(row)->setText(proposal.text);
    showProposal(row);
}

}  // namespace ui
