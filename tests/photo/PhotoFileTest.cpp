// SPDX-License-Identifier: MIT
// Files the reader refuses, with the reason, before or instead of decoding them; pictures it
// decodes but finds no resistor on.

#include <gtest/gtest.h>

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <opencv2/imgproc.hpp>
#include <variant>

#include "RigPhotos.h"
#include "photo/JpegEnd.h"
#include "photo/PhotoFile.h"
#include "photo/PhotoReader.h"

namespace {

// Checks photo::LoadPhoto on files written to a temporary directory, photo::ReadPhoto on matrices
// in memory and photo::JpegIsComplete on raw bytes. One rig photo supplies the bytes for the
// valid, the cut and the resized JPEGs, while the oversized PNG is assembled chunk by chunk.
// LoadPhoto answers with a variant holding either a QString reason or a LoadedPhoto, so the tests
// assert which one it holds before taking it out.
QByteArray RigPhotoBytes() {
    QFile file(QString::fromStdString(RigPath("images/0000.jpg")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Highest byte first, as PNG stores its numbers: 20000 is 0x4E20 and gives 00 00 4E 20.
void AppendBigEndian(QByteArray& bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>(value >> shift));
}

QByteArray PngChunk(const QByteArray& kindAndData) {
    QByteArray chunk;
    // The length counts the data alone, without the four letters of the kind, but the checksum
    // below covers both. An IHDR of 17 bytes here is written with length 13.
    AppendBigEndian(chunk, static_cast<quint32>(kindAndData.size() - 4));
    chunk.append(kindAndData);
    AppendBigEndian(chunk, static_cast<quint32>(
                               crc32(0, reinterpret_cast<const Bytef*>(kindAndData.constData()),
                                     static_cast<uInt>(kindAndData.size()))));
    return chunk;
}

// A PNG claiming width × height 8-bit RGB pixels, with no pixel data.
QByteArray PngClaiming(quint32 width, quint32 height) {
    QByteArray header("IHDR");
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header.append("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk(header) + PngChunk("IDAT") +
           PngChunk("IEND");
}

// The rig photo with its frame header's size replaced (the last frame header: the first is
// its EXIF thumbnail's).
QByteArray JpegClaiming(quint16 width, quint16 height) {
    QByteArray bytes = RigPhotoBytes();
    // The pattern is the baseline frame marker, its segment length and 8 bits per sample. Height
    // follows at offset 5 and width at offset 7, both big-endian: 60000 is written as EA 60. A
    // missing marker gives -1, which the check below reports.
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

class PhotoFileTest : public ::testing::Test {
  protected:
    // The file closes when it goes out of scope, so its bytes are flushed before the caller opens
    // the returned path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = directory.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files; the
    // directory is deleted with the fixture.
    QTemporaryDir directory;
};

TEST_F(PhotoFileTest, RefusesWhatIsNoReadablePhoto) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder.jpg")));
    const QByteArray photo = RigPhotoBytes();
    // The files are written while this table is being initialised; missing.jpg is deliberately
    // only a path. The two huge files claim 400 and 3600 megapixels in their headers without
    // holding such an amount of pixels.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {directory.filePath(QStringLiteral("missing.jpg")), "нет такого файла"},
        {directory.filePath(QStringLiteral("folder.jpg")), "это папка, а не файл изображения"},
        {Write(QStringLiteral("empty.jpg"), {}), "файл пуст"},
        {Write(QStringLiteral("text.jpg"), "Not a picture, only text.\n"),
         "это не изображение или его формат не поддерживается"},
        {Write(QStringLiteral("half.jpg"), photo.left(photo.size() / 2)), "файл JPEG обрезан"},
        {Write(QStringLiteral("huge.png"), PngClaiming(20000, 20000)),
         "изображение больше 50 мегапикселей"},
        {Write(QStringLiteral("huge.jpg"), JpegClaiming(60000, 60000)),
         "изображение больше 50 мегапикселей"},
        {Write(QStringLiteral("noise.png"), QByteArray(4096, '\x5a')),
         "это не изображение или его формат не поддерживается"},
    };
    for (const auto& [path, reason] : cases) {
        const auto loaded = photo::LoadPhoto(path);
        // Stops the test here, as std::get on the other alternative would throw.
        ASSERT_TRUE(std::holds_alternative<QString>(loaded)) << path.toStdString();
        EXPECT_EQ(std::get<QString>(loaded).toStdString(), reason) << path.toStdString();
    }
}

TEST_F(PhotoFileTest, DecodesAPhotoAtItsOwnSize) {
    const auto loaded = photo::LoadPhoto(Write(QStringLiteral("rig.jpg"), RigPhotoBytes()));
    ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(loaded));
    const auto& photo = std::get<photo::LoadedPhoto>(loaded);
    EXPECT_EQ(photo.width, 640);
    EXPECT_EQ(photo.height, 480);
    EXPECT_EQ(photo.bgr.size(), cv::Size(640, 480));
    EXPECT_EQ(photo.bgr.type(), CV_8UC3);
}

TEST_F(PhotoFileTest, LargePhotosAreDecodedSmallerWithTheirSizeKept) {
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::gray);
    const QString path = directory.filePath(QStringLiteral("large.jpg"));
    ASSERT_TRUE(large.save(path));
    const auto loaded = photo::LoadPhoto(path);
    ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(loaded));
    const auto& photo = std::get<photo::LoadedPhoto>(loaded);
    EXPECT_EQ(photo.width, 4000);
    EXPECT_EQ(photo.height, 3000);
    EXPECT_LE(std::max(photo.bgr.cols, photo.bgr.rows), 1600);
    // Holds only if the 4:3 shape survives exactly, as with 1600×1200, where both sides are 4800;
    // one row too many or too few would fail.
    EXPECT_EQ(photo.bgr.cols * 3, photo.bgr.rows * 4);
}

