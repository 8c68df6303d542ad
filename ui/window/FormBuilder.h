// SPDX-License-Identifier: MIT
#pragma once

// Building the window: every control is created, named and placed in one step by the part
// that owns it; the window connects the controls' signals to its slots, guarded.

#include <QRect>
#include <QString>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "ui/dialogs/ErrorBox.h"

class QAction;
class QMenu;
class QTimer;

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

    // A static-text label of the form's numbering, with its text.
    StaticText* label(QWidget* parent, int number, QRect geometry, const QString& text = {}) const;

    // A repeating timer, stopped.
    QTimer* timer(const QString& name, int intervalMs) const;

    // A context-menu item.
    static QAction* menuItem(QMenu* menu, const QString& name, const QString& text);
    // The same with a shortcut that works while the menu is closed: the window holds the item
    // too.
    QAction* menuItem(QMenu* menu, const QString& name, const QString& text,
                      const QKeySequence& shortcut) const;

    // Connects a control's signal to `handler`, which may take the control as its sender.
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

    // The same with a receiver's slot, which may take the control as its sender.
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void connect(Sender* sender, Signal signal, Receiver* receiver, Slot slot) const {
        if constexpr (std::is_invocable_v<Slot, Receiver*, Sender*>) {
            connect(sender, signal, [receiver, slot](Sender* from) { (receiver->*slot)(from); });
        } else {
            connect(sender, signal, [receiver, slot] { (receiver->*slot)(); });
        }
    }

  private:
    QWidget& form_;
};

}  // namespace ui
