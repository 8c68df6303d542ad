#pragma once

// Building the window: every control is created, named, placed and connected in one step, so
// no later pass has to find it again by name.

#include <QAction>
#include <QMenu>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "ui/ErrorBox.h"

namespace ui {

class StaticText;

class FormBuilder {
  public:
    // Handlers run with `form` as the owner of their error boxes.
    explicit FormBuilder(QWidget& form) : form_(form) {}

    QWidget& form() const { return form_; }

    // A control made as a child of `parent`, named and placed.
    template <typename Control>
    Control* add(QWidget* parent, const QString& name, QRect geometry) const {
        auto* control = new Control(parent);
        control->setObjectName(name);
        control->setGeometry(geometry);
        return control;
    }

    // The same, with `signal` connected to `handler`, which may take the control as its
    // sender.
    template <typename Control, typename Signal, typename Handler>
    Control* add(QWidget* parent, const QString& name, QRect geometry, Signal signal,
                 Handler handler) const {
        Control* control = add<Control>(parent, name, geometry);
        connect(control, signal, std::move(handler));
        return control;
    }

    // A static-text label of the form's numbering, with its text.
    StaticText* label(QWidget* parent, int number, QRect geometry, const QString& text = {}) const;

    // A repeating timer, stopped, that runs `handler` at each tick.
    template <typename Handler>
    QTimer* timer(const QString& name, int intervalMs, Handler handler) const {
        auto* timer = new QTimer(&form_);
        timer->setObjectName(name);
        timer->setInterval(intervalMs);
        connect(timer, &QTimer::timeout, std::move(handler));
        return timer;
    }

    // A context-menu item that runs `handler` when chosen.
    template <typename Handler>
    QAction* menuItem(QMenu* menu, const QString& name, const QString& text,
                      Handler handler) const {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, std::move(handler));
        return item;
    }

  private:
    // What the handler throws reaches the error box; Qt's signal delivery never sees it.
    template <typename Sender, typename Signal, typename Handler>
    void connect(Sender* sender, Signal signal, Handler handler) const {
        if constexpr (std::is_invocable_v<Handler, Sender*>) {
            QObject::connect(
                sender, signal, &form_,
                Guarded(&form_, [sender, handler = std::move(handler)] { handler(sender); }));
        } else {
            QObject::connect(sender, signal, &form_, Guarded(&form_, std::move(handler)));
        }
    }

    QWidget& form_;
};

}  // namespace ui
