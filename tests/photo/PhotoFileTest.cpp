// SPDX-License-Identifier: MIT
// Files the reader refuses, with the reason, before or instead of decoding them; files cut off
// before their image ends; pictures without colour; phone photos of any size, read by the
// reader's own executable within its limits; pictures it decodes but finds no resistor on.

#include <gtest/gtest.h>

#include <zlib.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <variant>

#include "JpegWriter.h"
#include "RigPhotos.h"
#include "photo/ImageEnd.h"
#include "photo/PhotoFile.h"
#include "photo/PhotoReader.h"

namespace {

using photo::Reason;

// The bytes of a file in the rig's folder, undecoded. EXPECT only records a failure to open it:
// the helper still returns, with an empty array, and the test goes on.
QByteArray RigPhotoBytes(const char* name = "images/0000.jpg") {
    QFile file(QString::fromStdString(RigPath(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QImage RigImage() { return QImage::fromData(RigPhotoBytes()); }

// Encodes in memory through Qt. The progressive flag matters to JPEG only, where it asks the
// writer for several scans instead of one. A failed write is recorded under the format's name and
// whatever was written is still returned.
QByteArray Encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// Most significant byte first, as PNG stores its numbers: 20000 (0x4E20) becomes 00 00 4E 20.
void AppendBigEndian(QByteArray& bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>(value >> shift));
}

// Low byte first, as GIF stores its sizes: 640 (0x0280) becomes 80 02. The value must fit in 16
// bits, as nothing above them is written.
void AppendLittleEndian16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

// Takes the four-letter chunk type with its data behind it, so the argument is never shorter than
// four bytes. PNG's length field counts the data alone, hence the 4 taken off ("IDAT" by itself
// gives length 0), while the checksum covers type and data together.
QByteArray PngChunk(const QByteArray& kindAndData) {
    QByteArray chunk;
    AppendBigEndian(chunk, static_cast<quint32>(kindAndData.size() - 4));
    chunk.append(kindAndData);
    AppendBigEndian(chunk, static_cast<quint32>(
                               crc32(0, reinterpret_cast<const Bytef*>(kindAndData.constData()),
                                     static_cast<uInt>(kindAndData.size()))));
    return chunk;
}

// A PNG claiming width × height pixels of the bit depth and colour type, with no pixel data.
QByteArray PngClaiming(quint32 width, quint32 height, char depth = 8, char colourType = 2) {
    QByteArray header("IHDR");
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The three zero bytes are the compression, filter and interlace methods, which complete the
    // 13 bytes of IHDR. The length is passed explicitly because a plain string would end at the
    // first zero.
    header.append(depth).append(colourType).append("\0\0\0", 3);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk(header) + PngChunk("IDAT") +
           PngChunk("IEND");
}

// The rig photo with its frame header's size replaced (the last frame header: the first is
// its EXIF thumbnail's).
QByteArray JpegClaiming(quint16 width, quint16 height) {
    QByteArray bytes = RigPhotoBytes();
    // The pattern is the baseline frame marker, the segment length 17 (8 bytes and 3 for each of
    // three components) and 8 bits a sample. It is five bytes long, so the height starts at frame
    // + 5 and the width two bytes later, both big-endian. Only these four bytes change, so the
    // file stays as small as it was while claiming any size up to 65535 a side.
    const qsizetype frame = bytes.lastIndexOf(QByteArray("\xff\xc0\x00\x11\x08", 5));
    EXPECT_GT(frame, 0);
    const auto at = [&](qsizetype i, quint16 value) {
        bytes[i] = static_cast<char>(value >> 8);
        bytes[i + 1] = static_cast<char>(value & 0xFF);
    };
    at(frame + 5, height);
    at(frame + 7, width);
    return bytes;
}

// A GIF of the image in a 3-3-2 palette, its codes kept at 9 bits by a clear code every 250
// pixels: no compression, which a test's GIF needs none of (Qt writes no GIF).
QByteArray Gif(const QImage& image) {
    QByteArray gif("GIF89a");
    AppendLittleEndian16(gif, image.width());
    AppendLittleEndian16(gif, image.height());
    // 0xF7 announces a global palette of 256 colours; the two zeros are the background index and
    // the pixel aspect ratio.
    gif.append("\xf7\0\0", 3);
    // Index i is read as the bits rrrgggbb, each part stretched to 0–255. Index 227 (111 000 11)
    // gives red 7 * 255 / 7 = 255, green 0 and blue 3 * 255 / 3 = 255. The pixel codes below must
    // pack their bits the same way.
    for (int i = 0; i < 256; ++i) {
        gif.append(static_cast<char>((i >> 5) * 255 / 7))
            .append(static_cast<char>(((i >> 2) & 7) * 255 / 7))
            .append(static_cast<char>((i & 3) * 255 / 3));
    }
    gif.append('\x2c').append(QByteArray(4, '\0'));
    AppendLittleEndian16(gif, image.width());
    AppendLittleEndian16(gif, image.height());
    // No local palette and no interlacing, then a minimum code size of 8: codes start 9 bits wide,
    // with 256 as the clear code and 257 as the end code.
    gif.append('\0').append('\x08');
    QByteArray data;
    quint32 bits = 0;
    int held = 0;
    // Packs 9-bit codes into bytes, lowest bits first. Fewer than 8 bits stay in `bits` between
    // calls, so at most 16 are held at once. The first code, 256, writes a zero byte and leaves a
    // single 1 bit, above which the next code is placed.
    const auto code = [&](int value) {
        bits |= static_cast<quint32>(value) << held;
        for (held += 9; held >= 8; held -= 8, bits >>= 8) data.append(static_cast<char>(bits));
    };
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Starting at 250 makes the very first code a clear code. After a clear, a decoder adds a
    // table entry for each code but the first, so 250 pixels fill entries 258 to 506. It would
    // widen its codes to 10 bits at 512, and everything after that would be misread. The count
    // runs on across rows.
    int sinceClear = 250;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x, ++sinceClear) {
            if (sinceClear == 250) code(256), sinceClear = 0;
            const QRgb pixel = rgb.pixel(x, y);
            // Keeps the top three bits of red and green and the top two of blue. The pixel (255,
            // 128, 64) gives 224 + 16 + 1 = 241, the index of its nearest lower shade in the
            // palette above.
            code((qRed(pixel) >> 5 << 5) | (qGreen(pixel) >> 5 << 2) | (qBlue(pixel) >> 6));
        }
    }
    code(257);
    // The end code seldom finishes on a byte boundary; the bits left over go out in a last byte
    // padded with zeros.
    if (held > 0) data.append(static_cast<char>(bits));
    // GIF carries its data in blocks led by a one-byte length, so 255 bytes is the most a block
    // holds; mid() returns a shorter last one. The zero length after the loop ends the data, and
    // 0x3B ends the file.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(static_cast<char>(block.size())).append(block);
    }
    return gif.append('\0').append('\x3b');
}

// Gives each test a temporary directory of its own, as GoogleTest builds a new fixture for every
// test. The directory goes with its files when the fixture is destroyed, so no path may be used
// beyond the test.
class PhotoFileTest : public ::testing::Test {
  protected:
    // Writing a name again replaces the earlier file, which the loops below rely on. The QFile
    // closes on return, so the bytes are on disk by the time the caller opens the path.
    std::string Write(const QString& name, const QByteArray& bytes) {
        const QString path = directory.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QFile::encodeName(path).toStdString();
    }

