// SPDX-License-Identifier: MIT
#pragma once

// The numbered controls of the form's design and the names they carry. Controls are found by
// name, so each number below is the one place where a control's name is made.

#include <QString>
#include <optional>

#include "model/GridNumbering.h"

namespace ui {

inline constexpr int kTopStripLabel = 1;      // StaticText1: the strip behind the top row
inline constexpr int kBandCountCaption = 67;  // StaticText67: "Полос", over the band-count list
inline constexpr int kResultCaption = 68;     // StaticText68: "РЕЗУЛЬТАТ"
inline constexpr int kResultLabel = 69;       // StaticText69: the value, e.g. "4,7кОм"
inline constexpr int kToleranceLabel = 82;    // StaticText82: the tolerance, e.g. "5%"
inline constexpr int kDesignatorLetter = 83;     // StaticText83: the "R" before the designator
inline constexpr int kColourPanelQuestion = 84;  // StaticText84: its tag holds the legend edited
inline constexpr int kColourPanelFrame = 85;  // StaticText85: the frame around "Фон"/"Шрифт"
inline constexpr int kReadingCheckLabel = 86;  // StaticText86: range and series of the reading

inline constexpr int kResistorImage = 1;  // Image1: the resistor picture

// "StaticText" followed by a number: a label, a grid cell or a legend.
QString StaticTextName(int number);

// The number in a "StaticText" name; empty for any other name.
std::optional<int> StaticTextNumber(const QString& objectName);

inline QString CellName(int column, int row) {
    return StaticTextName(model::CellNumber(column, row));
}

inline QString LegendName(int colour) { return StaticTextName(model::LegendNumber(colour)); }

// The grid position a cell's name gives; empty for a name that is no cell's.
inline std::optional<model::CellPosition> CellPositionOfName(const QString& objectName) {
    const auto number = StaticTextNumber(objectName);
    return number ? model::CellPositionOf(*number) : std::nullopt;
}

// The colour number 1..12 a legend's name gives; empty for a name that is no legend's.
inline std::optional<int> LegendColourOfName(const QString& objectName) {
    const auto number = StaticTextNumber(objectName);
    if (!number || *number < model::kFirstLegend || *number > model::kLastLegend)
        return std::nullopt;
    return *number - model::kFirstLegend + 1;
}

// "Image" followed by a number: the resistor picture, or a band painted over it.
QString ImageName(int number);

// Each grid column paints its band on the image after the resistor's: Image2..Image6.
constexpr int BandImageNumber(int column) { return kResistorImage + column; }

}  // namespace ui
