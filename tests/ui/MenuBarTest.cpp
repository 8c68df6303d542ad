// SPDX-License-Identifier: MIT
// The menu bar over the client area: its menus and items in the window's language, each item
// the very action of its context-menu twin, worked by mnemonics, shortcuts, F10 and the
// arrows; the help window and the about box. Built into the Russian and the English window
// tests alike: each checks the column of its language.

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>

#include "WindowTest.h"
#include "ui/photo/PhotoReaderProcess.h"
#include "ui/text/Translations.h"

using namespace Qt::StringLiterals;

namespace {

// Works the menu bar with keys, clicks and drag events and compares it with one table of menus,
// items, shortcuts and wording in both languages. English() picks the column by passing the
// system's languages to ui::ProgramLanguage, so the expected words follow the locale of the run.
// The fixture opens an active window; its helpers send keys to the open popup or else to the
// focus. Answers to modal dialogs are queued before the step that opens them, because that step
// does not return until the dialog is closed. Photo tests put a script in the reader's place, and
// the tear-down takes it out again.
bool English() { return ui::ProgramLanguage(QLocale::system().uiLanguages()) == QLocale::English; }

// Both strings are UTF-8. The choice is made at each call of shown(), so one table serves both
// languages.
struct Words {
    const char* russian;
    const char* english;
    QString shown() const { return QString::fromUtf8(English() ? english : russian); }
};

// The name is tested by its first character, so a separator needs an empty string, not a null
// pointer. An empty shortcut is checked too: the action must then have none.
struct Item {
    const char* name;  // the action's object name; empty for a separator
    Words text;
    QKeySequence shortcut;
};

// The items stand in the order in which the open menu must list them, separators included.
struct Menu {
    const char* name;
    Words title;
    std::vector<Item> items;
};

// The menu bar as a user sees it with one of its menus open.
const std::vector<Menu>& MenuBarTable() {
    // Built on the first call and kept to the end of the process, so references into it stay
    // valid. Mnemonics must differ within a menu in both languages, which is why some are not
    // first letters: "Co&py list" leaves C to "&Colours from value…", and "В&ыход" leaves В to
    // "&Вставить фото".
    static const std::vector<Menu> table{
        {"FileMenu",
         {"&Файл", "&File"},
         {
             {"N6", {"&Открыть фото…", "&Open photo…"}, QKeySequence(Qt::CTRL | Qt::Key_O)},
             {"N7", {"&Вставить фото", "&Paste photo"}, QKeySequence(Qt::CTRL | Qt::Key_V)},
             {"N2", {"&Сохранить список…", "&Save list…"}, QKeySequence(Qt::CTRL | Qt::Key_S)},
             {"", {}, {}},
             {"N8", {"В&ыход", "&Quit"}, QKeySequence(Qt::CTRL | Qt::Key_Q)},
         }},
        {"EditMenu",
         {"&Правка", "&Edit"},
         {
             {"N4",
              {"&Цвета по номиналу…", "&Colours from value…"},
              QKeySequence(Qt::CTRL | Qt::Key_L)},
             {"N5", {"SMD-ко&д…", "&SMD code…"}, QKeySequence(Qt::CTRL | Qt::Key_M)},
             {"N3", {"&Копировать список", "Co&py list"}, {}},
             {"N1", {"&Очистить список", "C&lear list"}, {}},
         }},
        {"HelpMenu",
         {"&Справка", "&Help"},
         {
             {"N9", {"&Как читать полосы", "&How to read the bands"}, QKeySequence(Qt::Key_F1)},
             {"", {}, {}},
             {"N10", {"О &программе", "&About"}, {}},
             {"N11", {"&О Qt", "About &Qt"}, {}},
         }},
    };
    return table;
}

// The context menus' items as they read there, before and after the bar was used.
const std::vector<std::pair<const char*, Words>> kContextItems{
    {"N1", {"Очистить", "Clear"}},
    {"N2", {"Сохранить", "Save"}},
    {"N3", {"Сопировать", "Copy"}},
    {"N4", {"Цвета по номиналу…", "Colours from value…"}},
    {"N5", {"SMD-код…", "SMD code…"}},
    {"N6", {"Открыть фото…", "Open photo…"}},
    {"N7", {"Вставить фото", "Paste photo"}},
};

// The letter a text's mnemonic names.
QChar Mnemonic(const QString& text) {
    // In "Co&py list" the sign is at 2, so the letter at 3, p, is returned. Lower case lets P and
    // p count as the same key. A text with no sign, or with nothing after it, gives a null QChar,
    // which the menu test looks for.
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

}  // namespace

// Keeps the window active, since shortcuts and focus changes depend on it, and undoes the
// application-wide settings that its tests change.
class MenuBarTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Some tests close the window; the application goes on.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        openAndRefresh();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // A test that stopped early may leave a menu open, and press() would send the next test's
        // keys to it.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        // The reader command outlives the window, so it is emptied here for the tests that follow.
        ui::SetPhotoReaderCommand({});
        WindowTest::TearDown();
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    // A key where the keyboard goes: the open menu, or the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        // An event sent by a test goes to the widget it names, without the keyboard grab an open
        // popup has, so the popup has to be looked for first.
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) {
            // A dialog that was shown may have taken the activation with it.
            window->activateWindow();
            // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
            ASSERT_TRUE(QTest::qWaitFor(
                [this] { return QApplication::activeWindow() == window.get(); }, 2000));
            target = QApplication::focusWidget();
        }
        // With no focus widget the window itself gets the key, so shortcuts still have a target.
        if (target == nullptr) target = window.get();
        // The text is passed explicitly because a key code alone does not yield the typed
        // character for Cyrillic letters.
        QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
    }
    // A letter key as the keyboard types it.
    void pressLetter(QChar letter, Qt::KeyboardModifiers modifiers = {}) {
        // For these letters and digits Qt's key code equals the Unicode value of the upper-case
        // character: ф becomes Ф, U+0424, and 7 stays 7. With a modifier the text is left empty,
        // as such a chord types nothing into a field.
        press(Qt::Key(letter.toUpper().unicode()), modifiers, modifiers ? QString() : letter);
    }
    // Opens a menu of the bar by its mnemonic and chooses an item by its own.
    void choose(const char* menuName, const char* itemName) {
        // Both names must stand in the table, since the iterators found are dereferenced at once.
        const Menu& menu = *std::ranges::find_if(
            MenuBarTable(), [&](const Menu& m) { return std::string_view(m.name) == menuName; });
        const Item& item = *std::ranges::find_if(
            menu.items, [&](const Item& i) { return std::string_view(i.name) == itemName; });
        pressLetter(Mnemonic(menu.title.shown()), Qt::AltModifier);
        ASSERT_EQ(openMenu(), child<QMenu>(menuName));
        // Sent without Alt: the menu is now the active popup, so press() delivers the letter to
        // it. If the item opens a modal dialog, this call lasts until the dialog is answered.
        pressLetter(Mnemonic(item.text.shown()));
    }
    // Null when no popup is open, and also when the open popup is not a menu.
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // An empty string stands both for no open menu and for a menu without an active item.
    static QString activeItem() {
        const QAction* active = openMenu() != nullptr ? openMenu()->activeAction() : nullptr;
        return active != nullptr ? active->objectName() : QString();
    }
    void add() { click(child("Button1")); }

    // A plain grey picture under this name in the working directory.
    QString photo(const QString& name) const {
        const QString path = directory.filePath(name);
        // The picture has no bands on it. The reading the tests expect comes from the script that
        // stands in for the reader.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    static Answer acceptingFirstReading() {
        return [](QDialog& dialog) {
            auto* busy = dialog.findChild<QProgressBar*>("PhotoBusy");
            // Waiting runs the event loop, so the reader process can deliver its result meanwhile.
            // OK is pressed only after the busy bar is hidden or ten seconds have passed.
            EXPECT_TRUE(QTest::qWaitFor([busy] { return busy->isHidden(); }, 10000));
            pressOk(dialog);
            // pressOk() has already ended the dialog, so its own result is passed on as the
            // answer.
            return dialog.result();
        };
    }
    static QString oneKiloOhm() { return English() ? u"1 kΩ"_s : u"1кОм"_s; }
};

