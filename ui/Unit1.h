// SPDX-License-Identifier: MIT
#pragma once

// The main window "Цвет -> Номинал": its menu bar over the client area, which holds the resistor
// picture with its band images, the band-count list, the colour grid and its legends, the
// result labels, the results list and the colour panel. Controls carry their names as Qt
// object names and are looked up by name.
//
// The window delegates each job to a part of its own (see docs/ARCHITECTURE.md); its slots
// carry the names of the form's design, a control's name and event, and every control's
// signal runs the slot of the same name.

#include <QMainWindow>
#include <QString>
#include <memory>

namespace ui {
class BandsEntry;
class FormBuilder;
class ColoursByValue;
class ColourGrid;
class GridKeyboard;
class HelpWindow;
class MenuBar;
class PhotoOpening;
class Reading;
class ResultsList;
class SmdCodes;
class TabGroups;
class WindowSettings;
}  // namespace ui

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The band count of the calculation (list position + 3; 0 before the first refresh) and
    // the colour number last chosen in each grid column 1..5 (0 until one is chosen).
    int bandCount() const;
    int band(int column) const;

  public slots:
    void Timer1Timer();                       // the deferred refresh
    void ComboBox1Change();                   // the user changed the band count
    void StaticText7Click(QObject* Sender);   // a grid cell was clicked (cells 7..66)
    void Button2Click();                      // "Показать!"
    void Button1Click();                      // "Добавить"
    void CheckBox1Click();                    // the auto-add switch changed
    void N1Click();                           // the results list's "Очистить"
    void N2Click();                           // the results list's "Сохранить"
    void N3Click();                           // the results list's "Сопировать"
    void StaticText70Click(QObject* Sender);  // a legend was clicked (legends 70..81)
    void Button3Click(QObject* Sender);       // "Фон" (Button3) or "Шрифт" (Button4)
    void Button5Click();  // the colour panel's «Отмена», and Escape while the panel is open
    void StaticText69DblClick();  // the result label was double-clicked
    void N4Click();            // the result label's "Цвета по номиналу…", Ctrl+L
    void StaticText86Click();  // the reading check's line: the other end, where it offers one
    void N5Click();            // the result label's "SMD-код…", Ctrl+M
    void N6Click();            // the result label's "Открыть фото…", Ctrl+O
    void N7Click();            // the result label's "Вставить фото", Ctrl+V
    void N8Click();   // the menu bar's "Выход", Ctrl+Q: closes as the window's close does
    void N9Click();   // the menu bar's "Как читать полосы", F1
    void N10Click();  // the menu bar's "О программе"
    void N11Click();  // the menu bar's "О Qt"

    // Reads a resistor from the photo in this file in the dialog PhotoDialog; the reading
    // the user confirms there is entered as clicks and shown as "Показать!" shows it; after
    // «Ввести вручную» there the focus goes to the colour grid.
    void OpenPhoto(const QString& path);

    // Applies the settings file to the window ("LOAD") or writes the window to it ("SAVE").
    void Settings(const QString& command);

  protected:
    // Tab and Shift+Tab go from group to group of controls (ui::TabGroups); the keys the
    // grid, the legends and the colour panel pass on move and pick (ui::GridKeyboard).
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing asks first about a results list that was not saved (ui::ResultsList::allowClose).
    void closeEvent(QCloseEvent* event) override;
    // A picture file dropped on the window opens as "Открыть фото…" does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void connectSlots(const ui::FormBuilder& build);

    std::unique_ptr<ui::ResultsList> results_;
    std::unique_ptr<ui::ColourGrid> grid_;
    std::unique_ptr<ui::Reading> reading_;
    std::unique_ptr<ui::WindowSettings> settings_;
    std::unique_ptr<ui::BandsEntry> bandsEntry_;
    std::unique_ptr<ui::ColoursByValue> coloursByValue_;
    std::unique_ptr<ui::SmdCodes> smdCodes_;
    std::unique_ptr<ui::PhotoOpening> photoOpening_;
    std::unique_ptr<ui::GridKeyboard> keyboard_;
    std::unique_ptr<ui::TabGroups> tabGroups_;
    std::unique_ptr<ui::MenuBar> menuBar_;
    ui::HelpWindow* help_ = nullptr;  // made when first asked for
};
