// SPDX-License-Identifier: MIT
#pragma once

// Settings in the window: the band-count list ComboBox1, the settings file applied to the
// window ("LOAD") or written from it ("SAVE"), and the deferred refresh Timer1 that re-reads
// the file and repaints the grid after each change.
//
// The window is the live state. A save writes only the entries the window changed since it
// last read the file, so that another copy's changes stay. Where a save fails, the settings
// stay in the window, and refreshes keep them, until a save succeeds. A failure is reported
// once, in the error box, and the window goes on; the next one is reported only after a save
// succeeded.

#include <QString>
#include <filesystem>
#include <optional>

#include "settings/SettingsFile.h"

class QComboBox;
class QTimer;
class QWidget;

namespace ui {

class ColourGrid;
class FormBuilder;
class Reading;

class WindowSettings {
  public:
    WindowSettings(const FormBuilder& build, ColourGrid& grid, Reading& reading);

    // The band-count list, whose user's choices are band-count changes, and the refresh's
    // timer.
    QComboBox* bandCountList() const { return bandCountList_; }
    QTimer* refreshTimer() const { return refreshTimer_; }

    // Starts the first refresh's deferral.
    void start();
    // The deferred refresh: the settings file is applied, the band count taken from the list,
    // the grid painted, labelled and thinned to the cells the band count offers, and the focus
    // put on «Добавить» unless the list holds it.
    void refresh();
    // The user chose a band count: it is saved and the grid relabelled at once; the refresh
    // follows.
    void bandCountChanged();
    // Selects the list entry of a band count from code, so the list's change handler does not
    // run; no entry for a count the list does not offer.
    void selectBandCount(int bandCount);
    // A legend's colour was confirmed: saved, with a refresh to follow.
    void legendColoursChanged();

    // "LOAD" or "SAVE"; any other command does nothing.
    void settings(const QString& command);
    void load();
    void save();

  private:
    // A one-shot deferral: switching it on while a refresh is pending keeps that time.
    void scheduleRefresh();
    settings::SettingsRecord windowRecord() const;
    void apply(const settings::SettingsRecord& record);
    // The settings file, or nothing (reported) where the working directory is gone.
    std::optional<std::filesystem::path> settingsFile();
    // True once after each successful save: a failure is reported only then.
    bool firstFailureSinceSave();
    void reportOnce(const QString& message);
    void reportOnce(const settings::FileProblem& problem);

    QWidget& form_;
    ColourGrid& grid_;
    Reading& reading_;
    QComboBox* bandCountList_;
    QTimer* refreshTimer_;
    std::optional<settings::SettingsRecord> lastRead_;  // as the file held it, read or written
    bool unsaved_ = false;          // the window holds settings that a save failed to write
    bool failureReported_ = false;  // since the last successful save
};

}  // namespace ui
