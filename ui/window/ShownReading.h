// SPDX-License-Identifier: MIT
#pragma once

// What «Показать!» writes for the chosen bands: the value and the tolerance, the check line
// under them with its tool tip, and the bands read from the other end where the line offers
// them. Two readings that write the same are the same to the user.

#include <QString>
#include <optional>
#include <string>

#include "model/Colour.h"
#include "model/Tolerance.h"

namespace ui {

struct ShownReading {
    QString result;
    std::optional<model::Tolerance> tolerance;  // empty: the label keeps the text it shows
    QString check;
    QString checkDetails;
    std::optional<model::BandColours> otherEnd;  // by column, empty past the layout's bands
    friend bool operator==(const ShownReading&, const ShownReading&) = default;
};

// `shownTolerance` stays where the bands give no tolerance. Empty where no digit band holds a
// digit: nothing to show.
std::optional<ShownReading> ReadingToShow(const model::BandColours& bands, int bandCount,
                                          const std::string& decimalSeparator,
                                          std::optional<model::Tolerance> shownTolerance);

}  // namespace ui
