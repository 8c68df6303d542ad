// SPDX-License-Identifier: MIT
// The window where the desktop speaks English (the tests run under LANGUAGE=en): every text
// it shows, in every control, menu, dialog, message and tool tip, is English, and values carry
// the English units after a space, with the locale's decimal mark.

#include <clocale>
#include <cstdlib>

#include <QAbstractButton>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>

#include "QtWarningsSeen.h"
#include "ReadingWindowTest.h"
#include "photo/PhotoReasons.h"
#include "ui/photo/PhotoReaderProcess.h"
#include "ui/text/ModelWording.h"
#include "ui/text/PhotoReaderWording.h"
#include "ui/widgets/Accessibility.h"

using namespace Qt::StringLiterals;

namespace {

// Colour numbers.
constexpr int Gold = 2, Black = 3, Brown = 4, Red = 5, Yellow = 7, Violet = 10, White = 12;

// Every text a widget shows or tells assistive technology.
QStringList TextsOf(const QWidget& widget) {
    // These six texts exist on every widget. The casts below add what particular kinds hold, and a
    // widget that matches none of them still gives these.
    QStringList texts{widget.windowTitle(),    widget.toolTip(),
                      widget.statusTip(),      widget.whatsThis(),
                      widget.accessibleName(), widget.accessibleDescription()};
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    }
    // What the user typed into a field is theirs, not the window's.
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        texts << line->placeholderText();
    // Takes every item and not just the current one, so a wrong text in a closed list is found as
    // well.
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    }
    // Unlike a line field, a multi-line field is read in full: the list of results is filled by
    // the window, so its units must be in English too.
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget)) {
        texts << edit->toPlainText();
    }
    if (const auto* files = qobject_cast<const QFileDialog*>(&widget))
        texts << files->nameFilters();
    if (const auto* box = qobject_cast<const QMessageBox*>(&widget)) {
        texts << box->text() << box->informativeText();
    }
    // A menu's items are its actions and not child widgets, so this is what makes a menu's texts
    // visible to the sweep.
    for (const QAction* action : widget.actions()) texts << action->text() << action->toolTip();
    return texts;
}

// "<object>: <text>" for each text of the widget and its children that holds a Cyrillic letter.
QStringList CyrillicIn(const QWidget& root) {
    // Built once and kept between calls, as it is matched against every text of every widget.
    static const QRegularExpression kCyrillic(u"\\p{Cyrillic}"_s);
    // The root is put in by hand, because findChildren returns descendants only. Hidden widgets
    // are included, so a text is caught even before its control is shown.
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>()) widgets << child;
    QStringList found;
    for (const QWidget* widget : widgets) {
        for (const QString& text : TextsOf(*widget)) {
            // The object name says which control holds the text when the failure is printed.
            if (text.contains(kCyrillic)) found << widget->objectName() + u": "_s + text;
        }
    }
    return found;
}

// Fails the test with every text in Cyrillic the widget shows, saying where it was seen.
void ExpectNoCyrillic(const QWidget& root, const std::string& where) {
    // Gathers everything first and fails without stopping the test, so one run lists all the texts
    // left to translate in that place.
    const QStringList found = CyrillicIn(root);
    EXPECT_TRUE(found.isEmpty()) << where << ":\n" << found.join(u'\n').toStdString();
}

}  // namespace

