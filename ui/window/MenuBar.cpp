// SPDX-License-Identifier: MIT
#include "ui/window/MenuBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

#include "ui/widgets/EventHook.h"
#include "ui/window/FormBuilder.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The window's style without Alt alone handing the keys to the bar: only the bar's title
// would show it, and Fusion draws no mark there, so the keys typed next would vanish. Alt
// with a menu's letter still opens the menu.
class NoLoneAltStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

}  // namespace

MenuBar::MenuBar(QMainWindow& window, const SharedItems& shared) : bar_(window.menuBar()) {
    bar_->setObjectName(u"MainMenu"_s);
    auto* style = new NoLoneAltStyle(QApplication::style()->name());
    style->setParent(bar_);
    bar_->setStyle(style);
    shared.saveList->setShortcut(Qt::CTRL | Qt::Key_S);

    QMenu* file =
        addMenu(u"FileMenu"_s, QCoreApplication::translate("MenuBar", "&Файл"),
                {{shared.openPhoto, QCoreApplication::translate("MenuBar", "&Открыть фото…")},
                 {shared.pastePhoto, QCoreApplication::translate("MenuBar", "&Вставить фото")},
                 {shared.saveList, QCoreApplication::translate("MenuBar", "&Сохранить список…")}});
    file->addSeparator();
    exit_ = FormBuilder::menuItem(file, u"N8"_s, QCoreApplication::translate("MenuBar", "В&ыход"));
    exit_->setShortcut(Qt::CTRL | Qt::Key_Q);

    addMenu(u"EditMenu"_s, QCoreApplication::translate("MenuBar", "&Правка"),
            {{shared.coloursByValue, QCoreApplication::translate("MenuBar", "&Цвета по номиналу…")},
             {shared.smdCode, QCoreApplication::translate("MenuBar", "SMD-ко&д…")},
             {shared.copyList, QCoreApplication::translate("MenuBar", "&Копировать список")},
             {shared.clearList, QCoreApplication::translate("MenuBar", "&Очистить список")}});

    QMenu* help = addMenu(u"HelpMenu"_s, QCoreApplication::translate("MenuBar", "&Справка"), {});
    help_ = FormBuilder::menuItem(help, u"N9"_s,
                                  QCoreApplication::translate("MenuBar", "&Как читать полосы"));
    help_->setShortcut(Qt::Key_F1);
    help->addSeparator();
    about_ = FormBuilder::menuItem(help, u"N10"_s,
                                   QCoreApplication::translate("MenuBar", "О &программе"));
    aboutQt_ =
        FormBuilder::menuItem(help, u"N11"_s, QCoreApplication::translate("MenuBar", "&О Qt"));
    about_->setMenuRole(QAction::AboutRole);
    aboutQt_->setMenuRole(QAction::AboutQtRole);

    // Where the keys went before the bar took them (Alt with a menu's letter), to give them back.
    QObject::connect(qApp, &QApplication::focusChanged, &connections_,
                     [this](QWidget* old, QWidget* now) {
                         if (now == bar_ && old != nullptr) keysBefore_ = old;
                     });

    // As in GNOME and Windows programs; Qt's menu bar only knows Alt.
    auto* f10 = new QShortcut(Qt::Key_F10, &window);
    f10->setObjectName(u"MenuBarKey"_s);
    QObject::connect(f10, &QShortcut::activated, &connections_, [this, file] {
        bar_->setActiveAction(file->menuAction());
        file->setActiveAction(file->actions().constFirst());
    });
}

QMenu* MenuBar::addMenu(const QString& name, const QString& title,
                        const std::vector<std::pair<QAction*, QString>>& sharedItems) {
    QMenu* menu = bar_->addMenu(title);
    menu->setObjectName(name);
    std::vector<std::pair<QAction*, QString>> contextTexts;
    for (const auto& [item, barText] : sharedItems) {
        menu->addAction(item);
        contextTexts.emplace_back(item, item->text());
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [sharedItems] {
        for (const auto& [item, text] : sharedItems) item->setText(text);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [contextTexts] {
        for (const auto& [item, text] : contextTexts) item->setText(text);
    });
    // Qt's own Escape leaves the bar holding the keys with its title marked, a mark the Fusion
    // style does not draw: the keys then vanish into a bar that looks idle. Escape (or F10
    // again) closes the menu instead, and the keys go back where they were, as in GNOME.
    HookEvents(menu, [this, menu](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool closing = key->key() == Qt::Key_Escape || key->key() == Qt::Key_F10;
        if (!closing || key->modifiers() != Qt::NoModifier) return false;
        menu->hide();
        if (bar_->hasFocus() && keysBefore_ != nullptr) keysBefore_->setFocus(Qt::OtherFocusReason);
        return true;
    });
    return menu;
}

}  // namespace ui
