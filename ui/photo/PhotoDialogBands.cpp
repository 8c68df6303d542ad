// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoDialogBands.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <string>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "model/GridCaptions.h"
#include "ui/photo/PhotoReadout.h"
#include "ui/text/ModelWording.h"
#include "ui/widgets/PlatformColour.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Lets the user change a proposal's bands through a row of buttons, each with a menu of colours.
// The buttons and their menus are made once; show() hides those beyond the band count and refills
// the other menus from ColoursOffered(), which keeps the colours that still give a value. A choice
// is only reported by colourChosen: the owner changes the proposal and calls show() again, so the
// buttons hold no state of the reading themselves.
QIcon Swatch(int colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(ToQColor(model::CodeOf(*model::ColourOfNumber(colour)).background));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// The number must be that of a colour, since the result is dereferenced unchecked.
QString Caption(int colour) { return ColourWord(*model::ColourOfNumber(colour)); }

std::string_view ListTextOf(int bandCount) {
    for (const model::BandCountEntry& entry : model::kBandCountEntries) {
        if (entry.bandCount == bandCount) return entry.listText;
    }
    // A band count without an entry gives an empty text.
    return {};
}

}  // namespace

QList<int> ColoursOffered(const PhotoProposal& proposal, int place) {
    QList<int> colours;
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        // Places count from 0 here but from 1 in the grid, hence the + 1: place 0 asks about band
        // 1.
        if (!model::CellOffered(place + 1, colour, ListTextOf(proposal.bandCount),
                                proposal.bandCount)) {
            continue;
        }
        // Each colour is tried with the other bands as they now stand, so changing one band can
        // alter what the others offer. That is why show() refills the menus of all bands in use.
        auto bands = proposal.bands;
        bands[static_cast<std::size_t>(place)] = colour;
        // Only whether a value comes out matters here, not how it is written.
        if (ProposalText(proposal.bandCount, bands, ",")) colours << colour;
    }
    return colours;
}

PhotoBandButtons::PhotoBandButtons(QWidget* parent) : QWidget(parent) {
    setObjectName(u"PhotoBands"_s);
    setAccessibleName(tr("Полосы"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int place = 0; place < static_cast<int>(buttons_.size()); ++place) {
        auto* button = new QToolButton(this);
        button->setObjectName(u"PhotoBand%1"_s.arg(place + 1));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setFocusPolicy(Qt::StrongFocus);
        auto* menu = new QMenu(button);
        menu->setObjectName(u"PhotoBandMenu%1"_s.arg(place + 1));
        menu->setAccessibleName(tr("Цвет полосы %1").arg(place + 1));
        button->setMenu(menu);
        // Connected to the menu and not to its items, so it outlives their replacement in show();
        // the item's data carries the colour's number.
        connect(menu, &QMenu::triggered, this,
                [this, place](QAction* item) { emit colourChosen(place, item->data().toInt()); });
        buttons_[static_cast<std::size_t>(place)] = button;
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

void PhotoBandButtons::show(const PhotoProposal& proposal) {
    for (int place = 0; place < static_cast<int>(buttons_.size()); ++place) {
        QToolButton* button = buttons_[static_cast<std::size_t>(place)];
        button->setVisible(place < proposal.bandCount);
        if (place >= proposal.bandCount) continue;
        const int current = proposal.bands[static_cast<std::size_t>(place)];
        // A band without a mark counts as free of doubt.
        const QList<int> doubt =
            place < proposal.marks.size() ? proposal.marks[place].unsure : QList<int>();
        button->setText(u"%1 %2%3"_s.arg(place + 1).arg(Caption(current),
                                                        doubt.isEmpty() ? QString() : u" ?"_s));
        button->setIcon(Swatch(current));
        button->setAccessibleName(
            (doubt.isEmpty() ? tr("Полоса %1: %2") : tr("Полоса %1: %2, под сомнением"))
                .arg(place + 1)
                .arg(Caption(current).toLower()));
        // A choice in the menu shows the proposal again while its item is still triggering.
        QMenu* menu = button->menu();
        // actions() returns a list of its own, so items can be removed while it is walked. They
        // leave the menu at once, so old and new ones never stand together, but are deleted later.
        for (QAction* item : menu->actions()) {
            menu->removeAction(item);
            item->deleteLater();
        }
        // The colours in doubt come first.
        const QList<int> offered = ColoursOffered(proposal, place);
        QList<int> ordered;
        for (const int colour : doubt) {
            // A colour in doubt that would give no value is left out. With 3 and 7 in doubt and 1
            // to 4 offered, the order becomes 3, 1, 2, 4.
            if (offered.contains(colour)) ordered << colour;
        }
        const qsizetype doubted = ordered.size();
        for (const int colour : offered) {
            if (!ordered.contains(colour)) ordered << colour;
        }
        for (qsizetype index = 0; index < ordered.size(); ++index) {
            // The separator stands before the first colour not in doubt, index 1 in that example.
            // With none in doubt, or nothing else to offer, there is no separator.
            if (index == doubted && doubted > 0) menu->addSeparator();
            const int colour = ordered[index];
            QAction* item = menu->addAction(Swatch(colour), Caption(colour));
            item->setData(colour);
            item->setCheckable(true);
            item->setChecked(colour == current);
        }
    }
}

void PhotoBandButtons::openMenu(int place) {
    // `place` must be within buttons_; it is not checked. The menu shows what the last show() put
    // there.
    QToolButton* button = buttons_[static_cast<std::size_t>(place)];
    button->setFocus(Qt::MouseFocusReason);
    // Not showMenu(), which would wait for the menu to close.
    button->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
}

}  // namespace ui
