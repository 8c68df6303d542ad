// SPDX-License-Identifier: MIT
#include "photo/PhotoFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <opencv2/imgproc.hpp>
#include <span>

#include "photo/JpegEnd.h"

namespace photo {
namespace {

// Loads a photo in steps of rising cost, each able to refuse: the file's attributes, its bytes,
// the size the image reader reports, and last the pixels. The bytes are held in memory once and
// serve both the image reader and the check for a cut-off JPEG. The stored size is kept from
// before any scaling, so the result can report the photo's own dimensions beside a smaller
// picture.
constexpr qint64 kMaxFileBytes = 100LL << 20;
// The full-size decode of the largest photo taken, as 32-bit pixels, and a little more.
constexpr int kAllocationLimitMiB = 210;
// Decoders that can (JPEG) decode straight at this size; the reader works at less.
constexpr int kDecodedSide = 1600;

// The flag is a bit that the 270° turn and the mirrored quarter turns also contain, so it covers
// each case where the sides swap. A half turn or a plain mirroring keeps the size.
QSize Upright(QSize size, QImageIOHandler::Transformations transformation) {
    return transformation.testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                            : size;
}

}  // namespace

std::variant<LoadedPhoto, QString> LoadPhoto(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("нет такого файла");
    if (info.isDir()) return QStringLiteral("это папка, а не файл изображения");
    if (info.size() == 0) return QStringLiteral("файл пуст");
    if (info.size() > kMaxFileBytes) return QStringLiteral("файл больше 100 МБ");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("файл не читается");
    QByteArray bytes = file.readAll();
    // readAll can return fewer bytes without reporting an error, so a short read shows only in the
    // count.
    if (bytes.size() != info.size()) return QStringLiteral("файл не читается");

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) {
        return QStringLiteral("это не изображение или его формат не поддерживается");
    }
    // Widened before multiplying, since the product of two int sides could overflow.
    if (static_cast<long long>(stored.width()) * stored.height() > kMaxPixels) {
        return QStringLiteral("изображение больше 50 мегапикселей");
    }
    if (reader.format() == "jpeg" &&
        !JpegIsComplete(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())))) {
        return QStringLiteral("файл JPEG обрезан");
    }
    if (std::max(stored.width(), stored.height()) > kDecodedSide) {
        // The size is given in the stored orientation, before the EXIF turn: 4000 × 3000 becomes
        // 1600 × 1200.
        reader.setScaledSize(stored.scaled(kDecodedSide, kDecodedSide, Qt::KeepAspectRatio));
    }
    // A static setting that holds for the whole process. 50 million pixels at four bytes take
    // about 191 MiB, which fits.
    QImageReader::setAllocationLimit(kAllocationLimitMiB);
    // A failed read gives a null image, and converting that stays null, so the one test below
    // covers both steps.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB888);
    if (image.isNull()) return QStringLiteral("изображение повреждено или не читается");

    const QSize upright = Upright(stored, reader.transformation());
    LoadedPhoto photo{{}, upright.width(), upright.height()};
    // This matrix only borrows the image's pixels, with Qt's row padding given as the step.
    // cvtColor writes into a matrix of its own, so the result outlives the image.
    const cv::Mat rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
                      static_cast<std::size_t>(image.bytesPerLine()));
    cv::cvtColor(rgb, photo.bgr, cv::COLOR_RGB2BGR);
    return photo;
}

}  // namespace photo
