// SPDX-License-Identifier: MIT
// The yardstick for start-up: a Qt Widgets program showing one empty window of the main
// window's size, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(647, 494);
    window.show();
    return QApplication::exec();
}
