// SPDX-License-Identifier: MIT
#pragma once

// The model's texts in the window's language. The model writes Russian: its words and units
// reach the window through the one table of ModelWording.cpp, translated, and the reasons it
// refuses a value as data that the window words.

#include <QString>
#include <string_view>

#include "model/SmdCode.h"
#include "model/ValueBands.h"

namespace ui {

// A word of the model (a colour's name) in the window's language; a text the table does not
// hold as the model wrote it.
QString ModelWord(std::string_view word);

// A value as the model writes it ("4,7кОм", "0,47Ом") in the window's language ("4.7 kΩ"):
// the number as written, with the locale's decimal mark, and the unit translated.
QString ValueText(std::string_view value);

// A band count as the reasons name it: "4 полосы", "5 полос".
QString BandCountWords(int bandCount);

// Why a band count cannot carry a value, and what to change.
QString RefusalWords(const model::BandsRefusal& refusal);

// Why a text reads as no SMD code, and what to type.
QString SmdRefusalWords(const model::SmdRefusal& refusal);

}  // namespace ui
