// SPDX-License-Identifier: MIT
#pragma once

// A photo handed over by a drop or the clipboard, as a file the reader can open: a picture
// file of its own, or a temporary copy of an image that comes without one, removed with this.
// The copy is written apart (copyWriter), so that a large image's PNG is written off the GUI
// thread.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QTemporaryFile;

namespace ui {

// The name patterns of picture files, for the open dialog's filter and for drops.
QStringList PhotoFilePatterns();

class MimePhoto {
  public:
    // The first local picture file the data names, else its picture (the encoded file the
    // program it came from offers, else its image) with the temporary file it is to be
    // written to; empty when it holds neither. Throws FileError when the temporary file
    // cannot be made.
    static std::optional<MimePhoto> From(const QMimeData& data);
    // Whether the data names a local picture file or holds a picture.
    static bool Holds(const QMimeData& data);

    MimePhoto(MimePhoto&&) noexcept;
    MimePhoto& operator=(MimePhoto&&) noexcept;
    ~MimePhoto();

    const QString& path() const { return path_; }
    // Whether path() is a copy still to be written.
    bool unwritten() const { return !image_.isNull() || !encoded_.isEmpty(); }

    // Writes the picture to path(), an image as a PNG file, whole or not at all; false when it
    // cannot be
    // written, or once `cancelled` is set. It holds what it needs, so it runs on any thread,
    // and uses no GUI.
    using CopyWriter = std::function<bool(const std::atomic<bool>& cancelled)>;
    // Empty for a picture file of its own.
    CopyWriter copyWriter() const;
    // The error box's text for a copy that could not be written, with %1 for its path.
    static QString CopyFailure();

  private:
    explicit MimePhoto(QString path, std::unique_ptr<QTemporaryFile> copy = {}, QImage image = {},
                       QByteArray encoded = {});

    QString path_;
    std::unique_ptr<QTemporaryFile> copy_;
    QImage image_;        // to be written to the copy as a PNG file
    QByteArray encoded_;  // or a picture file's bytes, to be written as they are
};

}  // namespace ui
