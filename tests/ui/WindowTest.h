// SPDX-License-Identifier: MIT
#pragma once

// A fresh window in a fresh temporary working directory, with modal dialogs answered by the
// test instead of a user.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui/Unit1.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/StaticText.h"

// Test failures print texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

struct ShownDialog {
    QString objectName;
    QString title;
    QString text;  // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

class WindowTest : public ::testing::Test {
  protected:
    using Answer = std::function<int(QDialog&)>;

    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        previousDirectory = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(directory.path()));
        ui::SetModalRunner([this](QDialog& dialog) { return answer(dialog); });
    }

    void TearDown() override {
        window.reset();
        ui::SetModalRunner({});
        QDir::setCurrent(previousDirectory);
    }

    // The next modal dialog is answered by this; unanswered dialogs are rejected.
    void answerNext(Answer answer) { answers.push_back(std::move(answer)); }

    // An answer that sets the dialog up as a user would, then confirms it.
    static Answer accepting(std::function<void(QDialog&)> prepare) {
        return [prepare = std::move(prepare)](QDialog& dialog) {
            prepare(dialog);
            dialog.done(QDialog::Accepted);
            return dialog.result();
        };
    }

    // Presses a dialog's OK button.
    static void pressOk(QDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    TForm1& open() {
        window = std::make_unique<TForm1>();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Shows the window without running the event loop, so that its first refresh, 50 ms on,
    // cannot have happened yet however slowly the window system answers.
    TForm1& showWithoutWaiting() {
        window = std::make_unique<TForm1>();
        window->show();
        return *window;
    }

    TForm1& openAndRefresh() {
        open();
        waitForRefresh();
        return *window;
    }

    void waitForRefresh() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !timer()->isActive(); }, 2000));
    }

    template <typename Widget = QWidget>
    Widget* child(const QString& name) const {
        auto* found = window->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    ui::StaticText* staticText(int number) const {
        return child<ui::StaticText>("StaticText" + QString::number(number));
    }
    ui::StaticText* cell(int column, int row) const {
        return staticText(7 + 12 * (column - 1) + (row - 1));
    }
    QTimer* timer() const { return child<QTimer>("Timer1"); }
    QComboBox* bandList() const { return child<QComboBox>("ComboBox1"); }
    QCheckBox* autoAdd() const { return child<QCheckBox>("CheckBox1"); }
    QPlainTextEdit* list() const { return child<QPlainTextEdit>("Memo1"); }

    // The colour number chosen in each grid column, and the result and tolerance labels.
    std::vector<int> bands() const;
    QString result() const { return staticText(69)->text(); }
    QString tolerance() const { return staticText(82)->text(); }

    // Expects a reading entered from code as a user's: the band count chosen in the list and
    // saved as a choice there is, the bands (0 where a column is not compared, as bands beyond
    // the band count keep what they held), and the result and tolerance shown.
    void expectEntered(const QString& bandCount, const std::vector<int>& expectedBands,
                       const QString& expectedResult, const QString& expectedTolerance) const;

    // Runs an item of the results list's menu ("N1", "N2", "N3").
    void menu(const char* item) const {
        child<QMenu>("PopupMenu1")->findChild<QAction*>(item)->trigger();
    }

    // Saves the list through the save dialog as if the user typed this name.
    void saveListAs(const QString& typedName) {
        answerNext(accepting([typedName](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(typedName);
        }));
        menu("N2");
    }

    void click(QWidget* widget, QPoint at = {}) const {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }

    // Chooses a band-count list entry as a user does, with the keyboard.
    void chooseBandCount(const QString& text) const {
        QComboBox* list = bandList();
        list->setFocus();
        const int target = list->findText(text);
        while (list->currentIndex() < target) QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > target) QTest::keyClick(list, Qt::Key_Up);
    }

    // A plain grey picture under this name in the working directory.
    QString photo(const QString& name) const;

    static QString settingsPath() { return QDir::current().filePath("adjustment.ini"); }
    static QByteArray readFile(const QString& path);
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QString localNumber(const QString& withComma) {
        return QString(withComma).replace(',', QLocale::system().decimalPoint());
    }

    QTemporaryDir directory;
    std::unique_ptr<TForm1> window;
    std::vector<ShownDialog> shown;

  private:
    int answer(QDialog& dialog);

    QString previousDirectory;
    std::deque<Answer> answers;
};
