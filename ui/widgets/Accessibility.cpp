// SPDX-License-Identifier: MIT
#include "ui/widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <array>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "ui/text/ModelWording.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ControlNumbers.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// A label that acts as a control: pressing it clicks it; as a radio button it is checkable and
// checked while chosen.
class LabelControl : public QAccessibleWidget {
  public:
    LabelControl(StaticText* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    // Focusable from the keyboard, though not by its focus policy (see StaticText).
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        // The choice is read from the label at every query, so there is no second copy to keep in
        // step.
        if (role() == QAccessible::RadioButton) {
            state.checkable = true;
            state.checked = label()->chosen();
        }
        return state;
    }

    // Each action offered here needs its branch in doAction, which ignores names it does not know.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->click();
        } else if (action == setFocusAction()) {
            // setFocus() works whatever the focus policy is, so this succeeds on a label that Tab
            // does not reach by policy.
            label()->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    // The cast holds because the constructor takes nothing but a StaticText.
    StaticText* label() const { return static_cast<StaticText*>(widget()); }
};

// The factory Qt calls with an object's class name, going on to its base classes while no
// interface is returned. Qt owns the interface it gets.
QAccessibleInterface* InterfaceOf(const QString& className, QObject* object) {
    if (className == QLatin1StringView(StaticText::staticMetaObject.className())) {
        auto* label = static_cast<StaticText*>(object);
        // The object name decides the role, which is then fixed for the interface's life, so a
        // label needs its name before assistive technology first asks for it.
        if (CellPositionOfName(label->objectName())) {
            return new LabelControl(label, QAccessible::RadioButton);
        }
        if (LegendColourOfName(label->objectName())) {
            return new LabelControl(label, QAccessible::Button);
        }
        // A label that is neither a cell nor a legend is left to Qt's handling of its base class.
        return nullptr;
    }
    if (className == QLatin1StringView(Image::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // The initialiser of a local static runs once, which keeps the factory from being registered
    // again by later calls.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&InterfaceOf);
        return true;
    }();
}

// The lookup's result is dereferenced unchecked, so the caller must pass a number from 1 to 12.
QString ColourName(int colour) { return ColourWord(*model::ColourOfNumber(colour)); }

QString CellAccessibleName(int row, const QString& caption) {
    return caption.isEmpty() ? ColourName(row) : ColourName(row) + u", "_s + caption;
}

QString CellAccessibleDescription(int column, int bandCount) {
    // There are three wordings, so a layout may have at most three digit bands.
    static constexpr std::array<const char*, 3> kDigitRoles{
        QT_TRANSLATE_NOOP("Accessibility", "полоса %1, первая цифра"),
        QT_TRANSLATE_NOOP("Accessibility", "полоса %1, вторая цифра"),
        QT_TRANSLATE_NOOP("Accessibility", "полоса %1, третья цифра")};
    const auto layout = model::BandLayoutOf(bandCount);
    // Stays in use when the band count has no layout or the column matches none of its bands.
    const char* role = QT_TRANSLATE_NOOP("Accessibility", "полоса %1");
    if (layout && column <= layout->digitBands) {
        // Columns count from 1 and the array from 0: column 2 takes index 1, "вторая цифра".
        role = kDigitRoles[static_cast<std::size_t>(column - 1)];
    } else if (layout && column == layout->multiplierBand) {
        role = QT_TRANSLATE_NOOP("Accessibility", "полоса %1, множитель");
    } else if (layout && column == layout->toleranceBand) {
        role = QT_TRANSLATE_NOOP("Accessibility", "полоса %1, допуск");
    }
    return QCoreApplication::translate("Accessibility", role).arg(column);
}

// The row gives the colour and the column decides what is asked of it: a digit, a multiplier or a
// tolerance. A colour that stands for nothing in a digit or tolerance band gets a sentence saying
// so, not an empty text.
QString CellMeaning(int column, int row, int bandCount, const QString& caption) {
    const auto layout = model::BandLayoutOf(bandCount);
    if (!layout) return {};
    const model::Colour shown = *model::ColourOfNumber(row);
    const QString colour = ColourWord(shown);
    if (column <= layout->digitBands) {
        const auto digit = model::DigitOf(shown);
        // This tests whether there is a digit, not its value, so the digit 0 is still worded as a
        // digit.
        if (!digit) {
            return QCoreApplication::translate("Accessibility", "%1: не обозначает цифру")
                .arg(colour);
        }
        return QCoreApplication::translate("Accessibility", "%1: цифра %2").arg(colour).arg(*digit);
    }
    // The multiplier as the cell's caption writes it, "x100" or "x10^9".
    if (column == layout->multiplierBand) {
        // replace() changes the string in place, so it works on a copy of the caption; "x100"
        // becomes "×100".
        return QCoreApplication::translate("Accessibility", "%1: множитель %2")
            .arg(colour, QString(caption).replace(u'x', u'×'));
    }
    if (column == layout->toleranceBand) {
        const model::Tolerance tolerance = model::ToleranceOf(shown);
        if (!tolerance.marked()) {
            return QCoreApplication::translate("Accessibility", "%1: не обозначает допуск")
                .arg(colour);
        }
        return QCoreApplication::translate("Accessibility", "%1: допуск %2")
            .arg(colour, ToleranceWords(tolerance));
    }
    return {};
}

}  // namespace ui
