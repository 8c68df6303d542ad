// SPDX-License-Identifier: MIT
// A resistor read from a photo: «Открыть фото…», a drop and a paste open PhotoDialog, which
// runs a fake reader with canned answers (fake-photo-reader) and enters the confirmed
// reading; no path through them makes Qt warn.

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <iostream>

#include "QtWarningsSeen.h"
#include "WindowTest.h"
#include "model/ColourTable.h"
#include "ui/photo/PhotoBodyView.h"
#include "ui/photo/PhotoDialog.h"
#include "ui/photo/PhotoReaderProcess.h"
#include "ui/photo/PhotoView.h"
#include "ui/widgets/PlatformColour.h"

namespace {

// Colour numbers.
constexpr int Silver = 1, Gold = 2, Black = 3, Brown = 4, Red = 5, Orange = 6, Yellow = 7,
              Violet = 10, White = 12;

// 100 x 10 = 1000 Ohm with a brown 1% tolerance band: the first row the fake reader's answer for
// resistor.png gives.
const QString kFirstRow = "Коричневый, черный, черный, коричневый, коричневый — 1кОм 1%";

// The pixels of one colour in a part of an image: how many, where they lie on average
// across, and the rectangle that holds them.
struct Spread {
    // Zero means that the colour was not found; meanX is then 0 and box empty, so tests assert the
    // count before they use the other two.
    int count = 0;
    double meanX = 0;
    QRect box;
};

// Compares exact pixel values, so blended edge pixels do not count. The part is clipped to the
// image first, which lets callers pass a rectangle that reaches beyond it. meanX gathers the sum
// of the x positions and becomes the average at the end: pixels at x = 10, 11 and 12 give 33 / 3 =
// 11.
Spread SpreadOf(const QImage& image, QRgb wanted, QRect within) {
    Spread spread;
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) != wanted) continue;
            ++spread.count;
            spread.meanX += x;
            // Uniting with an empty rectangle gives the other one, so the first hit needs no
            // special case.
            spread.box |= QRect(x, y, 1, 1);
        }
    }
    if (spread.count > 0) spread.meanX /= spread.count;
    return spread;
}

// The colour a band's mark is filled with. The number must be one the colour table knows, since
// the lookup's result is dereferenced unchecked.
QRgb LabelColour(int colour) {
    return ui::ToQColor(model::CodeOf(*model::ColourOfNumber(colour)).background).rgb();
}

// The zoomed view keeps its top for the band numbers and its bottom for the arrow.
constexpr int kNumbersRoom = 26, kArrowRoom = 18;

}  // namespace

// A test first queues an answer with answerNext and then opens a photo. The answer is a function
// that runs on the dialog while it is open: it copies what it sees into the test's local variables
// and closes the dialog. The expectations follow once the window has control again. Locals start
// with values that would fail, such as -1 or true for something expected to be false, so an answer
// that never ran is noticed.
class PhotoTest : public WindowTest {
  protected:
    // The fake reader is in place before a test opens its window, so no test starts the real one
    // unless it asks for it.
    void SetUp() override {
        WindowTest::SetUp();
        useFakeReader();
    }
    // Runs the script through the shell, with the same --read-photo switch the real program takes.
    // Tests that put in another command call this again to go back.
    static void useFakeReader() {
        ui::SetPhotoReaderCommand(
            ui::PhotoReaderCommand{"/bin/sh", {FAKE_PHOTO_READER, "--read-photo"}});
    }
    // The reader command and the clipboard outlive a test, so both are reset here. The warnings
    // are looked at last, so those raised while the base class tears down count as well.
    void TearDown() override {
        ui::SetPhotoReaderCommand({});
        QGuiApplication::clipboard()->clear();
        WindowTest::TearDown();
        EXPECT_EQ(qtWarnings.warnings(), QStringList());
    }

    // A member, and so in place from the fixture's construction until after TearDown.
    QtWarningsSeen qtWarnings;

