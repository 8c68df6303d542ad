// SPDX-License-Identifier: MIT
#pragma once

// The language the window speaks: Russian, its own, or a language it carries a catalogue of.

#include <QLocale>
#include <QStringList>

namespace ui {

// The first of the user's UI languages (QLocale::uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) that the program has, Russian when it has none of them.
QLocale::Language ProgramLanguage(const QStringList& uiLanguages);

// Installs, into the running application, the window's catalogue for the program language of
// the system locale and Qt's own texts in it. Russian's catalogue holds only the plural forms of
// its counts, and English needs none of Qt's, whose texts are English in its sources.
void InstallTranslations();

}  // namespace ui
