#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "ui/ErrorBox.h"
#include "ui/ReadPng.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf16(ui::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(REZISTIKA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(REZISTIKA_APP_ID));
    QApplication::setWindowIcon(QPixmap::fromImage(ui::ReadPng(QStringLiteral(":/icon.png"))));

    // Qt's own Russian texts for standard buttons and dialogs, where they are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    TForm1 form;
    form.show();
    return QApplication::exec();
}
