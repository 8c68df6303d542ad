// SPDX-License-Identifier: MIT
#pragma once

// A value typed into the value dialog, read under a locale's number conventions. Where the
// locale groups thousands with a comma (English), "1,000" could be a thousand or one, so a
// comma between digits with exactly three after it is refused as ambiguous; elsewhere, and
// before any other number of digits ("1,5", "4,7k"), a comma is the decimal mark it always was.

#include <QLocale>
#include <QString>
#include <variant>

#include "model/ValueParse.h"

namespace ui {

// The value, or the reason it is refused, worded.
std::variant<model::ValueEntry, QString> ReadTypedValue(const QString& text, const QLocale& locale);

}  // namespace ui
