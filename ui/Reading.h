// SPDX-License-Identifier: MIT
#pragma once

// The reading: the band count of the calculation and the colour chosen in each grid column,
// the resistor picture with a band image per column, "Показать!" and "Добавить" with the
// designator field and the auto-add switch, the result and tolerance labels, and the reading
// check under them.

#include <QString>
#include <array>

#include "model/GridNumbering.h"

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

    // The band count (list position + 3; 0 before the first refresh) and the colour number
    // last chosen in each grid column 1..5 (0 until one is chosen, and for other columns).
    int bandCount() const { return bandCount_; }
    void setBandCount(int bandCount) { bandCount_ = bandCount; }
    int band(int column) const;

    // A grid cell was picked: its column's band takes its row's colour number, painted on the
    // picture in the cell's platform colour.
    void pickCell(model::CellPosition picked, int platformColour);
    // Calculates the value of the chosen bands and its check into the labels, and adds it to
    // the results when the auto-add switch is on; warns when no digit band holds a digit, and
    // then empties the check.
    void show();
    // Adds "R<designator> = <value>  <tolerance>" to the results.
    void add();

    bool autoAdd() const;
    // Sets the switch without running its handler.
    void setAutoAddQuietly(bool on);

    StaticText* resultLabel() const { return result_; }
    QPushButton* showButton() const { return show_; }
    QPushButton* addButton() const { return add_; }
    QCheckBox* autoAddSwitch() const { return autoAdd_; }

    void setBandImageShown(int column, bool shown);
    void focusAdd();

  private:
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
    std::array<int, model::kColumnCount> bands_{};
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