TEST_F(MenuBarTest, TheMenusHoldTheirItemsInOrderWithShortcutsAndMnemonics) {
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions()) titles << menu->text();
    QStringList expectedTitles;
    for (const Menu& menu : MenuBarTable()) expectedTitles << menu.title.shown();
    EXPECT_EQ(titles, expectedTitles);
    // A set drops duplicates, so a set as large as the list means that no two titles share a
    // mnemonic.
    QSet<QChar> titleMnemonics;
    for (const QString& title : titles) titleMnemonics << Mnemonic(title);
    EXPECT_EQ(titleMnemonics.size(), titles.size()) << "the titles' mnemonics differ";

    const QList<QMenu*> contextMenus{child<QMenu>("PopupMenu1"), child<QMenu>("PopupMenu2")};
    for (const Menu& expected : MenuBarTable()) {
        SCOPED_TRACE(expected.name);
        pressLetter(Mnemonic(expected.title.shown()), Qt::AltModifier);
        QMenu* menu = openMenu();
        ASSERT_EQ(menu, child<QMenu>(expected.name)) << "Alt and the title's mnemonic open it";
        // The sizes must agree before the loop, which indexes the menu's actions by the table's
        // positions.
        ASSERT_EQ(menu->actions().size(), qsizetype(expected.items.size()));
        QSet<QChar> mnemonics;
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const Item& item = expected.items[i];
            const QAction* action = menu->actions()[qsizetype(i)];
            if (*item.name == '\0') {
                EXPECT_TRUE(action->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(action->objectName(), item.name);
            // Read while the menu is open: an action shared with a context menu carries the bar's
            // longer wording only then.
            EXPECT_EQ(action->text(), item.text.shown());
            EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
            mnemonics << Mnemonic(action->text());
            // An item the context menus carry is their very action.
            for (QMenu* context : contextMenus) {
                // The twin is looked for among the context menu's own children, and the pointers
                // are compared, so a second action with the same name would fail. An item that
                // neither context menu owns passes without this check.
                if (auto* twin = context->findChild<QAction*>(item.name)) {
                    EXPECT_TRUE(context->actions().contains(action)) << item.name;
                    EXPECT_EQ(twin, action);
                }
            }
        }
        EXPECT_FALSE(mnemonics.contains(QChar())) << "every item has a mnemonic";
        // Separators have empty names and are not counted: the File menu has five entries but four
        // mnemonics.
        const auto named =
            std::ranges::count_if(expected.items, [](const Item& item) { return *item.name; });
        EXPECT_EQ(mnemonics.size(), named) << "no two items of the menu share one";
        // The menu must be gone before the next title's turn, or press() would hand the Alt key to
        // the popup still open.
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        EXPECT_EQ(openMenu(), nullptr);
    }
    // The context menus read as they always did.
    for (const auto& [name, words] : kContextItems) {
        // The same action that read "&Очистить список" in the open bar must read "Очистить" again
        // here, so the wording has to be put back when the menu closes.
        EXPECT_EQ(window->findChild<QAction*>(name)->text(), words.shown()) << name;
    }
}

