// SPDX-License-Identifier: MIT
// rezistika-photo FILE: reads a resistor from a photo and prints the proposals as one JSON
// object; the program's `--read-photo` and its photo dialog run it, so that the program
// itself never loads OpenCV.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <variant>

#include "photo/PhotoFile.h"
#include "photo/PhotoReader.h"
#include "photo/ProcessLimits.h"
#include "photo/ReadingJson.h"

namespace {

int Fail(const QString& file, const QString& reason) {
    std::fputs(QStringLiteral("rezistika: %1: %2\n").arg(file, reason).toUtf8().constData(),
               stderr);
    return EXIT_FAILURE;
}

// Decoders' warnings are no business of the caller's: the answer is the JSON or the one line.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: rezistika-photo FILE\n", stderr);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    static const QByteArray deadline =
        QStringLiteral("rezistika: %1: чтение фото заняло слишком много времени\n")
            .arg(file)
            .toUtf8();
    photo::LimitProcess(deadline.constData());
    qInstallMessageHandler(Quiet);
    try {
        const QCoreApplication application(argc, argv);
        auto loaded = photo::LoadPhoto(file);
        if (const QString* reason = std::get_if<QString>(&loaded)) return Fail(file, *reason);
        const photo::LoadedPhoto& photo = std::get<photo::LoadedPhoto>(loaded);
        const photo::PhotoReading reading = photo::ReadPhoto(photo.bgr);
        const double scale = static_cast<double>(photo.width) / photo.bgr.cols;
        const QByteArray json = photo::ReadingJson(file, photo.width, photo.height, reading, scale);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        std::fputc('\n', stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        return Fail(file, QStringLiteral("не хватило памяти, чтобы прочитать фото"));
    } catch (const std::exception&) {
        return Fail(file, QStringLiteral("фото не удалось прочитать"));
    }
}
