// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <memory>

#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ColoursByValue.h"
#include "ui/dialogs/ErrorBox.h"
#include "ui/dialogs/HelpWindow.h"
#include "ui/dialogs/SmdCodes.h"
#include "ui/photo/PhotoOpening.h"
#include "ui/text/ApplicationTitle.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/EventHook.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/BandsEntry.h"
#include "ui/window/ColourGrid.h"
#include "ui/window/ControlNumbers.h"
#include "ui/window/FormBuilder.h"
#include "ui/window/GridKeyboard.h"
#include "ui/window/MenuBar.h"
#include "ui/window/Reading.h"
#include "ui/window/ResultsList.h"
#include "ui/window/TabGroups.h"
#include "ui/window/WindowSettings.h"

using namespace Qt::StringLiterals;

// Sets up the main window from parts with separate jobs and routes the controls' signals to them
// through slots that are mostly one call long. The constructor makes the parts in order of need,
// connects the signals and then starts the first refresh. A cell click, and the bands read from
// the other end, go to bandsEntry_. A photo chosen, pasted or dropped comes down to a path for
// OpenPhoto. Tab, other keys, closing and drops are offered to the part concerned before, or
// instead of, the Qt default.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    ui::InstallAccessibleInterfaces();
    setObjectName(u"Form1"_s);
    setWindowTitle(ui::WindowTitle());
    // CustomizeWindowHint drops the default title bar set, so the wanted buttons are named one by
    // one. The maximize button is left out, as the window has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The client area keeps its size; the window is as tall as the menu bar makes it.
    auto* client = new QWidget(this);
    client->setObjectName(u"ClientArea"_s);
    client->setFixedSize(647, 494);
    setCentralWidget(client);
    // The window takes the size its content asks for, the 647 by 494 client area plus the menu
    // bar, and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(396, 131);
    setFont(ui::SansFont(11));

    // Lives until the constructor returns, so a part may use it while being made but must not keep
    // a reference to it.
    const ui::FormBuilder build(*client);
    // Made first, so that the top row's controls lie over it.
    build.label(client, ui::kTopStripLabel, {0, 0, 641, 97});
    // From here the order matters: parts take references to parts made before them, and a
    // unique_ptr dereferenced too early would be null. Reading needs the results list,
    // WindowSettings the grid and the reading, and BandsEntry the grid, the reading and the
    // settings.
    grid_ = std::make_unique<ui::ColourGrid>(build);
    results_ = std::make_unique<ui::ResultsList>(build);
    reading_ = std::make_unique<ui::Reading>(build, *results_);
    settings_ = std::make_unique<ui::WindowSettings>(build, *grid_, *reading_);
    bandsEntry_ = std::make_unique<ui::BandsEntry>(*grid_, *reading_, *settings_);
    coloursByValue_ = std::make_unique<ui::ColoursByValue>(build, *reading_, *bandsEntry_);
    smdCodes_ = std::make_unique<ui::SmdCodes>(build, coloursByValue_->resultMenu(), *bandsEntry_);
    photoOpening_ =
        std::make_unique<ui::PhotoOpening>(build, coloursByValue_->resultMenu(), *bandsEntry_);
    // Passed as a call, not a number, because the band count is 0 until the first refresh and
    // changes with the user's choice.
    keyboard_ = std::make_unique<ui::GridKeyboard>(*grid_, [this] { return bandCount(); });
    tabGroups_ = std::make_unique<ui::TabGroups>(*this, *grid_, *reading_, *keyboard_);
    // Made last, as it shares items that the parts above have made. Both menus hold the same
    // QAction, so one connection in connectSlots serves them both.
    menuBar_ =
        std::make_unique<ui::MenuBar>(*this, ui::MenuBar::SharedItems{
                                                 .openPhoto = photoOpening_->openItem(),
                                                 .pastePhoto = photoOpening_->pasteItem(),
                                                 .saveList = results_->saveItem(),
                                                 .coloursByValue = coloursByValue_->menuItem(),
                                                 .smdCode = smdCodes_->menuItem(),
                                                 .copyList = results_->copyItem(),
                                                 .clearList = results_->clearItem(),
                                             });
    // Files dropped on the client area reach the window's handlers; the menu bar takes them
    // too.
    setAcceptDrops(true);
    ui::HookEvents(client, [this](QEvent* event) {
        // The type is tested first because the static casts below rely on it.
        if (event->type() == QEvent::DragEnter) {
            dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        } else if (event->type() == QEvent::Drop) {
            dropEvent(static_cast<QDropEvent*>(event));
        } else {
            return false;
        }
        return true;
    });
    connectSlots(build);
    // Comes after the connections, so that the timer's timeout finds its slot. The refresh runs
    // later, from the event loop.
    settings_->start();
    // Sized now, with the menu bar, so that the window system's window is made at its size.
    layout()->activate();
}

