// SPDX-License-Identifier: MIT
#include "ui/text/ModelWording.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>

#include "model/ColourTable.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The colours' names, by Colour, as the legends read them by design: a new colour of the model
// is a new word here.
constexpr const char* kColourWords[] = {
    QT_TRANSLATE_NOOP("ModelWording", "Серебрянный"),
    QT_TRANSLATE_NOOP("ModelWording", "Золотой"),
    QT_TRANSLATE_NOOP("ModelWording", "Черный"),
    QT_TRANSLATE_NOOP("ModelWording", "Коричневый"),
    QT_TRANSLATE_NOOP("ModelWording", "Красный"),
    QT_TRANSLATE_NOOP("ModelWording", "Оранжевый"),
    QT_TRANSLATE_NOOP("ModelWording", "Желтый"),
    QT_TRANSLATE_NOOP("ModelWording", "Зеленый"),
    QT_TRANSLATE_NOOP("ModelWording", "Голубой"),
    QT_TRANSLATE_NOOP("ModelWording", "Фиолетовый"),
    QT_TRANSLATE_NOOP("ModelWording", "Серый"),
    QT_TRANSLATE_NOOP("ModelWording", "Белый"),
};
// Compares only the counts, which keeps ColourWord inside the array; the order of the words has to
// be kept by hand.
static_assert(std::size(kColourWords) == model::kColourCode.size(),
              "every colour of the model has its word");

// Looks up by the source text itself, so `text` must be spelt exactly as it was marked for the
// catalogue; a text not found there comes back as it is.
QString Tr(const char* text) { return QCoreApplication::translate("ModelWording", text); }

// The size is passed on because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "a, b, … или z".
QString Choices(QStringList texts) {
    // Needs at least two texts: takeLast must not meet an empty list, and a single text would
    // leave nothing before "или".
    const QString last = texts.takeLast();
    // One arg call fills both places in a single pass, so percent signs inside the tolerances are
    // not searched for places.
    return QCoreApplication::translate("ModelWording", "%1 или %2").arg(texts.join(u", "_s), last);
}

// "10%, 5%, … или 0,05%".
QString ToleranceChoices() {
    QStringList texts;
    // Taken from the model, so the advice in a refusal follows the tolerances the colours stand
    // for, in the model's order.
    for (const model::Tolerance tolerance : model::TolerancesOfColours()) {
        texts << ToleranceWords(tolerance);
    }
    return Choices(texts);
}

// The code's length: "В коде 1 знак", "… 3 знака", "… 5 знаков", in the plural forms of the
// window's language.
QString LengthWords(std::size_t count) {
    // A cast among the arguments hides the text from lupdate.
    const int signs = static_cast<int>(count);
    // The number goes in as the count of translate, not through arg: it both replaces %n and picks
    // the plural form.
    return QCoreApplication::translate(
        "ModelWording",
        "В коде %n знаков: SMD-код — это три или четыре знака, перемычка — от одного до четырёх "
        "нулей",
        nullptr, signs);
}

}  // namespace

// Uses the enumerator as an index, so Colour has to number its colours from 0 without gaps, in the
// order of kColourWords.
QString ColourWord(model::Colour colour) {
    return Tr(kColourWords[static_cast<std::size_t>(colour)]);
}

// The model chooses the unit and writes the number with the given separator; only the unit's word
// is added here. The number "4,7" with kKiloOhm becomes "4,7кОм". Plain ohms leave the switch and
// share the last return.
QString ValueText(model::Ohms value, std::string_view decimalSeparator) {
    const model::ValueInUnit written = model::InUnit(value, decimalSeparator);
    const QString number = FromUtf8(written.number);
    switch (written.unit) {
        case model::OhmUnit::kMegaOhm:
            return QCoreApplication::translate("ModelWording", "%1МОм").arg(number);
        case model::OhmUnit::kKiloOhm:
            return QCoreApplication::translate("ModelWording", "%1кОм").arg(number);
        case model::OhmUnit::kOhm:
            break;
    }
    return QCoreApplication::translate("ModelWording", "%1Ом").arg(number);
}

QString ToleranceWords(model::Tolerance tolerance) {
    // Tested first, so PercentText is asked only about a tolerance that a colour marks.
    if (!tolerance.marked()) return QCoreApplication::translate("ModelWording", "??%");
    return QCoreApplication::translate("ModelWording", "%1%")
        .arg(FromUtf8(model::PercentText(tolerance)));
}

// The right plural depends on the catalogue, for Russian too: without one the source text is used
// for every count, and 3 gives "3 полос" instead of "3 полосы".
QString BandCountWords(int bandCount) {
    return QCoreApplication::translate("ModelWording", "%n полос", nullptr, bandCount);
}