    // Only builds the path and creates nothing, so it also serves for files that must be missing.
    std::string PathOf(const QString& name) const {
        return QFile::encodeName(directory.filePath(name)).toStdString();
    }

    QTemporaryDir directory;
};

// Turns either outcome into one string, with "read" for a photo that was loaded, so that a table
// can list successes and refusals in the same column.
std::string CodeOf(const std::variant<photo::LoadedPhoto, photo::PhotoRefusal>& loaded) {
    if (const auto* refusal = std::get_if<photo::PhotoRefusal>(&loaded)) {
        return photo::TextOf(refusal->reason).code;
    }
    return "read";
}

TEST_F(PhotoFileTest, RefusesWhatIsNoReadablePhoto) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.jpg")));
    QFile large(directory.filePath(QStringLiteral("large.png")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Extending the file sets its size without writing 100 megabytes of content. One byte over the
    // limit is the smallest file that must be refused.
    ASSERT_TRUE(large.resize(photo::kMaxFileBytes + 1));
    // The figures in the facts are rounded up, so that a refused photo never seems to be within
    // its limit: 16384 × 12288 is 201.3 million pixels and is reported as 202 against 200, and a
    // file one byte over 100 megabytes as 101. The pixel limit also depends on the format: 200
    // megapixels for these JPEGs, 50 for an 8-bit PNG, 26 for a 16-bit one.
    const struct {
        std::string path;
        const char* code;
        QJsonObject facts;
    } cases[] = {
        {PathOf(QStringLiteral("missing.jpg")), "no-such-file", {}},
        {PathOf(QStringLiteral("folder.jpg")), "folder", {}},
        {"/dev/null", "not-a-file", {}},
        {Write(QStringLiteral("empty.jpg"), {}), "empty", {}},
        {PathOf(QStringLiteral("large.png")),
         "file-too-large",
         {{"megabytes", 101}, {"limit_megabytes", 100}}},
        {Write(QStringLiteral("text.jpg"), "Not a picture, only text.\n"), "not-an-image", {}},
        {Write(QStringLiteral("noise.png"), QByteArray(4096, '\x5a')), "not-an-image", {}},
        {Write(QStringLiteral("huge.png"), PngClaiming(20000, 20000)),
         "too-many-pixels",
         {{"megapixels", 400}, {"limit_megapixels", 50}}},
        // Eight bytes a pixel: 16-bit colour decoded whole fits 26 megapixels.
        {Write(QStringLiteral("deep.png"), PngClaiming(7000, 4000, 16, 2)),
         "too-many-pixels",
         {{"megapixels", 28}, {"limit_megapixels", 26}}},
        {Write(QStringLiteral("huge.jpg"), JpegClaiming(60000, 60000)),
         "too-many-pixels",
         {{"megapixels", 3600}, {"limit_megapixels", 200}}},
        {Write(QStringLiteral("phone.jpg"), JpegClaiming(16384, 12288)),
         "too-many-pixels",
         {{"megapixels", 202}, {"limit_megapixels", 200}}},
    };
    for (const auto& [path, code, facts] : cases) {
        SCOPED_TRACE(path);
        const auto loaded = photo::LoadPhoto(path);
        EXPECT_EQ(CodeOf(loaded), code);
        if (const auto* refusal = std::get_if<photo::PhotoRefusal>(&loaded)) {
            // Empty facts are compared too: a refusal that has no figures to give must not carry
            // any.
            EXPECT_EQ(refusal->facts, facts);
        }
    }
}

TEST_F(PhotoFileTest, AFileThatEndsBeforeItsImageIsCutOff) {
    const QImage rig = RigImage();
    const QByteArray jpeg = RigPhotoBytes();
    const QByteArray progressive = Encoded(rig, "jpeg", true);
    const QByteArray png = Encoded(rig, "png");
    const QByteArray gif = Gif(rig);
    const QByteArray bmp = Encoded(rig, "bmp");
    // Put behind half a JPEG, this shows that an end marker in the last two bytes is not enough to
    // pass for a whole image; the scans before it have to be complete.
    const QByteArray endMarker("\xff\xd9", 2);
    // The 12 bytes chopped off the PNG are exactly its IEND chunk: length, type and checksum, four
    // bytes each, with no data. All the pixels are still there, yet the file counts as cut off,
    // unlike the JPEG that lacks only its end marker.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* code;
    } cases[] = {
        {"whole.jpg", jpeg, "read"},
        {"trailing bytes.jpg", jpeg + "trailing bytes", "read"},
        // Every scan is there: only the end marker is missing.
        {"no end marker.jpg", jpeg.chopped(2), "read"},
        {"half.jpg", jpeg.left(jpeg.size() / 2), "cut-off"},
        {"half with an end marker.jpg", jpeg.left(jpeg.size() / 2) + endMarker, "cut-off"},
        {"cut in its header.jpg", jpeg.left(600), "cut-off"},
        {"whole progressive.jpg", progressive, "read"},
        {"half progressive.jpg", progressive.left(progressive.size() / 2) + endMarker, "cut-off"},
        {"whole.png", png, "read"},
        {"half.png", png.left(png.size() / 2), "cut-off"},
        {"without its end chunk.png", png.chopped(12), "cut-off"},
        {"whole.gif", gif, "read"},
        {"half.gif", gif.left(gif.size() / 2), "cut-off"},
        {"whole.bmp", bmp, "read"},
        {"half.bmp", bmp.left(bmp.size() / 2), "cut-off"},
    };
    for (const auto& [name, bytes, code] : cases) {
        EXPECT_EQ(CodeOf(photo::LoadPhoto(Write(QString::fromUtf8(name), bytes))), code) << name;
    }
    // WebP, read where Qt's plugin for it is installed: its container says how long it is.
    const QByteArray webp = QByteArray("RIFF\x10\0\0\0WEBPVP8L", 16) + QByteArray(8, '\0');
    // Asks the check directly instead of going through LoadPhoto, so the result does not depend on
    // the WebP plugin. The RIFF size of 16 counts what follows the first 8 bytes, so the whole
    // file is 24 bytes, just what `webp` holds; one byte fewer must fail.
    const auto whole = [](const QByteArray& bytes) {
        return photo::HoldsWholeImage(
            "webp", std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())));
    };
    EXPECT_TRUE(whole(webp));
    EXPECT_FALSE(whole(webp.chopped(1)));
}