    // A beige body with a yellow stripe where resistor.png's second proposal and tilted.png
    // put their first band, in a colour no mark is drawn in.
    static constexpr QRgb kStripe = qRgb(255, 230, 0);
    // Draws the body lying (240 x 80) or standing (80 x 280) on grey, with a stripe 16 thick that
    // runs across its whole 80. The name matters as much as the picture: the fake reader's canned
    // answer goes by it, and the stripe has to lie where that answer puts a band.
    QString stripedPhoto(const QString& name, bool standing) const {
        const QString path = directory.filePath(name);
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        QPainter painter(&image);
        const QRect body = standing ? QRect(280, 100, 80, 280) : QRect(200, 200, 240, 80);
        painter.fillRect(body, QColor(220, 200, 160));
        painter.fillRect(standing ? QRect(280, 142, 80, 16) : QRect(242, 200, 16, 80),
                         QColor(kStripe));
        // Painting ends before the image is encoded.
        painter.end();
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    static QListWidget* proposals(QDialog& dialog) {
        return dialog.findChild<QListWidget*>("PhotoProposals");
    }
    static QString status(QDialog& dialog) {
        return dialog.findChild<QLabel*>("PhotoStatus")->text();
    }
    static QPushButton* button(QDialog& dialog, QDialogButtonBox::StandardButton which) {
        return dialog.findChild<QDialogButtonBox*>("PhotoButtons")->button(which);
    }
    // Gives an empty string when the label is hidden, whatever text it still holds. isHidden asks
    // for the label's own state, so it also works while the dialog is not on the screen.
    static QString unsure(QDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>("PhotoUnsure");
        return label->isHidden() ? QString() : label->text();
    }
    // Bands are counted from 1, as in the buttons' object names.
    static QToolButton* bandButton(QDialog& dialog, int number) {
        return dialog.findChild<QToolButton*>("PhotoBand" + QString::number(number));
    }
    // The view grabbed once its photo is decoded, at the size the tests draw at.
    static QImage grabbed(QDialog& dialog, const char* name) {
        // A fixed size makes pixel counts comparable between views and runs. Activating the layout
        // applies that size to the children at once, without waiting for the event loop.
        dialog.resize(800, 760);
        dialog.layout()->activate();
        // PhotoView is the one waited for even when another view is grabbed, as it is the one that
        // tells whether the photo is decoded. The photo must be a real picture, or the wait runs
        // out after 5 s.
        auto* view = dialog.findChild<ui::PhotoView*>("PhotoView");
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->hasPhoto(); }, 5000));
        return dialog.findChild<QWidget*>(name)->grab().toImage();
    }
    // The busy bar goes away when the reading ends, with proposals or with an error, so this
    // serves the failing cases too.
    static void waitForReading(QDialog& dialog) {
        auto* busy = dialog.findChild<QProgressBar*>("PhotoBusy");
        EXPECT_TRUE(QTest::qWaitFor([busy] { return busy->isHidden(); }, 10000));
    }
    static QStringList rows(QDialog& dialog) {
        QStringList texts;
        for (int row = 0; row < proposals(dialog)->count(); ++row) {
            texts << proposals(dialog)->item(row)->text();
        }
        return texts;
    }
    // Answers the photo dialog once it has read the photo: looks at it, then presses OK or
    // Cancel.
    static Answer afterReading(std::function<void(QDialog&)> look, bool ok = true) {
        // The function is moved into the answer, but what it captures by reference is not: the
        // test's variables must live until the dialog has been answered. The button is really
        // clicked, so a disabled OK would leave the dialog as it is.
        return [look = std::move(look), ok](QDialog& dialog) {
            waitForReading(dialog);
            look(dialog);
            button(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return dialog.result();
        };
    }
    static Answer acceptingFirst() {
        return afterReading([](QDialog&) {});
    }

    // Temporary copies of pasted and dropped images go into the test's own folder while this
    // lives, so that the copy being read is found as the one file there named as copies are.
    struct CopiesInto {
        // The old value is saved before the new one is set. Qt takes the temporary folder from
        // TMPDIR on Unix.
        explicit CopiesInto(const QString& folder) : before(qgetenv("TMPDIR")) {
            qputenv("TMPDIR", folder.toUtf8());
        }
        // A null value means that the variable was not set at all, which differs from set but
        // empty, so it is removed again instead of being set to nothing.
        ~CopiesInto() { before.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before); }
        QByteArray before;
    };
    // Empty unless there is exactly one copy. A copy left behind by an earlier paste would
    // therefore show up as an empty path.
    QString copyBeingRead() const {
        const QStringList copies =
            QDir(directory.path()).entryList({QStringLiteral("rezistika-photo-*")}, QDir::Files);
        return copies.size() == 1 ? directory.filePath(copies.first()) : QString();
    }
    // Ctrl+V with a picture on the clipboard: the copy read, its path and its bytes, and the
    // dialog cancelled.
    std::pair<QString, QByteArray> pastedCopy() {
        // The guard has to live until the dialog has come and gone, because the copy is written
        // after the key press has been handled.
        const CopiesInto here(directory.path());
        QString copy;
        QByteArray copied;
        answerNext(afterReading(
            [&](QDialog&) {
                copy = copyBeingRead();
                // Read while the dialog is open, since the copy is removed afterwards.
                copied = readFile(copy);
            },
            false));
        // Counted before the key press, so that the wait is for one more dialog, however many the
        // test has seen already.
        const std::size_t before = shown.size();
        press(Qt::Key_V);
        waitForDialogs(before + 1);
        return {copy, copied};
    }

    // A shortcut where the keyboard focus is.
    void press(int key) {
        // Only an active window has a focus widget to send the key to. The ASSERT leaves this
        // function alone, not the calling test.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    }
    // Waits for at least this many dialogs; a test that needs the exact number checks it
    // afterwards.
    void waitForDialogs(std::size_t count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= count; }, 5000));
    }

    // What a reading may change, to be compared before and after.
    struct WindowState {
        // The defaulted comparison covers each field, so a field added here is compared without
        // further work. The settings are held as the file's bytes, which catches a write of any
        // entry.
        std::vector<int> bands;
        QString bandCount, result, tolerance, list;
        QByteArray settings;
        friend bool operator==(const WindowState&, const WindowState&) = default;
    };
    WindowState state() const {
        return {bands(),     bandList()->currentText(), result(),
                tolerance(), list()->toPlainText(),     readFile(settingsPath())};
    }
};

TEST_F(PhotoTest, TheDialogListsTheProposalsAndOkEntersTheCurrentOne) {
    struct Case {
        int row;
        const char* bandCount;
        std::vector<int> bands;  // 0: not compared, as bands beyond the count keep theirs
        const char* result;
        const char* tolerance;
    };
    // The rows stand for five, four and three bands: 100 x 10 = 1000 Ohm, 47 x 100 = 4700 Ohm, and
    // 33 x 0.01 = 0.33 Ohm, where no tolerance band means 20%.
    const Case cases[] = {
        {0, "5", {Brown, Black, Black, Brown, Brown}, "1кОм", "1%"},
        {1, "4", {Yellow, Violet, Red, Gold, 0}, "4,7кОм", "5%"},
        {2, "3", {Orange, Orange, Silver, 0, 0}, "0,33Ом", "20%"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        openAndRefresh();
        QStringList seen;
        int current = -1;
        answerNext(afterReading([&](QDialog& dialog) {
            seen = rows(dialog);
            // Taken before the keys are sent, so this is the row the dialog chose by itself.
            current = proposals(dialog)->currentRow();
            // The row is reached with the Down key, as a user would, and row 0 needs no key: OK
            // straight away takes the first proposal.
            for (int step = 0; step < test.row; ++step) {
                QTest::keyClick(proposals(dialog), Qt::Key_Down);
            }
        }));
        window->OpenPhoto(photo("resistor.png"));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].objectName, "PhotoDialog");
        EXPECT_EQ(shown[0].title, "Резистор по фото: resistor.png");
        EXPECT_EQ(
            seen,
            (QStringList{kFirstRow,
                         "Желтый, фиолетовый, красный, золотой — " + localNumber("4,7кОм") + " 5%",
                         "Оранжевый, оранжевый, серебрянный — " + localNumber("0,33Ом") + " 20%"}))
            << "the proposal with an unknown colour is left out";
        EXPECT_EQ(current, 0);

        expectEntered(test.bandCount, test.bands, test.result, test.tolerance);
        // The whole text is compared, so a value entered twice would fail too.
        EXPECT_EQ(list()->toPlainText(),
                  "R = " + localNumber(test.result) + "  " + test.tolerance + "\n")
            << "«Показать!» ran, with the auto-add switch on";
        waitForRefresh();
        // Each round looks at shown[0], so the record starts empty again.
        shown.clear();
    }
}

