/*
 * Reads a file strictly as PNG; the image is null on failure.
 */
#include "ui/ReadPng.h"

#include <QImageReader>

namespace ui {

QImage ReadPng(const QString& fileName) {
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace ui
