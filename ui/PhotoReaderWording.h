// SPDX-License-Identifier: MIT
#pragma once

// The photo reader's reasons in the window's language. The reader, a process of its own,
// writes them in Russian; they reach the window through the one table of
// PhotoReaderWording.cpp, translated.

#include <QString>

namespace ui {

// The reason as the window's language words it; a text the table does not hold as the reader
// wrote it.
QString PhotoReaderWords(const QString& reason);

}  // namespace ui
