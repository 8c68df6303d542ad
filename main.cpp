// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <optional>

#include "CommandLine.h"
#include "DisplayStart.h"
#include "ui/Unit1.h"
#include "ui/text/Translations.h"
#include "ui/widgets/ReadPng.h"

namespace {

// Every rendering of the icon in the resources, so that each place picks the size it shows.
QIcon ApplicationIcon() {
    QIcon icon;
    QDirIterator renderings(QStringLiteral(":/icons"));
    while (renderings.hasNext()) icon.addPixmap(QPixmap::fromImage(ui::ReadPng(renderings.next())));
    return icon;
}

// Read once the event loop runs, after the window is shown: X11 takes every size from the
// icon, and the window need not wait for their decoding and transfer to be mapped.
void SetApplicationIconWhenShown() {
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = HandleCommandLine(argc, argv)) return *exitCode;

    std::optional<QApplication> app;
    {
        const DisplayStart displayStart;
        app.emplace(argc, argv);  // takes out the options Qt and its platform know
    }
    if (const std::optional<int> exitCode = HandleOptionsLeftByQt(argc, argv)) return *exitCode;
    // The application name is X11's window class: ASCII, as the desktop entry's StartupWMClass.
    QApplication::setApplicationName(QStringLiteral("rezistika"));
    QApplication::setApplicationVersion(QStringLiteral(REZISTIKA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(REZISTIKA_APP_ID));
    SetApplicationIconWhenShown();

    // The window's texts and Qt's own in the desktop's language, where the program has it.
    ui::InstallTranslations();

    TForm1 form;
    form.show();
    return QApplication::exec();
}