TEST_F(MenuBarTest, F10OpensTheFirstMenuAndTheArrowsWalkTheBar) {
    // F10 alone makes the first item active, with no Down needed. Moving sideways does the same in
    // the menu it reaches, as N4 and N9 show.
    press(Qt::Key_F10);
    EXPECT_EQ(openMenu(), child<QMenu>("FileMenu"));
    EXPECT_EQ(activeItem(), "N6");
    press(Qt::Key_Down);
    EXPECT_EQ(activeItem(), "N7");
    press(Qt::Key_Right);
    EXPECT_EQ(openMenu(), child<QMenu>("EditMenu"));
    EXPECT_EQ(activeItem(), "N4");
    press(Qt::Key_Right);
    EXPECT_EQ(openMenu(), child<QMenu>("HelpMenu"));
    // Two steps back from Help pass Edit and reach File; a third wraps round to Help.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(openMenu(), child<QMenu>("FileMenu"));
    press(Qt::Key_Left);
    EXPECT_EQ(openMenu(), child<QMenu>("HelpMenu")) << "the bar's end leads round";
    EXPECT_EQ(activeItem(), "N9");
    press(Qt::Key_Return);
    EXPECT_EQ(openMenu(), nullptr);
    // The help is not modal, so the key press returns and the test can look at the window while it
    // is open.
    auto* help = window->findChild<QDialog*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible()) << "Enter ran «Как читать полосы»";
    EXPECT_FALSE(help->isModal()) << "the help stands beside the window";
}

