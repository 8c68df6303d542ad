// SPDX-License-Identifier: MIT
#pragma once

// Reads the program's PNG resources with Qt's built-in PNG reader alone. Loading through
// QImage or QIcon by file name first loads every installed image-format plugin to ask whether
// it knows the file, which costs the start a few milliseconds.

#include <QImage>
#include <QString>

namespace ui {

QImage ReadPng(const QString& fileName);

// The rendering of "name.png" for a screen of this device pixel ratio: above 1, "name@2x.png"
// where the resources hold one, otherwise the file itself.
QImage ReadPngForRatio(const QString& fileName, qreal devicePixelRatio);

}  // namespace ui