TEST_F(PhotoTest, ThePhotoShowsTheOutlineAndTheCurrentRowsBands) {
    openAndRefresh();
    // How many of the view's pixels have this colour.
    const auto pixelsOf = [](const QImage& image, QRgb wanted) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted;
        }
        return count;
    };
    const auto label = [](int colour) {
        // Colour numbers start at 1 and the table at 0: brown, number 4, is entry 3.
        return ui::ToQColor(model::kColours[static_cast<std::size_t>(colour - 1)].background).rgb();
    };
    QImage first, second, third;
    QString firstDescription, secondDescription, thirdDescription;
    answerNext(afterReading(
        [&](QDialog& dialog) {
            // Larger than the size grabbed() uses, which gives the labels enough pixels to count.
            dialog.resize(1200, 900);
            dialog.layout()->activate();
            auto* view = dialog.findChild<ui::PhotoView*>("PhotoView");
            EXPECT_TRUE(QTest::qWaitFor([view] { return view->hasPhoto(); }, 5000));
            // The three grabs are taken within one dialog, so nothing but the current row differs
            // between them.
            first = view->grab().toImage();
            firstDescription = view->accessibleDescription();
            proposals(dialog)->setCurrentRow(1);
            second = view->grab().toImage();
            secondDescription = view->accessibleDescription();
            proposals(dialog)->setCurrentRow(2);
            third = view->grab().toImage();
            thirdDescription = view->accessibleDescription();
        },
        false));
    window->OpenPhoto(photo("resistor.png"));
    EXPECT_GT(pixelsOf(first, label(Brown)), 200) << "the brown bands' labels";
    // The first proposal has no violet and the second no brown, so each colour shows whose marks
    // are drawn.
    EXPECT_EQ(pixelsOf(first, label(Violet)), 0);
    EXPECT_GT(pixelsOf(second, label(Violet)), 100) << "the marks follow the current row";
    EXPECT_EQ(pixelsOf(second, label(Brown)), 0);
    // Pure yellow is the outline's colour; the stripe of stripedPhoto is a different yellow, so
    // the two are not mixed up.
    EXPECT_GT(pixelsOf(first, qRgb(255, 255, 0)), 500) << "the resistor is outlined";
    // Grey is the photo's background, and more than half of the view has to show it.
    EXPECT_GT(pixelsOf(first, qRgb(128, 128, 128)), first.width() * first.height() / 2)
        << "the photo, scaled to fit";
    EXPECT_EQ(firstDescription,
              "Резистор обведён, полосы: коричневый, черный, черный, коричневый, коричневый");
    EXPECT_EQ(secondDescription, "Резистор обведён, полосы: желтый, фиолетовый, красный, золотой");
    EXPECT_EQ(pixelsOf(third, label(Brown)), 0)
        << "a later proposal without marks of its own shows none, not the first one's";
    EXPECT_EQ(thirdDescription, "Резистор обведён");
}

TEST_F(PhotoTest, TheListIsNamedReadOutAndWorkedByKeys) {
    openAndRefresh();
    QString listName, firstRowName;
    bool listHasFocus = false, tabReachesIt = false;
    answerNext([&](QDialog& dialog) {
        waitForReading(dialog);
        QListWidget* list = proposals(dialog);
        // Asks through the accessibility interface, which is where a screen reader gets its names;
        // child 0 is the first row.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        listName = accessible->text(QAccessible::Name);
        firstRowName = accessible->child(0)->text(QAccessible::Name);
        // The dialog's own focusWidget tells which child has or would get the focus, even when the
        // dialog is not the active window.
        listHasFocus = dialog.focusWidget() == list;
        tabReachesIt = list->focusPolicy() & Qt::TabFocus;
        QTest::keyClick(list, Qt::Key_Down);
        // Return in the list is what closes the dialog here; no button is clicked.
        QTest::keyClick(list, Qt::Key_Return);
        return dialog.result();
    });
    window->OpenPhoto(photo("resistor.png"));
    EXPECT_EQ(listName, "Предложения");
    EXPECT_EQ(firstRowName, kFirstRow);
    EXPECT_TRUE(listHasFocus) << "the proposals take the focus once they are read";
    EXPECT_TRUE(tabReachesIt);
    EXPECT_EQ(result(), localNumber("4,7кОм")) << "Down and Enter took the second row";
}

TEST_F(PhotoTest, CancelAfterTheReadingChangesNothing) {
    openAndRefresh();
    // Taken after the window has opened and settled, so what opening itself changes is not
    // counted.
    const WindowState before = state();
    answerNext(afterReading([](QDialog&) {}, false));
    window->OpenPhoto(photo("resistor.png"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(state(), before);
}

TEST_F(PhotoTest, CancelOrEscapeDuringTheReadingStopsTheReader) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        openAndRefresh();
        const WindowState before = state();
        bool busyShown = false, readerRan = false, readerLeft = true;
        QString statusWhileReading;
        answerNext([&](QDialog& dialog) {
            // The reader is found as a QProcess child of the dialog. With no such child left the
            // answer is false as well, so it does not matter whether the dialog deletes the
            // process or merely ends it.
            const auto running = [&dialog] {
                const auto children = dialog.findChildren<QProcess*>();
                return std::any_of(children.begin(), children.end(), [](QProcess* process) {
                    return process->state() != QProcess::NotRunning;
                });
            };
            // The cancelling has to meet a reader that is running, or the test would show nothing.
            readerRan = QTest::qWaitFor(running, 5000);
            QTest::qWait(50);  // the dialog goes on answering while the reader works
            busyShown = !dialog.findChild<QProgressBar*>("PhotoBusy")->isHidden();
            statusWhileReading = status(dialog);
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                button(dialog, QDialogButtonBox::Cancel)->click();
            }
            // Asked straight after the key or click, without going through the event loop: the
            // reader must have ended by the time the dialog has closed.
            readerLeft = running();
            return dialog.result();
        });
        window->OpenPhoto(photo("slow.png"));
        EXPECT_TRUE(readerRan);
        EXPECT_TRUE(busyShown);
        EXPECT_EQ(statusWhileReading, "Читаю фото…");
        EXPECT_FALSE(readerLeft) << "the reader is stopped, not waited for";
        EXPECT_EQ(state(), before);
    }
}

