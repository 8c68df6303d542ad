// SPDX-License-Identifier: MIT
#include "ui/window/Reading.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "model/ColourNumbers.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/text/DecimalSeparator.h"
#include "ui/text/ModelWording.h"
#include "ui/text/ReadingCheckText.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/EventHook.h"
#include "ui/widgets/FittedText.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/PlatformColour.h"
#include "ui/widgets/StaticText.h"
#include "ui/window/ControlNumbers.h"
#include "ui/window/FormBuilder.h"
#include "ui/window/ResultsList.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {
// Keeps the chosen band colours and the band count, and turns them into the result, tolerance and
// check labels and into lines of the results list. Picks and band-count changes only store their
// input and compare what a show would now write with what the last one wrote; the labels get new
// values in showReading alone. A difference greys the labels and takes back the offer of the other
// end, and a match restores both. Lines for the list are built from the label texts, so a show has
// to finish writing before a line is appended.
constexpr int kRed = 255;
constexpr int kGrey = 0x808080;
constexpr int kResultPixels = 32;
// The lower limit of 16 pixels handed to the font fitting in setResult.
constexpr int kSmallestResultPixels = kResultPixels / 2;
}  // namespace

Reading::Reading(const FormBuilder& build, ResultsList& results)
    : form_(build.form()), results_(results) {
    build
        .label(&form_, kResultCaption, {384, 8, 249, 17},
               QCoreApplication::translate("Reading", "РЕЗУЛЬТАТ"))
        ->setFont(SansFont(11, true));
    // Spans x 384 to 633, the same right edge as the tolerance label that starts at 584; setResult
    // works out the free width from this overlap.
    result_ = build.label(&form_, kResultLabel, {384, 24, 249, 41});
    result_->setFont(SansFont(kResultPixels, true));
    result_->setFontColor(kRed);
    result_->setAccessibleName(QCoreApplication::translate("Reading", "Результат"));

    show_ = build.add<QPushButton>(&form_, u"Button2"_s, {536, 112, 105, 57});
    show_->setText(QCoreApplication::translate("Reading", "Показать!"));
    show_->setFont(SansFont(13, true));

    // Made after the value label, so it lies over the value's right end.
    tolerance_ = build.label(&form_, kToleranceLabel, {584, 24, 49, 22}, u"%"_s);
    tolerance_->setFont(SansFont(13, true));
    tolerance_->setFontColor(kRed);

    // Under the band-count list and the value, in the window's font; empty until a show.
    check_ = build.label(&form_, kReadingCheckLabel, {328, 68, 313, 26});
    check_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Space reads the other end where the line offers it, as a click does.
    HookEvents(check_, [this](QEvent* event) {
        const bool space = event->type() == QEvent::KeyPress &&
                           static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
                           otherEndBands().has_value();
        if (space) check_->click();
        return space;
    });

    autoAdd_ = build.add<QCheckBox>(&form_, u"CheckBox1"_s, {520, 176, 121, 25});
    autoAdd_->setText(QCoreApplication::translate("Reading", "Добавлять автоматом"));
    // Button1 covers the caption but for the check square.
    autoAdd_->setToolTip(autoAdd_->text());
    autoAdd_->setAccessibleName(autoAdd_->text());
    add_ = build.add<QPushButton>(&form_, u"Button1"_s, {536, 176, 105, 25});
    add_->setText(QCoreApplication::translate("Reading", "Добавить"));
    auto* letter = build.label(&form_, kDesignatorLetter, {527, 204, 97, 27}, u"R"_s);
    letter->setFont(SansFont(19, true));
    letter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    designator_ = build.add<QLineEdit>(&form_, u"Edit1"_s, {551, 208, 54, 21});
    designator_->setAccessibleName(QCoreApplication::translate("Reading", "Обозначение"));

    auto* picturePanel = build.add<QFrame>(&form_, u"Panel1"_s, {5, 2, 323, 93});
    picture_ = build.add<Image>(picturePanel, ImageName(kResistorImage), {0, 9, 324, 81});
    picture_->setPictureFile(u":/resistor.png"_s);
    // The band images are made after the resistor picture in the same panel, so they lie over it.
    // They start 32 pixels apart, column 1 at x 82 and column 3 at 146, and the last one is wider
    // than the rest.
    for (int column = 1; column <= model::kColumnCount; ++column) {
        const int width = column == model::kColumnCount ? 32 : 25;
        bandImages_[static_cast<std::size_t>(column - 1)] =
            build.add<Image>(picturePanel, ImageName(BandImageNumber(column)),
                             {82 + 32 * (column - 1), 16, width, 62});
    }
}