// Escape closes a menu of the bar and gives the keys back at once, wherever the menu was
// opened from, and Alt alone leaves them where they are: the bar takes no focus that the
// window's style would not show.
TEST_F(MenuBarTest, TheKeysNeverStayInTheBarWithNoMenuOpen) {
    auto* designator = child<QLineEdit>("Edit1");
    // The three ways in are F10, a title's mnemonic and a mouse click on the last title. Each may
    // leave the focus in a different place when the menu closes, so each is tried.
    const std::vector<std::function<void()>> openings{
        [this] { press(Qt::Key_F10); },
        [this] { pressLetter(Mnemonic(MenuBarTable()[1].title.shown()), Qt::AltModifier); },
        [this] {
            click(window->menuBar(),
                  window->menuBar()->actionGeometry(window->menuBar()->actions().last()).center());
        },
    };
    for (std::size_t i = 0; i < openings.size(); ++i) {
        // Every round starts from the same field, which gives the check after Escape a known
        // widget to compare with.
        designator->setFocus();
        openings[i]();
        ASSERT_NE(openMenu(), nullptr) << i;
        press(Qt::Key_Escape);
        EXPECT_EQ(openMenu(), nullptr) << i;
        EXPECT_EQ(QApplication::focusWidget(), designator) << i;
        pressLetter(u'7');
        EXPECT_TRUE(designator->text().endsWith(u'7'))
            << i << " " << designator->text().toStdString();
    }
    // F10 again closes the menu, as in GNOME and Windows programs.
    designator->setFocus();
    press(Qt::Key_F10);
    ASSERT_NE(openMenu(), nullptr);
    // This time the key goes to the open menu, not to the window, since press() prefers the popup.
    press(Qt::Key_F10);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), designator);
    // Alt alone hands nothing to the bar either.
    designator->setFocus();
    // Alt pressed and released with no other key between is the gesture by which some styles move
    // the focus into the menu bar.
    press(Qt::Key_Alt);
    EXPECT_EQ(QApplication::focusWidget(), designator);
    // The field ends in 7 from the steps above, so a final 8 can only come from this key.
    pressLetter(u'8');
    EXPECT_TRUE(designator->text().endsWith(u'8')) << designator->text().toStdString();
}

