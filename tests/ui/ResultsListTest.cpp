// SPDX-License-Identifier: MIT
// The results list's menu: clear, save as a text file, copy.

#include "WindowTest.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

// Drives the results list through its menu, where N2 saves, N3 copies and N1 clears, then compares
// the list's text, the file's bytes or the clipboard. The fixture switches auto-add off, so a
// result line comes only from add(). No colours are chosen, so that line is the blank reading "R =
// %". Dialogs collect in shown in the order they open, which is why the tests index it.
class ResultsListTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        openAndRefresh();
        autoAdd()->setChecked(false);
    }
    void add() { click(child("Button1")); }
};

TEST_F(ResultsListTest, TheSaveDialogOffersTextFilesAndAddsTheirExtension) {
    add();
    // The name has no extension here, yet the file read back below is readings.txt.
    saveListAs(QDir::current().filePath("readings"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "SaveDialog1");
    auto* dialog = child<QFileDialog>("SaveDialog1");
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Текстовый файл (*.txt)", "Все файлы (*.*)"}));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(readFile("readings.txt"), "R =   %\r\n");

    // The chosen name is offered again.
    answerNext([](QDialog& offered) {
        const QStringList files = static_cast<QFileDialog&>(offered).selectedFiles();
        EXPECT_EQ(files, QStringList(QDir::current().filePath("readings.txt")));
        return int(QDialog::Rejected);
    });
    menu("N2");
}

TEST_F(ResultsListTest, SavedBytesKeepTypedTextAndEndAddedLinesWithCrLf) {
    // The typed text has no line end, so each added line brings its break in front and the file
    // ends without CR LF. Added to an empty list, the break comes after the line instead.
    list()->insertPlainText("первая");
    add();
    add();
    saveListAs(QDir::current().filePath("list.txt"));
    EXPECT_EQ(readFile("list.txt"), QString("первая\r\nR =   %\r\nR =   %").toUtf8());
    EXPECT_EQ(list()->toPlainText(), "первая\nR =   %\nR =   %") << "the list is unchanged";
}

// The plain-text form of the list turns no-break spaces into spaces; the saved text keeps them.
TEST_F(ResultsListTest, NoBreakSpacesAreSavedAsTyped) {
    const QString typed = u"R1 = 4,7\u00A0кОм\u00A0\u00A05%\nR2"_s;
    list()->insertPlainText(typed);
    saveListAs(QDir::current().filePath("list.txt"));
    EXPECT_EQ(readFile("list.txt"), QString(typed).replace(u"\n"_s, u"\r\n"_s).toUtf8());
}

TEST_F(ResultsListTest, AnEmptyListSavesAnEmptyFileAndCancelWritesNothing) {
    // No answer is set up for this dialog; the test counts on it ending as a cancel.
    menu("N2");
    EXPECT_FALSE(QFile::exists("Noname.txt"));
    saveListAs(QDir::current().filePath("empty.txt"));
    ASSERT_TRUE(QFile::exists("empty.txt"));
    EXPECT_EQ(readFile("empty.txt"), "");
}

TEST_F(ResultsListTest, AFailedSaveReachesTheErrorBoxAndKeepsTheList) {
    add();
    // A folder already holding the name makes the write fail, so the error box follows the save
    // dialog as shown[1].
    ASSERT_TRUE(QDir::current().mkdir("taken.txt"));
    saveListAs(QDir::current().filePath("taken.txt"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Резистика");
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(shown[1].text.contains("taken.txt")) << shown[1].text.toStdString();
    EXPECT_EQ(list()->toPlainText(), "R =   %\n");
}

// A name as long as the file system takes saves; a longer one is refused for what it is.
TEST_F(ResultsListTest, ALongNameSavesAndATooLongOneIsRefusedAsTooLong) {
    add();
    const QString longest = QString(116, u'р') + u".txt"_s;  // 236 bytes
    saveListAs(QDir::current().filePath(longest));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(readFile(longest), "R =   %\r\n");

    // 252 + 4 = 256 bytes, one more than the 255 that common Linux file systems allow in a name.
    saveListAs(QDir::current().filePath(QString(252, u'a') + u".txt"_s));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[2].text.endsWith(u": слишком длинное имя."_s)) << shown[2].text.toStdString();
    // Hidden files are listed too, so a leftover partial file from the refused save would show up.
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden),
              QStringList({u"adjustment.ini"_s, longest}));
}

TEST_F(ResultsListTest, ClearEmptiesAndCopyTakesTheSelectionOrEverything) {
    add();
    QTest::keyClicks(list(), "x");
    // With nothing selected, the whole list is copied.
    menu("N3");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R =   %\nx");
    QTextCursor cursor = list()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection of positions 0 to 3, "R =", takes effect only
    // once it is set back.
    list()->setTextCursor(cursor);
    menu("N3");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R =");
    menu("N1");
    EXPECT_EQ(list()->toPlainText(), "");
}
