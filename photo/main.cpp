// SPDX-License-Identifier: MIT
// rezistika-photo FILE: reads a resistor from a photo and prints the proposals as one JSON
// object; the program's `--read-photo` and its photo dialog run it, so that the program
// itself never loads OpenCV. A file it cannot read gets its refusal as JSON on standard
// output and one line on standard error, its own: the decoders' messages are silenced.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <variant>

#include "photo/PhotoFile.h"
#include "photo/PhotoReader.h"
#include "photo/ProcessLimits.h"
#include "photo/ReadingJson.h"

namespace {

// Standard error as the reader found it; the descriptor 2 itself goes to /dev/null, where
// libraries that print their own errors (libpng does) write.
int OwnStandardError() {
    const int own = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (own < 0 || null < 0) return STDERR_FILENO;
    dup2(null, STDERR_FILENO);
    close(null);
    return own;
}

void Write(int descriptor, const QByteArray& text) {
    const ssize_t written = write(descriptor, text.constData(), static_cast<size_t>(text.size()));
    static_cast<void>(written);
}

int Refuse(const photo::RefusalOutput& refusal, int lineDescriptor) {
    Write(STDOUT_FILENO, refusal.answer);
    Write(lineDescriptor, refusal.line);
    return EXIT_FAILURE;
}

// Decoders' warnings are no business of the caller's: the answer is the JSON and the line.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: rezistika-photo FILE\n", stderr);
        return 2;
    }
    const std::string file = argv[1];  // bytes, as the file system names it
    const int lineDescriptor = OwnStandardError();
    static const photo::RefusalOutput deadline = photo::RefusalOf(file, photo::Reason::Timeout);
    photo::LimitProcess(deadline.answer.constData(), deadline.line.constData(), lineDescriptor);
    qInstallMessageHandler(Quiet);
    try {
        const QCoreApplication application(argc, argv);
        auto loaded = photo::LoadPhoto(file);
        if (const auto* refusal = std::get_if<photo::PhotoRefusal>(&loaded)) {
            return Refuse(photo::RefusalOf(file, refusal->reason, refusal->facts), lineDescriptor);
        }
        const photo::LoadedPhoto& photo = std::get<photo::LoadedPhoto>(loaded);
        photo::PhotoReading reading;
        if (photo.colour) {
            reading = photo::ReadPhoto(photo.bgr);
        } else {
            reading.reason = photo::TextOf(photo::Reason::NoColour).code;
        }
        const double scale = static_cast<double>(photo.width) / photo.bgr.cols;
        const QByteArray json =
            photo::ReadingJson(QString::fromUtf8(file), photo.width, photo.height, reading, scale);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        std::fputc('\n', stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        return Refuse(photo::RefusalOf(file, photo::Reason::TooMuchMemory), lineDescriptor);
    } catch (const std::exception&) {
        return Refuse(photo::RefusalOf(file, photo::Reason::Failed), lineDescriptor);
    }
}
