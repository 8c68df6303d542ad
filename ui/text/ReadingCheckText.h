// SPDX-License-Identifier: MIT
#pragma once

// The texts of the reading check under the result: one line for the label, full sentences for
// its tool tip.

#include <QString>
#include <string_view>
#include <vector>

#include "model/ValueCheck.h"

namespace ui {

// The range and whether the series holds the value, with a sign and a word, so that it does
// not rest on colour: "4,465кОм … 4,935кОм  ✓ есть в E24". A reading that is not standard, or
// of unknown tolerance, whose other end is standard names that one in place of the range:
// "✗ нет в E96 · наоборот: 1МОм 2% ✓".
QString CheckSummary(const model::ValueCheck& check, std::string_view decimalSeparator);

// Whether the check line offers the reading from the other end, standard where this one is
// not, or where both are.
bool OffersOtherEnd(const model::ValueCheck& check);

// The same in sentences, with the series that hold the value and the reading from the other
// end, and which band tells the ends apart where both are standard; `result` and `tolerance`
// are the shown value and tolerance.
QString CheckDetails(const model::ValueCheck& check, std::string_view decimalSeparator,
                     const QString& result, const QString& tolerance);

// The check line of a reading with bands of its layout left out, by column: "⚠ Не выбрана
// полоса 1", "⚠ Не выбраны полосы 1 и 3", and its tool tip.
QString MissingBandsSummary(const std::vector<int>& columns);
QString MissingBandsDetails();

// The check line, and its tool tip, while the bands differ from the shown reading's.
QString StaleCheck();

}  // namespace ui