// Each reason has its own sentence, filled from the fields of the refusal that matter to it. A new
// Reason needs a case here, or the user gets an empty text.
QString RefusalWords(const model::BandsRefusal& refusal) {
    using Reason = model::BandsRefusal::Reason;
    // Chooses between the two wordings below; a digitBands other than 2 is worded as three digits.
    const bool two = refusal.digitBands == 2;
    const QString bands = BandCountWords(refusal.bandCount);
    const QString tolerance = FromUtf8(refusal.tolerance);
    switch (refusal.reason) {
        case Reason::kNoSuchBandCount:
            return QCoreApplication::translate("ModelWording", "Выберите 3, 4 или 5 полос");
        // The chained calls fill the lowest place still open: first the bands, then the digit
        // count. With two digit bands and a digitCount of 3 the text says that two digits are
        // carried and the value has 3.
        case Reason::kTooManyDigits:
            return (two ? QCoreApplication::translate(
                              "ModelWording",
                              "%1 несут две значащие цифры, в номинале их %2: округлите номинал "
                              "до двух цифр")
                        : QCoreApplication::translate(
                              "ModelWording",
                              "%1 несут три значащие цифры, в номинале их %2: округлите номинал "
                              "до трёх цифр"))
                .arg(bands)
                .arg(refusal.digitCount);
        // The limits are the smallest and the largest digits times the outer multipliers, 0.01 and
        // 10^9: 10 × 0.01 = 0.1 Ω and 99 GΩ for two digits, 100 × 0.01 = 1 Ω and 999 GΩ for three.
        // They are written into the texts and their translations, so a change of the model's range
        // has to be repeated in both.
        case Reason::kOutOfRange:
            return (two ? QCoreApplication::translate(
                              "ModelWording",
                              "%1 несут номиналы от 0,1 Ом до 99 ГОм: введите номинал в этих "
                              "пределах")
                        : QCoreApplication::translate(
                              "ModelWording",
                              "%1 несут номиналы от 1 Ом до 999 ГОм: введите номинал в этих "
                              "пределах"))
                .arg(bands);
        case Reason::kNoToleranceBand:
            return QCoreApplication::translate(
                       "ModelWording",
                       "%1 не несут допуска, он всегда 20%: уберите допуск %2 или введите 20%")
                .arg(bands, tolerance);
        // The list of choices goes in as one text, already joined with "или".
        case Reason::kToleranceWithoutColour:
            return QCoreApplication::translate("ModelWording",
                                               "Допуск %1 не обозначается цветом: введите %2")
                .arg(tolerance, ToleranceChoices());
    }
    // Every case above returns, so only a reason without a case gets here.
    return {};
}

// What `refusal.text` holds depends on the reason: it is worded as a sign, a letter or a number.
// The reasons for an empty code, other characters, the length and a repeated R do not use it.
QString SmdRefusalWords(const model::SmdRefusal& refusal) {
    using Reason = model::SmdRefusal::Reason;
    const QString text = FromUtf8(refusal.text);
    switch (refusal.reason) {
        case Reason::kEmpty:
            return QCoreApplication::translate("ModelWording",
                                               "Код пуст: введите три или четыре знака с "
                                               "резистора, например 472, 4R7 или 01C");
        case Reason::kForeignSign:
            return QCoreApplication::translate(
                       "ModelWording",
                       "Знака «%1» в SMD-коде не бывает: в нём только цифры и буквы")
                .arg(text);
        case Reason::kOtherCharacter:
            return QCoreApplication::translate(
                "ModelWording", "В SMD-коде только цифры и латинские буквы: уберите другие знаки");
        // The only reason worded from the count, which selects the plural form.
        case Reason::kLength:
            return LengthWords(refusal.count);
        // The braces give the list of letters a scope of its own; without them the later case
        // labels would jump past its initialisation, which does not compile.
        case Reason::kEia96Letter: {
            QStringList letters;
            for (const char letter : model::Eia96MultiplierLetters())
                letters << QString(QLatin1Char(letter));
            return QCoreApplication::translate(
                       "ModelWording", "Буквы %1 нет среди множителей EIA-96: за номером стоит %2")
                .arg(text, Choices(letters));
        }
        case Reason::kEia96Number:
            return QCoreApplication::translate("ModelWording",
                                               "Номера %1 нет в EIA-96: номера от 01 до 96")
                .arg(text);
        // R stands where the decimal mark would, so 4R7 is 4.7 Ω; any other letter has no meaning
        // in a digit code.
        case Reason::kLetterInDigitCode:
            return QCoreApplication::translate(
                       "ModelWording",
                       "Буква %1 в таком коде не бывает: в трёх- и четырёхзначном коде только "
                       "цифры и одна R, десятичная запятая")
                .arg(text);
        case Reason::kSeveralR:
            return QCoreApplication::translate(
                "ModelWording", "В коде больше одной буквы R: R — десятичная запятая, она одна");
    }
    // As in RefusalWords, reached only by a reason without a case.
    return {};
}

}  // namespace ui
