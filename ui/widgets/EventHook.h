// SPDX-License-Identifier: MIT
#pragma once

// A function that sees the events of an object before the object does; an event it returns
// true for goes no further. The hook lives as long as the object.

#include <QObject>
#include <functional>

class QEvent;

namespace ui {

class EventHook : public QObject {
  public:
    EventHook(QObject* target, std::function<bool(QEvent*)> hook);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool(QEvent*)> hook_;
};

inline void HookEvents(QObject* target, std::function<bool(QEvent*)> hook) {
    new EventHook(target, std::move(hook));
}

}  // namespace ui
