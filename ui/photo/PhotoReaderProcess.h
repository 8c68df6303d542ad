// SPDX-License-Identifier: MIT
#pragma once

// Reads a photo in a child process, `rezistika --read-photo FILE` by default, so that the
// reader's libraries never load into the window and the window stays responsive while it
// works.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

#include "ui/photo/PhotoReadout.h"

namespace ui {

// The program that reads photos and its arguments; the photo's path follows them.
struct PhotoReaderCommand {
    QString program;
    QStringList arguments;
};

// This program with --read-photo, unless SetPhotoReaderCommand chose another.
PhotoReaderCommand CurrentPhotoReaderCommand();
// Points the window at another reader (tests use a fake one); empty restores the default.
void SetPhotoReaderCommand(std::optional<PhotoReaderCommand> command);

class PhotoReaderProcess : public QObject {
    Q_OBJECT

  public:
    explicit PhotoReaderProcess(QObject* parent);
    ~PhotoReaderProcess() override;

    // Starts reading the photo; a reading still running is stopped first. One of the
    // signals follows, unless the reading is stopped.
    void start(const QString& path);
    // Stops the reading still running, if any: the child is killed and no signal follows.
    void stop();
    bool running() const { return process_ != nullptr; }

  signals:
    void read(const ui::PhotoReadout& readout);
    void failed(const QString& message);  // in Russian, one line

  private:
    // Whether the reader has printed more than any answer holds: it is then stopped unread.
    bool printedTooMuch();
    void failTooLong();
    void finish(int exitCode, QProcess::ExitStatus status);
    void fail(const QString& message);

    QProcess* process_ = nullptr;
    QString path_;  // of the photo being read
};

}  // namespace ui
