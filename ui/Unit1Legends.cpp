// Legend colour editing through the colour panel and the colour picker.

#include <QColorDialog>
#include <QFrame>

#include "ui/ModalDialogs.h"
#include "ui/PlatformColour.h"
#include "ui/StaticText.h"
#include "ui/Unit1.h"

namespace {
// Recolours a legend in two steps that share one piece of state, the tag of label 84. A click on a
// legend stores its number there and opens the panel; a panel button reads the number back and
// runs the colour picker. An accepted colour is saved and a refresh scheduled, while a cancelled
// picker only closes the panel.
constexpr int kEditedLegendLabel = 84;  // its tag remembers the legend being edited
constexpr int kBackgroundTag = 1;
}  // namespace

void TForm1::StaticText70Click(QObject* Sender) {
    // Button3Click finds the legend by this number, so a legend's tag must equal its own control
    // number.
    staticText(kEditedLegendLabel)->setProperty("tag", Sender->property("tag"));
    Panel2->show();
    Panel2->raise();
}

void TForm1::Button3Click(QObject* Sender) {
    const int legendNumber = staticText(kEditedLegendLabel)->property("tag").toInt();
    ui::StaticText* legend = staticText(legendNumber);
    if (legend != nullptr) {
        const bool background = Sender->property("tag").toInt() == kBackgroundTag;
        QColorDialog& picker = colorDialog1();
        picker.setCurrentColor(ui::ToQColor(background ? legend->color() : legend->fontColor()));
        if (ui::RunModal(picker) == QDialog::Accepted) {
            const int chosen = ui::ToPlatformColour(picker.selectedColor());
            if (background) {
                legend->setColor(chosen);
            } else {
                legend->setFontColor(chosen);
            }
            switchTimer1On();
            Settings("SAVE");
        }
    }
    Panel2->hide();
    relabelGrid();
}
