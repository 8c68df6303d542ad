// SPDX-License-Identifier: MIT
#pragma once

// The results list Memo1 with its context menu PopupMenu1: lines added by readings, cleared,
// saved to a text file or copied.

#include <QString>

class QAction;
class QFileDialog;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace ui {

class FormBuilder;

class ResultsList {
  public:
    explicit ResultsList(const FormBuilder& build);

    // The menu's items N1 «Очистить», N2 «Сохранить» and N3 «Сопировать».
    QAction* clearItem() const { return clear_; }
    QAction* saveItem() const { return save_; }
    QAction* copyItem() const { return copy_; }

    // Adds a line at the end, on a line of its own.
    void append(const QString& line);

    void clear();
    // Asks for a file and saves the list's whole text there; throws when it cannot be written.
    // Where the locale's code page cannot hold every character, asks first whether to save in
    // UTF-8 instead.
    void save();
    // Copies the selection, or the whole list when nothing is selected.
    void copy() const;

    // Whether the list holds text that was never saved, or changed since its last save.
    bool unsaved() const;
    // Before the window closes: an unsaved list asks whether to save it; true where the window
    // may close (nothing unsaved, saved now, or not to be saved). Throws as save() does.
    bool allowClose();

  private:
    void popupAtCursor();
    QFileDialog& saveDialog();
    // Whether the list was written.
    bool saveTo(const QString& fileName) const;
    QString savedText() const;
    bool confirmUtf8(const QString& outside, const char* codeset) const;

    QWidget& form_;
    QPlainTextEdit* memo_;
    QMenu* menu_;
    QAction* clear_;
    QAction* save_;
    QAction* copy_;
    QFileDialog* saveDialog_ = nullptr;  // built when first needed: it costs more than the rest
};

}  // namespace ui
