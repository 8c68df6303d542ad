// SPDX-License-Identifier: MIT
#pragma once

// The character encoding of text files the user saves: the locale's code page.

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ui {

// An encoder for the named code set (as nl_langinfo(CODESET) names it). UTF-8 for the plain
// ASCII of the C locale, which cannot hold the window's Cyrillic, and for unknown names.
QStringEncoder EncoderForCodeset(const char* codeset);

// The characters of the text that the code set cannot hold, each once, in order of first
// appearance; empty when it holds all of them. A character is held when it comes back
// unchanged from EncoderForCodeset's bytes: Qt's ICU code pages put a substitute in place of
// the others without reporting an error.
QString CharactersOutsideCodeset(const QString& text, const char* codeset);

// The user's current locale's code set, as nl_langinfo(CODESET) names it.
const char* LocaleCodeset();

}  // namespace ui