TEST_F(PhotoTest, NoResistorFoundSaysWhyAndOkDoesNothing) {
    openAndRefresh();
    const WindowState before = state();
    QString said;
    int rowCount = -1;
    bool okEnabled = true, closedByOk = true;
    answerNext([&](QDialog& dialog) {
        waitForReading(dialog);
        said = status(dialog);
        rowCount = proposals(dialog)->count();
        okEnabled = button(dialog, QDialogButtonBox::Ok)->isEnabled();
        // Goes round the disabled button and asks the dialog itself to accept. With nothing to
        // enter it has to refuse, as Enter or other code could get here too.
        dialog.done(QDialog::Accepted);
        closedByOk = dialog.result() == QDialog::Accepted;
        // The refusal leaves the dialog open, so the answer still has to close it.
        dialog.reject();
        return dialog.result();
    });
    window->OpenPhoto(photo("no-resistor.png"));
    EXPECT_EQ(said, "Резистор не найден. На снимке нет ничего похожего на резистор");
    EXPECT_EQ(rowCount, 0);
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(closedByOk);
    EXPECT_EQ(state(), before);
}

// A reason longer than the dialog has room for is cut short with «…», whole in the tool tip;
// the dialog stays on the screen.
TEST_F(PhotoTest, AReasonTooLongForTheDialogIsCut) {
    openAndRefresh();
    QRect screen, frame;
    QString said, tip;
    answerNext([&](QDialog& dialog) {
        // Shown for real, because the size with the window frame is known only once the window is
        // on the screen.
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        waitForReading(dialog);
        // Lets the layout react to the long text before the geometry is read.
        QApplication::processEvents();
        screen = dialog.screen()->availableGeometry();
        frame = dialog.frameGeometry();
        said = status(dialog);
        tip = dialog.findChild<QLabel*>("PhotoStatus")->toolTip();
        dialog.reject();
        return dialog.result();
    });
    window->OpenPhoto(photo("long-reason.png"));
    EXPECT_LE(frame.height(), screen.height());
    EXPECT_LE(frame.width(), screen.width());
    EXPECT_TRUE(said.startsWith("Резистор не найден. на снимке слишком много всего"))
        << said.left(80).toStdString();
    EXPECT_TRUE(said.endsWith(u'…')) << said.right(20).toStdString();
    // The label holds fewer than 1000 characters while the tool tip holds more than 9000.
    EXPECT_LT(said.size(), 1000);
    EXPECT_TRUE(tip.startsWith("Резистор не найден. ") && tip.size() > 9000) << tip.size();
}

