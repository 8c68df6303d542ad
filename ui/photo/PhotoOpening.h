// SPDX-License-Identifier: MIT
#pragma once

// Opening a photo to read a resistor from it: «Открыть фото…» (N6, Ctrl+O) with the open
// dialog OpenDialog1, «Вставить фото» (N7, Ctrl+V) with an image or a picture file on the
// clipboard, and a picture file dropped on the window all open PhotoDialog on a file; the
// reading the user confirms there goes to the bands entry.

#include <optional>

#include "ui/photo/MimePhoto.h"
#include "ui/photo/MimePhotoWriting.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QMenu;
class QString;
class QWidget;

namespace ui {

class BandsEntry;
class FormBuilder;
class PhotoDialog;

class PhotoOpening {
  public:
    // The items go into `menu`, the result label's context menu, and onto the window, so that
    // their shortcuts work while the menu is closed.
    PhotoOpening(const FormBuilder& build, QMenu& menu, const BandsEntry& entry);

    // The menu items N6 «Открыть фото…» (Ctrl+O) and N7 «Вставить фото» (Ctrl+V).
    QAction* openItem() const { return openItem_; }
    QAction* pasteItem() const { return pasteItem_; }

    // The picture file chosen in the open dialog; empty when none was.
    QString askForPhoto();
    // The photo on the clipboard; empty, after saying so, when it holds none.
    std::optional<MimePhoto> pastedPhoto() const;
    // Accepts a drag that carries a photo.
    void dragEntered(QDragEnterEvent& event) const;
    // The photo a drop carries, the drop accepted; empty for any other drop.
    std::optional<MimePhoto> droppedPhoto(QDropEvent& event) const;

    // Reads the photo in PhotoDialog; a confirmed reading switches the band count where it
    // needs another, picks its cells and shows it. True when the user chose to enter the
    // bands by hand instead («Ввести вручную»).
    bool open(const QString& path);
    // Calls `open` with a pasted or dropped photo's path once its file is whole: at once for
    // a picture file, after its copy is written, off the GUI thread, for an image.
    void openWhenWhole(MimePhoto photo, const MimePhotoWriting::Open& open);

  private:
    PhotoDialog& dialog();
    QFileDialog& openDialog();

    QWidget& form_;
    const BandsEntry& entry_;
    QAction* openItem_;
    QAction* pasteItem_;
    PhotoDialog* dialog_ = nullptr;      // built when first needed
    QFileDialog* openDialog_ = nullptr;  // built when first needed
    MimePhotoWriting writing_;
    QString copyPath_;  // the temporary copy of the last pasted or dropped image
};

}  // namespace ui