// Each control's signal runs the slot of its name.
void TForm1::connectSlots(const ui::FormBuilder& build) {
    // Rows are colour numbers and start at 1, because 0 stands for no colour. One slot serves all
    // the cells and tells them apart by the sender.
    for (int column = 1; column <= model::kColumnCount; ++column) {
        for (int row = 1; row <= model::kColourCount; ++row) {
            build.connect(grid_->cell(column, row), &ui::StaticText::clicked, this,
                          &TForm1::StaticText7Click);
        }
    }
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        build.connect(grid_->legend(colour), &ui::StaticText::clicked, this,
                      &TForm1::StaticText70Click);
    }
    for (const bool background : {true, false}) {
        build.connect(grid_->colourButton(background), &QPushButton::clicked, this,
                      &TForm1::Button3Click);
    }
    build.connect(grid_->cancelButton(), &QPushButton::clicked, this, &TForm1::Button5Click);
    build.connect(grid_->cancelShortcut(), &QShortcut::activated, this, &TForm1::Button5Click);
    build.connect(results_->clearItem(), &QAction::triggered, this, &TForm1::N1Click);
    build.connect(results_->saveItem(), &QAction::triggered, this, &TForm1::N2Click);
    build.connect(results_->copyItem(), &QAction::triggered, this, &TForm1::N3Click);
    build.connect(reading_->showButton(), &QPushButton::clicked, this, &TForm1::Button2Click);
    build.connect(reading_->addButton(), &QPushButton::clicked, this, &TForm1::Button1Click);
    // toggled also fires when code changes the box, not just on a click.
    build.connect(reading_->autoAddSwitch(), &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    // activated fires on the user's choice, even of the entry already shown, and not when code
    // sets the list. So filling the list from the settings file does not run the slot.
    build.connect(settings_->bandCountList(), &QComboBox::activated, this,
                  &TForm1::ComboBox1Change);
    build.connect(settings_->refreshTimer(), &QTimer::timeout, this, &TForm1::Timer1Timer);
    build.connect(reading_->resultLabel(), &ui::StaticText::doubleClicked, this,
                  &TForm1::StaticText69DblClick);
    build.connect(coloursByValue_->menuItem(), &QAction::triggered, this, &TForm1::N4Click);
    build.connect(reading_->checkLabel(), &ui::StaticText::clicked, this,
                  &TForm1::StaticText86Click);
    build.connect(smdCodes_->menuItem(), &QAction::triggered, this, &TForm1::N5Click);
    build.connect(photoOpening_->openItem(), &QAction::triggered, this, &TForm1::N6Click);
    build.connect(photoOpening_->pasteItem(), &QAction::triggered, this, &TForm1::N7Click);
    build.connect(menuBar_->exitItem(), &QAction::triggered, this, &TForm1::N8Click);
    build.connect(menuBar_->helpItem(), &QAction::triggered, this, &TForm1::N9Click);
    build.connect(menuBar_->aboutItem(), &QAction::triggered, this, &TForm1::N10Click);
    build.connect(menuBar_->aboutQtItem(), &QAction::triggered, this, &TForm1::N11Click);
}

// Defined here, where the parts' types are complete, as unique_ptr needs to delete them. Members
// go in reverse order of declaration, so a part is destroyed before the parts it refers to; keep
// that in mind when reordering them in the header.
TForm1::~TForm1() = default;

int TForm1::bandCount() const { return reading_->bandCount(); }
int TForm1::band(int column) const { return model::NumberOf(reading_->band(column)); }

