// SPDX-License-Identifier: MIT
#include "ui/window/ColourGrid.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QShortcut>

#include "model/GridCaptions.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/text/DecimalSeparator.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/PlatformColour.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ControlNumbers.h"
#include "ui/window/FormBuilder.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Builds the form's colour cells, their legends and the panel that edits a legend, and keeps them
// in step. Colours flow one way: the picker writes to a legend, and a cell takes them up when
// paintFromLegends copies them. Columns, rows and colours count from 1, the arrays behind them
// from 0. The legend being edited is remembered as a number in the tag of the panel's question,
// which stays set after closing so that the focus can find its way back.
constexpr int kGridLeft = 8, kGridTop = 104, kGridStepX = 64, kGridStepY = 32;
constexpr int kLegendTop = 110;
constexpr int kBackgroundTag = 1;  // "Фон"
constexpr int kFontTag = 2;        // "Шрифт"

template <typename Cell>
void ForEachCell(int columns, Cell visit) {
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= model::kColourCount; ++row) visit(column, row);
    }
}

}  // namespace

ColourGrid::ColourGrid(const FormBuilder& build) : form_(build.form()) {
    ForEachCell(model::kColumnCount, [&](int column, int row) {
        // Cells are 57 by 33 on a step of 64 by 32: columns stand 7 pixels apart, while rows
        // overlap by one pixel and so share a border line. Column 2, row 3 lands at x = 8 + 64 =
        // 72, y = 104 + 2 * 32 = 168.
        auto* cell = build.add<StaticText>(
            &form_, CellName(column, row),
            {kGridLeft + kGridStepX * (column - 1), kGridTop + kGridStepY * (row - 1), 57, 33});
        cell->setFont(SerifFont(19));
        cell->setCursor(Qt::PointingHandCursor);
        cells_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)] = cell;
    });

    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        const model::ColourInfo& info = model::kColours[static_cast<std::size_t>(colour - 1)];
        auto* legend = build.add<StaticText>(
            &form_, LegendName(colour), {328, kLegendTop + kGridStepY * (colour - 1), 161, 21});
        legend->setText(ColourName(colour));
        legend->setFont(SansFont(13, true));
        legend->setColors(info.background, info.font);
        // This number travels with the legend: openColourPanel copies it to the panel's question,
        // and editedLegend turns it back into the legend's name.
        legend->setProperty("tag", model::LegendNumber(colour));
        legend->setCursor(Qt::PointingHandCursor);
        legend->setAccessibleName(ColourName(colour));
        legend->setAccessibleDescription(QCoreApplication::translate(
            "ColourGrid", "Меняет цвета фона и шрифта этого цвета в сетке"));
        legends_[static_cast<std::size_t>(colour - 1)] = legend;
    }

    // Covers the grid exactly: five columns end at 8 + 4 * 64 + 57 = 321 and twelve rows at 104 +
    // 11 * 32 + 33 = 489, the panel's own right and bottom edges. The legends, from x = 328, stay
    // in view.
    colourPanel_ = build.add<QFrame>(&form_, u"Panel2"_s, {8, 104, 313, 385});
    colourPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colourPanel_->setAutoFillBackground(true);
    colourPanel_->hide();
    panelQuestion_ = build.label(
        colourPanel_, kColourPanelQuestion, {8, 8, 297, 49},
        QCoreApplication::translate("ColourGrid", "Выбрать цвет фона кнопки или шрифта?"));
    panelQuestion_->setFont(SansFont(16));
    panelQuestion_->setFontColor(model::kNavy);
    // Holds the place until openColourPanel stores a legend's number here.
    panelQuestion_->setProperty("tag", 0);
    auto* buttonFrame = build.label(colourPanel_, kColourPanelFrame, {8, 56, 297, 41});
    buttonFrame->setFont(SansFont(16));
    buttonFrame->setFontColor(model::kNavy);
    const auto colourButton = [&](const QString& name, QRect geometry, const QString& text,
                                  int tag) {
        auto* button = build.add<QPushButton>(colourPanel_, name, geometry);
        button->setText(text);
        // pickLegendColour tells the two buttons apart by this tag, not by their text, which is
        // translated.
        button->setProperty("tag", tag);
        return button;
    };
    backgroundButton_ =
        colourButton(u"Button3"_s, {24, 64, 113, 25},
                     QCoreApplication::translate("ColourGrid", "Фон"), kBackgroundTag);
    fontButton_ = colourButton(u"Button4"_s, {168, 64, 113, 25},
                               QCoreApplication::translate("ColourGrid", "Шрифт"), kFontTag);
    // Under the two, whose row it keeps to them; its keyboard twin is Escape, so it takes no
    // focus and Tab still goes between «Фон» and «Шрифт».
    cancelButton_ = build.add<QPushButton>(colourPanel_, u"Button5"_s, {100, 104, 113, 25});
    cancelButton_->setText(QCoreApplication::translate("ColourGrid", "Отмена"));
    cancelButton_->setFocusPolicy(Qt::NoFocus);
    // A shortcut of the panel works only while the panel shows.
    cancelShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), colourPanel_);
}

// Both numbers must lie within the grid, from 1 up; the array access does not check them.
StaticText* ColourGrid::cell(int column, int row) const {
    return cells_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
}

