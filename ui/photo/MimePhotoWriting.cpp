// SPDX-License-Identifier: MIT
#include "ui/photo/MimePhotoWriting.h"

#include <QGuiApplication>
#include <QWidget>
#include <utility>

#include "ui/dialogs/ErrorBox.h"

namespace ui {

// Opens a photo at once when its file is already whole; otherwise runs the copy's writer through
// writer_ and goes on in written() when it ends. writing_ is set exactly while this object's busy
// cursor is up, so written() and forget() both clear it and restore the cursor once.
MimePhotoWriting::MimePhotoWriting(QWidget& form) : form_(form), writer_(form) {}

MimePhotoWriting::~MimePhotoWriting() { forget(); }

void MimePhotoWriting::open(MimePhoto photo, Open open) {
    forget();
    if (!photo.unwritten()) return open(photo.path());
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    MimePhoto::CopyWriter write = photo.copyWriter();
    writing_ = std::make_unique<Writing>(
        Writing{std::make_shared<MimePhoto>(std::move(photo)), cancelled, std::move(open)});
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    writer_.run([write = std::move(write), cancelled] { return write(*cancelled); },
                [this, generation = ++generation_](bool whole) {
                    if (writing_ && generation == generation_) written(whole);
                });
}

void MimePhotoWriting::written(bool whole) {
    // Taken out before the callback runs, so an open() made from inside it finds nothing to
    // forget, while `done` still keeps the copy's file alive until the callback returns.
    const std::unique_ptr<Writing> done = std::exchange(writing_, nullptr);
    QGuiApplication::restoreOverrideCursor();
    Guarded(&form_, [&done, whole] {
        if (!whole) throw FileError(MimePhoto::CopyFailure(), done->photo->path());
        done->open(done->photo->path());
    })();
}

void MimePhotoWriting::forget() {
    if (!writing_) return;
    *writing_->cancelled = true;
    writing_.reset();
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace ui
