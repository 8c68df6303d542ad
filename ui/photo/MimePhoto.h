// SPDX-License-Identifier: MIT
#pragma once

// A photo handed over by a drop or the clipboard, as a file the reader can open: a picture
// file of its own, or a temporary copy of an image that comes without one, removed with this.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QMimeData;
class QTemporaryFile;

namespace ui {

// The name patterns of picture files, for the open dialog's filter and for drops.
QStringList PhotoFilePatterns();

class MimePhoto {
  public:
    // The first local picture file the data names, else its image written to a temporary
    // file; empty when it holds neither. Throws FileError when the copy cannot be
    // written.
    static std::optional<MimePhoto> From(const QMimeData& data);
    // Whether the data names a local picture file or holds an image.
    static bool Holds(const QMimeData& data);

    MimePhoto(MimePhoto&&) noexcept;
    MimePhoto& operator=(MimePhoto&&) noexcept;
    ~MimePhoto();

    const QString& path() const { return path_; }

  private:
    explicit MimePhoto(QString path, std::unique_ptr<QTemporaryFile> copy = {});

    QString path_;
    std::unique_ptr<QTemporaryFile> copy_;
};

}  // namespace ui
