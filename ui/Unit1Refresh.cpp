// The deferred refresh, the band-count change and the settings routine.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "model/ColourTable.h"
#include "model/GridCaptions.h"
#include "settings/SettingsFile.h"
#include "ui/DecimalSeparator.h"
#include "ui/Image.h"
#include "ui/StaticText.h"
#include "ui/Unit1.h"

// Keeps the window and the settings file in step and rebuilds the grid from them. A change is
// saved at once and the timer switched on; when it fires, the file is read back, the band count
// taken from the list, and the cells are recoloured, shown, relabelled and thinned. The order
// matters: loading sets the legends and the list position that the later steps read, and showing
// whole columns undoes the hiding of single cells from the refresh before.
void TForm1::Timer1Timer() {
    Settings("LOAD");
    BandCount = model::BandCountOf(ComboBox1->currentIndex());
    Button1->setFocus(Qt::OtherFocusReason);
    Timer1->stop();

    for (int column = 1; column <= model::kColumnCount; ++column) {
        for (int row = 1; row <= model::kColourCount; ++row) {
            ui::StaticText* cell = staticText(model::CellNumber(column, row));
            const ui::StaticText* legend = staticText(model::LegendNumber(row));
            cell->setColor(legend->color());
            cell->setFontColor(legend->fontColor());
            cell->setVisible(column <= BandCount);
        }
    }
    // Band images 1 and 2 always show; 3 to 5 follow their columns.
    for (int column = 3; column <= model::kColumnCount; ++column) {
        // Row 1 stands for its column and is asked before the last loop hides single cells.
        // isHidden() tells what was set on the cell itself; isVisible() would also be false while
        // the window is not shown. With 4 bands, images 4 and 5 show and image 6 is hidden.
        image(column + 1)->setVisible(!staticText(model::CellNumber(column, 1))->isHidden());
    }

    relabelGrid();

    const std::string listText = ComboBox1->currentText().toStdString();
    for (int column = 1; column <= model::kColumnCount; ++column) {
        for (int row = 1; row <= model::kColourCount; ++row) {
            // This loop only hides; a cell is shown again by the first loop of the next refresh.
            if (!model::CellOffered(column, row, listText, BandCount)) {
                staticText(model::CellNumber(column, row))->hide();
            }
        }
    }
}

void TForm1::ComboBox1Change() {
    // Taken over now because relabelGrid() below reads BandCount and does not wait for the timer.
    BandCount = model::BandCountOf(ComboBox1->currentIndex());
    switchTimer1On();
    // Must be done before the timer fires: the refresh loads the file and would otherwise set the
    // list back to the old position.
    Settings("SAVE");
    relabelGrid();
}

void TForm1::relabelGrid() {
    const std::string separator = ui::DecimalSeparator();
    for (int column = 1; column <= model::kColumnCount; ++column) {
        for (int row = 1; row <= model::kColourCount; ++row) {
            // Where there is no caption for this band count, the cell keeps the text it has.
            if (const auto caption = model::GridCaption(column, row, BandCount, separator)) {
                staticText(model::CellNumber(column, row))
                    ->setText(QString::fromStdString(*caption));
            }
        }
    }
}

void TForm1::Settings(const QString& command) {
    if (command == u"LOAD") {
        applySettingsFile();
    } else if (command == u"SAVE") {
        writeSettingsFile();
    }
}

void TForm1::applySettingsFile() {
    const settings::SettingsRecord record =
        settings::ReadSettingsFile(settings::SettingsFilePath());
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        ui::StaticText* legend = staticText(model::LegendNumber(colour));
        const settings::LegendColours& stored =
            record.legends[static_cast<std::size_t>(colour - 1)];
        legend->setColor(stored.background);
        legend->setFontColor(stored.font);
    }

    // Selected from code, so the list's change handler does not run.
    const bool listed = record.listPosition >= 0 && record.listPosition < ComboBox1->count();
    // Index -1 leaves the list with no selection, so a position beyond its entries selects none of
    // them.
    ComboBox1->setCurrentIndex(listed ? record.listPosition : -1);

    // The switch's handler saves the file on every change of state; it runs here, not through
    // the signal, so that a failed save abandons the rest of the refresh.
    if (CheckBox1->isChecked() != record.autoAdd) {
        {
            // Lives only inside these braces, so signals flow again before the handler is called.
            // Without it the change would save twice.
            const QSignalBlocker quiet(CheckBox1);
            CheckBox1->setChecked(record.autoAdd);
        }
        // Saves the whole window, so the legends and the list position must already be applied;
        // any earlier, it would write the old ones over the file.
        CheckBox1Click();
    }
}

void TForm1::writeSettingsFile() const {
    settings::SettingsRecord record{};
    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        const ui::StaticText* legend = staticText(model::LegendNumber(colour));
        // The order is background, then font, as applySettingsFile() reads them back.
        record.legends[static_cast<std::size_t>(colour - 1)] = {legend->color(),
                                                                legend->fontColor()};
    }
    record.listPosition = ComboBox1->currentIndex();
    record.autoAdd = CheckBox1->isChecked();
    settings::WriteSettingsFile(settings::SettingsFilePath(), record);
}
