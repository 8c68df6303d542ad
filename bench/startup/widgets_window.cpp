// SPDX-License-Identifier: MIT
// A floor for start-up: a window with the main window's kinds and numbers of widgets, its menu
// bar with the same menus and items, in its fonts and with its fixed captions, and none of its
// work: no settings file, no refresh, no pictures. What rezistika costs above this is its own
// doing.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/ColourTable.h"

namespace {

// Builds the whole widget tree in main from fixed pixel geometry, shows it once and stays in the
// event loop until the window closes. The small helpers make the fonts, the framed labels and the
// menu items. Widgets belong to their Qt parents, so the raw pointers need no delete. No signal is
// connected, so clicks and shortcuts reach no handler here.
constexpr int kColumns = model::kColumnCount, kColours = model::kColourCount;

// The legends' captions, as the window words the colours.
const char* const kCaptions[kColours] = {"Серебрянный", "Золотой",    "Черный", "Коричневый",
                                         "Красный",     "Оранжевый",  "Желтый", "Зеленый",
                                         "Голубой",     "Фиолетовый", "Серый",  "Белый"};

// Qt tries the families in list order, so the later names serve where the first is not installed.
// The size is in pixels, to fit the pixel geometry whatever the screen's DPI.
QFont Font(const QStringList& families, int pixelHeight, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

const QStringList kSans{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"};
const QStringList kSerif{"Times New Roman", "Liberation Serif"};

// The parent owns the label, so callers may ignore the result.
QLabel* Label(QWidget* parent, QRect geometry, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

// The menu that creates the action owns it; an empty shortcut leaves the item without one.
QAction* Item(QMenu* menu, const QString& text, const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(text);
    item->setShortcut(shortcut);
    return item;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow main;
    // Set before the children exist: the client inherits this font, and window.font() below reads
    // it back.
    main.setFont(Font(kSans, 11));
    auto* client = new QWidget(&main);
    client->setFixedSize(647, 494);
    main.setCentralWidget(client);
    // The window takes its layout's size hint, the client's 647 × 494 plus the menu bar, and
    // cannot be resized.
    main.layout()->setSizeConstraint(QLayout::SetFixedSize);
    QWidget& window = *client;

    // Made first, so it lies beneath the siblings placed over it later.
    Label(&window, {0, 0, 641, 97}, {}, window.font());
    auto* bands = new QComboBox(&window);
    bands->setGeometry(336, 28, 41, 21);
    bands->addItems({"3", "4", "5"});
    for (int column = 0; column < kColumns; ++column) {
        // Cells are 33 high at a step of 32, so neighbours share a border line: column 1, row 2 is
        // at (72, 168) and ends where row 3's top line begins.
        for (int row = 0; row < kColours; ++row) {
            Label(&window, {8 + 64 * column, 104 + 32 * row, 57, 33}, QString::number(row),
                  Font(kSerif, 19));
        }
    }
    Label(&window, {328, 8, 57, 17}, "Полос", Font(kSans, 11, true));
    Label(&window, {384, 8, 249, 17}, "РЕЗУЛЬТАТ", Font(kSans, 11, true));
    Label(&window, {384, 24, 249, 41}, {}, Font(kSans, 32, true));
    // Counted from 1, hence the colour - 1. Each legend is centred on its row of cells: colour 3
    // takes caption 2 at y = 174, 6 below the cell at 168, and 6 + 21 + 6 makes the cell's 33.
    for (int colour = 1; colour <= kColours; ++colour) {
        Label(&window, {328, 110 + 32 * (colour - 1), 161, 21}, kCaptions[colour - 1],
              Font(kSans, 13, true));
    }
    (new QPushButton("Показать!", &window))->setGeometry(536, 112, 105, 57);
    Label(&window, {584, 24, 49, 22}, "%", Font(kSans, 13, true));
    Label(&window, {328, 68, 313, 26}, {}, window.font());  // the reading check, empty at start
    auto* list = new QPlainTextEdit(&window);
    list->setGeometry(504, 232, 137, 257);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QCheckBox("Добавлять автоматом", &window))->setGeometry(520, 176, 121, 25);
    (new QPushButton("Добавить", &window))->setGeometry(536, 176, 105, 25);
    Label(&window, {527, 204, 97, 27}, "R", Font(kSans, 19, true));
    (new QLineEdit(&window))->setGeometry(551, 208, 54, 21);

    auto* picturePanel = new QFrame(&window);
    picturePanel->setGeometry(5, 2, 323, 93);
    (new QWidget(picturePanel))->setGeometry(0, 9, 324, 81);
    // Relative to the panel at (5, 2): column 1 is at (114, 16) in it, so (119, 18) in the client.
    for (int column = 0; column < kColumns; ++column) {
        (new QWidget(picturePanel))->setGeometry(82 + 32 * column, 16, 25, 62);
    }
    auto* colourPanel = new QFrame(&window);
    colourPanel->setGeometry(8, 104, 313, 385);
    // Covers the area of the cells, so it must stay hidden; its children are still constructed but
    // do not show.
    colourPanel->hide();
    Label(colourPanel, {8, 8, 297, 49}, "Выбрать цвет фона кнопки или шрифта?", Font(kSans, 16));
    Label(colourPanel, {8, 56, 297, 41}, {}, Font(kSans, 16));
    (new QPushButton("Фон", colourPanel))->setGeometry(24, 64, 113, 25);
    (new QPushButton("Шрифт", colourPanel))->setGeometry(168, 64, 113, 25);
    // These two menus are never popped up, but they own the actions that the menu bar shares
    // below.
    auto* menu = new QMenu(&window);
    QAction* clear = Item(menu, "Очистить");
    QAction* save = Item(menu, "Сохранить", Qt::CTRL | Qt::Key_S);
    QAction* copy = Item(menu, "Сопировать");
    auto* resultMenu = new QMenu(&window);
    QAction* byValue = Item(resultMenu, "Цвета по номиналу…", Qt::CTRL | Qt::Key_L);
    QAction* smd = Item(resultMenu, "SMD-код…", Qt::CTRL | Qt::Key_M);
    QAction* open = Item(resultMenu, "Открыть фото…", Qt::CTRL | Qt::Key_O);
    QAction* paste = Item(resultMenu, "Вставить фото", Qt::CTRL | Qt::Key_V);

    QMenu* file = main.menuBar()->addMenu("&Файл");
    // addActions takes no ownership: the same QAction sits in both menus, so its shortcut is
    // registered once and is not ambiguous.
    file->addActions({open, paste, save});
    file->addSeparator();
    Item(file, "В&ыход", Qt::CTRL | Qt::Key_Q);
    main.menuBar()->addMenu("&Правка")->addActions({byValue, smd, copy, clear});
    QMenu* help = main.menuBar()->addMenu("&Справка");
    Item(help, "&Как читать полосы", Qt::Key_F1);
    help->addSeparator();
    Item(help, "О &программе");
    Item(help, "&О Qt");
    // Settles the fixed size with the menu bar filled, before the window is first shown.
    main.layout()->activate();

    main.show();
    return QApplication::exec();
}