TEST_F(PhotoTest, AFileOrAReaderThatFailsIsExplained) {
    struct Case {
        const char* file;
        const char* program;  // the reader; empty for the fake
        QString message;
    };
    // The cases differ in who words the message: the window for a known refusal or an answer it
    // cannot use, and the window with the program's path when the reader does not start.
    const Case cases[] = {
        {"broken.jpg", "", "Фото не читается: это не изображение"},
        // The reader's own refusal, worded by the window; never libpng's line before it.
        {"cut.png", "", "Фото не читается: файл обрезан: в нём только часть изображения"},
        {"huge.png", "", "Фото не читается: изображение 60 Мп, больше 50 Мп"},
        {"blurred.png", "",
         "Резистор не найден. Полосы резистора не различить: снимок размыт, засвечен или "
         "слишком мал"},
        {"garbage.png", "", "Чтение фото дало ответ, которого окно не понимает"},
        {"crash.png", "", "Чтение фото прервалось, не дав ответа"},
        {"resistor.png", "/nonexistent/reader",
         "Не удалось запустить чтение фото: /nonexistent/reader"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        openAndRefresh();
        // With an empty program the fake reader set up before the loop stays in use.
        if (*test.program != '\0')
            ui::SetPhotoReaderCommand(ui::PhotoReaderCommand{test.program, {}});
        const QString path = directory.filePath(test.file);
        // Each file gets the same line of text, so the different answers of the fake come from the
        // file's name alone.
        writeFile(path, "this is text, not a picture\n");
        const WindowState before = state();
        QString said;
        bool okEnabled = true;
        answerNext(afterReading(
            [&](QDialog& dialog) {
                // These files hold no picture, so the answer waits for the reading and not for a
                // decoded photo.
                said = status(dialog);
                okEnabled = button(dialog, QDialogButtonBox::Ok)->isEnabled();
            },
            false));
        window->OpenPhoto(path);
        EXPECT_EQ(said, test.message);
        EXPECT_FALSE(okEnabled);
        EXPECT_EQ(state(), before);
        // The last case leaves a program that does not exist, and no later reading may meet it.
        useFakeReader();
        shown.clear();
    }
}

// The window reads no more of the reader's answer than it shows: five proposals of a long
// list, and a reader that prints more than a megabyte is stopped.
TEST_F(PhotoTest, AReaderThatPrintsTooMuchIsCutShortOrStopped) {
    struct Case {
        const char* file;
        qsizetype rows;
        QString message;
    };
    // The first case is an answer in full that is merely cut to five rows, with the usual hint as
    // status. The second is given up as a whole: an error and no rows.
    const Case cases[] = {
        {"many.png", 5,
         "Выберите верное чтение (лучшее — первое), поправьте полосы, если нужно, и нажмите OK."},
        {"endless.png", 0, "ответ программы чтения фото слишком длинный"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        openAndRefresh();
        QString said;
        qsizetype rowCount = -1;
        bool readerLeft = true;
        answerNext(afterReading(
            [&](QDialog& dialog) {
                said = status(dialog);
                rowCount = proposals(dialog)->count();
                const auto children = dialog.findChildren<QProcess*>();
                // The reading counts as ended here, so a process still running would be one that
                // the dialog had forgotten.
                readerLeft = std::any_of(children.begin(), children.end(), [](QProcess* process) {
                    return process->state() != QProcess::NotRunning;
                });
            },
            false));
        window->OpenPhoto(photo(test.file));
        EXPECT_EQ(said, test.message);
        EXPECT_EQ(rowCount, test.rows);
        EXPECT_FALSE(readerLeft);
        shown.clear();
    }
}

TEST_F(PhotoTest, TheMenuItemAndCtrlOAskForAFile) {
    openAndRefresh();
    const QList<QAction*> items = child<QMenu>("PopupMenu2")->actions();
    QStringList names;
    for (const QAction* item : items) names << item->objectName();
    // Also guards the fixed positions 2 and 3 used below.
    ASSERT_EQ(names, (QStringList{"N4", "N5", "N6", "N7"}));
    QAction* item = items[2];
    EXPECT_EQ(item->text(), "Открыть фото…");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(items[3]->text(), "Вставить фото");
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    const QString path = photo("resistor.png");
    QStringList filters;
    const auto choosing = [&](QDialog& dialog) {
        // The cast relies on the first dialog being the file dialog, which the object name
        // confirms further down.
        auto& files = static_cast<QFileDialog&>(dialog);
        filters = files.nameFilters();
        files.selectFile(path);
    };
    // Answers are used up in the order they are queued: the file dialog comes first, then the
    // photo dialog it leads to.
    answerNext(accepting(choosing));
    answerNext(acceptingFirst());
    press(Qt::Key_O);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].objectName, "OpenDialog1");
    EXPECT_EQ(shown[1].objectName, "PhotoDialog");
    ASSERT_FALSE(filters.isEmpty());
    // Both spellings of a suffix are looked for, as file name patterns can be case-sensitive.
    for (const char* pattern : {"*.jpg", "*.JPG", "*.png", "*.gif"}) {
        EXPECT_TRUE(filters[0].contains(pattern)) << filters[0].toStdString();
    }
    EXPECT_EQ(result(), "1кОм");

    // The menu item does the same; a file dialog left unanswered opens nothing.
    item->trigger();
    // Three and not four: without a chosen file no photo dialog follows.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].objectName, "OpenDialog1");
}

TEST_F(PhotoTest, APictureFileDroppedOnTheWindowOpensTheDialog) {
    openAndRefresh();
    // The caller owns the data. A drag or drop event just points to it, hence the unique_ptr
    // around each result.
    const auto dragged = [](const QString& path) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    };
    const auto enter = [this](QMimeData* data) {
        QDragEnterEvent event(QPoint(300, 300), Qt::CopyAction, data, Qt::LeftButton, {});
        // sendEvent delivers before it returns, so the event can live on the stack and its
        // accepted flag can be read right away.
        QApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    };
    const QString text = directory.filePath("notes.txt");
    writeFile(text, "4,7к\n");
    std::unique_ptr<QMimeData> textFile(dragged(text));
    EXPECT_FALSE(enter(textFile.get())) << "a file that is no picture is refused";

    std::unique_ptr<QMimeData> picture(dragged(photo("resistor.png")));
    EXPECT_TRUE(enter(picture.get()));
    // Queued before the drop, since the dialog may open as soon as the event loop runs.
    answerNext(acceptingFirst());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, picture.get(), Qt::LeftButton, {});
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The drop is accepted first and the dialog comes later, so it has to be waited for.
    waitForDialogs(1);
    // One dialog in all: the refused text file opened none.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Резистор по фото: resistor.png");
    EXPECT_EQ(result(), "1кОм");
}

TEST_F(PhotoTest, CtrlVOpensAPictureFileOrAnImageOnTheClipboard) {
    openAndRefresh();
    QClipboard* clipboard = QGuiApplication::clipboard();

    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile(photo("resistor.png"))});
    // The clipboard takes over the data, so nothing here deletes it.
    clipboard->setMimeData(file);
    answerNext(acceptingFirst());
    press(Qt::Key_V);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Резистор по фото: resistor.png");
    EXPECT_EQ(result(), "1кОм");

    // An image without a file is read from a temporary copy, which goes afterwards; the
    // title does not name the copy.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    clipboard->setImage(image);
    const auto [copy, copied] = pastedCopy();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Резистор по фото: вставленное изображение");
    EXPECT_TRUE(copy.endsWith(".png")) << copy.toStdString();
    // Decoding a PNG may give another pixel format, so both sides are brought to RGB32 before the
    // pixels are compared.
    EXPECT_EQ(QImage::fromData(copied).convertToFormat(QImage::Format_RGB32), image)
        << "written whole";
    // By now the dialog has been answered, and the copy must have gone with it.
    EXPECT_FALSE(QFileInfo::exists(copy));

    // Without a photo on the clipboard Ctrl+V says so.
    clipboard->setText("4,7к");
    press(Qt::Key_V);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "В буфере обмена нет фото: скопируйте изображение или файл с ним.");

    // A copy that cannot be written is reported with its path: here the temporary folder is
    // a file.
    writeFile(directory.filePath("file"), "");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", directory.filePath("file").toUtf8());
    clipboard->setImage(image);
    press(Qt::Key_V);
    // Put back at once after the key press and before any check, so a failing ASSERT cannot leave
    // the variable changed for later tests.
    tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
    ASSERT_EQ(shown.size(), 4u);
    // The X's stay in the message because no file was created whose name could have replaced them.
    EXPECT_EQ(shown[3].text, "Не удалось записать изображение из буфера обмена во временный файл " +
                                 directory.filePath("file/rezistika-photo-XXXXXX.png") + ".");

    // In the designator field Ctrl+V pastes text, as in any field.
    clipboard->setText("12");
    // The focus decides what Ctrl+V means, so it is moved into the field before the key is sent
    // there.
    child("Edit1")->setFocus();
    press(Qt::Key_V);
    // Still four: the shortcut of the window did not fire as well.
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "12");
}

