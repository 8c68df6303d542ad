// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoViewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "photo/PhotoLimits.h"

namespace ui {

namespace {

bool Admitted(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_size > 0 && status.st_size <= photo::kMaxFileBytes;
}

// The file, open for reading; empty where it is no regular file within the size the reader
// takes. A FIFO or a device is never opened in a way that waits for it.
std::unique_ptr<QFile> OpenRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !Admitted(status)) return nullptr;
    // The name may stand for another file by now: O_NONBLOCK keeps a FIFO from holding the
    // open, and the open file is judged again. A regular file's reads ignore O_NONBLOCK.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    if (::fstat(descriptor, &status) != 0 || !Admitted(status)) {
        ::close(descriptor);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

}  // namespace

OpenedPhoto OpenPhotoForView(const QString& path) {
    OpenedPhoto opened;
    opened.file = OpenRegularFile(path);
    if (!opened.file) return {};
    opened.reader = std::make_unique<QImageReader>(opened.file.get());
    opened.reader->setAutoTransform(true);
    const QSize stored = opened.reader->size();
    const qint64 pixels = stored.isValid() ? qint64{stored.width()} * stored.height() : 0;
    const qint64 most =
        opened.reader->format() == "jpeg" ? photo::kMaxJpegPixels : photo::kMaxPixels;
    if (pixels <= 0 || pixels > most) return {};
    return opened;
}

}  // namespace ui
