// Band selection, show and add, and the results list.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <stdexcept>

#include "model/ColourTable.h"
#include "model/Nominal.h"
#include "settings/FileBytes.h"
#include "ui/DecimalSeparator.h"
#include "ui/Image.h"
#include "ui/LocaleEncoding.h"
#include "ui/ModalDialogs.h"
#include "ui/PlatformColour.h"
#include "ui/StaticText.h"
#include "ui/Unit1.h"

namespace {
// Turns clicks on grid cells into a resistor's value and keeps a list of results. A cell click
// stores its row in the Bands array, showing feeds that array to the calculation and writes two
// labels, and adding builds a line from the text of those labels. The labels must therefore be
// filled before a line is added. A failed calculation ends in a warning here, while a failed save
// leaves as an exception.
constexpr qsizetype kNamePrefixLength = 10;  // "StaticText"
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

void TForm1::StaticText7Click(QObject* Sender) {
    auto* cell = qobject_cast<ui::StaticText*>(Sender);
    if (cell == nullptr) return;
    const auto position = model::CellPositionOf(cell->objectName().mid(kNamePrefixLength).toInt());
    if (!position) return;
    // Columns count from 1, array slots from 0, and the band images start at number 2: a cell of
    // column 3 goes to Bands[2] and paints image 4.
    Bands[static_cast<std::size_t>(position->column - 1)] = position->row;
    image(position->column + 1)->paintBand(ui::ToQColor(cell->color()));
}

void TForm1::Button2Click() {
    auto* result = staticText(69);
    auto* tolerance = staticText(82);
    try {
        // Calculated before either label is touched, so an exception leaves the earlier result
        // showing.
        const model::Nominal nominal = model::CalcNominal(
            Bands[0], Bands[1], Bands[2], Bands[3], Bands[4], BandCount, ui::DecimalSeparator());
        if (nominal.tolerance) tolerance->setText(QString::fromStdString(*nominal.tolerance));
        result->setText(QString::fromStdString(nominal.result));
        // Comes last because Button1Click reads the result back from the labels.
        if (CheckBox1->isChecked()) Button1Click();
    } catch (const std::exception&) {
        showNoDigitsWarning();
    }
}

void TForm1::showNoDigitsWarning() {
    QMessageBox warning(QMessageBox::Warning, QStringLiteral("Предупреждение"),
                        QStringLiteral("Выберите цвета полос!"), QMessageBox::Yes, this);
    ui::RunModal(warning);
}

void TForm1::Button1Click() {
    const QString line =
        "R" + Edit1->text() + " = " + staticText(69)->text() + "  " + staticText(82)->text();
    // A line gets its break at the end when the list is empty or ends with one, otherwise in
    // front. An empty list becomes "R1 = …" plus a break; a list the user left at "abc" gets a
    // break and then the line, with none after it.
    const QString text = Memo1->toPlainText();
    const bool endsWithBreak = text.isEmpty() || text.endsWith(u'\n');
    // A cursor of its own keeps the insertion from replacing what the user has selected.
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(endsWithBreak ? line + '\n' : '\n' + line);
}

void TForm1::CheckBox1Click() { Settings("SAVE"); }

// clear() also drops the undo history, so the lines cannot be brought back by undoing.
void TForm1::N1Click() { Memo1->clear(); }

void TForm1::N2Click() {
    QFileDialog& dialog = saveDialog1();
    if (ui::RunModal(dialog) != QDialog::Accepted) return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return;
    // Throws when the file cannot be written, so the dialog takes over the name only after a
    // successful save.
    saveListTo(chosen.first());
    dialog.selectFile(chosen.first());
}

// The list's text as it stands, every line break as CR LF, in the locale's code page, with no
// byte-order mark; the file is replaced only once all of it is written.
void TForm1::saveListTo(const QString& fileName) const {
    QString text = Memo1->toPlainText();
    text.replace(u'\n', kCrLf);
    QStringEncoder encoder = ui::LocaleEncoder();
    // encode() returns a lazy proxy; naming the type QByteArray does the conversion here and keeps
    // the bytes alive for the view passed below.
    const QByteArray bytes = encoder.encode(text);
    if (const settings::WriteResult written = settings::ReplaceFileBytes(
            fileName.toStdU16String(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        !written.ok()) {
        throw std::runtime_error(
            QStringLiteral("Не удалось сохранить список в файл %1: %2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromStdString(written.reason()))
                .toStdString());
    }
}

// Copies the list's selection, or the whole list when nothing is selected.
void TForm1::N3Click() {
    const QTextCursor cursor = Memo1->textCursor();
    // The fragment's plain text has ordinary line breaks, whereas selectedText() would give U+2029
    // between lines.
    const QString text =
        cursor.hasSelection() ? cursor.selection().toPlainText() : Memo1->toPlainText();
    QApplication::clipboard()->setText(text);
}
