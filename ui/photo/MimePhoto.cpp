// SPDX-License-Identifier: MIT
#include "ui/photo/MimePhoto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryFile>
#include <QUrl>

#include "ui/dialogs/ErrorBox.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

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

}  // namespace

QStringList PhotoFilePatterns() {
    QStringList patterns;
    // Both cases, as cameras name their files in capitals and file dialogs match case.
    for (const QString& suffix : PhotoSuffixes()) {
        patterns << u"*."_s + suffix << u"*."_s + suffix.toUpper();
    }
    return patterns;
}

MimePhoto::MimePhoto(QString path, std::unique_ptr<QTemporaryFile> copy)
    : path_(std::move(path)), copy_(std::move(copy)) {}
MimePhoto::MimePhoto(MimePhoto&&) noexcept = default;
MimePhoto& MimePhoto::operator=(MimePhoto&&) noexcept = default;
MimePhoto::~MimePhoto() = default;

bool MimePhoto::Holds(const QMimeData& data) { return PictureFileIn(data) || data.hasImage(); }

std::optional<MimePhoto> MimePhoto::From(const QMimeData& data) {
    if (auto file = PictureFileIn(data)) return MimePhoto(*file);
    if (!data.hasImage()) return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull()) return std::nullopt;
    const QString pattern = QDir::temp().filePath(u"rezistika-photo-XXXXXX.png"_s);
    auto copy = std::make_unique<QTemporaryFile>(pattern);
    // Written in full and closed before the reader sees it.
    if (!copy->open() || !image.save(copy.get(), "PNG") || !copy->flush()) {
        throw FileError(
            QCoreApplication::translate(
                "MimePhoto",
                "Не удалось записать изображение из буфера обмена во временный файл %1"),
            copy->fileName().isEmpty() ? pattern : copy->fileName());
    }
    copy->close();
    QString path = copy->fileName();
    return MimePhoto(std::move(path), std::move(copy));
}

}  // namespace ui