TEST_F(MenuBarTest, OpenPhotoThroughTheFileMenuReadsWithTheReader) {
    // The shell runs the script with the argument --read-photo, so no real reader is needed.
    ui::SetPhotoReaderCommand(
        ui::PhotoReaderCommand{"/bin/sh", {FAKE_PHOTO_READER, "--read-photo"}});
    const QString path = photo("resistor.png");
    // The answers are queued in the order in which the dialogs open: first the file dialog, then
    // the photo dialog.
    answerNext(
        accepting([&](QDialog& dialog) { static_cast<QFileDialog&>(dialog).selectFile(path); }));
    answerNext(acceptingFirstReading());
    choose("FileMenu", "N6");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].objectName, "OpenDialog1");
    EXPECT_EQ(shown[1].objectName, "PhotoDialog");
    EXPECT_EQ(result(), oneKiloOhm());

    // «Вставить фото» reads a picture file copied to the clipboard.
    auto* copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(path)});
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);
    click(cell(1, 6));  // orange: the reading below changes it back
    answerNext(acceptingFirstReading());
    choose("FileMenu", "N7");
    // Pasting adds one dialog, not two: it goes straight to the photo without asking for a file.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].objectName, "PhotoDialog");
    EXPECT_EQ(result(), oneKiloOhm());
    QGuiApplication::clipboard()->clear();
}

TEST_F(MenuBarTest, CtrlSSavesTheListAndTheEditMenuCopiesAndClearsIt) {
    // With automatic adding off, the list holds just the one line that the button adds.
    autoAdd()->setChecked(false);
    add();
    const QString path = QDir::current().filePath("list.txt");
    answerNext(
        accepting([&](QDialog& dialog) { static_cast<QFileDialog&>(dialog).selectFile(path); }));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(shown.size(), 1u);
    // The file ends its line with CR LF, while the clipboard below gets a plain LF.
    EXPECT_EQ(readFile(path), "R =   %\r\n");

    // Emptied first, so the text found afterwards can only come from the menu's copy.
    QGuiApplication::clipboard()->clear();
    choose("EditMenu", "N3");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R =   %\n");
    choose("EditMenu", "N1");
    EXPECT_EQ(list()->toPlainText(), "");
    QGuiApplication::clipboard()->clear();
}

TEST_F(MenuBarTest, QuitAsksAboutAnUnsavedListAsClosingDoes) {
    autoAdd()->setChecked(false);
    add();
    // Cancel must leave the list unsaved as well as the window open; otherwise the second attempt
    // below would have nothing to ask about.
    answerNext([](QDialog&) { return int(QMessageBox::Cancel); });
    press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_TRUE(window->isVisible()) << "Cancel keeps the window";

    answerNext([](QDialog&) { return int(QMessageBox::Discard); });
    choose("FileMenu", "N8");
    // The count runs on from the first attempt, so two means one question for each. The
    // application survives the closed window because the set-up switched off quitting with the
    // last one.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuBarTest, TheHelpExplainsTheBandsInTheWindowsLanguageAndOpensNoLinks) {
    press(Qt::Key_F1);
    auto* help = window->findChild<QDialog*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->openLinks());
    EXPECT_FALSE(browser->openExternalLinks());
    // The markup is gone from the plain text, so a topic is found whatever its formatting, as long
    // as its words stand together.
    const QString text = browser->toPlainText();
    const std::vector<Words> topics{
        {"С какого конца начинать", "Which end to start from"},
        {"Полоса допуска стоит особняком", "The tolerance band stands apart"},
        {"Золотая и серебряная полосы первыми не бывают", "Gold and silver never come first"},
        {"3 полосы: две цифры и множитель; допуск 20%",
         "3 bands: two digits and the multiplier; tolerance 20%"},
        {"4 полосы: две цифры, множитель и допуск",
         "4 bands: two digits, the multiplier and the tolerance"},
        {"5 полос: три цифры, множитель и допуск",
         "5 bands: three digits, the multiplier and the tolerance"},
        {"Коричневый, красный, оранжевый", "Brown, red, orange"},
        {"Золотой и жёлтый", "Gold and yellow"},
        {"Открыть фото… (Ctrl+O)", "Open photo… (Ctrl+O)"},
        {"поправьте её кнопкой под фото", "Correct a band read wrong with its button"},
        {"«Ввести вручную» вернёт вас к сетке", "“Enter by hand” takes you back to the grid"},
        {"SMD-код… (Ctrl+M)", "SMD code… (Ctrl+M)"},
        {"Цвета по номиналу… (Ctrl+L)", "Colours from value… (Ctrl+L)"},
    };
    for (const Words& topic : topics) {
        EXPECT_TRUE(text.contains(topic.shown())) << topic.shown().toStdString();
    }
    if (English()) {
        // Cyrillic letters in the English help would betray an untranslated passage. The Russian
        // help has no counterpart check, as it rightly contains Latin text such as Ctrl+O.
        EXPECT_FALSE(text.contains(QRegularExpression(u"\\p{Cyrillic}"_s))) << text.toStdString();
        EXPECT_EQ(help->windowTitle(), "How to read the bands");
    } else {
        EXPECT_EQ(help->windowTitle(), "Как читать полосы");
    }
    // Asked again, the one window comes forward.
    help->close();
    press(Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    // A help window built anew at each request would leave two children of this name.
    EXPECT_EQ(window->findChildren<QDialog*>("HelpWindow").size(), 1);
}

