// SPDX-License-Identifier: MIT
#include "ui/PhotoReaderProcess.h"

#include <QCoreApplication>
#include <utility>

#include "ui/DecimalSeparator.h"
#include "ui/PhotoReaderWording.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The one place the chosen command is kept, for the whole program; it is returned by reference so
// that SetPhotoReaderCommand can assign to it.
std::optional<PhotoReaderCommand>& ChosenCommand() {
    static std::optional<PhotoReaderCommand> command;
    return command;
}

// Why the reader refused the photo: the first line of its standard error that holds anything,
// without the "rezistika: FILE: " it starts with.
QString RefusalReason(const QByteArray& output, const QString& path) {
    for (const QByteArray& line : output.split('\n')) {
        QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty()) continue;
        // The order matters: the path comes to the front only once the program name is gone. For
        // a.png, "rezistika: a.png: no image" becomes "a.png: no image", then "no image".
        for (const QString& prefix : {u"rezistika: "_s, path + u": "_s}) {
            if (text.startsWith(prefix) && text.size() > prefix.size())
                text.remove(0, prefix.size());
        }
        return text;
    }
    return {};
}

// A reader's answer is a few kilobytes; one that prints more than this is stopped unread.
constexpr qint64 kLongestAnswer = 1 << 20;

}  // namespace

// By default the program runs itself with --read-photo, and start() adds the photo's path as the
// last argument.
PhotoReaderCommand CurrentPhotoReaderCommand() {
    if (ChosenCommand()) return *ChosenCommand();
    return {QCoreApplication::applicationFilePath(), {u"--read-photo"_s}};
}

// An empty optional brings the default back. A reading already running keeps the command it was
// started with.
void SetPhotoReaderCommand(std::optional<PhotoReaderCommand> command) {
    ChosenCommand() = std::move(command);
}

PhotoReaderProcess::PhotoReaderProcess(QObject* parent) : QObject(parent) {}

PhotoReaderProcess::~PhotoReaderProcess() { stop(); }

// One reading at a time: an earlier one is stopped first, and its leftover output cleared so that
// it cannot mix with the new answer.
void PhotoReaderProcess::start(const QString& path) {
    stop();
    const PhotoReaderCommand command = CurrentPhotoReaderCommand();
    path_ = path;
    output_.clear();
    errors_.clear();
    process_ = new QProcess(this);
    connect(process_, &QProcess::finished, this, &PhotoReaderProcess::finish);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PhotoReaderProcess::take);
    connect(process_, &QProcess::readyReadStandardError, this, &PhotoReaderProcess::take);
    connect(process_, &QProcess::errorOccurred, this,
            [this, program = command.program](auto error) {
                // A process that fails to start never emits finished, so it is reported here. A
                // crash does emit it and is left to finish(), which keeps the failure from being
                // told twice.
                if (error == QProcess::FailedToStart) {
                    fail(tr("Не удалось запустить чтение фото: %1").arg(program));
                }
            });
    process_->start(command.program, command.arguments + QStringList{path});
}

void PhotoReaderProcess::stop() {
    // The member is emptied first, so a nested call finds nothing to stop.
    QProcess* process = std::exchange(process_, nullptr);
    if (process == nullptr) return;
    // Cut off before the kill, whose own signals would otherwise reach finish() and take(), where
    // process_ is already null.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
    }
    // Stopping may happen inside one of the process's own signals.
    process->deleteLater();
}

// The output is taken as it comes, so that little more than the longest answer is ever held.
bool PhotoReaderProcess::take() {
    output_ += process_->readAllStandardOutput();
    errors_ += process_->readAllStandardError();
    if (output_.size() <= kLongestAnswer && errors_.size() <= kLongestAnswer) return true;
    fail(tr("ответ программы чтения фото слишком длинный"));
    return false;
}

void PhotoReaderProcess::finish(int exitCode, QProcess::ExitStatus status) {
    // Output may still be waiting when the process ends, so it is drained before the answer is
    // judged.
    if (!take()) return;
    const QByteArray output = std::exchange(output_, {});
    const QString error = RefusalReason(std::exchange(errors_, {}), path_);
    if (status != QProcess::NormalExit) return fail(tr("Чтение фото прервалось, не дав ответа"));
    // Exit code 1 is the reader's refusal, with its reason on standard error. Any other code but 0
    // gives no readout and ends as an answer not understood.
    if (exitCode == 1) {
        return fail(error.isEmpty() ? tr("Фото не читается")
                                    : tr("Фото не читается: %1").arg(PhotoReaderWords(error)));
    }
    const auto readout = exitCode == 0 ? ReadPhotoReadout(output, DecimalSeparator())
                                       : std::optional<PhotoReadout>();
    if (!readout) return fail(tr("Чтение фото дало ответ, которого окно не понимает"));
    // Stopped before the signal, here and in fail(), so that a receiver may call start() at once
    // without its new process being stopped on return.
    stop();
    emit read(*readout);
}

void PhotoReaderProcess::fail(const QString& message) {
    stop();
    emit failed(message);
}

}  // namespace ui
