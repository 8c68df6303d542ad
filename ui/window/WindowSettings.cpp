// SPDX-License-Identifier: MIT
#include "ui/window/WindowSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "model/BandLayout.h"
#include "settings/SettingsFile.h"
#include "ui/dialogs/ErrorBox.h"
#include "ui/text/WriteFailureText.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ColourGrid.h"
#include "ui/window/ControlNumbers.h"
#include "ui/window/FormBuilder.h"
#include "ui/window/Reading.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {
// Changes that fall within one such delay share a single refresh, because scheduleRefresh() leaves
// a running timer alone.
constexpr int kRefreshDelayMs = 50;
}

// Builds the controls only: the file is not read and the timer not started here, so the default
// band count stands until start() or a load.
WindowSettings::WindowSettings(const FormBuilder& build, ColourGrid& grid, Reading& reading)
    : form_(build.form()),
      grid_(grid),
      reading_(reading),
      bandCountList_(build.add<QComboBox>(&build.form(), u"ComboBox1"_s, {336, 28, 41, 21})),
      refreshTimer_(build.timer(u"Timer1"_s, kRefreshDelayMs)) {
    // Entries are added in table order, and the settings record stores the list position, not the
    // band count. Reordering the table would change what an already saved position selects.
    for (const model::BandCountEntry& entry : model::kBandCountEntries) {
        bandCountList_->addItem(QString::fromUtf8(entry.listText));
    }
    bandCountList_->setCurrentIndex(model::ListPositionOf(model::kDefaultBandCount));
    auto* caption = build.label(&build.form(), kBandCountCaption, {328, 8, 57, 17},
                                QCoreApplication::translate("WindowSettings", "Полос"));
    caption->setFont(SansFont(11, true));
    // Where the platform names a combo box by its current entry (AT-SPI), the caption labels
    // it; elsewhere the name does.
    caption->setBuddy(bandCountList_);
    bandCountList_->setAccessibleName(QCoreApplication::translate("WindowSettings", "Число полос"));
}

void WindowSettings::start() { refreshTimer_->start(); }

void WindowSettings::refresh() {
    // Stopped first: whatever fails below, the refresh runs once for each switch-on.
    refreshTimer_->stop();
    // Loaded before the band count is taken, because apply() may select another list entry.
    load();
    // The index is -1 when the file's position was outside the list, so BandCountOf must cope with
    // that.
    const int bandCount = model::BandCountOf(bandCountList_->currentIndex());
    reading_.setBandCount(bandCount);
    // The focus goes to «Добавить», but stays on the band-count list after a choice there.
    if (form_.focusWidget() != bandCountList_) reading_.focusAdd();

    grid_.paintFromLegends(bandCount);
    // Band images of columns 1 and 2 always show; the others follow their columns.
    for (int column = 3; column <= model::kColumnCount; ++column) {
        reading_.setBandImageShown(column, grid_.columnShown(column));
    }
    grid_.relabel(bandCount);
    grid_.hideUnoffered(bandCountList_->currentText().toStdString(), bandCount);
}

void WindowSettings::bandCountChanged() {
    // Set first, because the relabelling below takes the count from reading_.
    reading_.setBandCount(model::BandCountOf(bandCountList_->currentIndex()));
    scheduleRefresh();
    // The choice must reach the file, or be marked unsaved, before the refresh runs: its load()
    // would otherwise put the file's old position back.
    save();
    grid_.relabel(reading_.bandCount());
}

void WindowSettings::selectBandCount(int bandCount) {
    // Nothing is saved here, so until a save() the next load() can replace this selection with the
    // file's.
    bandCountList_->setCurrentIndex(model::ListPositionOf(bandCount));
}

void WindowSettings::legendColoursChanged() {
    scheduleRefresh();
    save();
}

void WindowSettings::scheduleRefresh() {
    // Starting a running QTimer would restart its wait. Changes at 0 and 30 ms thus give one
    // refresh at about 50 ms, not 80.
    if (!refreshTimer_->isActive()) refreshTimer_->start();
}