StaticText* ColourGrid::legend(int colour) const {
    return legends_[static_cast<std::size_t>(colour - 1)];
}

// A row's number is also its colour's number, so legend(row) serves the whole row. Each cell's
// visibility is set afresh, which shows again what hideUnoffered hid; that one has to run
// afterwards.
void ColourGrid::paintFromLegends(int bandCount) {
    ForEachCell(model::kColumnCount, [&](int column, int row) {
        StaticText* shown = cell(column, row);
        const StaticText* colours = legend(row);
        shown->setColors(colours->color(), colours->fontColor());
        shown->setVisible(column <= bandCount);
    });
}

void ColourGrid::relabel(int bandCount) {
    const std::string separator = DecimalSeparator();
    ForEachCell(model::kColumnCount, [&](int column, int row) {
        StaticText* labelled = cell(column, row);
        // A cell with no caption for this band count keeps its earlier text. The name and meaning
        // below are built from the text, so it must be set before them.
        if (const auto caption = model::GridCaption(column, row, bandCount, separator)) {
            labelled->setText(QString::fromStdString(*caption));
        }
        // Set only when changed, so that a screen reader hears of real changes alone.
        const QString name = CellAccessibleName(row, labelled->text());
        if (labelled->accessibleName() != name) labelled->setAccessibleName(name);
        // The tool tip says what the colour means in the band; the description says the band
        // and its role, then the same.
        const QString meaning = CellMeaning(column, row, bandCount, labelled->text());
        if (labelled->toolTip() != meaning) labelled->setToolTip(meaning);
        QString description = CellAccessibleDescription(column, bandCount);
        if (!meaning.isEmpty()) description += u". "_s + meaning;
        if (labelled->accessibleDescription() != description) {
            labelled->setAccessibleDescription(description);
        }
    });
}

void ColourGrid::markChosen(model::CellPosition picked) {
    for (int row = 1; row <= model::kColourCount; ++row) {
        // Marks one cell and clears the rest of its column in the same pass; setChosen ignores a
        // cell whose state stays the same, so repeating a pick announces nothing.
        cell(picked.column, row)->setChosen(row == picked.row);
    }
}

// Only hides, so a cell that becomes offered again needs paintFromLegends to bring it back.
void ColourGrid::hideUnoffered(std::string_view listText, int bandCount) {
    ForEachCell(model::kColumnCount, [&](int column, int row) {
        if (!model::CellOffered(column, row, listText, bandCount)) cell(column, row)->hide();
    });
}

// isHidden reads the cell's own state, so the answer does not depend on the form being on screen,
// as isVisible would.
bool ColourGrid::columnShown(int column) const { return !cell(column, 1)->isHidden(); }

void ColourGrid::openColourPanel(QObject* legend) {
    panelQuestion_->setProperty("tag", legend->property("tag"));
    colourPanel_->show();
    // The panel shares its place with the cells, so it is lifted above its siblings.
    colourPanel_->raise();
}

QColorDialog& ColourGrid::colourPicker() {
    if (colourPicker_ == nullptr) {
        // Later calls reuse this dialog, and the form, as its parent, deletes it.
        colourPicker_ = new QColorDialog(&form_);
        colourPicker_->setObjectName(u"ColorDialog1"_s);
    }
    return *colourPicker_;
}

// The tag names the edited control by number, as the legend's own tag gave it.
StaticText* ColourGrid::editedLegend() const {
    // Null when no label bears that number, which the callers check.
    return form_.findChild<StaticText*>(StaticTextName(panelQuestion_->property("tag").toInt()));
}

// The legend takes its colour before `confirmed` runs, so the callback can already read it. The
// cells are not recoloured here. A cancelled picker skips both steps, but the panel still closes
// and the captions are still refreshed.
void ColourGrid::pickLegendColour(QObject* button, int bandCount,
                                  const std::function<void()>& confirmed) {
    // Focus left in the panel goes back to the legend when it closes.
    const bool focusInPanel = colourPanel_->isAncestorOf(form_.focusWidget());
    if (auto* legend = editedLegend()) {
        const bool background = button->property("tag").toInt() == kBackgroundTag;
        QColorDialog& picker = colourPicker();
        picker.setCurrentColor(ToQColor(background ? legend->color() : legend->fontColor()));
        if (RunModal(picker) == QDialog::Accepted) {
            const int chosen = ToPlatformColour(picker.selectedColor());
            if (background) {
                legend->setColor(chosen);
            } else {
                legend->setFontColor(chosen);
            }
            confirmed();
        }
    }
    closeColourPanel(focusInPanel);
    relabel(bandCount);
}

bool ColourGrid::colourPanelShown() const { return !colourPanel_->isHidden(); }

QPushButton* ColourGrid::colourButton(bool background) const {
    return background ? backgroundButton_ : fontButton_;
}

void ColourGrid::closeColourPanel() {
    // Asked before hiding, because Qt moves the focus on when the widget holding it is hidden, and
    // the answer would then be lost.
    closeColourPanel(colourPanel_->isAncestorOf(form_.focusWidget()));
}

void ColourGrid::closeColourPanel(bool focusInPanel) {
    colourPanel_->hide();
    StaticText* legend = editedLegend();
    // A focus policy of "none" stops clicks and Tab, not a direct setFocus, so the legend can take
    // it.
    if (focusInPanel && legend != nullptr) legend->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