// Tests here join two checks: exact English texts for the important controls, and a sweep of a
// whole widget tree for Cyrillic letters, which also catches texts no test names. Dialogs are
// swept inside their answers, while they are open, and their titles and texts are checked
// afterwards through the shown list.
class EnglishWindowTest : public ReadingWindowTest {
  protected:
    // A reading with the designator 12, auto-add on.
    void readAndShow(const QString& bandCount, const std::vector<int>& colours) {
        auto* designator = child<QLineEdit>("Edit1");
        // Must be set before the result is shown, because it becomes the R12 in front of the line
        // added to the list.
        designator->setText("12");
        read(bandCount, colours);
        show();
    }
    // Saves the list as this file; the dialog that follows is answered by `next`.
    void saveAs(const QString& path, Answer next) {
        // Answers are used in the order they are queued: this one goes to the save dialog, and the
        // next to whatever box the saving brings up. Swapping them would hand the message box to a
        // file dialog's cast.
        answerNext(accepting([path](QDialog& dialog) {
            ExpectNoCyrillic(dialog, "the save dialog");
            static_cast<QFileDialog&>(dialog).selectFile(path);
        }));
        answerNext(std::move(next));
        menu("N2");
    }
    // The answer that checks a dialog as it shows, then leaves it.
    Answer walking() {
        // Returns Rejected, so a swept dialog is left as by Cancel and the caller can go on from
        // an unchanged window.
        return [](QDialog& dialog) {
            ExpectNoCyrillic(dialog, dialog.objectName().toStdString());
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(EnglishWindowTest, TheWindowAfterReadingsThroughTheGridHasNoCyrillicLetter) {
    TForm1& form = openAndRefresh();
    EXPECT_EQ(form.windowTitle(), u"Colour → Nominal"_s);
    EXPECT_EQ(staticText(67)->text(), "Bands");
    EXPECT_EQ(staticText(68)->text(), "Result");
    EXPECT_EQ(child<QPushButton>("Button2")->text(), "Show!");
    EXPECT_EQ(child<QPushButton>("Button1")->text(), "Add");
    EXPECT_EQ(autoAdd()->text(), "Add automatically");
    EXPECT_EQ(staticText(70)->text(), "Silver");
    EXPECT_EQ(staticText(81)->text(), "White");

    // 47 × 10² is 4700 Ω, and 5% of it is 235, which gives the limits 4465 and 4935. 4,7 stands in
    // E24, hence the tick.
    readAndShow("4", {Yellow, Violet, Red, Gold});
    EXPECT_EQ(result(), localNumber("4,7") + u" kΩ"_s);
    EXPECT_EQ(tolerance(), "5%");
    EXPECT_EQ(check()->text(),
              localNumber("4,465") + u" kΩ … "_s + localNumber("4,935") + u" kΩ  ✓ in E24"_s);
    EXPECT_EQ(list()->toPlainText(), u"R12 = "_s + localNumber("4,7") + u" kΩ  5%\n"_s)
        << "the list holds what the window shows";
    ExpectNoCyrillic(form, "after a standard reading");

    // Black as the multiplier is 10⁰, so this is 19 Ω, and 5% of it is 0,95: from 18,05 to 19,95.
    // E24 has no 19, so the line names the neighbours on both sides.
    readAndShow("4", {Brown, White, Black, Gold});
    EXPECT_EQ(check()->text(), localNumber("18,05") + u" Ω … "_s + localNumber("19,95") +
                                   u" Ω  ✗ not in E24: 18 Ω, 20 Ω"_s);
    ExpectNoCyrillic(form, "after a reading no series holds");

    // Black in the tolerance column stands for no tolerance, so no limits can be worked out and
    // the line says so.
    readAndShow("4", {Red, Red, White, Black});
    EXPECT_EQ(check()->text(), "Tolerance unknown");
    // 107 × 10² is 10,7 kΩ with 1%. The sweep after it covers the window with its fifth band in
    // use.
    readAndShow("5", {Brown, Black, Violet, Red, Brown});
    ExpectNoCyrillic(form, "after five bands");
}

TEST_F(EnglishWindowTest, TheWarningsOfTheCheckLineAndAStaleResultSpeakEnglish) {
    TForm1& form = openAndRefresh();
    // The 0 leaves column 4 without a colour, while the three bands that give the value are
    // complete.
    readAndShow("4", {Yellow, Violet, Red, 0});
    EXPECT_EQ(check()->text(), u"⚠ Band 4 not chosen"_s);
    ExpectNoCyrillic(form, "with a band left out");

    readAndShow("4", {Yellow, Violet, Red, Gold});
    // Violet gives way to black after the result was shown and without showing it again, so the
    // result no longer matches the bands.
    click(cell(2, Black));
    EXPECT_EQ(check()->text(), u"Bands changed: press “Show!”"_s);
    // The warning must also reach a screen reader, which reads the accessible name and not the
    // check line.
    EXPECT_TRUE(staticText(69)->accessibleName().endsWith("(out of date)"));
    ExpectNoCyrillic(form, "with a stale result");
}

TEST_F(EnglishWindowTest, TheCloseQuestionSpeaksEnglish) {
    // Closing the last window would otherwise ask the application to quit, which could disturb the
    // tests that follow.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    openAndRefresh();
    readAndShow("4", {Yellow, Violet, Red, Gold});
    // The reading above put a line in the list that is not saved, and that is what makes closing
    // ask.
    answerNext(walking());
    EXPECT_FALSE(window->close()) << "the question is left, as Cancel does";
    // Restored before the assertion below, which may leave the test early.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Rezistika");
    EXPECT_EQ(shown[0].text, "Save the list of results?");
}

TEST_F(EnglishWindowTest, TheMenusSpeakEnglish) {
    openAndRefresh();
    auto* listMenu = child<QMenu>("PopupMenu1");
    QStringList items;
    for (const QAction* action : listMenu->actions()) items << action->text();
    // Compared as a whole list, so an added, missing or reordered item fails as well as a wrong
    // word.
    EXPECT_EQ(items, QStringList({"Clear", "Save", "Copy"}));
    EXPECT_EQ(child<QMenu>("PopupMenu2")->findChild<QAction*>("N4")->text(), "Colours from value…");
    ExpectNoCyrillic(*listMenu, "the list's menu");
    ExpectNoCyrillic(*child<QMenu>("PopupMenu2"), "the result's menu");
}

TEST_F(EnglishWindowTest, TheValueDialogSpeaksEnglishAndReadsBothLanguagesUnits) {
    openAndRefresh();
    const auto field = [](QDialog& dialog) { return dialog.findChild<QLineEdit*>("ValueEdit"); };
    const auto pressOk = [](QDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    // One entry for each kind of refusal: unreadable, too many digits for the band count, a
    // tolerance without a colour, and a value out of range. The lowest value four bands carry is
    // 10 × 10⁻², 0.1 Ω, and 0,01 lies below it.
    const struct {
        const char* typed;
        QString reason;
    } refused[] = {
        {"abc",
         "The value cannot be read: type a number with a multiplier and a tolerance, for "
         "example " +
             localNumber("4,7") + "k 5%, 4K7 or R47"},
        {"4,72к",
         "4 bands carry two significant digits, the value has 3: round it to two digits. "
         "Press OK again to choose 5 bands"},
        {"47 7%",
         "The tolerance 7% has no colour: type 10%, 5%, 1%, 2%, 0,5%, 0,25%, 0,1% or 0,05%"},
        {"0,01", u"4 bands carry values from 0.1 Ω to 99 GΩ: type a value within these limits"_s},
    };
    answerNext([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Colours from value");
        EXPECT_EQ(field(dialog)->placeholderText(), "for example " + localNumber("4,7") + "k 5%");
        ExpectNoCyrillic(dialog, "as it opens");
        // Each entry gets a single OK. A second one on 4,72к would take up the offer of five bands
        // and close the dialog before the rest were tried.
        for (const auto& entry : refused) {
            field(dialog)->setText(QString::fromUtf8(entry.typed));
            pressOk(dialog);
            EXPECT_EQ(dialog.findChild<QLabel*>("ValueError")->text(), entry.reason);
            ExpectNoCyrillic(dialog, entry.typed);
        }
        // After four refusals the same dialog must still accept a good entry, here with a point, a
        // space and the English unit.
        field(dialog)->setText(u"4.7 kΩ 5%"_s);
        pressOk(dialog);
        return dialog.result();
    });
    child<QMenu>("PopupMenu2")->findChild<QAction*>("N4")->trigger();
    EXPECT_EQ(result(), localNumber("4,7") + u" kΩ"_s) << "English units read";
    EXPECT_EQ(tolerance(), "5%");

    // The same window takes Cyrillic units as input. The result is shown in its own language all
    // the same, so the typed МОм comes back as MΩ.
    answerNext(accepting([&](QDialog& dialog) { field(dialog)->setText(u"2,2 МОм 1%"_s); }));
    child<QMenu>("PopupMenu2")->findChild<QAction*>("N4")->trigger();
    EXPECT_EQ(result(), localNumber("2,2") + u" MΩ"_s) << "Russian units read";
    EXPECT_EQ(tolerance(), "1%");
}

TEST_F(EnglishWindowTest, TheSmdDialogSpeaksEnglish) {
    openAndRefresh();
    EXPECT_EQ(child<QMenu>("PopupMenu2")->findChild<QAction*>("N5")->text(), "SMD code…");
    const auto field = [](QDialog& dialog) { return dialog.findChild<QLineEdit*>("SmdEdit"); };
    const auto answer = [](QDialog& dialog) {
        return dialog.findChild<QLabel*>("SmdResult")->text();
    };
    answerNext([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "SMD code");
        ExpectNoCyrillic(dialog, "as it opens");
        // No OK is pressed here: the answer follows the text as it changes. 472 is 47 × 10², 4,7
        // kΩ.
        field(dialog)->setText("472");
        EXPECT_EQ(answer(dialog), localNumber("4,7") + u" kΩ — three-digit code"_s);
        // In EIA-96 the number 01 stands for 100 and the letter C for × 100, which makes 10 kΩ.
        // Only the first line is compared exactly, as more text follows it.
        field(dialog)->setText("01C");
        EXPECT_TRUE(answer(dialog).startsWith(u"10 kΩ — EIA-96 code, tolerance 1%\n"_s))
            << answer(dialog).toStdString();
        ExpectNoCyrillic(dialog, "with an EIA-96 code");
        field(dialog)->setText("47");
        EXPECT_EQ(answer(dialog),
                  "The code has 2 characters: an SMD code has three or four, a "
                  "jumper one to four zeros");
        // Two of the entries look like 4K7, but the first has the Cyrillic К. The sweep does not
        // read what is typed in the field, so it fails only if the dialog's own texts carry a
        // Cyrillic letter.
        for (const char* refused : {"4.7", "4К7", "5", "47K", "97A", "4K7", "R4R7", "10R"}) {
            field(dialog)->setText(QString::fromUtf8(refused));
            EXPECT_FALSE(answer(dialog).isEmpty()) << refused;
            ExpectNoCyrillic(dialog, refused);
        }
        // Last in the dialog, as it presses OK. The jumper cannot be drawn with 3, 4 or 5 bands,
        // so OK must explain this and leave the dialog open for the answer to read.
        field(dialog)->setText("0");
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(answer(dialog),
                  u"A 0 Ω jumper is marked with one black band, and the window shows 3, 4 or 5 "
                  u"bands"_s);
        return int(QDialog::Rejected);
    });
    child<QMenu>("PopupMenu2")->findChild<QAction*>("N5")->trigger();
    ASSERT_EQ(shown.size(), 1u);
}

TEST_F(EnglishWindowTest, ThePhotoDialogSpeaksEnglish) {
    // Made first so that it sees the warnings of every step; they are compared with an empty list
    // at the very end.
    const QtWarningsSeen qtWarnings;
    // Puts a script run by the shell in the place of the photo reader. The setting outlives the
    // window, so it is reset at the end of the test.
    ui::SetPhotoReaderCommand(
        ui::PhotoReaderCommand{"/bin/sh", {FAKE_PHOTO_READER, "--read-photo"}});
    openAndRefresh();
    QMenu* menu = child<QMenu>("PopupMenu2");
    EXPECT_EQ(menu->findChild<QAction*>("N6")->text(), "Open photo…");
    EXPECT_EQ(menu->findChild<QAction*>("N7")->text(), "Paste photo");
    answerNext(walking());
    menu->findChild<QAction*>("N6")->trigger();
    // Emptied so that pasting is bound to fail and bring up the error box.
    QGuiApplication::clipboard()->clear();
    answerNext(walking());
    menu->findChild<QAction*>("N7")->trigger();
    ASSERT_EQ(shown.size(), 2u) << "the open dialog, then the error box";
    EXPECT_EQ(shown[1].text, "The clipboard holds no photo: copy a picture or a file with one.");
    // Starts the count afresh, as a later check expects its dialog at index 1.
    shown.clear();

    // The pictures are all the same plain grey, so the fake reader can tell the cases apart only
    // by the file's name.
    const auto photo = [this](const QString& name) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(directory.filePath(name), "PNG"));
        return directory.filePath(name);
    };
    const auto reading = [](QDialog& dialog) {
        auto* busy = dialog.findChild<QWidget*>("PhotoBusy");
        // Reading goes on in another process, so this runs the event loop until the busy sign is
        // hidden, for at most ten seconds. The status read earlier would be the one shown during
        // the reading.
        EXPECT_TRUE(QTest::qWaitFor([busy] { return busy->isHidden(); }, 10000));
        ExpectNoCyrillic(dialog, "the photo dialog once read");
        return dialog.findChild<QLabel*>("PhotoStatus")->text();
    };
    QString status, firstRow;
    answerNext([&](QDialog& dialog) {
        status = reading(dialog);
        // The first row is the best proposal: brown, black and black make 100, brown multiplies by
        // 10, and the last brown is 1%.
        firstRow = dialog.findChild<QListWidget*>("PhotoProposals")->item(0)->text();
        return int(QDialog::Rejected);
    });
    window->OpenPhoto(photo("resistor.png"));
    EXPECT_EQ(status,
              "Choose the right reading (the best comes first), correct its bands if need be, "
              "and press OK.");
    EXPECT_EQ(firstRow, u"Brown, black, black, brown, brown — 1 kΩ 1%"_s);

    // The doubt's colours in the window's language.
    QString doubt;
    answerNext([&](QDialog& dialog) {
        reading(dialog);
        doubt = dialog.findChild<QLabel*>("PhotoUnsure")->text();
        return int(QDialog::Rejected);
    });
    window->OpenPhoto(photo("unsure.png"));
    EXPECT_EQ(doubt, u"Not sure: band 2 — red or brown?"_s);
    // Drops the record of this dialog. The one for resistor.png stays at index 0, so garbage.png
    // lands at index 1, where its title is checked.
    shown.pop_back();

    answerNext([&](QDialog& dialog) {
        status = reading(dialog);
        return int(QDialog::Rejected);
    });
    window->OpenPhoto(photo("garbage.png"));
    EXPECT_EQ(status, "Reading the photo gave an answer the window does not understand");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Resistor from a photo: garbage.png");

    // The reader's codes in the window's words, with their numbers; a real program whose
    // reader is no executable gives its refusal in English too.
    const QString program = directory.filePath("bin/rezistika");
    const QString reader = directory.filePath("bin/rezistika-photo");
    ASSERT_TRUE(QDir(directory.path()).mkdir("bin"));
    ASSERT_TRUE(QFile::copy(REZISTIKA_PROGRAM, program));
    // A text file in the reader's place, beside the copied program. It exists but cannot be
    // started, which is the failure the last case needs.
    writeFile(reader, "not a program\n");
    // The first four cases use the fake reader, and the last one names the copied program. That
    // one has to come last, because the command it sets stays in force for any case after it.
    const struct {
        const char* photo;
        QString status;
        QString program;  // the reader; empty for the fake
    } refused[] = {
        {"blurred.png",
         "No resistor found. The resistor's bands cannot be made out: the photo is blurred, "
         "overexposed or too small",
         {}},
        {"unsupported.png",
         "The photo cannot be read: it is not a picture, or its format is not supported",
         {}},
        {"cut.png",
         "The photo cannot be read: the file is cut off: it holds only part of the picture",
         {}},
        {"huge.png", "The photo cannot be read: the picture is 60 MP, more than 50 MP", {}},
        {"resistor.png", "The photo cannot be read: the photo reader " + reader + " does not start",
         program},
    };
    for (const auto& photoRefused : refused) {
        if (!photoRefused.program.isEmpty()) {
            ui::SetPhotoReaderCommand(
                ui::PhotoReaderCommand{photoRefused.program, {"--read-photo"}});
        }
        answerNext([&](QDialog& dialog) {
            status = reading(dialog);
            return int(QDialog::Rejected);
        });
        window->OpenPhoto(photo(QString::fromUtf8(photoRefused.photo)));
        EXPECT_EQ(status, photoRefused.status);
    }
    // Puts the default command back, so later tests do not go on using the copied program in this
    // test's folder.
    ui::SetPhotoReaderCommand({});
    EXPECT_EQ(qtWarnings.warnings(), QStringList());
}

// The window's catalogue and the reader's own English agree on every reason the reader gives,
// numbers filled in.
TEST_F(EnglishWindowTest, EveryReasonOfThePhotoReaderIsWordedAsTheReaderWordsIt) {
    // One set of numbers and names that serves every reason. The picture's values differ from the
    // limits, so a sentence that swapped the two would not match.
    const QJsonObject facts{{"megapixels", 60},
                            {"limit_megapixels", 50},
                            {"megabytes", 120},
                            {"limit_megabytes", 100},
                            {"program", "/usr/libexec/rezistika/rezistika-photo"}};
    for (const photo::ReasonText& text : photo::ReasonTexts()) {
        // A code can arrive under either key, and both must be worded alike.
        for (const char* key : {"reason", "refusal"}) {
            // A fresh copy for each key, so an answer never carries both codes and the wording
            // cannot come from the wrong one.
            QJsonObject answer = facts;
            answer.insert(key, text.code);
            // The reader's own sentence differs from the expected text on purpose: a code that is
            // missing from the catalogue cannot pass by having this sentence shown instead.
            answer.insert(QString(key) + "_text", "the reader's sentence");
            EXPECT_EQ(ui::PhotoReaderWords(answer, QLatin1StringView(key)),
                      photo::FilledIn(QString::fromUtf8(text.english), text, facts))
                << text.code;
        }
    }
}

TEST_F(EnglishWindowTest, TheColourPanelAndThePickerSpeakEnglish) {
    TForm1& form = openAndRefresh();
    // Clicking a legend opens Panel2, the colour panel, whose Button3 leads to the picker below.
    click(staticText(74));  // the brown legend
    ASSERT_TRUE(child("Panel2")->isVisible());
    EXPECT_EQ(child<QPushButton>("Button3")->text(), "Background");
    EXPECT_EQ(child<QPushButton>("Button4")->text(), "Text");
    ExpectNoCyrillic(form, "with the colour panel open");
    // The picker is rejected after the sweep, so no colour changes.
    answerNext(walking());
    click(child("Button3"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "ColorDialog1");
}

TEST_F(EnglishWindowTest, TheMessagesSpeakEnglish) {
    openAndRefresh();
    // No band has been chosen yet, so asking for the result brings up the warning and no reading.
    answerNext(walking());
    show();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Warning");
    EXPECT_EQ(shown[0].text, "Choose the band colours!");

    // The folder named missing is not created, so the save must fail after the file has been
    // picked.
    saveAs(QDir::current().filePath("missing/list.txt"), walking());
    // Counts from the start of the test: the warning is at 0, the save dialog at 1 and the error
    // box at 2.
    ASSERT_EQ(shown.size(), 3u) << "the save dialog, then the error box";
    EXPECT_EQ(shown[1].objectName, "SaveDialog1");
    EXPECT_EQ(shown[2].title, "Rezistika");
    const QString file = QDir::toNativeSeparators(QDir::current().filePath("missing/list.txt"));
    // Compared as a standard string, so that a failure prints readable text.
    EXPECT_EQ(shown[2].text.toStdString(),
              "Could not save the list to the file " + file.toStdString() +
                  ": no new file can be made in this folder to replace the old one safely (the "
                  "folder does not exist)");
}

TEST_F(EnglishWindowTest, ASettingsFileThatCannotBeWrittenIsReportedInEnglish) {
    // A folder that takes the settings file's name makes writing impossible, whatever rights the
    // test runs with. It must be there before the window opens.
    ASSERT_TRUE(QDir::current().mkdir("adjustment.ini"));
    // Queued before opening, since the message comes while the window starts and there would be no
    // later chance to answer it.
    answerNext(walking());
    openAndRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Rezistika");
    EXPECT_EQ(shown[0].text.toStdString(),
              "Could not save the settings to the file " +
                  QDir::toNativeSeparators(settingsPath()).toStdString() +
                  ": it is not a regular file.");
}

TEST_F(EnglishWindowTest, TheDeletedWorkingFolderIsReportedInEnglish) {
    answerNext(walking());
    // The folder has to vanish after the window appears and before its first refresh, so the usual
    // opening, which waits for that refresh, will not do.
    showWithoutWaiting();
    // rmdir removes only an empty folder, so this also requires that nothing, such as a settings
    // file, has been written there yet.
    ASSERT_TRUE(QDir().rmdir(QDir::currentPath()));
    waitForRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "The program's working folder was deleted: the settings stay in the window but "
              "are not saved. Start the program in a folder that exists.");
}

// A list with Ω saved where the code page is Latin-1 asks whether to save it in UTF-8.
TEST_F(EnglishWindowTest, TheCodePageQuestionSpeaksEnglish) {
    // The locale is built in a folder of its own, because the machine may not have a Latin-1 one
    // installed. The folder is deleted when the test ends.
    QTemporaryDir locales;
    const QString name = u"en_US.ISO-8859-1"_s;
    QProcess::execute(u"localedef"_s, {u"-c"_s, u"-i"_s, u"en_US"_s, u"-f"_s, u"ISO-8859-1"_s,
                                       locales.path() + u'/' + name});
    ::setenv("LOCPATH", locales.path().toLocal8Bit().constData(), 1);
    // Copied into a string, as the pointer setlocale returns may be overwritten by the next call.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    // A null means the locale could not be set, whether localedef is absent or failed. The path is
    // unset before skipping, so later tests do not look for locales there.
    if (std::setlocale(LC_CTYPE, name.toLatin1().constData()) == nullptr) {
        ::unsetenv("LOCPATH");
        GTEST_SKIP() << "no Latin-1 locale can be built here";
    }
    openAndRefresh();
    // Latin-1 has no Ω, so this single character is enough to raise the question.
    list()->insertPlainText(u"R12 = 4.7 kΩ  5%"_s);
    saveAs(QDir::current().filePath("list.txt"), [](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.text(),
                  u"The encoding ISO-8859-1 lacks some characters of the list: Ω\nSave the list "
                  u"in UTF-8?"_s);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "Save in UTF-8");
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Cancel");
        ExpectNoCyrillic(box, "the question");
        // Cancel leaves the list unsaved; the test is about the wording, not the file.
        return int(QMessageBox::Cancel);
    });
    // The locale and the path are restored before the assertions, so a failure cannot carry
    // Latin-1 over into other tests.
    std::setlocale(LC_CTYPE, previous.c_str());
    ::unsetenv("LOCPATH");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Rezistika");
}

