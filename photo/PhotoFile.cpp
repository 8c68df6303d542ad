// SPDX-License-Identifier: MIT
#include "photo/PhotoFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <span>

#include "photo/ImageEnd.h"
#include "photo/JpegDecode.h"

namespace photo {
namespace {

using Bytes = std::span<const unsigned char>;

// Decoders that can (JPEG) decode at about this size; the reader works at less.
constexpr int kDecodedSide = 1600;
// A pixel at most this far from grey in any channel (of 255) is grey: JPEG's colour noise on
// a grey picture stays below it, and a band's paint is well beyond it.
constexpr int kGreySpread = 24;
// A picture with fewer pixels of colour than this share has none to read bands by.
constexpr double kColourShare = 0.001;

// The file's bytes, mapped: read-only pages of a file take none of the reader's memory limit.
class MappedFile {
  public:
    explicit MappedFile(int descriptor, std::size_t size)
        : size_(size), data_(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0)) {}
    ~MappedFile() {
        if (mapped()) munmap(data_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool mapped() const { return data_ != MAP_FAILED; }
    Bytes bytes() const { return {static_cast<const unsigned char*>(data_), size_}; }

  private:
    std::size_t size_;
    void* data_;
};

class Descriptor {
  public:
    explicit Descriptor(const std::string& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }

  private:
    int descriptor_;
};

long long RoundedUp(double value) { return static_cast<long long>(std::ceil(value)); }

PhotoRefusal TooLarge(Reason reason, const char* field, long long amount, long long limit,
                      long long unit) {
    const QLatin1StringView name(field);
    return {reason,
            {{name, RoundedUp(static_cast<double>(amount) / static_cast<double>(unit))},
             {QStringLiteral("limit_") + name, limit / unit}}};
}

PhotoRefusal TooManyPixels(long long pixels, long long limit) {
    return TooLarge(Reason::TooManyPixels, "megapixels", pixels, limit, 1'000'000);
}

// What a whole-decoded image takes per pixel: its own format, and a 24-bit copy for the
// formats that are converted before they are reduced.
long long BytesPerPixel(QImage::Format format) {
    const long long own = (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    switch (format) {
        case QImage::Format_Grayscale8:
        case QImage::Format_Grayscale16:
        case QImage::Format_RGB888:
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_RGBX64:
        case QImage::Format_RGBA64:
        case QImage::Format_RGBA64_Premultiplied:
            return own;
        default:
            return own + 3;
    }
}

// The image as an OpenCV matrix over its own pixels and the conversion that makes it BGR.
std::pair<cv::Mat, int> Wrapped(QImage& image) {
    const auto wrap = [&image](int type) {
        return cv::Mat(image.height(), image.width(), type, image.bits(),
                       static_cast<std::size_t>(image.bytesPerLine()));
    };
    switch (image.format()) {
        case QImage::Format_Grayscale8:
            return {wrap(CV_8UC1), cv::COLOR_GRAY2BGR};
        case QImage::Format_Grayscale16:
            return {wrap(CV_16UC1), cv::COLOR_GRAY2BGR};
        case QImage::Format_RGB888:
            return {wrap(CV_8UC3), cv::COLOR_RGB2BGR};
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return {wrap(CV_8UC4), cv::COLOR_BGRA2BGR};
        case QImage::Format_RGBX64:
        case QImage::Format_RGBA64:
        case QImage::Format_RGBA64_Premultiplied:
            return {wrap(CV_16UC4), cv::COLOR_RGBA2BGR};
        default:
            image.convertTo(image.isGrayscale() ? QImage::Format_Grayscale8
                                                : QImage::Format_RGB888);
            return Wrapped(image);
    }
}

// Reduced to the size the reader works at, or as it is when it is no larger.
cv::Mat Fitted(const cv::Mat& image) {
    const double scale =
        std::min(1.0, static_cast<double>(kDecodedSide) / std::max(image.cols, image.rows));
    if (scale >= 1) return image;
    cv::Mat fitted;
    cv::resize(image, fitted, {}, scale, scale, cv::INTER_AREA);
    return fitted;
}

// As Qt turns a picture by its transformation: mirrored or flipped first, then turned.
cv::Mat Upright(cv::Mat bgr, QImageIOHandler::Transformations turn) {
    const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
    if (mirror || flip) cv::flip(bgr, bgr, mirror && flip ? -1 : (mirror ? 1 : 0));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90)) {
        cv::rotate(bgr, bgr, cv::ROTATE_90_CLOCKWISE);
    }
    return bgr;
}

bool HasColour(const cv::Mat& bgr) {
    std::size_t coloured = 0;
    for (int y = 0; y < bgr.rows; ++y) {
        const auto* pixel = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x, ++pixel) {
            const auto [low, high] = std::minmax({(*pixel)[0], (*pixel)[1], (*pixel)[2]});
            if (high - low > kGreySpread) ++coloured;
        }
    }
    return static_cast<double>(coloured) > kColourShare * static_cast<double>(bgr.total());
}

// stored: set to the JPEG's size from its header.
std::variant<cv::Mat, PhotoRefusal> DecodedJpeg(Bytes bytes, QSize& stored) {
    std::optional<PhotoRefusal> refusal;
    const auto admit = [&](const JpegHeader& header) -> std::optional<Reason> {
        stored = QSize(header.width, header.height);
        const long long pixels = static_cast<long long>(header.width) * header.height;
        long long limit = kMaxJpegPixels;
        if (header.coefficientBytes > 0) {
            limit = std::min(limit, kDecodeBytes * pixels / header.coefficientBytes);
        }
        if (pixels <= limit) return std::nullopt;
        refusal = TooManyPixels(pixels, limit);
        return refusal->reason;
    };
    auto decoded = DecodeJpeg(bytes, kDecodedSide, kDecodeBytes, admit);
    if (refusal) return *refusal;
    if (const Reason* reason = std::get_if<Reason>(&decoded)) return PhotoRefusal{*reason, {}};
    return Fitted(std::get<cv::Mat>(decoded));
}

std::variant<cv::Mat, PhotoRefusal> DecodedWhole(QImageReader& reader, QSize stored) {
    const long long pixels = static_cast<long long>(stored.width()) * stored.height();
    const long long limit =
        std::min(kMaxPixels, kDecodeBytes / BytesPerPixel(reader.imageFormat()));
    if (pixels > limit) return TooManyPixels(pixels, limit);
    reader.setAutoTransform(false);
    QImageReader::setAllocationLimit(static_cast<int>(kDecodeBytes >> 20));
    QImage image = reader.read();
    if (image.isNull()) return PhotoRefusal{Reason::Damaged, {}};
    auto [wrapped, conversion] = Wrapped(image);
    cv::Mat fitted = Fitted(wrapped);
    if (fitted.depth() == CV_16U) fitted.convertTo(fitted, CV_8U, 1.0 / 257);
    cv::Mat bgr;
    cv::cvtColor(fitted, bgr, conversion);
    return bgr;
}

}  // namespace