TEST_F(PhotoFileTest, APictureInShadesOfGreyHasNoColour) {
    const QImage rig = RigImage();
    const QImage grey = rig.convertToFormat(QImage::Format_Grayscale8);
    // The same grey picture comes once in a grey format and once as RGB, and must be judged alike:
    // the answer has to follow from the pixels and not from the number of channels. The two
    // one-bit pictures differ in how they are dithered.
    const struct {
        const char* name;
        QByteArray bytes;
        bool colour;
    } cases[] = {
        {"rig.jpg", RigPhotoBytes(), true},
        {"rig.png", Encoded(rig, "png"), true},
        {"grey.png", Encoded(grey, "png"), false},
        {"grey.jpg", Encoded(grey, "jpeg"), false},
        {"grey in colour.jpg", Encoded(grey.convertToFormat(QImage::Format_RGB32), "jpeg"), false},
        {"one bit.png",
         Encoded(rig.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither), "png"), false},
        {"dithered.bmp", Encoded(rig.convertToFormat(QImage::Format_Mono), "bmp"), false},
    };
    for (const auto& [name, bytes, colour] : cases) {
        const auto loaded = photo::LoadPhoto(Write(QString::fromUtf8(name), bytes));
        // ASSERT stops the test here on a refusal, since std::get on the next line would throw.
        ASSERT_EQ(CodeOf(loaded), "read") << name;
        EXPECT_EQ(std::get<photo::LoadedPhoto>(loaded).colour, colour) << name;
    }
    // Every photo of the rig has colour.
    for (const RigPhoto& photo : LoadRigPhotos()) {
        // A refused photo makes std::get throw, which fails the test as well.
        EXPECT_TRUE(
            std::get<photo::LoadedPhoto>(photo::LoadPhoto(RigPath("images/" + photo.file))).colour)
            << photo.file;
    }
}