TEST(EnglishModelWording, ValuesTakeTheEnglishUnitAfterASpaceAndKeepTheirNumber) {
    // A value is a number and a power of ten: 47 and 2 make 4700 Ω, 47 and -2 make 0,47 Ω. MΩ is
    // the largest unit used, so 99 × 10⁹ is shown as 99000 MΩ. The separator is passed in, so
    // these cases do not depend on the system's locale.
    const struct {
        model::Ohms value;
        const char* separator;
        QString shown;
    } values[] = {
        {{47, 2}, ",", u"4,7 kΩ"_s}, {{47, 2}, ".", u"4.7 kΩ"_s}, {{47, -2}, ",", u"0,47 Ω"_s},
        {{1, 2}, ",", u"100 Ω"_s},   {{22, 5}, ",", u"2,2 MΩ"_s}, {{99, 9}, ",", u"99000 MΩ"_s},
    };
    for (const auto& value : values) {
        EXPECT_EQ(ui::ValueText(value.value, value.separator), value.shown);
    }
    // The tolerance counts hundredths of a percent, so 25 is 0,25%.
    EXPECT_EQ(ui::ToleranceWords(model::Tolerance{25}), "0,25%");
    EXPECT_EQ(ui::ToleranceWords(model::kUnmarkedTolerance), "??%");
    EXPECT_EQ(ui::BandCountWords(3), "3 bands");
    EXPECT_EQ(ui::BandCountWords(5), "5 bands");
    EXPECT_EQ(ui::ColourName(Violet), "Violet");
    const std::pair<model::Colour, const char*> words[] = {
        {model::Colour::kSilver, "Silver"}, {model::Colour::kGold, "Gold"},
        {model::Colour::kBlack, "Black"},   {model::Colour::kBrown, "Brown"},
        {model::Colour::kRed, "Red"},       {model::Colour::kOrange, "Orange"},
        {model::Colour::kYellow, "Yellow"}, {model::Colour::kGreen, "Green"},
        {model::Colour::kBlue, "Blue"},     {model::Colour::kViolet, "Violet"},
        {model::Colour::kGrey, "Grey"},     {model::Colour::kWhite, "White"},
    };
    for (const auto& [colour, word] : words) EXPECT_EQ(ui::ColourWord(colour), word);
    EXPECT_EQ(ui::CellAccessibleDescription(2, 4), "band 2, second digit");
}