// A column outside the grid gives the same empty answer as a column with no colour chosen, so
// callers need no range check.
std::optional<model::Colour> Reading::band(int column) const {
    return column >= 1 && column <= model::kColumnCount
               ? bands_[static_cast<std::size_t>(column - 1)]
               : std::nullopt;
}

// The column must be within 1 to kColumnCount, as it indexes both arrays unchecked. The band is
// stored first because the description and the stale check read it.
void Reading::pickCell(model::CellPosition picked, int platformColour) {
    const auto column = static_cast<std::size_t>(picked.column - 1);
    bands_[column] = model::ColourOfNumber(picked.row);
    bandImages_[column]->paintBand(ToQColor(platformColour));
    describePicture();
    judgeStale();
}

void Reading::describePicture() {
    QStringList painted;
    for (int column = 1; column <= model::kColumnCount; ++column) {
        const auto colour = band(column);
        // A hidden image keeps its colour in bands_ but is left out of the spoken description.
        // isHidden looks at the image's own flag, so this also works before the window is on
        // screen.
        if (colour && !bandImages_[static_cast<std::size_t>(column - 1)]->isHidden()) {
            painted.append(ColourWord(*colour));
        }
    }
    const QString name =
        painted.isEmpty()
            ? QCoreApplication::translate("Reading", "Резистор")
            : QCoreApplication::translate("Reading", "Резистор: %1").arg(painted.join(u", "_s));
    // An unchanged name is not set again, so assistive technology is not told of a change that did
    // not happen.
    if (picture_->accessibleName() != name) picture_->setAccessibleName(name);
}

// The chosen colours stay as they are; only the reading made from them may differ under the new
// count.
void Reading::setBandCount(int bandCount) {
    bandCount_ = bandCount;
    judgeStale();
}

void Reading::show() { showReading(true); }

bool Reading::showReading(bool withAutoAdd) {
    // The tolerance already on the label goes in too, since a reading may come without one and the
    // label then keeps its text.
    const auto now = ReadingToShow(bands_, bandCount_, DecimalSeparator(), shownTolerance_);
    if (!now) {
        // Only the check is emptied. The result, the tolerance and shown_ stay from the last
        // successful show, so bringing its bands back can still clear the stale mark.
        setCheck({}, {});
        showNoDigitsWarning();
        return false;
    }
    shown_ = now;
    setResult(now->result);
    if (now->tolerance) {
        // Changed together with the label text, so that later comparisons start from the tolerance
        // the user sees.
        shownTolerance_ = now->tolerance;
        tolerance_->setText(ToleranceWords(*now->tolerance));
    }
    stale_ = false;
    // Called directly because setStale returns early when the flag is unchanged, while a show must
    // always refresh the check line and be announced.
    markStale();
    // Comes last, as appendLine reads the labels written above.
    if (withAutoAdd && autoAdd()) appendLine();
    return true;
}

void Reading::judgeStale() {
    // Before the first successful show there is nothing to differ from.
    if (!shown_) return;
    // No reading at all differs from the shown one.
    setStale(ReadingToShow(bands_, bandCount_, DecimalSeparator(), shownTolerance_) != shown_);
}

void Reading::setStale(bool stale) {
    // Further picks while the result is already stale neither redraw the labels nor announce them
    // again.
    if (stale == stale_) return;
    stale_ = stale;
    markStale();
}

