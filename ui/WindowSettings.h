#pragma once

// Settings in the window: the band-count list ComboBox1, the settings file applied to the
// window ("LOAD") or written from it ("SAVE"), and the deferred refresh Timer1 that re-reads
// the file and repaints the grid after each change.

#include <QString>
#include <functional>

class QComboBox;
class QTimer;

namespace ui {

class ColourGrid;
class FormBuilder;
class Reading;

class WindowSettings {
  public:
    struct Handlers {
        std::function<void()> refresh;           // Timer1Timer
        std::function<void()> bandCountChanged;  // ComboBox1Change, for the user's choices
    };

    WindowSettings(const FormBuilder& build, ColourGrid& grid, Reading& reading, Handlers handlers);

    // Starts the first refresh's deferral.
    void start();
    // The deferred refresh: the settings file is applied, the band count taken from the list,
    // the grid painted, labelled and thinned to the cells the band count offers.
    void refresh();
    // The user chose a band count: it is saved and the grid relabelled at once; the refresh
    // follows.
    void bandCountChanged();
    // A legend's colour was confirmed: saved, with a refresh to follow.
    void legendColoursChanged();

    // "LOAD" or "SAVE"; any other command does nothing.
    void settings(const QString& command);
    void load();
    void save() const;

  private:
    // A one-shot deferral: switching it on while a refresh is pending keeps that time.
    void scheduleRefresh();

    ColourGrid& grid_;
    Reading& reading_;
    QComboBox* bandCountList_;
    QTimer* refreshTimer_;
};

}  // namespace ui
