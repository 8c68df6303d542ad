#include "ui/Unit1.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "model/ColourTable.h"
#include "ui/ErrorBox.h"
#include "ui/Image.h"
#include "ui/ReadPng.h"
#include "ui/StaticText.h"

namespace {

constexpr int kRed = 255;
constexpr int kRefreshDelayMs = 50;
constexpr int kGridLeft = 8, kGridTop = 104, kGridStepX = 64, kGridStepY = 32;
constexpr int kLegendTop = 110;

// Fonts by pixel height, as designed at 96 dpi, with their metric twins as fallbacks.
QFont SansFont(int pixelHeight, bool bold = false) {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

QFont SerifFont(int pixelHeight) {
    QFont font;
    font.setFamilies({"Times New Roman", "Liberation Serif"});
    font.setPixelSize(pixelHeight);
    return font;
}

template <typename Widget>
Widget* Place(Widget* widget, const QString& name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

ui::StaticText* MakeLabel(QWidget* parent, const QString& name, QRect geometry,
                          const QString& text = {}) {
    auto* label = Place(new ui::StaticText(parent), name, geometry);
    label->setText(text);
    return label;
}

QString Name(const char* kind, int number) {
    return QString::fromLatin1(kind) + QString::number(number);
}

}  // namespace

TForm1::TForm1() {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Цвет -> Номинал"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(647, 494);
    move(396, 131);
    setFont(SansFont(11));
    createControls();
    wireEvents();
    Timer1->start();
}

int TForm1::band(int column) const {
    return column >= 1 && column <= model::kColumnCount
               ? Bands[static_cast<std::size_t>(column - 1)]
               : 0;
}

void TForm1::createControls() {
    MakeLabel(this, "StaticText1", {0, 0, 641, 97});

    ComboBox1 = Place(new QComboBox(this), "ComboBox1", {336, 28, 41, 21});
    ComboBox1->addItems({"3", "4", "5"});
    ComboBox1->setCurrentIndex(1);

    for (int column = 1; column <= model::kColumnCount; ++column) {
        for (int row = 1; row <= model::kColourCount; ++row) {
            auto* cell = MakeLabel(
                this, Name("StaticText", model::CellNumber(column, row)),
                {kGridLeft + kGridStepX * (column - 1), kGridTop + kGridStepY * (row - 1), 57, 33});
            cell->setFont(SerifFont(19));
            cell->setCursor(Qt::PointingHandCursor);
        }
    }

    MakeLabel(this, "StaticText67", {328, 8, 57, 17}, "Полос")->setFont(SansFont(11, true));
    MakeLabel(this, "StaticText68", {384, 8, 249, 17}, "РЕЗУЛЬТАТ")->setFont(SansFont(11, true));
    auto* result = MakeLabel(this, "StaticText69", {384, 24, 249, 41});
    result->setFont(SansFont(32, true));
    result->setFontColor(kRed);

    for (int colour = 1; colour <= model::kColourCount; ++colour) {
        const model::ColourInfo& info = model::Colour(colour);
        const int number = model::LegendNumber(colour);
        auto* legend =
            MakeLabel(this, Name("StaticText", number),
                      {328, kLegendTop + kGridStepY * (colour - 1), 161, 21},
                      QString::fromUtf8(info.caption.data(), qsizetype(info.caption.size())));
        legend->setFont(SansFont(13, true));
        legend->setColor(info.background);
        legend->setFontColor(info.font);
        legend->setProperty("tag", number);
        legend->setCursor(Qt::PointingHandCursor);
    }

    auto* show = Place(new QPushButton("Показать!", this), "Button2", {536, 112, 105, 57});
    show->setFont(SansFont(13, true));

    auto* tolerance = MakeLabel(this, "StaticText82", {584, 24, 49, 22}, "%");
    tolerance->setFont(SansFont(13, true));
    tolerance->setFontColor(kRed);

    Memo1 = Place(new QPlainTextEdit(this), "Memo1", {504, 232, 137, 257});
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    CheckBox1 = Place(new QCheckBox("Добавлять автоматом", this), "CheckBox1", {520, 176, 121, 25});
    Button1 = Place(new QPushButton("Добавить", this), "Button1", {536, 176, 105, 25});
    auto* letter = MakeLabel(this, "StaticText83", {527, 204, 97, 27}, "R");
    letter->setFont(SansFont(19, true));
    letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit1 = Place(new QLineEdit(this), "Edit1", {551, 208, 54, 21});

    auto* picturePanel = Place(new QFrame(this), "Panel1", {5, 2, 323, 93});
    auto* picture = Place(new ui::Image(picturePanel), "Image1", {0, 9, 324, 81});
    picture->setPicture(ui::ReadPng(":/resistor.png"));
    for (int column = 1; column <= model::kColumnCount; ++column) {
        const int width = column == model::kColumnCount ? 32 : 25;
        Place(new ui::Image(picturePanel), Name("Image", column + 1),
              {82 + 32 * (column - 1), 16, width, 62});
    }

    Panel2 = Place(new QFrame(this), "Panel2", {8, 104, 313, 385});
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAutoFillBackground(true);
    Panel2->hide();
    auto* question =
        MakeLabel(Panel2, "StaticText84", {8, 8, 297, 49}, "Выбрать цвет фона кнопки или шрифта?");
    question->setFont(SansFont(16));
    question->setFontColor(model::kNavy);
    question->setProperty("tag", 0);
    auto* buttonFrame = MakeLabel(Panel2, "StaticText85", {8, 56, 297, 41});
    buttonFrame->setFont(SansFont(16));
    buttonFrame->setFontColor(model::kNavy);
    Place(new QPushButton("Фон", Panel2), "Button3", {24, 64, 113, 25})->setProperty("tag", 1);
    Place(new QPushButton("Шрифт", Panel2), "Button4", {168, 64, 113, 25})->setProperty("tag", 2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kRefreshDelayMs);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction("Очистить")->setObjectName("N1");
    PopupMenu1->addAction("Сохранить")->setObjectName("N2");
    PopupMenu1->addAction("Сопировать")->setObjectName("N3");
}

// The two dialogs cost more to build than the rest of the window, so each is built when first
// needed and kept from then on.
QColorDialog& TForm1::colorDialog1() {
    if (ColorDialog1 == nullptr) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName("ColorDialog1");
    }
    return *ColorDialog1;
}

QFileDialog& TForm1::saveDialog1() {
    if (SaveDialog1 == nullptr) {
        SaveDialog1 = new QFileDialog(this);
        SaveDialog1->setObjectName("SaveDialog1");
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialog1->setNameFilters({"Текстовый файл (*.txt)", "Все файлы (*.*)"});
        SaveDialog1->setDefaultSuffix("txt");
    }
    return *SaveDialog1;
}

void TForm1::wireEvents() {
    using ui::Guarded;
    connect(Timer1, &QTimer::timeout, this, Guarded(this, [this] { Timer1Timer(); }));
    connect(ComboBox1, &QComboBox::activated, this, Guarded(this, [this] { ComboBox1Change(); }));
    for (int number = model::kFirstCell; number <= model::kLastCell; ++number) {
        ui::StaticText* cell = staticText(number);
        connect(cell, &ui::StaticText::clicked, this,
                Guarded(this, [this, cell] { StaticText7Click(cell); }));
    }
    for (int number = model::kFirstLegend; number <= model::kLastLegend; ++number) {
        ui::StaticText* legend = staticText(number);
        connect(legend, &ui::StaticText::clicked, this,
                Guarded(this, [this, legend] { StaticText70Click(legend); }));
    }
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(button("Button2"), &QPushButton::clicked, this,
            Guarded(this, [this] { Button2Click(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, [this] { Button1Click(); }));
    connect(CheckBox1, &QCheckBox::toggled, this, Guarded(this, [this] { CheckBox1Click(); }));
    for (const char* name : {"Button3", "Button4"}) {
        QPushButton* colourButton = button(name);
        connect(colourButton, &QPushButton::clicked, this,
                Guarded(this, [this, colourButton] { Button3Click(colourButton); }));
    }
    const auto item = [this](const char* name) {
        return PopupMenu1->findChild<QAction*>(QString::fromLatin1(name));
    };
    connect(item("N1"), &QAction::triggered, this, Guarded(this, [this] { N1Click(); }));
    connect(item("N2"), &QAction::triggered, this, Guarded(this, [this] { N2Click(); }));
    connect(item("N3"), &QAction::triggered, this, Guarded(this, [this] { N3Click(); }));
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
}

ui::StaticText* TForm1::staticText(int number) const {
    return findChild<ui::StaticText*>(Name("StaticText", number));
}

ui::Image* TForm1::image(int number) const { return findChild<ui::Image*>(Name("Image", number)); }

// Timer1 is a one-shot deferral: switching it on while a refresh is pending keeps that time.
void TForm1::switchTimer1On() {
    if (!Timer1->isActive()) Timer1->start();
}
