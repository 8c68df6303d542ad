// SPDX-License-Identifier: MIT
#pragma once

// The dialog PhotoDialog that reads a resistor from a photo: the photo with the found
// resistor outlined and its bands numbered and named (PhotoView), the resistor large and
// upright (PhotoBodyView), a busy indicator (PhotoBusy) and a line of status (PhotoStatus)
// while the reader works, then the readings it proposes, best first, in the list
// PhotoProposals. The current one's bands can be changed one by one (PhotoBands), its value
// and check (PhotoValue, PhotoCheck) following at once, and PhotoUnsure asks about the bands
// the reader is unsure of; OK takes the current one as corrected. With no reading «Ввести
// вручную» (PhotoEnterByHand) closes the dialog so that the user enters the bands in the grid.
// Cancel, or Escape, also stops a reading still running.

#include <QDialog>
#include <QList>
#include <QString>

#include "ui/photo/PhotoReadout.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ui {

class PhotoBandButtons;
class PhotoBodyView;
class PhotoReaderProcess;
class PhotoView;

class PhotoDialog : public QDialog {
    Q_OBJECT

  public:
    // The result of a dialog closed by «Ввести вручную».
    static constexpr int kEnterByHand = 2;

    explicit PhotoDialog(QWidget* form);

    // Before each run: shows the photo and starts reading it; the title names the file, or
    // `shownName` where the file is a copy whose name means nothing to the user.
    void start(const QString& path, const QString& shownName = {});
    // The proposal of the current row, with the user's changes; only an accepted dialog has
    // one.
    const PhotoProposal& chosen() const;

    // OK closes the dialog only on a current row; any close stops the reading.
    void done(int result) override;

  private:
    void showReadout(const PhotoReadout& readout);
    void showFailure(const QString& message);
    void showStatus(const QString& text);
    void currentRowChanged(int row);
    void chooseColour(int place, int colour);
    // The bands, value, check and doubts of the proposal in this row.
    void showProposal(int row);
    void showNoProposal();

    PhotoReaderProcess* reader_;
    PhotoView* view_;
    PhotoBodyView* zoom_;
    QProgressBar* busy_;
    QLabel* status_;
    QLabel* doubt_;
    QListWidget* list_;
    PhotoBandButtons* bands_;
    QLabel* value_;
    QLabel* check_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* byHand_;
    PhotoReadout readout_;
    QList<bool> corrected_;  // by row: whether the user changed a band
};

}  // namespace ui
