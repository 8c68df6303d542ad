// SPDX-License-Identifier: MIT
#include "JpegWriter.h"

// clang-format off: jpeglib.h needs stdio.h before it.
#include <jpeglib.h>
#include <cstdio>
// clang-format on
#include <memory>
#include <vector>

// Draws a synthetic test picture and compresses it with libjpeg, reusing a single row buffer for
// the whole height. It returns false when the file cannot be opened. For a progressive file
// libjpeg itself keeps the picture's coefficients until jpeg_finish_compress.
bool WriteTestJpeg(const std::string& path, int width, int height, bool progressive) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above and would overwrite the quality and
    // progression, so they come between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            JSAMPLE* pixel = &row[static_cast<std::size_t>(x) * 3];
            pixel[0] = static_cast<JSAMPLE>(x * 255 / width);
            pixel[1] = static_cast<JSAMPLE>(y * 255 / height);
            // Adds a checkerboard of 64-pixel squares in blue: at x = 64, y = 0 the sum is odd and
            // gives 200, at x = 64, y = 64 it is even and gives 0.
            pixel[2] = static_cast<JSAMPLE>(((x / 64 + y / 64) % 2) * 200);
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}
