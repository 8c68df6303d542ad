// SPDX-License-Identifier: MIT
#include "DisplayStart.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's category names are static strings
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
}

// The first warning says why (the X11 platform: "could not connect to display :1"); the fatal
// message itself is the general advice that no platform could start.
void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        QString reason = text.section(u'\n', 0, 0);
        for (const HeldMessage& message : Held()) {
            if (message.type == QtWarningMsg) {
                reason = message.text;
                break;
            }
        }
        std::fflush(stdout);
        std::_Exit(NoDisplayExitCode(reason));
    }
    Held().append({type, context.category, text});
}

}  // namespace

DisplayStart::DisplayStart() : previous_(qInstallMessageHandler(HoldOrExit)) {}

DisplayStart::~DisplayStart() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        if (previous_ != nullptr) {
            previous_(message.type, context, message.text);
        } else {
            std::fprintf(
                stderr, "%s\n",
                qFormatLogMessage(message.type, context, message.text).toLocal8Bit().constData());
        }
    }
    Held().clear();
}