// Where the comma groups thousands (en_US) «1,000» could be a thousand or one and is refused;
// with German numbers it is 1 Ω as in Russian.
TEST_F(EnglishWindowTest, TheValueDialogReadsNoCommaThatMayGroupThousands) {
    openAndRefresh();
    // Decides which of two outcomes to expect, so the test holds under any locale it is run with.
    const bool groupsWithComma = QLocale::system().groupSeparator() == u","_s;
    QString reason;
    answerNext([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("ValueEdit")->setText(u"1,000"_s);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        reason = dialog.findChild<QLabel*>("ValueError")->text();
        // After a refusal the result is still Rejected, so the dialog is left without a reading;
        // after a good entry it is Accepted. One answer therefore serves both branches.
        return dialog.result();
    });
    child<QMenu>("PopupMenu2")->findChild<QAction*>("N4")->trigger();
    if (groupsWithComma) {
        EXPECT_EQ(reason, "1,000: a thousand or one? Type 1000 or 1.0");
        // The entry must be refused outright, with no guess at either 1 Ω or 1000 Ω reaching the
        // window.
        EXPECT_EQ(result(), "");
    } else {
        EXPECT_EQ(reason, "");
        EXPECT_EQ(result(), localNumber("1") + u" Ω"_s);
    }
}
