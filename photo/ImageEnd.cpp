// SPDX-License-Identifier: MIT
#include "photo/ImageEnd.h"

#include <cstdint>
#include <cstdlib>

namespace photo {
namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t BigEndian32(Bytes bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

std::uint32_t LittleEndian(Bytes bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size; i-- > 0;) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Chunk by chunk (length, kind, data, checksum) to the end chunk.
bool PngIsWhole(Bytes bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - 12) return false;
        if (BigEndian32(bytes, at + 4) == 0x49454E44) return true;  // IEND
        at += 12 + length;
    }
    return false;
}

// Sub-blocks from at to their empty terminator; the position after it, or 0 past the end.
std::size_t AfterSubBlocks(Bytes bytes, std::size_t at) {
    while (at < bytes.size()) {
        const std::size_t size = bytes[at];
        ++at;
        if (size == 0) return at;
        at += size;
    }
    return 0;
}

// Block by block to the end of the first image's data, the frame that is read.
bool GifIsWhole(Bytes bytes) {
    constexpr std::size_t kScreen = 13;
    if (bytes.size() < kScreen) return false;
    std::size_t at = kScreen;
    if ((bytes[10] & 0x80) != 0) at += 3 * (std::size_t{2} << (bytes[10] & 7));
    while (at < bytes.size()) {
        const unsigned char block = bytes[at];
        if (block == 0x21) {  // an extension: its label, then sub-blocks
            at = at + 2 <= bytes.size() ? AfterSubBlocks(bytes, at + 2) : 0;
        } else if (block == 0x2C) {  // an image: its descriptor, colours, code size, data
            constexpr std::size_t kDescriptor = 10;
            if (at + kDescriptor + 1 > bytes.size()) return false;
            const unsigned char packed = bytes[at + 9];
            at += kDescriptor;
            if ((packed & 0x80) != 0) at += 3 * (std::size_t{2} << (packed & 7));
            return at + 1 < bytes.size() && AfterSubBlocks(bytes, at + 1) != 0;
        } else {
            return false;  // the trailer before any image, or no block at all
        }
        if (at == 0) return false;
    }
    return false;
}

// Uncompressed rows from the pixel data's offset; compressed data has no size to check.
bool BmpIsWhole(Bytes bytes) {
    constexpr std::size_t kHeaders = 26;
    if (bytes.size() < kHeaders) return false;
    const std::uint32_t offset = LittleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = LittleEndian(bytes, 14, 4);
    long long width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (infoSize == 12) {
        width = LittleEndian(bytes, 18, 2);
        height = LittleEndian(bytes, 20, 2);
        bits = LittleEndian(bytes, 24, 2);
    } else if (bytes.size() >= 34) {
        width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
        height = std::llabs(static_cast<std::int32_t>(LittleEndian(bytes, 22, 4)));
        bits = LittleEndian(bytes, 28, 2);
        compression = LittleEndian(bytes, 30, 4);
    } else {
        return false;
    }
    constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
        return offset < bytes.size();
    }
    const long long rowBytes = (width * bits + 31) / 32 * 4;
    return width >= 0 && offset + rowBytes * height <= static_cast<long long>(bytes.size());
}

// The RIFF container says how long it is.
bool WebpIsWhole(Bytes bytes) {
    constexpr std::size_t kHeader = 12;
    return bytes.size() >= kHeader && std::size_t{LittleEndian(bytes, 4, 4)} + 8 <= bytes.size();
}

}  // namespace

bool HoldsWholeImage(QByteArrayView format, Bytes bytes) {
    if (format == "png") return PngIsWhole(bytes);
    if (format == "gif") return GifIsWhole(bytes);
    if (format == "bmp") return BmpIsWhole(bytes);
    if (format == "webp") return WebpIsWhole(bytes);
    return true;
}

}  // namespace photo
