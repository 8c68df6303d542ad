// SPDX-License-Identifier: MIT
#include "ui/text/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Where the build compiles a language's catalogue into the program.
QString CataloguePath(QLocale::Language language) {
    return u":/i18n/rezistika_"_s + QLocale::languageToCode(language) + u".qm"_s;
}

// A translator owned by the application, installed when it loads.
void Install(const QString& fileName, const QString& directory = {}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(fileName, directory)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QLocale::Language ProgramLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Russian || QFile::exists(CataloguePath(language))) {
            return language;
        }
    }
    return QLocale::Russian;
}

void InstallTranslations() {
    const QLocale::Language language = ProgramLanguage(QLocale::system().uiLanguages());
    // Russian's own catalogue holds its plural forms alone.
    Install(CataloguePath(language));
    if (language != QLocale::English) {
        Install(u"qtbase_"_s + QLocale::languageToCode(language),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

}  // namespace ui
