// SPDX-License-Identifier: MIT
#include "ui/photo/MimePhoto.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QMimeDatabase>
#include <QTemporaryFile>
#include <QUrl>
#include <new>
#include <utility>

#include "ui/dialogs/ErrorBox.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Qt's PNG writer turns a quality of 85 into zlib's level 1.
constexpr int kFastestPngQuality = 85;

// A file that takes no more once the write is called off: what is still written goes nowhere,
// so that a copy no longer wanted takes no more room and its encoder ends without a complaint.
class CancellableFile : public QFile {
  public:
    explicit CancellableFile(const std::atomic<bool>& cancelled) : cancelled_(cancelled) {}
    ~CancellableFile() override { close(); }

  protected:
    qint64 writeData(const char* data, qint64 size) override {
        return cancelled_ ? size : QFile::writeData(data, size);
    }

  private:
    const std::atomic<bool>& cancelled_;
};

// The reader decodes photos with Qt's image readers, so it opens what they open.
const QStringList& PhotoSuffixes() {
    static const QStringList suffixes = [] {
        QStringList names;
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            names << QString::fromLatin1(format);
        }
        return names;
    }();
    return suffixes;
}

std::optional<QString> PictureFileIn(const QMimeData& data) {
    for (const QUrl& url : data.urls()) {
        const QFileInfo file(url.toLocalFile());
        if (url.isLocalFile() && PhotoSuffixes().contains(file.suffix(), Qt::CaseInsensitive) &&
            file.isFile()) {
            return file.filePath();
        }
    }
    return std::nullopt;
}

// The first picture file format the data carries encoded that the reader reads, as the
// program it came from wrote it; empty for none.
QString EncodedPictureIn(const QMimeData& data) {
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& format : data.formats()) {
        if (readable.contains(format.toLatin1())) return format;
    }
    return {};
}

}  // namespace

QStringList PhotoFilePatterns() {
    QStringList patterns;
    // Both cases, as cameras name their files in capitals and file dialogs match case.
    for (const QString& suffix : PhotoSuffixes()) {
        patterns << u"*."_s + suffix << u"*."_s + suffix.toUpper();
    }
    return patterns;
}

MimePhoto::MimePhoto(QString path, std::unique_ptr<QTemporaryFile> copy, QImage image,
                     QByteArray encoded)
    : path_(std::move(path)),
      copy_(std::move(copy)),
      image_(std::move(image)),
      encoded_(std::move(encoded)) {}
MimePhoto::MimePhoto(MimePhoto&&) noexcept = default;
MimePhoto& MimePhoto::operator=(MimePhoto&&) noexcept = default;
MimePhoto::~MimePhoto() = default;

bool MimePhoto::Holds(const QMimeData& data) {
    return PictureFileIn(data) || data.hasImage() || !EncodedPictureIn(data).isEmpty();
}

QString MimePhoto::CopyFailure() {
    return QCoreApplication::translate(
        "MimePhoto", "Не удалось записать изображение из буфера обмена во временный файл %1");
}

std::optional<MimePhoto> MimePhoto::From(const QMimeData& data) {
    if (auto file = PictureFileIn(data)) return MimePhoto(*file);
    // Its own bytes where it comes with them: nothing to decode or encode again.
    const QString format = EncodedPictureIn(data);
    QByteArray encoded = format.isEmpty() ? QByteArray() : data.data(format);
    QImage image;
    if (encoded.isEmpty()) {
        if (!data.hasImage()) return std::nullopt;
        image = qvariant_cast<QImage>(data.imageData());
        if (image.isNull()) return std::nullopt;
    }
    const QString suffix =
        encoded.isEmpty() ? u"png"_s : QMimeDatabase().mimeTypeForName(format).preferredSuffix();
    const QString pattern = QDir::temp().filePath(u"rezistika-photo-XXXXXX."_s + suffix);
    auto copy = std::make_unique<QTemporaryFile>(pattern);
    if (!copy->open()) throw FileError(CopyFailure(), pattern);
    QString path = copy->fileName();
    return MimePhoto(std::move(path), std::move(copy), std::move(image), std::move(encoded));
}

MimePhoto::CopyWriter MimePhoto::copyWriter() const {
    if (!unwritten()) return {};
    // A descriptor of its own, as the temporary file is this thread's object; closed here
    // where no write takes it.
    const auto closeUnused = [](int* descriptor) {
        if (*descriptor >= 0) ::close(*descriptor);
        delete descriptor;
    };
    const std::shared_ptr<int> descriptor(new int(::fcntl(copy_->handle(), F_DUPFD_CLOEXEC, 0)),
                                          closeUnused);
    return [descriptor, image = image_, encoded = encoded_](const std::atomic<bool>& cancelled) {
        const int handle = std::exchange(*descriptor, -1);
        if (handle < 0) return false;
        CancellableFile file(cancelled);
        if (!file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(handle);
            return false;
        }
        if (!encoded.isEmpty()) {
            return file.write(encoded) == encoded.size() && file.flush() && !cancelled;
        }
        try {
            // The fastest compression: the copy is read once, at once.
            QImageWriter writer(&file, "png");
            writer.setQuality(kFastestPngQuality);
            // Written in full and closed before the reader sees it.
            return writer.write(image) && file.flush() && !cancelled;
        } catch (const std::bad_alloc&) {
            return false;
        }
    };
}

}  // namespace ui
