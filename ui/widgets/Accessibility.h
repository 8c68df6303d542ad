// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology hears of the window's own controls: a grid cell is a radio button
// of its column, checked when chosen; a legend is a button; a picture is a graphic. Both kinds
// of label can be pressed, as a click does. Also the texts of the cells' names and
// descriptions.

#include <QString>

namespace ui {

// Installs the interfaces above for every window; later calls do nothing.
void InstallAccessibleInterfaces();

// The name of a colour number 1..12 (a grid row, a legend), as its legend reads by design.
QString ColourName(int colour);

// "<colour>, <caption>", or the colour alone for a cell without a caption.
QString CellAccessibleName(int row, const QString& caption);

// "полоса <column>, <role>" with the column's role under the band count, or "полоса <column>"
// where the band count gives it none (in the window's language).
QString CellAccessibleDescription(int column, int bandCount);

// What the colour of a cell means in its band under the band count, as its tool tip says:
// "Фиолетовый: цифра 7", "Красный: множитель ×100", "Золотой: допуск 5%", "Черный: не
// обозначает допуск"; empty where the column has no role. `caption` is the cell's.
QString CellMeaning(int column, int row, int bandCount, const QString& caption);

}  // namespace ui