TEST_F(PhotoTest, TheBandsAreNumberedInReadingOrderWithTheDirectionShown) {
    struct Case {
        const char* file;
        int row;
        const char* described;
        // Both colours have to occur once in their reading. In the second case brown is band 1 and
        // band 4, and its average would lie between the two, so black and red are compared.
        int before, after;  // two bands' colours, the first read before the second
    };
    const Case cases[] = {
        {"resistor.png", 1,
         "Полосы по порядку чтения: 1 — желтый, 2 — фиолетовый, 3 — красный, 4 — золотой", Yellow,
         Violet},
        // Read from the right: in the photo the red band lies left of the black one.
        {"unsure.png", 1,
         "Полосы по порядку чтения: 1 — коричневый, 2 — черный, 3 — красный, 4 — коричневый", Black,
         Red},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        openAndRefresh();
        QImage zoom;
        QString described;
        answerNext(afterReading(
            [&](QDialog& dialog) {
                proposals(dialog)->setCurrentRow(test.row);
                zoom = grabbed(dialog, "PhotoBodyView");
                described = dialog.findChild<QWidget*>("PhotoBodyView")->accessibleDescription();
            },
            false));
        window->OpenPhoto(photo(test.file));
        EXPECT_EQ(described, test.described);
        // Just the strip that holds the numbers, so the bands in the photo below it do not add to
        // the count.
        const QRect numbers(0, 0, zoom.width(), kNumbersRoom);
        const Spread before = SpreadOf(zoom, LabelColour(test.before), numbers);
        const Spread after = SpreadOf(zoom, LabelColour(test.after), numbers);
        ASSERT_GT(before.count, 20);
        ASSERT_GT(after.count, 20);
        // The average places of the two number labels have to follow the order of reading, even
        // where the photo has the bands the other way round.
        EXPECT_LT(before.meanX, after.meanX) << "the body is turned to read from the left";

        // The arrow: a line under the body with its head, the wider end, on the right.
        const QRect under(0, zoom.height() - kArrowRoom, zoom.width(), kArrowRoom);
        const Spread arrow = SpreadOf(zoom, qRgb(255, 255, 255), under);
        ASSERT_GT(arrow.count, 100);
        // The largest number of white pixels in one column between two positions, which is the
        // arrow's height there.
        const auto tallest = [&](int from, int to) {
            int most = 0;
            for (int x = from; x <= to; ++x) {
                most = std::max(most, SpreadOf(zoom, qRgb(255, 255, 255),
                                               QRect(x, under.top(), 1, under.height()))
                                          .count);
            }
            return most;
        };
        EXPECT_GT(tallest(arrow.box.right() - 8, arrow.box.right()),
                  tallest(arrow.box.left(), arrow.box.left() + 8) + 2);
        waitForRefresh();
        shown.clear();
    }
}

TEST_F(PhotoTest, TheBodyIsShownLargeAndUpright) {
    struct Case {
        const char* file;
        bool standing;
        int row;  // the proposal whose first band is the stripe
    };
    for (const Case& test : {Case{"resistor.png", false, 1}, Case{"tilted.png", true, 0}}) {
        SCOPED_TRACE(test.file);
        openAndRefresh();
        QImage whole, zoom;
        answerNext(afterReading(
            [&](QDialog& dialog) {
                // The marks and the turning of the body follow the current row, so the proposal
                // that starts at the stripe is chosen first.
                proposals(dialog)->setCurrentRow(test.row);
                whole = grabbed(dialog, "PhotoView");
                zoom = grabbed(dialog, "PhotoBodyView");
            },
            false));
        // A drawn picture saved under the name of a canned answer: the fake reader supplies the
        // positions and this file the pixels.
        window->OpenPhoto(stripedPhoto(test.file, test.standing));
        const Spread small = SpreadOf(whole, kStripe, whole.rect());
        // Leaves out the strips for the numbers and the arrow, so that just the enlarged body is
        // searched.
        const Spread large = SpreadOf(
            zoom, kStripe,
            QRect(0, kNumbersRoom, zoom.width(), zoom.height() - kNumbersRoom - kArrowRoom));
        ASSERT_GT(small.count, 50);
        // Counts are areas, so three times the count is about 1.7 times the length in each
        // direction.
        EXPECT_GT(large.count, 3 * small.count) << "the body fills the zoomed view";
        // The stripe is 80 by 16, five times as long as it is thick. In the standing photo it lies
        // flat, so this holds there just when the body has been turned.
        EXPECT_GT(large.box.height(), 2 * large.box.width()) << "the band stands across it";
        EXPECT_GT(large.box.height(), zoom.height() / 3);
        waitForRefresh();
        shown.clear();
    }
}