TEST_F(MenuBarTest, AboutGivesTheVersionAsTheProgramPrintsItTheLicenceAndTheManual) {
    QProcess program;
    // The version comes from running the program itself, so the test needs no number of its own to
    // keep up to date.
    program.start(REZISTIKA_PROGRAM, {"--version"});
    ASSERT_TRUE(program.waitForFinished(10000));
    // The line end is trimmed, since the version is later looked for as a part of the box's text.
    const QString version = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(version.startsWith("rezistika ")) << version.toStdString();

    answerNext([](QDialog&) { return int(QMessageBox::Ok); });
    choose("HelpMenu", "N10");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].objectName, "AboutBox");
    EXPECT_EQ(shown[0].title, English() ? "About" : "О программе");
    // The box's text is HTML; as plain text, tags cannot split the parts looked for.
    const QString text = QTextDocumentFragment::fromHtml(shown[0].text).toPlainText();
    for (const QString& part :
         {English() ? u"Rezistika"_s : u"Резистика"_s, version, u"MIT"_s, u"rezistika(1)"_s}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }

    // Qt's own box, beside it.
    QString aboutQtTitle;
    // Set up ahead of choose(), which does not return while the modal box is open. If no message
    // box is the active modal widget when the timer fires, the title stays empty and the
    // comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            aboutQtTitle = box->windowTitle();
            box->close();
        }
    });
    choose("HelpMenu", "N11");
    EXPECT_EQ(aboutQtTitle, English() ? "About Qt" : "О Qt");
}

TEST_F(MenuBarTest, TheAutoAddSwitchCoveredByAddSaysWhatItIs) {
    // The tool tip and the accessible name must match, so a screen reader says what the mouse
    // shows.
    const QString name = English() ? u"Add automatically"_s : u"Добавлять автоматом"_s;
    EXPECT_EQ(autoAdd()->toolTip(), name);
    EXPECT_EQ(autoAdd()->accessibleName(), name);
}

TEST_F(MenuBarTest, APhotoDroppedOnTheClientAreaOpensAsOnTheWindow) {
    ui::SetPhotoReaderCommand(
        ui::PhotoReaderCommand{"/bin/sh", {FAKE_PHOTO_READER, "--read-photo"}});
    QMimeData picture;
    picture.setUrls({QUrl::fromLocalFile(photo("resistor.png"))});
    // The events are sent straight to the central widget, with no real drag. Enter comes before
    // drop, as Qt offers a drop to a widget that has accepted the drag. The events only point to
    // the picture, which must outlive them.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &picture, Qt::LeftButton, {});
    QApplication::sendEvent(window->centralWidget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    answerNext(acceptingFirstReading());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &picture, Qt::LeftButton, {});
    QApplication::sendEvent(window->centralWidget(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The dialog is waited for, as the drop event may return before it has been shown and
    // answered.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !shown.empty(); }, 5000));
    EXPECT_EQ(result(), oneKiloOhm());
}
