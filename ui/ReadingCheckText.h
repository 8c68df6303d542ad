// SPDX-License-Identifier: MIT
#pragma once

// The texts of the reading check under the result: one line for the label, full sentences for
// its tool tip.

#include <QString>

#include "model/ReadingCheck.h"

namespace ui {

// The range and whether the series holds the value, with a sign and a word, so that it does
// not rest on colour: "4,465кОм … 4,935кОм  ✓ есть в E24".
QString CheckSummary(const model::ReadingCheck& check);

// The same in sentences, with the series that hold the value and the reading from the other
// end; `result` and `tolerance` are the shown value and tolerance.
QString CheckDetails(const model::ReadingCheck& check, const QString& result,
                     const QString& tolerance);

}  // namespace ui
