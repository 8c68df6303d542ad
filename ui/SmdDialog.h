// SPDX-License-Identifier: MIT
#pragma once

// The dialog SmdDialog that reads the code printed on a chip resistor: the field SmdEdit and
// the answer SmdResult under it, which says what the code reads as while it is typed, or why
// it does not read; OK and Cancel. OK closes it only on a code whose value some band count
// carries.

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;

namespace ui {

class SmdDialog : public QDialog {
    Q_OBJECT

  public:
    // The bands of an accepted code's value (colour numbers by position, 0 for a tolerance
    // the code does not give) and the band count they are meant for.
    struct Choice {
        std::array<int, 5> bands{};
        int bandCount = 0;
    };

    explicit SmdDialog(QWidget* form);

    // Before each run: the bands are sought under this band count first, then under the
    // nearest one that carries them. The field keeps the last code, selected.
    void prepare(int bandCount);
    // What the last accepted code asks for.
    const Choice& choice() const { return choice_; }

    // Only a code whose value the bands can carry closes the dialog as accepted.
    void done(int result) override;

  private:
    void answer();
    bool judge();
    void refuse(const QString& reason);
    void setAnswer(const QString& text);

    QLineEdit* edit_;
    QLabel* answer_;
    int bandCount_ = 0;
    Choice choice_;
};

}  // namespace ui