void WindowSettings::settings(const QString& command) {
    if (command == u"LOAD") {
        load();
    } else if (command == u"SAVE") {
        save();
    }
}

void WindowSettings::load() {
    // After a failed save the file is older than the window, and applying it would undo the user's
    // changes.
    if (unsaved_) return;
    const auto file = settingsFile();
    if (!file) return;
    const settings::SettingsReading reading = settings::ReadSettings(*file);
    // Kept before apply(), which may call save(), and save() compares the window with this record.
    // It is kept and applied even when a problem is reported.
    lastRead_ = reading.record;
    if (reading.problem) reportOnce(*reading.problem);
    apply(reading.record);
}

void WindowSettings::apply(const settings::SettingsRecord& record) {
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        StaticText* legend = grid_.legend(colour);
        const settings::LegendColours& stored =
            record.legends[static_cast<std::size_t>(colour - 1)];
        legend->setColors(stored.background, stored.font);
    }

    // Selected from code, so the list's change handler does not run.
    const bool listed = record.listPosition >= 0 && record.listPosition < bandCountList_->count();
    // A position outside the list clears the selection: with 3 entries, 0 to 2 are accepted and 3
    // becomes -1.
    bandCountList_->setCurrentIndex(listed ? record.listPosition : -1);

    // The switch's handler saves the file on every change of state; it runs here, not through
    // the signal.
    if (reading_.autoAdd() != record.autoAdd) {
        // Comes last because save() collects the whole window. Were the legends and the list not
        // yet set from the record, their former values would count as changes and be written over
        // the file's.
        reading_.setAutoAddQuietly(record.autoAdd);
        save();
    }
}

settings::SettingsRecord WindowSettings::windowRecord() const {
    settings::SettingsRecord record{};
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        const StaticText* legend = grid_.legend(colour);
        record.legends[static_cast<std::size_t>(colour - 1)] = {legend->color(),
                                                                legend->fontColor()};
    }
    record.listPosition = bandCountList_->currentIndex();
    record.autoAdd = reading_.autoAdd();
    return record;
}

void WindowSettings::save() {
    const settings::SettingsRecord wanted = windowRecord();
    // Set before the first step that can fail and cleared only after a write, so each early return
    // leaves load() switched off.
    unsaved_ = true;
    const auto file = settingsFile();
    if (!file) return;
    try {
        if (lastRead_) {
            // With a record to compare against, only the differences are written; without one, the
            // whole file is. If the write throws, lastRead_ keeps its old value, so the next save
            // finds the same differences again.
            lastRead_ = settings::WriteSettingsChanges(*file, *lastRead_, wanted);
        } else {
            settings::WriteSettingsFile(*file, wanted);
            lastRead_ = wanted;
        }
    } catch (const settings::WriteError& error) {
        reportOnce(error.problem());
        return;
    }
    unsaved_ = false;
    // Only a successful write rearms the report; a successful load does not.
    failureReported_ = false;
}

std::optional<std::filesystem::path> WindowSettings::settingsFile() {
    try {
        return settings::SettingsFilePath();
    } catch (const std::filesystem::filesystem_error&) {
        reportOnce(QCoreApplication::translate(
            "WindowSettings",
            "Рабочая папка программы удалена: настройки остаются в окне, но не сохраняются. "
            "Запустите программу в существующей папке"));
        return std::nullopt;
    }
}

bool WindowSettings::firstFailureSinceSave() {
    // Asking uses up the report, so call this only when a box will follow. Of three failed saves
    // in a row the first shows a box; after a success the next failure shows one again.
    const bool first = !failureReported_;
    failureReported_ = true;
    return first;
}

void WindowSettings::reportOnce(const QString& message) {
    if (firstFailureSinceSave()) ShowErrorBox(&form_, message);
}

void WindowSettings::reportOnce(const settings::FileProblem& problem) {
    // The flag is already set when the box opens, so a further failure while it is open adds no
    // second box.
    if (firstFailureSinceSave()) {
        ShowFileErrorBox(&form_, SettingsProblemText(problem),
                         QFile::decodeName(QByteArray::fromStdString(problem.file.string())));
    }
}

}  // namespace ui