// At 640 × 480 the photo is well below the 1600 pixels to which large ones are reduced, so the
// decoded matrix must have the file's own size.
TEST_F(PhotoFileTest, DecodesAPhotoAtItsOwnSize) {
    const auto loaded = photo::LoadPhoto(Write(QStringLiteral("rig.jpg"), RigPhotoBytes()));
    ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(loaded));
    const auto& photo = std::get<photo::LoadedPhoto>(loaded);
    EXPECT_EQ(photo.width, 640);
    EXPECT_EQ(photo.height, 480);
    EXPECT_EQ(photo.bgr.size(), cv::Size(640, 480));
    EXPECT_EQ(photo.bgr.type(), CV_8UC3);
}

// The JPEG with an EXIF segment saying how the camera was turned (1 to 8).
QByteArray WithOrientation(const QByteArray& jpeg, char orientation) {
    // One APP1 segment holding a little-endian TIFF block with a single entry, tag 0x0112
    // (orientation), a 16-bit number. The length 0x22 = 34 is made up of 2 for itself, 6 for
    // "Exif", 8 for the TIFF header, 2 for the entry count, 12 for the entry and 4 for the next
    // directory's offset. The literal is split after \x22 because the E that follows would
    // otherwise be read as another hex digit.
    const QByteArray exif(
        "\xff\xe1\x00\x22"
        "Exif\0\0"
        "II\x2a\0\x08\0\0\0"
        "\x01\0"
        "\x12\x01\x03\0\x01\0\0\0",
        28);
    // The segment goes right behind the two-byte start marker. The orientation is the low byte of
    // the entry's four-byte value; the seven zeros fill the rest of that value and the offset that
    // says no directory follows.
    return jpeg.left(2) + exif + orientation + QByteArray(7, '\0') + jpeg.mid(2);
}