void TForm1::Timer1Timer() { settings_->refresh(); }
void TForm1::ComboBox1Change() { settings_->bandCountChanged(); }
// The cell's position comes from its name here, once; any other sender does nothing.
void TForm1::StaticText7Click(QObject* Sender) {
    // The cast gives null for a null sender as well as for one of another class, and both end at
    // the return below.
    const auto* cell = qobject_cast<const ui::StaticText*>(Sender);
    const auto picked = cell ? ui::CellPositionOfName(cell->objectName()) : std::nullopt;
    if (!picked) return;
    bandsEntry_->pick(*picked);
}
void TForm1::Button2Click() { reading_->show(); }
void TForm1::Button1Click() { reading_->add(); }
void TForm1::CheckBox1Click() { settings_->save(); }
void TForm1::N1Click() { results_->clear(); }
void TForm1::N2Click() { results_->save(); }
void TForm1::N3Click() { results_->copy(); }
void TForm1::StaticText70Click(QObject* Sender) { grid_->openColourPanel(Sender); }

void TForm1::Button3Click(QObject* Sender) {
    // The grid is made before the settings and has no reference to them, so the saving that
    // follows a confirmed colour is handed in as a callback.
    grid_->pickLegendColour(Sender, reading_->bandCount(),
                            [this] { settings_->legendColoursChanged(); });
}

void TForm1::Button5Click() { grid_->closeColourPanel(); }

void TForm1::StaticText69DblClick() { coloursByValue_->open(); }
void TForm1::N4Click() { coloursByValue_->open(); }
void TForm1::N5Click() { smdCodes_->open(); }

void TForm1::StaticText86Click() {
    // Empty when the check line offers no other reading, and the click then does nothing.
    // Otherwise the bands are entered under the same band count, since turning the resistor round
    // does not change it.
    if (const auto otherEnd = reading_->otherEndBands()) {
        bandsEntry_->enter(reading_->bandCount(), *otherEnd);
    }
}

void TForm1::N6Click() {
    const QString path = photoOpening_->askForPhoto();
    if (!path.isEmpty()) OpenPhoto(path);
}

void TForm1::N7Click() {
    if (auto photo = photoOpening_->pastedPhoto()) {
        photoOpening_->openWhenWhole(std::move(*photo),
                                     [this](const QString& path) { OpenPhoto(path); });
    }
}

void TForm1::N8Click() { close(); }

void TForm1::N9Click() {
    // Made once and kept, so the window must not delete itself on closing or help_ would dangle.
    // As a child of this window it is deleted with it.
    if (help_ == nullptr) help_ = new ui::HelpWindow(this);
    help_->show();
    // show() alone would leave a help window that is already open behind the others.
    help_->raise();
    help_->activateWindow();
}

void TForm1::N10Click() { ui::ShowAboutBox(this); }
void TForm1::N11Click() { QMessageBox::aboutQt(this, tr("О Qt")); }

void TForm1::OpenPhoto(const QString& path) {
    // Focus moves to the grid just when open() returns true, for a user who goes on to enter the
    // bands by hand.
    if (!photoOpening_->open(path)) return;
    if (QWidget* entry = keyboard_->gridEntry()) entry->setFocus(Qt::OtherFocusReason);
}

void TForm1::Settings(const QString& command) { settings_->settings(command); }

bool TForm1::focusNextPrevChild(bool next) {
    // The groups are asked first; Qt's own Tab order applies when they do not take the move.
    return tabGroups_->move(next) || QMainWindow::focusNextPrevChild(next);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Starts as false so that, if allowClose() ends in an exception that Guarded handles, the
    // window stays open and the unsaved list is kept.
    bool closes = false;
    ui::Guarded(this, [this, &closes] { closes = results_->allowClose(); })();
    event->setAccepted(closes);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Keys the grid has no use for go on to the base class.
    if (!keyboard_->keyPressed(focusWidget(), *event)) QMainWindow::keyPressEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { photoOpening_->dragEntered(*event); }

// The dialog opens once the drop is over, so that the program the photo came from is not
// kept waiting for it.
void TForm1::dropEvent(QDropEvent* event) {
    ui::Guarded(this, [this, event] {
        // The event is valid only during this call, so the photo is taken out of it now and the
        // deferred part must not touch the event.
        auto photo = photoOpening_->droppedPhoto(*event);
        if (!photo) return;
        // Shared, so that copying the callback does not copy the photo.
        auto held = std::make_shared<ui::MimePhoto>(std::move(*photo));
        // With this as its context, the timer does not fire once the window is gone. The callback
        // has a guard of its own because the outer one has ended by the time it runs.
        QTimer::singleShot(0, this, ui::Guarded(this, [this, held] {
                               photoOpening_->openWhenWhole(
                                   std::move(*held),
                                   [this](const QString& path) { OpenPhoto(path); });
                           }));
    })();
}
