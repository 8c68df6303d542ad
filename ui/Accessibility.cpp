// SPDX-License-Identifier: MIT
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <array>

#include "model/BandLayout.h"
#include "model/ColourTable.h"
#include "ui/ControlNumbers.h"
#include "ui/Image.h"
#include "ui/StaticText.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// A label that acts as a control: pressing it clicks it; as a radio button it is checkable and
// checked while chosen.
class LabelControl : public QAccessibleWidget {
  public:
    // InterfaceOf picks the role, and state() later relies on it to tell cells from legends.
    LabelControl(StaticText* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    // Focusable from the keyboard, though not by its focus policy (see StaticText).
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        if (role() == QAccessible::RadioButton) {
            state.checkable = true;
            // Read from the label at each query, so no copy of the choice can fall out of step
            // with the grid.
            state.checked = label()->chosen();
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->click();
        } else if (action == setFocusAction()) {
            label()->setFocus(Qt::OtherFocusReason);
        }
    }

  private:
    // The cast holds because the constructor accepts nothing but a StaticText.
    StaticText* label() const { return static_cast<StaticText*>(widget()); }
};

// Qt calls the factory with a class name and the object, and tries the names of its base classes
// if nothing is returned. A null result therefore leaves the object to Qt's other interfaces, as
// for labels that are neither cell nor legend. Qt takes over the interface returned.
QAccessibleInterface* InterfaceOf(const QString& className, QObject* object) {
    if (className == QLatin1StringView(StaticText::staticMetaObject.className())) {
        auto* label = static_cast<StaticText*>(object);
        // Cells and legends share one class, so the object name decides. It must be set before the
        // interface is first asked for.
        if (CellPositionOfName(label->objectName())) {
            return new LabelControl(label, QAccessible::RadioButton);
        }
        if (LegendColourOfName(label->objectName())) {
            return new LabelControl(label, QAccessible::Button);
        }
        return nullptr;
    }
    if (className == QLatin1StringView(Image::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // The initialiser of a local static runs once, which is what makes later calls do nothing; the
    // value itself is not read.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&InterfaceOf);
        return true;
    }();
}

QString ColourName(int colour) { return QString::fromUtf8(model::Colour(colour).caption); }

QString CellAccessibleName(int row, const QString& caption) {
    // The row serves as the colour number, as each grid row stands for one colour.
    return caption.isEmpty() ? ColourName(row) : ColourName(row) + u", "_s + caption;
}

QString CellAccessibleDescription(int column, int bandCount) {
    // Indexed by column - 1, so columns count from 1 and a layout may have at most three digit
    // bands.
    static const std::array<QString, 3> kDigitRoles{u"первая цифра"_s, u"вторая цифра"_s,
                                                    u"третья цифра"_s};
    const QString band = u"полоса "_s + QString::number(column);
    const auto layout = model::BandLayoutOf(bandCount);
    // Without a layout for the band count, only the column's number can be told.
    if (!layout) return band;
    if (column <= layout->digitBands) {
        return band + u", "_s + kDigitRoles[static_cast<std::size_t>(column - 1)];
    }
    // With four bands, column 3 gives "полоса 3, множитель".
    if (column == layout->multiplierBand) return band + u", множитель"_s;
    if (column == layout->toleranceBand) return band + u", допуск"_s;
    return band;
}

// Uses the same layout as CellAccessibleDescription, so role and meaning agree. The digit and
// tolerance come from the colour's number, but the multiplier comes from the caption passed in.
QString CellMeaning(int column, int row, int bandCount, const QString& caption) {
    const auto layout = model::BandLayoutOf(bandCount);
    if (!layout) return {};
    const QString colour = ColourName(row) + u": "_s;
    if (column <= layout->digitBands) {
        const auto digit = model::DigitOf(row);
        // Some colours have no digit, gold for one, and the text then says so instead of giving a
        // number.
        return colour + (digit ? u"цифра "_s + QString::number(*digit) : u"не обозначает цифру"_s);
    }
    // The multiplier as the cell's caption writes it, "x100" or "x10^9".
    if (column == layout->multiplierBand) {
        // Works on a copy and changes only the sign: "x10^9" becomes "×10^9".
        return colour + u"множитель "_s + QString(caption).replace(u'x', u'×');
    }
    if (column == layout->toleranceBand) {
        // The colour table writes "??%" for a colour that carries no tolerance.
        const QString tolerance = QString::fromUtf8(model::Colour(row).tolerance);
        return colour +
               (tolerance == u"??%" ? u"не обозначает допуск"_s : u"допуск "_s + tolerance);
    }
    return {};
}

}  // namespace ui
