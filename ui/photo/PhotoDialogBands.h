// SPDX-License-Identifier: MIT
#pragma once

// The bands of the proposal chosen in the photo dialog as a row of buttons PhotoBand1..5, in
// reading order, each showing its number and colour, and a question mark while the reader is
// unsure of it; each opens a menu (PhotoBandMenu1..5) of the colours its place may take under
// the proposal's band count, the current one checked and the ones in doubt first.

#include <QList>
#include <QWidget>
#include <array>

class QMenu;
class QToolButton;

namespace ui {

struct PhotoProposal;

class PhotoBandButtons : public QWidget {
    Q_OBJECT

  public:
    explicit PhotoBandButtons(QWidget* parent);

    // Shows a button per band of the proposal.
    void show(const PhotoProposal& proposal);
    // Opens the menu of the band at this place, from 0.
    void openMenu(int place);
    QToolButton* button(int place) const { return buttons_[static_cast<std::size_t>(place)]; }

  signals:
    // The user chose a colour number for the band at this place, from 0.
    void colourChosen(int place, int colour);

  private:
    std::array<QToolButton*, 5> buttons_{};
};

// The colours a band at `place` (from 0) may take in the proposal: those the colour grid offers
// there under its band count that still leave a value.
QList<int> ColoursOffered(const PhotoProposal& proposal, int place);

}  // namespace ui
