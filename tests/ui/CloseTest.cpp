// SPDX-License-Identifier: MIT
// Closing the window keeps an unsaved results list from being lost without a word.

#include <QGuiApplication>

#include "WindowTest.h"

// Closes the window with the results list in different states and checks whether it asks to save
// first. Answers to dialogs are queued before close() is called and used up in order: the
// question, then the save dialog, then an error box if there is one. The dialogs that appeared are
// collected in `shown`, whose indexes the checks rely on. Auto-add is off, so the list grows just
// when a test calls add().
class CloseTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The tests close windows; the application goes on.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        openAndRefresh();
        autoAdd()->setChecked(false);
    }
    void TearDown() override {
        // The base class tears down first, so the application still can't quit if that closes the
        // window.
        WindowTest::TearDown();
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }
    void add() { click(child("Button1")); }
    // The close question is answered with this button.
    void answerClose(QMessageBox::StandardButton button) {
        answerNext([button](QDialog&) { return int(button); });
    }
    bool askedToSave(std::size_t index) const {
        // The size check comes first, so a question that never appeared gives false and not a read
        // past the end.
        return shown.size() > index && shown[index].text == "Сохранить список результатов?" &&
               shown[index].buttons ==
                   (QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
};

TEST_F(CloseTest, AnEmptyListOrASavedUnchangedOneClosesWithoutAsking) {
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(shown.empty());

    openAndRefresh();
    add();
    saveListAs(QDir::current().filePath("list.txt"));
    // With no designator and no reading the line has empty fields. The list holds "\n", while the
    // file gets "\r\n".
    ASSERT_EQ(readFile("list.txt"), "R =   %\r\n");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(shown.size(), 1u) << "the save dialog alone";

    openAndRefresh();
    add();
    menu("N1");
    EXPECT_TRUE(window->close()) << "a cleared list is empty";
    // `shown` carries over from the earlier windows, so it stays at 1 when this close asks
    // nothing.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CloseTest, AnUnsavedListAsksAndCancelKeepsTheWindow) {
    add();
    answerClose(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(askedToSave(0));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(list()->toPlainText(), "R =   %\n");

    answerClose(QMessageBox::Discard);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(askedToSave(1));
}

TEST_F(CloseTest, SaveClosesOnlyOnceTheListIsSaved) {
    add();
    answerClose(QMessageBox::Save);  // then the save dialog is cancelled
    EXPECT_FALSE(window->close());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].objectName, "SaveDialog1");

    // Two answers for one close: the first goes to the question, the second to the save dialog it
    // opens. Swapped, the cast below would be applied to a message box.
    answerClose(QMessageBox::Save);
    answerNext(accepting([](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(QDir::current().filePath("list.txt"));
    }));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(readFile("list.txt"), "R =   %\r\n");
}

TEST_F(CloseTest, AListChangedSinceItsSaveAsksAgain) {
    add();
    saveListAs(QDir::current().filePath("list.txt"));
    add();
    answerClose(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
    // Index 0 is the save dialog from saveListAs(), so the question is the second entry.
    EXPECT_TRUE(askedToSave(1));
}

TEST_F(CloseTest, AFailedSaveShowsTheErrorAndKeepsTheWindow) {
    add();
    answerClose(QMessageBox::Save);
    answerNext(accepting([](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(QDir::current().filePath("no/such/list.txt"));
    }));
    EXPECT_FALSE(window->close());
    // The question, the save dialog and the error box, in that order.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->isVisible());
}