TEST_F(PhotoTest, TheDialogSaysWhichBandItIsUnsureOf) {
    openAndRefresh();
    QString first, second, settled, whenSure, doubtedName;
    QStringList doubtedMenu;
    answerNext(afterReading(
        [&](QDialog& dialog) {
            first = unsure(dialog);
            doubtedName = QAccessible::queryAccessibleInterface(bandButton(dialog, 2))
                              ->text(QAccessible::Name);
            // Read before a choice is made, while the doubt still decides the order of the menu.
            for (const QAction* item : bandButton(dialog, 2)->menu()->actions()) {
                doubtedMenu << item->text();
            }
            // Going to the second row and back shows that the text follows the current row and
            // that the first row's doubt is still there.
            proposals(dialog)->setCurrentRow(1);
            second = unsure(dialog);
            proposals(dialog)->setCurrentRow(0);
            for (QAction* item : bandButton(dialog, 2)->menu()->actions()) {
                // Red is the colour the band already has. Picking it changes no band, and yet it
                // counts as the user's choice and ends the doubt.
                if (item->text() == "Красный") item->trigger();
            }
            settled = unsure(dialog);
        },
        false));
    window->OpenPhoto(photo("unsure.png"));
    answerNext(afterReading([&](QDialog& dialog) { whenSure = unsure(dialog); }, false));
    window->OpenPhoto(photo("resistor.png"));
    EXPECT_EQ(first, "Не уверен: полоса 2 — красный или коричневый?");
    EXPECT_EQ(doubtedName, "Полоса 2: красный, под сомнением");
    // The third entry, with no text, parts the two doubted colours from those after them.
    EXPECT_EQ(doubtedMenu.mid(0, 3), (QStringList{"Красный", "Коричневый", ""}))
        << "the colours in doubt first";
    EXPECT_EQ(second, "Не уверен в этом чтении: проверьте полосы.")
        << "no band is in doubt, but the reader is not sure";
    EXPECT_EQ(settled, "") << "the user's choice settles the doubt";
    EXPECT_EQ(whenSure, "");
}

TEST_F(PhotoTest, ABandCorrectedInTheDialogChangesTheReadingThatOkEnters) {
    openAndRefresh();
    QStringList firstBandColours;
    QString buttonName, opened, openedByKey, row, value, check;
    bool tabReachesTheBands = false;
    answerNext(afterReading([&](QDialog& dialog) {
        // The second row is yellow, violet, red, gold: 4.7 kOhm before the correction.
        proposals(dialog)->setCurrentRow(1);
        QTest::keyClick(proposals(dialog), Qt::Key_Tab);
        // One Tab from the list leads to the first band, so the bands can be worked without a
        // mouse.
        tabReachesTheBands = dialog.focusWidget() == bandButton(dialog, 1);
        buttonName =
            QAccessible::queryAccessibleInterface(bandButton(dialog, 1))->text(QAccessible::Name);
        for (const QAction* item : bandButton(dialog, 1)->menu()->actions()) {
            firstBandColours << item->text();
        }

        // A click on the third band in the zoomed view opens its menu.
        const QImage zoom = grabbed(dialog, "PhotoBodyView");
        // Finds the third band by its number's label: red occurs once in this reading, so the
        // average x of its pixels in the top strip is the middle of that label.
        const Spread third =
            SpreadOf(zoom, LabelColour(Red), QRect(0, 0, zoom.width(), kNumbersRoom));
        // The click goes to half the height, onto the body itself and not onto the number.
        QTest::mouseClick(dialog.findChild<QWidget*>("PhotoBodyView"), Qt::LeftButton, {},
                          QPoint(static_cast<int>(third.meanX), zoom.height() / 2));
        const auto closeMenu = [](QString& name) {
            // Notes which menu is open and closes it, since an open popup would take the input
            // meant for what comes next. An empty name means that none had opened.
            QWidget* popup = QApplication::activePopupWidget();
            name = popup ? popup->objectName() : QString();
            if (popup) popup->close();
        };
        closeMenu(opened);
        // Space on a band's button opens its menu too, and waits while it is open.
        QTimer::singleShot(50, [&] { closeMenu(openedByKey); });
        QTest::keyClick(bandButton(dialog, 2), Qt::Key_Space);

        for (QAction* item : bandButton(dialog, 3)->menu()->actions()) {
            // Changes the multiplier from 100 to 1000: 47 x 1000 = 47 kOhm, with gold still 5%.
            if (item->text() == "Оранжевый") item->trigger();
        }
        // Row, value and check are read before OK, so they show what the dialog itself worked out
        // from the new colour.
        row = proposals(dialog)->currentItem()->text();
        value = dialog.findChild<QLabel*>("PhotoValue")->text();
        check = dialog.findChild<QLabel*>("PhotoCheck")->text();
    }));
    window->OpenPhoto(photo("resistor.png"));
    EXPECT_TRUE(tabReachesTheBands);
    EXPECT_EQ(buttonName, "Полоса 1: желтый");
    EXPECT_EQ(firstBandColours, (QStringList{"Коричневый", "Красный", "Оранжевый", "Желтый",
                                             "Зеленый", "Голубой", "Фиолетовый", "Серый", "Белый"}))
        << "a first digit is never black, silver or gold";
    EXPECT_EQ(opened, "PhotoBandMenu3");
    EXPECT_EQ(openedByKey, "PhotoBandMenu2");
    EXPECT_EQ(row, "Желтый, фиолетовый, оранжевый, золотой — 47кОм 5%");
    EXPECT_EQ(value, "47кОм 5%");
    expectEntered("4", {Yellow, Violet, Orange, Gold, 0}, "47кОм", "5%");
    EXPECT_EQ(check, staticText(86)->text()) << "the check as «Показать!» writes it";
    // Otherwise two empty texts would count as equal above.
    EXPECT_FALSE(check.isEmpty());
}

TEST_F(PhotoTest, EnterByHandLeavesTheFocusInTheGrid) {
    openAndRefresh();
    const WindowState before = state();
    bool offeredOnAReading = true, focused = false;
    answerNext(afterReading(
        [&](QDialog& dialog) {
            // First a photo with a reading, where the button has to be hidden; the second photo
            // below has none and offers it.
            offeredOnAReading = !dialog.findChild<QPushButton*>("PhotoEnterByHand")->isHidden();
        },
        false));
    window->OpenPhoto(photo("resistor.png"));
    int result = -1;
    QString name;
    answerNext([&](QDialog& dialog) {
        waitForReading(dialog);
        auto* byHand = dialog.findChild<QPushButton*>("PhotoEnterByHand");
        focused = dialog.focusWidget() == byHand;
        name = QAccessible::queryAccessibleInterface(byHand)->text(QAccessible::Name);
        byHand->click();
        // The dialog ends with a code of its own, which is neither OK nor Cancel, so the window
        // can tell that the grid is wanted.
        result = dialog.result();
        return result;
    });
    window->OpenPhoto(photo("no-resistor.png"));
    EXPECT_FALSE(offeredOnAReading);
    EXPECT_TRUE(focused);
    EXPECT_EQ(name, "Ввести вручную");
    EXPECT_EQ(result, ui::PhotoDialog::kEnterByHand);
    const int chosen = window->band(1);
    // band(1) is 0 while no colour is chosen in the first column. Brown is the cell expected then,
    // as a first digit is not black, silver or gold.
    EXPECT_EQ(window->focusWidget(), cell(1, chosen != 0 ? chosen : Brown))
        << "the first column's chosen cell, else its first shown one";
    // The state was taken before both dialogs, so neither may have changed anything but the focus.
    EXPECT_EQ(state(), before);
}

