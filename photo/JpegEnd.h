// SPDX-License-Identifier: MIT
#pragma once

// Whether a JPEG file's bytes run to the end of its image: a cut-off download or copy lacks
// the end-of-image marker after its scan data, and decoders fill what is missing with grey.

#include <span>

namespace photo {

// bytes: a whole file starting with the JPEG start-of-image marker.
bool JpegIsComplete(std::span<const unsigned char> bytes);

}  // namespace photo
