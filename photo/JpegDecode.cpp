// SPDX-License-Identifier: MIT
#include "photo/JpegDecode.h"

// clang-format off: jpeglib.h needs stdio.h before it.
#include <jerror.h>
#include <jpeglib.h>
#include <cstdio>
// clang-format on
#include <csetjmp>

namespace photo {
namespace {

constexpr int kEndOfImage = 0xD9;

struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    bool ranOut = false;   // the decoder asked for bytes past the file's end
    bool cutOff = false;   // the data ran out, or an end marker came, inside the image
    bool damaged = false;  // the data is wrong where it is
};

Errors& ErrorsOf(j_common_ptr info) { return *reinterpret_cast<Errors*>(info->err); }

extern "C" void OnError(j_common_ptr info) { std::longjmp(ErrorsOf(info).escape, 1); }

extern "C" void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) return;  // traces
    Errors& errors = ErrorsOf(info);
    switch (info->err->msg_code) {
        case JWRN_JPEG_EOF:
            // Also when the last blocks' bits are read ahead of need; bits lacking come next.
            errors.ranOut = true;
            break;
        case JWRN_HIT_MARKER:
            // Bits needed past a marker inside the entropy-coded data: the end marker of a cut
            // file (given one, or put in by the decoder at the file's end), or one damage made.
            if (reinterpret_cast<j_decompress_ptr>(info)->unread_marker == kEndOfImage) {
                errors.cutOff = true;
            } else {
                errors.damaged = true;
            }
            break;
        case JWRN_MUST_RESYNC:
        case JWRN_NOT_SEQUENTIAL:
        case JWRN_BOGUS_PROGRESSION:
            errors.damaged = true;
            break;
        default:
            break;
    }
}

int Reduction(const JpegHeader& header, int side) {
    const int longest = std::max(header.width, header.height);
    int denominator = 1;
    while (denominator < 8 && longest / (denominator * 2) >= side) denominator *= 2;
    return denominator;
}

long long CoefficientBytes(const jpeg_decompress_struct& info) {
    long long bytes = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& component = info.comp_info[i];
        bytes += static_cast<long long>(component.width_in_blocks) * component.height_in_blocks *
                 static_cast<long long>(sizeof(JBLOCK));
    }
    return bytes;
}

// Adobe's CMYK JPEGs store their inks inverted.
void CmykToBgr(const unsigned char* cmyk, unsigned char* bgr, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const int k = cmyk[3];
        bgr[0] = static_cast<unsigned char>(cmyk[2] * k / 255);
        bgr[1] = static_cast<unsigned char>(cmyk[1] * k / 255);
        bgr[2] = static_cast<unsigned char>(cmyk[0] * k / 255);
    }
}

// The decoding proper, with no object that needs destroying between setjmp and longjmp.
std::optional<Reason> Decode(jpeg_decompress_struct& info, Errors& errors,
                             std::span<const unsigned char> bytes, int side, long memoryBytes,
                             const std::function<std::optional<Reason>(const JpegHeader&)>& admit,
                             cv::Mat& bgr, std::vector<unsigned char>& row) {
    if (setjmp(errors.escape) != 0) {
        const int code = info.err->msg_code;
        if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE) {
            return Reason::TooMuchMemory;
        }
        return errors.cutOff || errors.ranOut ? Reason::CutOff : Reason::Damaged;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = memoryBytes;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return Reason::Damaged;
    JpegHeader header{static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                      info.progressive_mode ? CoefficientBytes(info) : 0};
    if (const auto refused = admit(header)) return refused;

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(Reduction(header, side));
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    bgr.create(static_cast<int>(info.output_height), static_cast<int>(info.output_width), CV_8UC3);
    if (cmyk) row.resize(std::size_t{info.output_width} * 4);
    while (info.output_scanline < info.output_height) {
        unsigned char* line = bgr.ptr(static_cast<int>(info.output_scanline));
        JSAMPROW target = cmyk ? row.data() : line;
        jpeg_read_scanlines(&info, &target, 1);
        if (cmyk) CmykToBgr(row.data(), line, info.output_width);
    }
    // What follows the last row is no part of the image: an end marker lacking is no loss.
    if (errors.cutOff) return Reason::CutOff;
    if (errors.damaged) return Reason::Damaged;
    return std::nullopt;
}

}  // namespace

std::variant<cv::Mat, Reason> DecodeJpeg(
    std::span<const unsigned char> bytes, int side, long memoryBytes,
    const std::function<std::optional<Reason>(const JpegHeader&)>& admit) {
    jpeg_decompress_struct info{};
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnError;
    errors.manager.emit_message = OnMessage;
    cv::Mat bgr;
    std::vector<unsigned char> row;
    const std::optional<Reason> refused =
        Decode(info, errors, bytes, side, memoryBytes, admit, bgr, row);
    jpeg_destroy_decompress(&info);
    if (refused) return *refused;
    return bgr;
}

}  // namespace photo