TEST_F(PhotoFileTest, PhotosAreTurnedUprightAsQtTurnsThem) {
    // Four quadrants of four colours tell every turn and mirror apart.
    QImage quadrants(64, 32, QImage::Format_RGB32);
    // Indexed by 2 for the lower half plus 1 for the right half: red and green above, blue and
    // white below. Width and height differ, so orientations 5 to 8, which swap them, also show in
    // the size.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int y = 0; y < quadrants.height(); ++y) {
        for (int x = 0; x < quadrants.width(); ++x) {
            quadrants.setPixelColor(x, y, colours[(y >= 16 ? 2 : 0) + (x >= 32 ? 1 : 0)]);
        }
    }
    const QByteArray jpeg = Encoded(quadrants, "jpeg");
    for (char orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(int(orientation));
        const QByteArray turned = WithOrientation(jpeg, orientation);
        QBuffer buffer;
        buffer.setData(turned);
        QImageReader reader(&buffer);
        // Qt leaves the orientation alone unless asked, so without this line the reference picture
        // would not be turned.
        reader.setAutoTransform(true);
        const QImage upright = reader.read();
        ASSERT_FALSE(upright.isNull());
        const auto loaded = photo::LoadPhoto(Write(QStringLiteral("turned.jpg"), turned));
        ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(loaded));
        const auto& photo = std::get<photo::LoadedPhoto>(loaded);
        EXPECT_EQ(QSize(photo.width, photo.height), upright.size());
        // Must hold before the loop, because at<>() below takes its coordinates from Qt's picture.
        ASSERT_EQ(QSize(photo.bgr.cols, photo.bgr.rows), upright.size());
        // One point in each quadrant, 8 pixels in from the corner and at least 8 from the borders
        // between colours, where JPEG smears them.
        for (const QPoint at :
             {QPoint(8, 8), QPoint(upright.width() - 8, 8), QPoint(8, upright.height() - 8),
              QPoint(upright.width() - 8, upright.height() - 8)}) {
            const QColor expected = upright.pixelColor(at);
            // OpenCV takes the row first and stores blue, green, red. Any two of the four colours
            // differ by 255 in some channel, so a tolerance of 40 allows for JPEG loss and
            // differing decoders without mistaking one quadrant for another.
            const cv::Vec3b pixel = photo.bgr.at<cv::Vec3b>(at.y(), at.x());
            EXPECT_NEAR(pixel[2], expected.red(), 40) << at.x() << "," << at.y();
            EXPECT_NEAR(pixel[1], expected.green(), 40) << at.x() << "," << at.y();
            EXPECT_NEAR(pixel[0], expected.blue(), 40) << at.x() << "," << at.y();
        }
    }
}

// The reported size stays that of the file while the matrix shrinks to 1600 × 1200; the last
// check, 1600 * 3 = 1200 * 4, holds the proportions. JPEG and PNG must both come to the same
// result.
TEST_F(PhotoFileTest, LargePhotosAreDecodedSmallerWithTheirSizeKept) {
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::gray);
    for (const char* format : {"jpeg", "png"}) {
        const auto loaded =
            photo::LoadPhoto(Write(QStringLiteral("large.") + format, Encoded(large, format)));
        ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(loaded)) << format;
        const auto& photo = std::get<photo::LoadedPhoto>(loaded);
        EXPECT_EQ(photo.width, 4000);
        EXPECT_EQ(photo.height, 3000);
        EXPECT_EQ(std::max(photo.bgr.cols, photo.bgr.rows), 1600) << format;
        EXPECT_EQ(photo.bgr.cols * 3, photo.bgr.rows * 4);
    }
}

