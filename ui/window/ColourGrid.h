// SPDX-License-Identifier: MIT
#pragma once

// The colour grid and its legends: the cells of every band column, their captions and which
// of them are offered, the legends that hold each colour's screen colours, and the colour
// panel Panel2 with the colour picker that edits a legend. The open panel closes unchanged on
// «Отмена» or on Escape wherever the focus is.

#include <QObject>
#include <array>
#include <functional>
#include <string_view>

#include "model/ColourTable.h"
#include "model/GridNumbering.h"

class QColorDialog;
class QFrame;
class QPushButton;
class QShortcut;
class QWidget;

namespace ui {

class FormBuilder;
class StaticText;

class ColourGrid {
  public:
    explicit ColourGrid(const FormBuilder& build);

    StaticText* cell(int column, int row) const;
    StaticText* legend(int colour) const;

    // Cells take their legends' colours; columns past the band count are hidden.
    void paintFromLegends(int bandCount);
    // Each cell's caption for the band count, and what assistive technology hears of it.
    void relabel(int bandCount);
    // The picked cell carries its column's chosen mark.
    void markChosen(model::CellPosition picked);
    // Hides the cells the band count does not offer, judged by the list's text.
    void hideUnoffered(std::string_view listText, int bandCount);
    bool columnShown(int column) const;

    // A legend was clicked: the colour panel opens for it.
    void openColourPanel(QObject* legend);
    // "Фон" or "Шрифт": the picker edits that colour of the legend in the panel. When the
    // user confirms, the legend takes the colour and `confirmed` runs; then the panel closes
    // and the grid is relabelled. What `confirmed` throws leaves the panel open.
    void pickLegendColour(QObject* button, int bandCount, const std::function<void()>& confirmed);

    bool colourPanelShown() const;
    // "Фон" (first) and "Шрифт": the panel's colour buttons.
    QPushButton* colourButton(bool background) const;
    // «Отмена» (Button5), and Escape while the panel is open.
    QPushButton* cancelButton() const { return cancelButton_; }
    QShortcut* cancelShortcut() const { return cancelShortcut_; }
    // The panel closes without any change; focus left in it goes back to the legend it was
    // opened for.
    void closeColourPanel();

  private:
    QColorDialog& colourPicker();
    void closeColourPanel(bool focusInPanel);
    StaticText* editedLegend() const;

    QWidget& form_;
    std::array<std::array<StaticText*, model::kColourCount>, model::kColumnCount> cells_{};
    std::array<StaticText*, model::kColourCount> legends_{};
    QFrame* colourPanel_ = nullptr;
    StaticText* panelQuestion_ = nullptr;
    QPushButton* backgroundButton_ = nullptr;
    QPushButton* fontButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QShortcut* cancelShortcut_ = nullptr;
    QColorDialog* colourPicker_ = nullptr;  // built when first needed: it costs more than the rest
};

}  // namespace ui
