// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <memory>

#include "ui/Accessibility.h"
#include "ui/ApplicationTitle.h"
#include "ui/BandsEntry.h"
#include "ui/ColourGrid.h"
#include "ui/ColoursByValue.h"
#include "ui/ControlNumbers.h"
#include "ui/ErrorBox.h"
#include "ui/Fonts.h"
#include "ui/FormBuilder.h"
#include "ui/GridKeyboard.h"
#include "ui/PhotoOpening.h"
#include "ui/Reading.h"
#include "ui/ResultsList.h"
#include "ui/SmdCodes.h"
#include "ui/StaticText.h"
#include "ui/TabGroups.h"
#include "ui/WindowSettings.h"

using namespace Qt::StringLiterals;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    ui::InstallAccessibleInterfaces();
    setObjectName(u"Form1"_s);
    setWindowTitle(ui::WindowTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(647, 494);
    move(396, 131);
    setFont(ui::SansFont(11));

    const ui::FormBuilder build(*this);
    // Made first, so that the top row's controls lie over it.
    build.label(this, ui::kTopStripLabel, {0, 0, 641, 97});
    grid_ = std::make_unique<ui::ColourGrid>(build);
    results_ = std::make_unique<ui::ResultsList>(build);
    reading_ = std::make_unique<ui::Reading>(build, *results_);
    settings_ = std::make_unique<ui::WindowSettings>(build, *grid_, *reading_);
    bandsEntry_ = std::make_unique<ui::BandsEntry>(
        *grid_, *reading_, *settings_,
        ui::BandsEntry::Handlers{
            .pickCell = [this](QObject* cell) { StaticText7Click(cell); },
            .bandCountChosen = [this] { ComboBox1Change(); },
            .show = [this] { Button2Click(); },
        });
    coloursByValue_ = std::make_unique<ui::ColoursByValue>(build, *reading_, *bandsEntry_);
    smdCodes_ = std::make_unique<ui::SmdCodes>(build, coloursByValue_->resultMenu(), *bandsEntry_);
    photoOpening_ =
        std::make_unique<ui::PhotoOpening>(build, coloursByValue_->resultMenu(), *bandsEntry_);
    keyboard_ = std::make_unique<ui::GridKeyboard>(*grid_, [this] { return bandCount(); });
    tabGroups_ = std::make_unique<ui::TabGroups>(*this, *grid_, *reading_, *keyboard_);
    connectSlots(build);
    settings_->start();
}

// Each control's signal runs the slot of its name.
void TForm1::connectSlots(const ui::FormBuilder& build) {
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
    build.connect(reading_->autoAddSwitch(), &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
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
}

TForm1::~TForm1() = default;

int TForm1::bandCount() const { return reading_->bandCount(); }
int TForm1::band(int column) const { return reading_->band(column); }

void TForm1::Timer1Timer() { settings_->refresh(); }
void TForm1::ComboBox1Change() { settings_->bandCountChanged(); }
// The cell's position comes from its name here, once; any other sender does nothing.
void TForm1::StaticText7Click(QObject* Sender) {
    const auto* cell = qobject_cast<const ui::StaticText*>(Sender);
    const auto picked = cell ? ui::CellPositionOfName(cell->objectName()) : std::nullopt;
    if (!picked) return;
    reading_->pickCell(*picked, cell->color());
    grid_->markChosen(*picked);
}
void TForm1::Button2Click() { reading_->show(); }
void TForm1::Button1Click() { reading_->add(); }
void TForm1::CheckBox1Click() { settings_->save(); }
void TForm1::N1Click() { results_->clear(); }
void TForm1::N2Click() { results_->save(); }
void TForm1::N3Click() { results_->copy(); }
void TForm1::StaticText70Click(QObject* Sender) { grid_->openColourPanel(Sender); }

void TForm1::Button3Click(QObject* Sender) {
    grid_->pickLegendColour(Sender, reading_->bandCount(),
                            [this] { settings_->legendColoursChanged(); });
}

void TForm1::Button5Click() { grid_->closeColourPanel(); }

void TForm1::StaticText69DblClick() { coloursByValue_->open(); }
void TForm1::N4Click() { coloursByValue_->open(); }
void TForm1::N5Click() { smdCodes_->open(); }

void TForm1::StaticText86Click() {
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

void TForm1::OpenPhoto(const QString& path) { photoOpening_->open(path); }

void TForm1::Settings(const QString& command) { settings_->settings(command); }

bool TForm1::focusNextPrevChild(bool next) {
    return tabGroups_->move(next) || QWidget::focusNextPrevChild(next);
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool closes = false;
    ui::Guarded(this, [this, &closes] { closes = results_->allowClose(); })();
    event->setAccepted(closes);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_->keyPressed(focusWidget(), *event)) QWidget::keyPressEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { photoOpening_->dragEntered(*event); }

// The dialog opens once the drop is over, so that the program the photo came from is not
// kept waiting for it.
void TForm1::dropEvent(QDropEvent* event) {
    ui::Guarded(this, [this, event] {
        auto photo = photoOpening_->droppedPhoto(*event);
        if (!photo) return;
        auto held = std::make_shared<ui::MimePhoto>(std::move(*photo));
        QTimer::singleShot(0, this, ui::Guarded(this, [this, held] {
                               photoOpening_->openWhenWhole(
                                   std::move(*held),
                                   [this](const QString& path) { OpenPhoto(path); });
                           }));
    })();
}
