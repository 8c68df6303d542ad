// SPDX-License-Identifier: MIT
#include "ui/widgets/EventHook.h"

namespace ui {

// Passes the target's events to a stored function through Qt's event filter; as the target's
// child, the hook is deleted with it.
EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> hook)
    : QObject(target), hook_(std::move(hook)) {
    target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) {
    return watched == parent() && hook_(event);
}

}  // namespace ui
