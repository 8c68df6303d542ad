// SPDX-License-Identifier: MIT
#pragma once

// The model's values in the window's language. The model speaks no language: the window words
// its colours, values, tolerances, band counts and refusals here, from the typed values.

#include <QString>
#include <string_view>

#include "model/Colour.h"
#include "model/Ohms.h"
#include "model/SmdCode.h"
#include "model/Tolerance.h"
#include "model/ValueBands.h"

namespace ui {

// A colour's name, as its legend reads by design: "Фиолетовый".
QString ColourWord(model::Colour colour);

// A value in the largest unit it reaches, with the locale's decimal mark: "4,7кОм" ("4.7 kΩ").
QString ValueText(model::Ohms value, std::string_view decimalSeparator);

// A tolerance as the tolerance label shows it: "5%", "0,25%" (a comma whatever the locale,
// as the results list has always written it), "??%" for a colour that marks none.
QString ToleranceWords(model::Tolerance tolerance);

// A band count as the reasons name it: "4 полосы", "5 полос".
QString BandCountWords(int bandCount);

// Why a band count cannot carry a value, and what to change.
QString RefusalWords(const model::BandsRefusal& refusal);

// Why a text reads as no SMD code, and what to type.
QString SmdRefusalWords(const model::SmdRefusal& refusal);

}  // namespace ui
