// SPDX-License-Identifier: MIT
#pragma once

// The dialog PhotoDialog that reads a resistor from a photo: the photo with the found
// resistor outlined and its bands named (PhotoView), a busy indicator (PhotoBusy) and a line
// of status (PhotoStatus) while the reader works, then the readings it proposes, best first,
// in the list PhotoProposals; OK takes the current one. Cancel, or Escape, also stops a
// reading still running.

#include <QDialog>
#include <QList>
#include <QString>

#include "ui/PhotoReadout.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ui {

class PhotoReaderProcess;
class PhotoView;

class PhotoDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PhotoDialog(QWidget* form);

    // Before each run: shows the photo and starts reading it.
    void start(const QString& path);
    // The proposal of the current row; only an accepted dialog has one.
    const PhotoProposal& chosen() const;

    // OK closes the dialog only on a current row; any close stops the reading.
    void done(int result) override;

  private:
    void showReadout(const PhotoReadout& readout);
    void showFailure(const QString& message);
    void showStatus(const QString& text);
    void currentRowChanged(int row);

    PhotoReaderProcess* reader_;
    PhotoView* view_;
    QProgressBar* busy_;
    QLabel* status_;
    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
    PhotoReadout readout_;
};

}  // namespace ui
