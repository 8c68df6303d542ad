// SPDX-License-Identifier: MIT
#include "ui/window/ResultsList.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

#include "files/FileReplace.h"
#include "ui/dialogs/ErrorBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/text/ApplicationTitle.h"
#include "ui/text/LocaleEncoding.h"
#include "ui/text/WriteFailureText.h"
#include "ui/widgets/EventHook.h"
#include "ui/window/FormBuilder.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Shift+F10 and the menu key open a context menu.
bool IsMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

ResultsList::ResultsList(const FormBuilder& build)
    : form_(build.form()),
      memo_(build.add<QPlainTextEdit>(&form_, u"Memo1"_s, {504, 232, 137, 257})),
      menu_(new QMenu(&form_)),
      clear_(
          build.menuItem(menu_, u"N1"_s, QCoreApplication::translate("ResultsList", "Очистить"))),
      save_(
          build.menuItem(menu_, u"N2"_s, QCoreApplication::translate("ResultsList", "Сохранить"))),
      copy_(build.menuItem(menu_, u"N3"_s,
                           QCoreApplication::translate("ResultsList", "Сопировать"))) {
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        memo_, &QPlainTextEdit::customContextMenuRequested, &form_,
        [this](const QPoint& at) { menu_->popup(memo_->viewport()->mapToGlobal(at)); });
    // Tab leaves the list; the menu also opens from the keyboard, at the text cursor.
    memo_->setTabChangesFocus(true);
    memo_->setAccessibleName(QCoreApplication::translate("ResultsList", "Результаты"));
    HookEvents(memo_, [this](QEvent* event) {
        const bool menuKey =
            (event->type() == QEvent::ContextMenu &&
             static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) ||
            (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event)));
        if (menuKey) popupAtCursor();
        return menuKey;
    });
    menu_->setObjectName(u"PopupMenu1"_s);
}

// A real menu key brings both a keyboard context-menu event and the key itself; the second
// finds the menu open.
void ResultsList::popupAtCursor() {
    if (menu_->isVisible()) return;
    menu_->popup(memo_->viewport()->mapToGlobal(memo_->cursorRect().bottomLeft()));
}

void ResultsList::append(const QString& line) {
    const QString text = memo_->toPlainText();
    const bool endsWithBreak = text.isEmpty() || text.endsWith(u'\n');
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(endsWithBreak ? line + u'\n' : u'\n' + line);
}

void ResultsList::clear() { memo_->clear(); }

QFileDialog& ResultsList::saveDialog() {
    if (saveDialog_ == nullptr) {
        saveDialog_ = new QFileDialog(&form_);
        saveDialog_->setObjectName(u"SaveDialog1"_s);
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setNameFilters(
            {QCoreApplication::translate("ResultsList", "Текстовый файл (*.txt)"),
             QCoreApplication::translate("ResultsList", "Все файлы (*.*)")});
        saveDialog_->setDefaultSuffix(u"txt"_s);
    }
    return *saveDialog_;
}

void ResultsList::save() {
    QFileDialog& dialog = saveDialog();
    if (RunModal(dialog) != QDialog::Accepted) return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return;
    if (saveTo(chosen.first())) memo_->document()->setModified(false);
    dialog.selectFile(chosen.first());
}

bool ResultsList::unsaved() const {
    return memo_->document()->isModified() && !memo_->toPlainText().trimmed().isEmpty();
}

bool ResultsList::allowClose() {
    if (!unsaved()) return true;
    QMessageBox question(
        QMessageBox::Question, ApplicationTitle(),
        QCoreApplication::translate("ResultsList", "Сохранить список результатов?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
    question.setDefaultButton(QMessageBox::Save);
    switch (RunModal(question)) {
        case QMessageBox::Save:
            save();
            return !unsaved();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

// The list's text as typed: the document's own characters, no-break spaces among them (its
// plain-text form would turn them into spaces), with each paragraph break and each line break
// typed with Shift+Enter as CR LF.
QString ResultsList::savedText() const {
    QString text = memo_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

// Asks whether to save in UTF-8 a list that holds characters the code page lacks.
bool ResultsList::confirmUtf8(const QString& outside, const char* codeset) const {
    constexpr qsizetype kShown = 20;
    const QList<uint> all = outside.toUcs4();
    QStringList characters;
    for (qsizetype i = 0; i < std::min(all.size(), kShown); ++i) {
        const auto character = static_cast<char32_t>(all[i]);
        characters += QString::fromUcs4(&character, 1);
    }
    if (all.size() > kShown) characters += u"…"_s;
    QMessageBox question(
        QMessageBox::Warning, ApplicationTitle(),
        QCoreApplication::translate(
            "ResultsList",
            "В кодировке %1 нет некоторых символов списка: %2\nСохранить список в UTF-8?")
            .arg(QString::fromUtf8(codeset), characters.join(u' ')),
        QMessageBox::Yes | QMessageBox::Cancel, &form_);
    question.button(QMessageBox::Yes)
        ->setText(QCoreApplication::translate("ResultsList", "Сохранить в UTF-8"));
    question.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("ResultsList", "Отмена"));
    return RunModal(question) == QMessageBox::Yes;
}

// The list's text in the locale's code page, with no byte-order mark; in UTF-8 instead when
// the user agrees to it because the code page cannot hold every character, else nothing is
// written. The file is replaced only once all of it is written.
bool ResultsList::saveTo(const QString& fileName) const {
    const QString text = savedText();
    const char* codeset = LocaleCodeset();
    const QString outside = CharactersOutsideCodeset(text, codeset);
    if (!outside.isEmpty() && !confirmUtf8(outside, codeset)) return false;
    const QByteArray bytes =
        outside.isEmpty() ? QByteArray(EncoderForCodeset(codeset).encode(text)) : text.toUtf8();
    if (const files::WriteResult written = files::ReplaceFileBytes(
            fileName.toStdU16String(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        !written.ok()) {
        // The reason goes in first, so that a "%" in it is not taken for the path's place.
        throw FileError(
            QCoreApplication::translate("ResultsList", "Не удалось сохранить список в файл %2: %1")
                .arg(WriteFailureText(written), u"%1"_s),
            QDir::toNativeSeparators(fileName));
    }
    return true;
}

void ResultsList::copy() const {
    const QTextCursor cursor = memo_->textCursor();
    const QString text =
        cursor.hasSelection() ? cursor.selection().toPlainText() : memo_->toPlainText();
    QApplication::clipboard()->setText(text);
}

}  // namespace ui
