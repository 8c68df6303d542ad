#pragma once

// The main window "Цвет -> Номинал": the resistor picture with its band images, the band-count
// list, the colour grid and its legends, the result labels, the results list and the colour
// panel. Controls carry their names as Qt object names and are looked up by name.

#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QFileDialog;
class QFrame;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace ui {
class Image;
class StaticText;
}  // namespace ui

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    TForm1();

    // The band count of the calculation (list position + 3; 0 before the first refresh) and
    // the colour number last chosen in each grid column 1..5 (0 until one is chosen).
    int bandCount() const { return BandCount; }
    int band(int column) const;

  public slots:
    void Timer1Timer();                       // the deferred refresh
    void ComboBox1Change();                   // the user changed the band count
    void StaticText7Click(QObject* Sender);   // a grid cell was clicked
    void Button2Click();                      // "Показать!"
    void Button1Click();                      // "Добавить"
    void CheckBox1Click();                    // the auto-add switch changed
    void N1Click();                           // "Очистить"
    void N2Click();                           // "Сохранить"
    void N3Click();                           // "Сопировать"
    void StaticText70Click(QObject* Sender);  // a legend was clicked
    void Button3Click(QObject* Sender);       // "Фон" or "Шрифт"

    // Applies the settings file to the window ("LOAD") or writes the window to it ("SAVE").
    void Settings(const QString& command);

  private:
    void createControls();
    void wireEvents();
    ui::StaticText* staticText(int number) const;
    ui::Image* image(int number) const;
    QColorDialog& colorDialog1();  // the colour picker and the save dialog, built on first use
    QFileDialog& saveDialog1();
    void switchTimer1On();
    void relabelGrid();
    void applySettingsFile();
    void writeSettingsFile() const;
    void showNoDigitsWarning();
    void saveListTo(const QString& fileName) const;

    int BandCount = 0;
    std::array<int, 5> Bands{};

    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel2 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
};