// A picture the clipboard carries as a file's bytes (as browsers and image viewers offer it)
// is copied as those bytes, under its format's suffix, neither decoded nor encoded again.
TEST_F(PhotoTest, APicturesOwnBytesOnTheClipboardAreCopiedAsTheyAre) {
    openAndRefresh();
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // The buffer writes into jpeg, which is the exact byte string expected back.
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG"));
    auto* data = new QMimeData;
    // Only the JPEG bytes are offered, with neither a file address nor a decoded image beside
    // them.
    data->setData("image/jpeg", jpeg);
    QGuiApplication::clipboard()->setMimeData(data);
    const auto [copy, copied] = pastedCopy();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(copy.endsWith(".jpg")) << copy.toStdString();
    // Compared inside EXPECT_TRUE, so a failure does not print the two byte strings.
    EXPECT_TRUE(copied == jpeg);
}

// A large image pasted or dropped without a file is written off the GUI thread: the window
// answers throughout, and the dialog opens on the whole copy.
TEST_F(PhotoTest, ALargeImagePastedOrDroppedNeverHoldsTheWindow) {
    openAndRefresh();
    // A photo's worth of noise, which compresses as slowly as a photo does.
    QImage image(6000, 4000, QImage::Format_RGB32);
    // A fixed start value gives the same picture in each run. The arithmetic wraps at 32 bits,
    // which is well defined for unsigned numbers.
    quint32 noise = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = noise = noise * 1664525u + 1013904223u;
    }
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "pasted");
        shown.clear();
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        ticks.setInterval(10);
        // A timer of 10 ms measures how long the event loop stands still. Each tick notes the time
        // since the one before it: a job that holds the GUI thread for 300 ms delays the next tick
        // and shows up as a gap of about 300.
        QObject::connect(&ticks, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        QSize copiedSize;
        const CopiesInto here(directory.path());
        answerNext([&](QDialog& dialog) {
            // Asks for the size from the copy while the dialog is open. The reading is not waited
            // for, as just the copy matters here.
            copiedSize = QImageReader(copyBeingRead()).size();
            dialog.reject();
            return dialog.result();
        });
        auto* data = new QMimeData;
        data->setImageData(image);
        // Owns the data in the round with the drop; in the other round the clipboard does.
        std::unique_ptr<QMimeData> dropped;
        if (!drop) {
            QGuiApplication::clipboard()->setMimeData(data);
            // Done before the clock starts, so that waiting for the window to become active is not
            // measured. For the same reason the key is sent below without press().
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        } else {
            dropped.reset(data);
        }
        // The last step before the paste or drop: building the picture and its data is not part of
        // the measured time.
        sinceTick.start();
        ticks.start();
        if (drop) {
            // The drop comes after an accepted entry, as in a real drag.
            QDragEnterEvent entered(QPoint(300, 300), Qt::CopyAction, dropped.get(), Qt::LeftButton,
                                    {});
            QApplication::sendEvent(window.get(), &entered);
            QDropEvent event(QPointF(300, 300), Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
            QApplication::sendEvent(window.get(), &event);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        }
        // The wait runs the event loop, so the ticks go on while the copy is written. Noise this
        // size takes long to compress, hence the generous minute.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !shown.empty(); }, 60000));
        ticks.stop();
        // Adds the stretch after the last tick, or a stall right at the end would go unseen.
        longestGap = std::max(longestGap, sinceTick.elapsed());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].objectName, "PhotoDialog");
        // All 6000 x 4000 pixels, so the dialog did not open on a smaller picture.
        EXPECT_EQ(copiedSize, image.size());
        // The window answers within 100 ms; twice that on a loaded machine.
        EXPECT_LT(longestGap, 200) << "ms without an answer";
        std::cout << (drop ? "dropped" : "pasted") << ": the longest stall " << longestGap
                  << " ms\n";
    }
}

// A photo of the test rig through the real reader, `rezistika --read-photo`: the resistor is
// outlined, its bands named, and OK enters the first proposal.
TEST_F(PhotoTest, TheRealReaderReadsARigPhoto) {
    // Holds for this test alone: TearDown resets the command.
    ui::SetPhotoReaderCommand(ui::PhotoReaderCommand{REZISTIKA_PROGRAM, {"--read-photo"}});
    openAndRefresh();
    QStringList seen;
    QString said, described;
    answerNext(afterReading([&](QDialog& dialog) {
        seen = rows(dialog);
        said = status(dialog);
        described = dialog.findChild<QWidget*>("PhotoView")->accessibleDescription();
    }));
    window->OpenPhoto(RIG_PHOTO);
    // Guards seen[0] below, and prints the dialog's status as the likeliest explanation.
    ASSERT_FALSE(seen.isEmpty()) << said.toStdString();
    EXPECT_LE(seen.size(), 5);
    // A row is the colours, a dash, then value and tolerance. The two halves are checked against
    // what the window holds after OK, so the test fixes no particular colours or value for the
    // photo.
    const QString colours = seen[0].section(" — ", 0, 0);
    EXPECT_EQ(seen[0].section(" — ", 1), result() + " " + tolerance());
    // Colours are parted by commas: four bands have three, so the count is one more.
    EXPECT_EQ(window->bandCount(), colours.count(", ") + 1);
    EXPECT_TRUE(described.startsWith("Резистор обведён, полосы: ")) << described.toStdString();
}
