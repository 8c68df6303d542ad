// SPDX-License-Identifier: MIT
#pragma once

// The reading: the band count of the calculation and the colour chosen in each grid column,
// the resistor picture with a band image per column, "Показать!" and "Добавить" with the
// designator field and the auto-add switch, the result and tolerance labels, and the reading
// check under them.
//
// After a show, bands that would make a show write anything else mark the result stale: the
// labels keep their texts in grey, the check line asks for a show, and the result's accessible
// name says so, until the shown bands come back or a show runs.

#include <QString>
#include <array>
#include <optional>

#include "model/Colour.h"
#include "model/GridNumbering.h"
#include "model/Tolerance.h"
#include "ui/window/ShownReading.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

class FormBuilder;
class Image;
class ResultsList;
class StaticText;

class Reading {
  public:
    Reading(const FormBuilder& build, ResultsList& results);

    // The band count (list position + 3; 0 before the first refresh) and the colour last
    // chosen in each grid column 1..5 (none until one is chosen, and for other columns).
    int bandCount() const { return bandCount_; }
    void setBandCount(int bandCount);
    std::optional<model::Colour> band(int column) const;

    // A grid cell was picked: its column's band takes its row's colour, painted on the
    // picture in the cell's platform colour.
    void pickCell(model::CellPosition picked, int platformColour);
    // Calculates the value of the chosen bands and its check into the labels, and adds it to
    // the results when the auto-add switch is on; warns when no digit band holds a digit, and
    // then empties the check.
    void show();
    // Adds "R<designator> = <value>  <tolerance>" to the results; a stale result is shown
    // first, as «Показать!» does but without its auto-add, and nothing is added when that
    // warns.
    void add();
    // The bands read from the other end, by column, while the check line offers them.
    std::optional<model::BandColours> otherEndBands() const;

    bool autoAdd() const;
    // Sets the switch without running its handler.
    void setAutoAddQuietly(bool on);

    StaticText* resultLabel() const { return result_; }
    StaticText* checkLabel() const { return check_; }
    QPushButton* showButton() const { return show_; }
    QPushButton* addButton() const { return add_; }
    QCheckBox* autoAddSwitch() const { return autoAdd_; }

    void setBandImageShown(int column, bool shown);
    void focusAdd();

  private:
    // Whether the show computed a reading.
    bool showReading(bool withAutoAdd);
    void appendLine();
    // After a show: whether the bands now differ from the shown ones in what a show writes.
    void judgeStale();
    void setStale(bool stale);
    // The labels, the check line and the result's accessible name as the stale mark has them.
    void markStale();
    void showNoDigitsWarning();
    void setResult(const QString& value);
    // The check's label, its tool tip and accessible description.
    void setCheck(const QString& summary, const QString& details);

    // What assistive technology hears: the result with its tolerance, and the picture's
    // painted bands in order.
    void announceResult();
    void describePicture();

    QWidget& form_;
    ResultsList& results_;
    int bandCount_ = 0;
    model::BandColours bands_{};
    std::optional<ShownReading> shown_;  // what the last show that computed wrote
    // What the tolerance label shows; empty before a show gives it a tolerance.
    std::optional<model::Tolerance> shownTolerance_;
    bool stale_ = false;
    Image* picture_ = nullptr;
    std::array<Image*, model::kColumnCount> bandImages_{};
    StaticText* result_ = nullptr;
    StaticText* tolerance_ = nullptr;
    StaticText* check_ = nullptr;
    QPushButton* show_ = nullptr;
    QCheckBox* autoAdd_ = nullptr;
    QPushButton* add_ = nullptr;
    QLineEdit* designator_ = nullptr;
};

}  // namespace ui
