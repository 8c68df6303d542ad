/*
 * Keeps the list of results in an editable text field and lets the user clear, save or copy it
 * from a context menu. The field's text is the only store: append() adds to it, and saving and
 * copying read it back, so what the user typed there counts too. The menu's entries run the
 * handlers given to the constructor, not this class's own methods. Saving goes from the dialog
 * through saveTo(), which encodes the text for the locale and throws when the file cannot be
 * written.
 */
#include "ui/ResultsList.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <stdexcept>

#include "settings/FileBytes.h"
#include "ui/EventHook.h"
#include "ui/FormBuilder.h"
#include "ui/LocaleEncoding.h"
#include "ui/ModalDialogs.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Shift+F10 and the menu key open a context menu.
bool IsMenuKey(const QKeyEvent& key) {
    // The menu key counts with any modifiers, F10 with Shift alone: Ctrl+Shift+F10 is not taken.
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

// The lambdas below hold this pointer, so the object must stay in place for as long as the field
// can send events.
ResultsList::ResultsList(const FormBuilder& build, Handlers handlers)
    : form_(build.form()),
      memo_(build.add<QPlainTextEdit>(&form_, u"Memo1"_s, {504, 232, 137, 257})),
      menu_(new QMenu(&form_)) {
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Replaces the editor's built-in menu with a signal, whose position is in viewport coordinates
    // and so is mapped from the viewport.
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        memo_, &QPlainTextEdit::customContextMenuRequested, &form_,
        [this](const QPoint& at) { menu_->popup(memo_->viewport()->mapToGlobal(at)); });
    // Tab leaves the list; the menu also opens from the keyboard, at the text cursor.
    memo_->setTabChangesFocus(true);
    memo_->setAccessibleName(u"Результаты"_s);
    HookEvents(memo_, [this](QEvent* event) {
        const bool menuKey =
            (event->type() == QEvent::ContextMenu &&
             static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) ||
            (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event)));
        if (menuKey) popupAtCursor();
        return menuKey;
    });

    menu_->setObjectName(u"PopupMenu1"_s);
    build.menuItem(menu_, u"N1"_s, u"Очистить"_s, std::move(handlers.clear));
    build.menuItem(menu_, u"N2"_s, u"Сохранить"_s, std::move(handlers.save));
    build.menuItem(menu_, u"N3"_s, u"Сопировать"_s, std::move(handlers.copy));
}

// A real menu key brings both a keyboard context-menu event and the key itself; the second
// finds the menu open.
void ResultsList::popupAtCursor() {
    if (menu_->isVisible()) return;
    menu_->popup(memo_->viewport()->mapToGlobal(memo_->cursorRect().bottomLeft()));
}

void ResultsList::append(const QString& line) {
    const QString text = memo_->toPlainText();
    // The list keeps the ending it has. "A" added to an empty list gives "A" and a break; "B"
    // after an "A" typed without a break goes on a new line and leaves no break behind it.
    const bool endsWithBreak = text.isEmpty() || text.endsWith(u'\n');
    // A cursor of its own inserts the line, so the user's selection is not replaced by it.
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(endsWithBreak ? line + u'\n' : u'\n' + line);
}

void ResultsList::clear() { memo_->clear(); }

// Made on the first save and then reused; the form owns it.
QFileDialog& ResultsList::saveDialog() {
    if (saveDialog_ == nullptr) {
        saveDialog_ = new QFileDialog(&form_);
        saveDialog_->setObjectName(u"SaveDialog1"_s);
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setNameFilters({u"Текстовый файл (*.txt)"_s, u"Все файлы (*.*)"_s});
        saveDialog_->setDefaultSuffix(u"txt"_s);
    }
    return *saveDialog_;
}

void ResultsList::save() {
    QFileDialog& dialog = saveDialog();
    if (RunModal(dialog) != QDialog::Accepted) return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return;
    saveTo(chosen.first());
    // Not reached when saveTo throws. The next save starts with this file selected.
    dialog.selectFile(chosen.first());
}

// The list's text as it stands, every line break as CR LF, in the locale's code page, with no
// byte-order mark; the file is replaced only once all of it is written.
void ResultsList::saveTo(const QString& fileName) const {
    QString text = memo_->toPlainText();
    // Done before encoding, while a break is still the one character the field uses: A, LF, B
    // becomes A, CR, LF, B.
    text.replace(u'\n', u"\r\n"_s);
    QStringEncoder encoder = LocaleEncoder();
    const QByteArray bytes = encoder.encode(text);
    if (const auto failure = settings::ReplaceFileBytes(
            fileName.toStdU16String(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        // The failure leaves as an exception with the file and the cause in its text, so whoever
        // calls save() must be ready to catch it.
        throw std::runtime_error(
            u"Не удалось сохранить список в файл %1: %2"_s
                .arg(QDir::toNativeSeparators(fileName), QString::fromStdString(*failure))
                .toStdString());
    }
}

void ResultsList::copy() const {
    const QTextCursor cursor = memo_->textCursor();
    // The selection is taken as a fragment because selectedText() would give paragraph separators
    // in place of line breaks. With nothing selected the whole list is copied.
    const QString text =
        cursor.hasSelection() ? cursor.selection().toPlainText() : memo_->toPlainText();
    QApplication::clipboard()->setText(text);
}

}  // namespace ui