std::variant<LoadedPhoto, PhotoRefusal> LoadPhoto(const std::string& path) {
    const Descriptor file(path);
    if (file.get() < 0) {
        return PhotoRefusal{
            errno == ENOENT || errno == ENOTDIR ? Reason::NoSuchFile : Reason::Unreadable, {}};
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return PhotoRefusal{Reason::Unreadable, {}};
    if (S_ISDIR(status.st_mode)) return PhotoRefusal{Reason::Folder, {}};
    if (!S_ISREG(status.st_mode)) return PhotoRefusal{Reason::NotAFile, {}};
    if (status.st_size == 0) return PhotoRefusal{Reason::Empty, {}};
    if (status.st_size > kMaxFileBytes) {
        return TooLarge(Reason::FileTooLarge, "megabytes", status.st_size, kMaxFileBytes,
                        1LL << 20);
    }
    const MappedFile mapped(file.get(), static_cast<std::size_t>(status.st_size));
    if (!mapped.mapped()) return PhotoRefusal{Reason::Unreadable, {}};
    const Bytes bytes = mapped.bytes();

    const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(view);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();  // judged by the bytes, not by the name
    const QImageIOHandler::Transformations turn = reader.transformation();
    QSize stored;
    std::variant<cv::Mat, PhotoRefusal> decoded;
    if (format == "jpeg") {
        // A JPEG cut inside its header is cut off too: libjpeg reads the header itself.
        decoded = DecodedJpeg(bytes, stored);
    } else {
        stored = reader.size();
        if (!stored.isValid() || stored.isEmpty()) return PhotoRefusal{Reason::NotAnImage, {}};
        if (!HoldsWholeImage(format, bytes)) return PhotoRefusal{Reason::CutOff, {}};
        decoded = DecodedWhole(reader, stored);
    }
    if (auto* refusal = std::get_if<PhotoRefusal>(&decoded)) return std::move(*refusal);
    LoadedPhoto photo;
    photo.bgr = Upright(std::get<cv::Mat>(std::move(decoded)), turn);
    const bool turned = turn.testFlag(QImageIOHandler::TransformationRotate90);
    photo.width = turned ? stored.height() : stored.width();
    photo.height = turned ? stored.width() : stored.height();
    photo.colour = HasColour(photo.bgr);
    return photo;
}

}  // namespace photo
