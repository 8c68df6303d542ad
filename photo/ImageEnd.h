// SPDX-License-Identifier: MIT
#pragma once

// Whether a PNG, GIF, BMP or WebP file's bytes hold its whole image: a cut-off download or copy
// ends inside its image data, and decoders give the part they read as if it were all.
// JPEG's decoder tells this itself (JpegDecode.h).

#include <QByteArrayView>
#include <span>

namespace photo {

// format: Qt's name of the file's format ("png", "gif", "bmp", "webp", which Qt reads where
// its plugin is installed); true for any other.
bool HoldsWholeImage(QByteArrayView format, std::span<const unsigned char> bytes);

}  // namespace photo
