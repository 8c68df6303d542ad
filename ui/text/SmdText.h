// SPDX-License-Identifier: MIT
#pragma once

// The texts of chip-resistor codes: what a typed code reads as, and the codes a shown value
// carries.

#include <QString>
#include <string_view>

#include "model/Ohms.h"
#include "model/SmdCode.h"

namespace ui {

// The value as the result label writes it and the kind in words, then, where the code gives
// a tolerance, the reading check's range and series, then the code's other reading:
// "10Ом — трёхзначный код\nили EIA-96: 1,24Ом 1%".
QString SmdAnswer(const model::SmdReading& reading, std::string_view decimalSeparator);

// The reading check's details with a last line naming the codes the value carries
// ("SMD: 472, 4701", "SMD: 4990, 68A (EIA-96)"), where it carries any.
QString WithMarkings(const QString& details, model::Ohms value);

}  // namespace ui