// The reader's answer to the file, run as the program runs it: with its memory limit.
QJsonObject ReaderAnswer(const std::string& path, int& status) {
    // The single quotes keep spaces in the paths together for the shell, and the discarded error
    // stream keeps messages out of the JSON.
    const std::string command = std::string("'") + PHOTO_READER + "' '" + path + "' 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    QByteArray answer;
    char chunk[4096];
    for (std::size_t read = 0; (read = std::fread(chunk, 1, sizeof chunk, output)) > 0;) {
        answer.append(chunk, static_cast<qsizetype>(read));
    }
    // pclose waits for the reader to finish and returns its wait status, which is zero only after
    // a normal exit with code 0. Output that is not JSON parses to an empty object, whose width
    // and height then read as 0.
    status = pclose(output);
    return QJsonDocument::fromJson(answer).object();
}

TEST_F(PhotoFileTest, PhonePhotosOfAnySizeAreReadWithinTheReadersMemory) {
    // 16320 × 12240 is 199.8 million pixels, just inside the limit of 200; at three bytes a pixel
    // it would take about 600 megabytes decoded whole. The progressive photo is smaller, but such
    // a file spreads every part of the picture over several scans.
    const struct {
        int width, height;
        bool progressive;
    } cases[] = {
        {9600, 6400, false},    // 61 megapixels
        {16320, 12240, false},  // 200 megapixels
        {8000, 6000, true},     // 48 megapixels, progressive
    };
    for (const auto& [width, height, progressive] : cases) {
        SCOPED_TRACE(std::to_string(width) + "×" + std::to_string(height));
        const std::string path = PathOf(QStringLiteral("phone.jpg"));
        ASSERT_TRUE(WriteTestJpeg(path, width, height, progressive));
        int status = -1;
        const QJsonObject answer = ReaderAnswer(path, status);
        EXPECT_EQ(status, 0) << QJsonDocument(answer).toJson().toStdString();
        EXPECT_EQ(answer[QStringLiteral("width")].toInt(), width);
        EXPECT_EQ(answer[QStringLiteral("height")].toInt(), height);
    }
}

TEST(PhotoReader, SaysWhyWhenThereIsNothingToRead) {
    cv::Mat plain(480, 640, CV_8UC3, cv::Scalar(200, 200, 205));
    cv::randn(plain, cv::Scalar(200, 200, 205), cv::Scalar(3, 3, 3));
    // Copying a cv::Mat shares its pixels, so without clone() the line would be drawn on `plain`
    // as well.
    cv::Mat lines = plain.clone();
    cv::line(lines, {40, 400}, {600, 60}, cv::Scalar(90, 90, 90), 3);  // a lead, no body
    // The rig's plate below the resistor: its lamp's glare, the frame's edge and the carpet.
    const auto rig = photo::LoadPhoto(RigPath("images/0063.jpg"));
    ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(rig));
    // A view of the lowest 170 rows, not a copy of them.
    const cv::Mat plate = std::get<photo::LoadedPhoto>(rig).bgr.rowRange(310, 480);
    const struct {
        const char* name;
        cv::Mat bgr;
        const char* reason;
    } cases[] = {
        {"1×1", cv::Mat(1, 1, CV_8UC3, cv::Scalar(0, 0, 255)), "too-small"},
        {"empty table", plain, "no-resistor"},
        {"a wire", lines, "no-resistor"},
        {"the rig's plate", plate, "no-resistor"},
    };
    for (const auto& [name, bgr, reason] : cases) {
        const photo::PhotoReading reading = photo::ReadPhoto(bgr);
        EXPECT_TRUE(reading.proposals.empty()) << name;
        EXPECT_EQ(reading.reason, reason) << name;
    }
}

}  // namespace
