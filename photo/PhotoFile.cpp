// SPDX-License-Identifier: MIT
#include "photo/PhotoFile.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <optional>

#include "photo/DecodedPixels.h"
#include "photo/ImageEnd.h"
#include "photo/JpegDecode.h"
#include "photo/PhotoBytes.h"
#include "photo/WholeDecode.h"

namespace photo {
namespace {

// Decoders that can (JPEG) decode at about this size; the reader works at less.
constexpr int kDecodedSide = 1600;

// stored: set to the JPEG's size from its header.
std::variant<cv::Mat, PhotoRefusal> DecodedJpeg(std::span<const unsigned char> bytes,
                                                QSize& stored) {
    // The callback can hand DecodeJpeg only a bare Reason, so the refusal with its numbers is kept
    // out here.
    std::optional<PhotoRefusal> refusal;
    const auto admit = [&](const JpegHeader& header) -> std::optional<Reason> {
        stored = QSize(header.width, header.height);
        const long long pixels = static_cast<long long>(header.width) * header.height;
        long long limit = kMaxJpegPixels;
        if (header.coefficientBytes > 0) {
            // The pixels whose coefficients fit in kDecodeBytes at this image's own bytes per
            // pixel. With 100,000,000 pixels and 300,000,000 coefficient bytes that is 209,715,200
            // / 3 = 69,905,066, so the picture is refused although it is under kMaxJpegPixels.
            // Multiplying first keeps the fraction that an early integer division would drop.
            limit = std::min(limit, kDecodeBytes * pixels / header.coefficientBytes);
        }
        if (pixels <= limit) return std::nullopt;
        refusal = SizeRefusal(Reason::TooManyPixels, "megapixels", pixels, limit, 1'000'000);
        return refusal->reason;
    };
    auto decoded = DecodeJpeg(bytes, kDecodedSide, kDecodeBytes, admit);
    // Checked before the decoder's result, which at best repeats the reason without the amount and
    // limit its sentence needs.
    if (refusal) return *refusal;
    if (const Reason* reason = std::get_if<Reason>(&decoded)) return PhotoRefusal{*reason, {}};
    return Fitted(std::get<cv::Mat>(decoded), kDecodedSide);
}

}  // namespace

std::variant<LoadedPhoto, PhotoRefusal> LoadPhoto(const std::string& path) {
    auto opened = PhotoBytes::Open(path, kMaxFileBytes);
    if (auto* refusal = std::get_if<PhotoRefusal>(&opened)) return std::move(*refusal);
    const std::span<const unsigned char> bytes = std::get<PhotoBytes>(opened).bytes();

    QBuffer buffer;
    // fromRawData copies nothing: the buffer and the reader borrow the mapping. It is held by
    // opened, which is declared before them and so destroyed after them.
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())));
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
        // Qt gives an invalid size when it cannot tell one from the bytes, as for a file that is
        // no picture.
        if (!stored.isValid() || stored.isEmpty()) return PhotoRefusal{Reason::NotAnImage, {}};
        if (!HoldsWholeImage(format, bytes)) return PhotoRefusal{Reason::CutOff, {}};
        decoded = DecodeWhole(reader, stored, kDecodedSide, kMaxPixels, kDecodeBytes);
    }
    if (auto* refusal = std::get_if<PhotoRefusal>(&decoded)) return std::move(*refusal);
    LoadedPhoto photo;
    photo.bgr = Upright(std::get<cv::Mat>(std::move(decoded)), turn);
    // Each quarter turn, mirrored or not, includes the Rotate90 bit, the 270-degree one too, while
    // half turns and plain mirrorings lack it. The size is taken from the header and not from bgr,
    // which may be reduced: 4000 by 3000 stored becomes 3000 by 4000 upright.
    const bool turned = turn.testFlag(QImageIOHandler::TransformationRotate90);
    photo.width = turned ? stored.height() : stored.width();
    photo.height = turned ? stored.width() : stored.height();
    photo.colour = HasColour(photo.bgr);
    return photo;
}

}  // namespace photo
