// SPDX-License-Identifier: MIT
// A floor for start-up: the bare window with one text label, which is enough to start the
// font system (fontconfig, FreeType, HarfBuzz) that every window with text pays for.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(647, 494);
    auto* label = new QLabel(QStringLiteral("РЕЗУЛЬТАТ"), &window);
    label->setGeometry(384, 8, 249, 17);
    window.show();
    return QApplication::exec();
}
