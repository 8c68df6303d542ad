// SPDX-License-Identifier: MIT
#include "ui/widgets/ReadPng.h"

#include <QFile>
#include <QImageReader>

namespace ui {

// Decodes a file as PNG alone, so a missing file or another format gives a null image; the
// ratio-aware reader only picks the name.
QImage ReadPng(const QString& fileName) {
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ReadPngForRatio(const QString& fileName, qreal devicePixelRatio) {
    if (devicePixelRatio > 1 && fileName.endsWith(QLatin1String(".png"))) {
        QString doubled = fileName;
        // Four characters stand for ".png": "a.png", size 5, is cut at index 1.
        doubled.insert(doubled.size() - 4, QLatin1String("@2x"));
        if (QFile::exists(doubled)) return ReadPng(doubled);
    }
    return ReadPng(fileName);
}

}  // namespace ui
