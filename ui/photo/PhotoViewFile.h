// SPDX-License-Identifier: MIT
#pragma once

// A photo file opened for the photo dialog's own view as the photo reader takes it, so that
// the view never waits on a file the reader refuses: only a regular file, not empty and of at
// most 100 MB, and no more pixels by its header than the reader decodes. Nothing on the way
// blocks on the file's kind: it is judged before it is opened, opened without waiting, and
// judged again once open.

#include <QFile>
#include <QImageReader>
#include <QString>
#include <memory>

namespace ui {

struct OpenedPhoto {
    std::unique_ptr<QFile> file;
    std::unique_ptr<QImageReader> reader;  // on the file, turning the photo upright
};

// Empty where the reader would refuse the file, before any pixel is decoded.
OpenedPhoto OpenPhotoForView(const QString& path);

}  // namespace ui
