// SPDX-License-Identifier: MIT
#include "ui/photo/PhotoReaderProcess.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <utility>

#include "ui/text/DecimalSeparator.h"
#include "ui/text/PhotoReaderWording.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

std::optional<PhotoReaderCommand>& ChosenCommand() {
    static std::optional<PhotoReaderCommand> command;
    return command;
}

// Why the reader refused the photo, from the refusal it answers with; never a line of its
// standard error, where libraries write their own.
QString RefusalReason(const QByteArray& output) {
    return PhotoReaderWords(QJsonDocument::fromJson(output).object(), "refusal"_L1);
}

// A killed reader has ended by then, unless the system holds it.
constexpr int kKilledEndsWithin = 200;  // ms

// A reader's answer is a few kilobytes; one that prints more than this is stopped unread.
constexpr qint64 kLongestAnswer = 1 << 20;

}  // namespace

PhotoReaderCommand CurrentPhotoReaderCommand() {
    if (ChosenCommand()) return *ChosenCommand();
    return {QCoreApplication::applicationFilePath(), {u"--read-photo"_s}};
}

void SetPhotoReaderCommand(std::optional<PhotoReaderCommand> command) {
    ChosenCommand() = std::move(command);
}

PhotoReaderProcess::PhotoReaderProcess(QObject* parent) : QObject(parent) {}

PhotoReaderProcess::~PhotoReaderProcess() { stop(); }

void PhotoReaderProcess::start(const QString& path) {
    stop();
    const PhotoReaderCommand command = CurrentPhotoReaderCommand();
    path_ = path;
    process_ = new QProcess(this);
    connect(process_, &QProcess::finished, this, &PhotoReaderProcess::finish);
    for (const auto printed :
         {&QProcess::readyReadStandardOutput, &QProcess::readyReadStandardError}) {
        connect(process_, printed, this, [this] {
            if (printedTooMuch()) failTooLong();
        });
    }
    connect(process_, &QProcess::errorOccurred, this,
            [this, program = command.program](auto error) {
                if (error == QProcess::FailedToStart) {
                    fail(tr("Не удалось запустить чтение фото: %1").arg(program));
                }
            });
    process_->start(command.program, command.arguments + QStringList{path});
}

void PhotoReaderProcess::stop() {
    QProcess* process = std::exchange(process_, nullptr);
    if (process == nullptr) return;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        if (!process->waitForFinished(kKilledEndsWithin)) {
            // Stuck where a kill cannot reach it yet (a file on a stalled mount): left to end
            // on its own and never waited for, not even by its destructor.
            process->setParent(nullptr);
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            return;
        }
    }
    // Stopping may happen inside one of the process's own signals.
    process->deleteLater();
}

// QProcess keeps what the reader prints until it is read, so what it holds is what the
// reader has printed.
bool PhotoReaderProcess::printedTooMuch() {
    const qint64 output = process_->bytesAvailable();
    process_->setReadChannel(QProcess::StandardError);
    const qint64 errors = process_->bytesAvailable();
    process_->setReadChannel(QProcess::StandardOutput);
    return std::max(output, errors) > kLongestAnswer;
}

void PhotoReaderProcess::failTooLong() { fail(tr("ответ программы чтения фото слишком длинный")); }

void PhotoReaderProcess::finish(int exitCode, QProcess::ExitStatus status) {
    if (printedTooMuch()) return failTooLong();
    const QByteArray output = process_->readAllStandardOutput();
    const QString error = RefusalReason(output);
    if (status != QProcess::NormalExit) return fail(tr("Чтение фото прервалось, не дав ответа"));
    if (exitCode == 1) {
        return fail(error.isEmpty() ? tr("Фото не читается")
                                    : tr("Фото не читается: %1").arg(error));
    }
    const auto readout = exitCode == 0 ? ReadPhotoReadout(output, DecimalSeparator())
                                       : std::optional<PhotoReadout>();
    if (!readout) return fail(tr("Чтение фото дало ответ, которого окно не понимает"));
    stop();
    emit read(*readout);
}

void PhotoReaderProcess::fail(const QString& message) {
    stop();
    emit failed(message);
}

}  // namespace ui
