// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoOpening.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "model/ColourNumbers.h"
#include "ui/dialogs/ErrorBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/photo/PhotoDialog.h"
#include "ui/window/BandsEntry.h"
#include "ui/window/FormBuilder.h"

using namespace Qt::StringLiterals;

namespace ui {

// The form and the entry are kept by reference, so both must outlive this object.
PhotoOpening::PhotoOpening(const FormBuilder& build, QMenu& menu, const BandsEntry& entry)
    : form_(build.form()),
      entry_(entry),
      openItem_(build.menuItem(&menu, u"N6"_s,
                               QCoreApplication::translate("PhotoOpening", "Открыть фото…"),
                               QKeySequence::Open)),
      // A text field that has the focus takes Ctrl+V for itself.
      pasteItem_(build.menuItem(&menu, u"N7"_s,
                                QCoreApplication::translate("PhotoOpening", "Вставить фото"),
                                QKeySequence::Paste)),
      writing_(form_) {
    // Without this Qt sends the window no drag or drop events, and dragEntered and droppedPhoto
    // would have nothing to handle.
    form_.setAcceptDrops(true);
}

// Built once and then reused for each later photo; the form is its parent and deletes it.
PhotoDialog& PhotoOpening::dialog() {
    if (dialog_ == nullptr) dialog_ = new PhotoDialog(&form_);
    return *dialog_;
}

QFileDialog& PhotoOpening::openDialog() {
    // Set up on the first call only, so later calls get the same dialog with its name, mode and
    // filters already in place.
    if (openDialog_ == nullptr) {
        openDialog_ =
            new QFileDialog(&form_, QCoreApplication::translate("PhotoOpening", "Открыть фото"));
        openDialog_->setObjectName(u"OpenDialog1"_s);
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::ExistingFile);
        openDialog_->setNameFilters(
            {QCoreApplication::translate("PhotoOpening", "Фото (%1)")
                 .arg(PhotoFilePatterns().join(u' ')),
             QCoreApplication::translate("PhotoOpening", "Все файлы (*.*)")});
    }
    return *openDialog_;
}

QString PhotoOpening::askForPhoto() {
    QFileDialog& asked = openDialog();
    // A cancelled dialog gives an empty path, the same answer as an accepted one without a
    // selection.
    if (RunModal(asked) != QDialog::Accepted) return {};
    const QStringList chosen = asked.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

std::optional<MimePhoto> PhotoOpening::pastedPhoto() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may hand out no data at all, which counts as holding no photo and ends in the
    // same message.
    auto photo = data ? MimePhoto::From(*data) : std::nullopt;
    if (!photo)
        ShowErrorBox(
            &form_,
            QCoreApplication::translate(
                "PhotoOpening", "В буфере обмена нет фото: скопируйте изображение или файл с ним"));
    return photo;
}

void PhotoOpening::dragEntered(QDragEnterEvent& event) const {
    // Qt sends the drop only to a widget that accepted the drag, so a drag left unaccepted here
    // never reaches droppedPhoto.
    if (MimePhoto::Holds(*event.mimeData())) event.acceptProposedAction();
}

std::optional<MimePhoto> PhotoOpening::droppedPhoto(QDropEvent& event) const {
    auto photo = MimePhoto::From(*event.mimeData());
    // Accepted only once a photo was really taken from the data, whatever dragEntered said of the
    // drag before.
    if (photo) event.acceptProposedAction();
    return photo;
}

bool PhotoOpening::open(const QString& path) {
    // The same dialog serves each photo, so start must hand it the new path before it is run.
    PhotoDialog& reading = dialog();
    // A pasted image's temporary name means nothing to the user.
    reading.start(path, path == copyPath_
                            ? QCoreApplication::translate("PhotoOpening", "вставленное изображение")
                            : QString());
    const int answer = RunModal(reading);
    // Only a confirmed reading reaches the entry; after a cancel or a choice to enter by hand the
    // bands stay as they were.
    if (answer == QDialog::Accepted) {
        const PhotoProposal& chosen = reading.chosen();
        entry_.enter(chosen.bandCount, model::ColoursOfNumbers(chosen.bands));
    }
    // False covers both a confirmed reading and a cancel, so the caller can't tell these two
    // apart.
    return answer == PhotoDialog::kEnterByHand;
}

void PhotoOpening::openWhenWhole(MimePhoto photo, const MimePhotoWriting::Open& open) {
    // Has to come before the next line for two reasons: the photo is moved from there, and the
    // callback may lead to open(), which compares its path with this one to choose the title. A
    // picture file leaves the older copy's path in place.
    if (photo.unwritten()) copyPath_ = photo.path();
    writing_.open(std::move(photo), open);
}

}  // namespace ui
