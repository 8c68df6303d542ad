// SPDX-License-Identifier: MIT
#pragma once

// The reasons the value dialog gives under its field for an entry it cannot read, each
// naming its cause; examples use the locale's decimal mark.

#include <QString>

#include "model/ValueBands.h"

namespace ui {

// An example entry, "4,7к 5%" with the locale's decimal mark.
QString ValueExample();

QString RefusalText(const model::ValueRefused& refused);

}  // namespace ui
