// SPDX-License-Identifier: MIT
#pragma once

// A dialog that asks for one line and names the bands it stands for, such as a value or the
// code printed on a chip: the field, a text under it, OK and Cancel. OK closes it only on an
// entry whose bands it can name; a refused entry keeps it open with the reason under the
// field, told to screen readers at once. The field keeps the last entry for the next run.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
#include "model/Colour.h"

class QLineEdit;

namespace ui {

class EntryDialog : public QDialog {
    Q_OBJECT

  public:
    // The bands of an accepted entry (empty for bands the entry does not name, as a tolerance
    // left out) and the band count they are meant for.
    struct Choice {
        model::BandColours bands{};
        int bandCount = 0;
    };

    // Before each run: entries are judged under this band count; the field keeps the last
    // entry, selected.
    void prepare(int bandCount);
    // Prepares and runs the dialog; true when an entry was accepted.
    bool ask(int bandCount);
    // What the last accepted entry asks for.
    const Choice& choice() const { return choice_; }

    // Only an entry whose bands the dialog can name closes it as accepted.
    void done(int result) override;

  protected:
    struct Names {
        QString dialog;       // the dialog's object name
        QString title;        // its title, also its accessible name
        QString field;        // the field's object name
        QString fieldLabel;   // the field's accessible name
        QString placeholder;  // the field's placeholder
        QString text;         // the object name of the text under the field
        QString buttons;      // the object name of OK and Cancel
    };

    EntryDialog(QWidget* form, const Names& names);

    QLineEdit* field() const { return field_; }
    QLabel* text() const { return text_; }
    int bandCount() const { return bandCount_; }

    // Runs in prepare before the field is selected.
    virtual void preparing() {}
    // The bands of the field's entry; nothing once refuse has said why there are none.
    virtual std::optional<Choice> judge() = 0;

    // The text under the field, which is also the field's description: a screen reader reads
    // it with the field. A text too long for the screen is cut short with «…», whole in its
    // tool tip.
    void setText(const QString& text);
    // The reason as that text, told to screen readers at once; the field takes the focus. The
    // dialog grows to show all of it, as far as the screen allows.
    void refuse(const QString& reason);

  private:
    void showText(const QString& whole, bool grow);

    QLineEdit* field_;
    QLabel* text_;
    int bandCount_ = 0;
    Choice choice_;
};

}  // namespace ui
