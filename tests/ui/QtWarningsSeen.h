// SPDX-License-Identifier: MIT
#pragma once

// Qt's warnings (and worse) printed while an object of this lives, kept for the test to check
// that there were none; they still go on to the handler before it.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

class QtWarningsSeen {
  public:
    QtWarningsSeen() {
        Current() = this;
        previous_ = qInstallMessageHandler(&Keep);
    }
    ~QtWarningsSeen() {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    QtWarningsSeen(const QtWarningsSeen&) = delete;
    QtWarningsSeen& operator=(const QtWarningsSeen&) = delete;

    QStringList warnings() const {
        const QMutexLocker lock(&mutex_);
        return warnings_;
    }

  private:
    static QtWarningsSeen*& Current() {
        static QtWarningsSeen* current = nullptr;
        return current;
    }
    static void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        QtWarningsSeen* seen = Current();
        if (seen == nullptr) return;
        // The offscreen platform says so where it lacks what a desktop has (a menu's raise and
        // keyboard grab); that is the test's display, not the program.
        const bool platformLacks =
            message.startsWith(QStringLiteral("This plugin does not support"));
        if (type != QtDebugMsg && type != QtInfoMsg && !platformLacks) {
            const QMutexLocker lock(&seen->mutex_);
            seen->warnings_ << message;
        }
        if (seen->previous_ != nullptr) seen->previous_(type, context, message);
    }

    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList warnings_;
};
