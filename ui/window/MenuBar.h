// SPDX-License-Identifier: MIT
#pragma once

// The window's menu bar: «Файл», «Правка» and «Справка». Items the context menus carry too are
// the very same actions, so each runs one slot wherever it is chosen; in the bar they read as
// the bar words them, with its mnemonics, while one of its menus is open, and as the context
// menu words them otherwise. F10 opens the first menu; the arrows go on from there; Escape
// or F10 closes the menu and gives the keys back. The bar never holds the keys with no menu open
// (Alt alone does nothing), as no mark of the window's style would show it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

class MenuBar {
  public:
    // The context menus' items the bar shows too.
    struct SharedItems {
        QAction* openPhoto;       // N6
        QAction* pastePhoto;      // N7
        QAction* saveList;        // N2, given Ctrl+S here
        QAction* coloursByValue;  // N4
        QAction* smdCode;         // N5
        QAction* copyList;        // N3
        QAction* clearList;       // N1
    };

    MenuBar(QMainWindow& window, const SharedItems& shared);

    // The bar's own items: N8 «Выход», N9 «Как читать полосы», N10 «О программе», N11 «О Qt».
    QAction* exitItem() const { return exit_; }
    QAction* helpItem() const { return help_; }
    QAction* aboutItem() const { return about_; }
    QAction* aboutQtItem() const { return aboutQt_; }

  private:
    // A menu of the bar, its shared items worded as the bar words them while it is open.
    QMenu* addMenu(const QString& name, const QString& title,
                   const std::vector<std::pair<QAction*, QString>>& sharedItems);

    QMenuBar* bar_;
    QAction* exit_ = nullptr;
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* aboutQt_ = nullptr;
    QPointer<QWidget> keysBefore_;
    // The context of the connections that use this part: it goes first when the part goes,
    // so that the application's focus changes during the window's teardown reach no dead part.
    QObject connections_;
};

}  // namespace ui