// When not stale, shown_ must hold a reading, as it is dereferenced here: judgeStale returns early
// without one, and showReading sets it first.
void Reading::markStale() {
    const int colour = stale_ ? kGrey : kRed;
    result_->setFontColor(colour);
    tolerance_->setFontColor(colour);
    if (stale_) {
        setCheck(StaleCheck(), StaleCheck());
    } else {
        setCheck(shown_->check, shown_->checkDetails);
    }
    // The hand cursor marks the line as clickable; otherEndBands depends on stale_, so the flag
    // has to be set before this runs.
    check_->setCursor(otherEndBands() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    announceResult();
}

std::optional<model::BandColours> Reading::otherEndBands() const {
    // A stale reading's other end belongs to bands that are no longer the chosen ones, so it is
    // withheld until the result is current again.
    if (!shown_ || stale_) return std::nullopt;
    return shown_->otherEnd;
}

// The value is centred over its label, whose right end the tolerance label covers: a value
// too long to end left of it is drawn smaller.
void Reading::setResult(const QString& value) {
    const QRect room = result_->contentsRect();
    const int clearOfTolerance = tolerance_->x() - result_->x() - 1;
    // Centred text spreads equally both ways, so its widest extent is twice the distance from the
    // label's middle to the last free pixel. With no margins, clearOfTolerance is 584 - 384 - 1 =
    // 199 and widest is 2 * 199 - 249 - 1 = 148.
    const int widest = 2 * (clearOfTolerance - room.left()) - room.width() - 1;
    // Fitting starts from the full-size font each time, so a short value after a long one is drawn
    // large again.
    result_->setFont(
        FontFitting(SansFont(kResultPixels, true), value, widest, kSmallestResultPixels));
    result_->setText(value);
}

// A line too long for the label shows cut short, and the tool tip then begins with all of it.
void Reading::setCheck(const QString& summary, const QString& details) {
    const QString shown = FittedText(*check_, summary);
    check_->setText(shown);
    const QString toolTip =
        shown == summary || details.isEmpty() ? details : summary + u'\n' + details;
    check_->setToolTip(toolTip);
    // Screen readers get the same text as the tool tip, including the whole of a line that was cut
    // short.
    check_->setAccessibleDescription(toolTip);
}

// Each show is heard, also one that gives the same result again.
void Reading::announceResult() {
    const QString name =
        (stale_ ? QCoreApplication::translate("Reading", "Результат: %1 %2 (устарел)")
                : QCoreApplication::translate("Reading", "Результат: %1 %2"))
            .arg(result_->text(), tolerance_->text());
    if (result_->accessibleName() != name) {
        result_->setAccessibleName(name);
    } else {
        // Setting the same name again may report nothing, so the event is raised by hand.
        QAccessibleEvent event(result_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Reading::showNoDigitsWarning() {
    QMessageBox warning(
        QMessageBox::Warning, QCoreApplication::translate("Reading", "Предупреждение"),
        QCoreApplication::translate("Reading", "Выберите цвета полос!"), QMessageBox::Yes, &form_);
    RunModal(warning);
}

void Reading::add() {
    // Auto-add is held off here; with the switch on, the show would append the line and the call
    // below would append it a second time.
    if (stale_ && !showReading(false)) return;
    appendLine();
}

void Reading::appendLine() {
    results_.append(u"R"_s + designator_->text() + u" = "_s + result_->text() + u"  "_s +
                    tolerance_->text());
}

bool Reading::autoAdd() const { return autoAdd_->isChecked(); }

void Reading::setAutoAddQuietly(bool on) {
    // Signals stay blocked until the function returns, so handlers of the switch do not run for
    // this change.
    const QSignalBlocker quiet(autoAdd_);
    autoAdd_->setChecked(on);
}

void Reading::setBandImageShown(int column, bool shown) {
    bandImages_[static_cast<std::size_t>(column - 1)]->setVisible(shown);
    // The description skips hidden images, so it is rebuilt on each change. The column's colour is
    // kept and is named again once its image is back.
    describePicture();
}

void Reading::focusAdd() { add_->setFocus(Qt::OtherFocusReason); }

}  // namespace ui
