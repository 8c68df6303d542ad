// SPDX-License-Identifier: MIT
#pragma once

// What «Показать!» writes for the chosen bands: the value and the tolerance, the check line
// under them with its tool tip, and the bands read from the other end where the line offers
// them. Two readings that write the same are the same to the user.

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "model/GridNumbering.h"

namespace ui {

using Bands = std::array<int, model::kColumnCount>;  // colour numbers by column, 0 for none

struct ShownReading {
    QString result;
    QString tolerance;
    QString check;
    QString checkDetails;
    std::optional<Bands> otherEnd;  // by column, 0 past the layout's bands
    friend bool operator==(const ShownReading&, const ShownReading&) = default;
};

// `shownTolerance` stays where the bands give no tolerance. Throws model::NoDigitsError where
// no digit band holds a digit, as model::CalcNominal does.
ShownReading ReadingToShow(const Bands& bands, int bandCount, const std::string& decimalSeparator,
                           const QString& shownTolerance);

}  // namespace ui