TEST(PhotoReader, SaysWhyWhenThereIsNothingToRead) {
    cv::Mat plain(480, 640, CV_8UC3, cv::Scalar(200, 200, 205));
    cv::randn(plain, cv::Scalar(200, 200, 205), cv::Scalar(3, 3, 3));
    // A deep copy, since copying the cv::Mat itself would share pixels and draw the wire on the
    // empty table too.
    cv::Mat lines = plain.clone();
    cv::line(lines, {40, 400}, {600, 60}, cv::Scalar(90, 90, 90), 3);  // a lead, no body
    // The rig's plate below the resistor: its lamp's glare, the frame's edge and the carpet.
    const auto rig = photo::LoadPhoto(QString::fromStdString(RigPath("images/0063.jpg")));
    ASSERT_TRUE(std::holds_alternative<photo::LoadedPhoto>(rig));
    // A view of rows 310 to 479, not a copy; it shares the pixels of the loaded photo.
    const cv::Mat plate = std::get<photo::LoadedPhoto>(rig).bgr.rowRange(310, 480);
    const struct {
        const char* name;
        cv::Mat bgr;
        const char* reason;
    } cases[] = {
        {"1×1", cv::Mat(1, 1, CV_8UC3, cv::Scalar(0, 0, 255)),
         "Снимок слишком мал, чтобы различить резистор"},
        {"empty table", plain, "Резистор на фото не найден"},
        {"a wire", lines, "Резистор на фото не найден"},
        {"the rig's plate", plate, "Резистор на фото не найден"},
    };
    for (const auto& [name, bgr, reason] : cases) {
        const photo::PhotoReading reading = photo::ReadPhoto(bgr);
        EXPECT_TRUE(reading.proposals.empty()) << name;
        EXPECT_EQ(reading.reason, reason) << name;
    }
}

TEST(JpegEnd, TellsACompleteFileFromACutOne) {
    const QByteArray photo = RigPhotoBytes();
    const auto complete = [](const QByteArray& bytes) {
        return photo::JpegIsComplete(
            std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size())));
    };
    EXPECT_TRUE(complete(photo));
    // Bytes after the end marker are allowed, so looking only at a file's last two bytes would not
    // be enough.
    EXPECT_TRUE(complete(photo + QByteArray("trailing bytes")));
    EXPECT_FALSE(complete(photo.left(photo.size() - 2)));
    EXPECT_FALSE(complete(photo.left(600)));
    // A thumbnail's end marker inside an APP1 segment ends no image.
    QByteArray withThumbnail("\xff\xd8\xff\xe1\x00\x06\xff\xd9\x00\x00\xff\xda\x00\x02\x12\x34",
                             16);
    // The APP1 length of 6 counts its own two bytes, so FF D9 00 00 is segment data to be skipped.
    // The scan that follows holds 12 34 and then stops, with no end marker until the next line
    // adds one.
    EXPECT_FALSE(complete(withThumbnail));
    EXPECT_TRUE(complete(withThumbnail + QByteArray("\xff\xd9", 2)));
}

}  // namespace
