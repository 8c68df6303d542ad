// SPDX-License-Identifier: MIT
#pragma once

// The character encoding of text files the user saves: the locale's code page.

#include <QStringEncoder>

namespace ui {

// An encoder for the named code set (as nl_langinfo(CODESET) names it). UTF-8 for the plain
// ASCII of the C locale, which cannot hold the window's Cyrillic, and for unknown names.
QStringEncoder EncoderForCodeset(const char* codeset);

// The encoder for the user's current locale.
QStringEncoder LocaleEncoder();

}  // namespace ui
