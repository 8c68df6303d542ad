// SPDX-License-Identifier: MIT
#include "ui/ModelWording.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Has to match the context spelled out in the macros below. Those repeat it as a literal because
// lupdate reads the source text and does not follow constants.
constexpr char kContext[] = "ModelWording";

// Every word the model writes: the captions of the colour table.
constexpr const char* kWords[] = {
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

// A value and each unit the model writes after it, larger units first, so that "кОм" is not
// taken for "Ом".
constexpr const char* kValueUnits[] = {
    QT_TRANSLATE_NOOP("ModelWording", "%1МОм"),
    QT_TRANSLATE_NOOP("ModelWording", "%1кОм"),
    QT_TRANSLATE_NOOP("ModelWording", "%1Ом"),
};

// Looks up a text chosen at run time, which lupdate finds only if the literal is marked with a
// NOOP macro where it stands. Without a translation the Russian source text comes back.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// A string_view need not end in a zero byte, so its length is passed along.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "a, b, … или z".
QString Choices(QStringList texts) {
    // Expects two or more texts: "A", "B", "C" become "A, B или C". The list is a copy, so taking
    // its last item leaves the caller's alone.
    const QString last = texts.takeLast();
    return QCoreApplication::translate("ModelWording", "%1 или %2").arg(texts.join(u", "_s), last);
}

// "10%, 5%, … или 0,05%".
QString ToleranceChoices() {
    QStringList texts;
    for (const std::string_view tolerance : model::ColourTolerances()) texts << FromUtf8(tolerance);
    return Choices(texts);
}

// The code's length in the Russian form its number takes ("1 знак", "3 знака", "5 знаков"); a
// translation has its own forms for the number.
QString LengthWords(std::size_t count) {
    // The last digit picks the form, except in the teens: 1 and 21 take "знак", 3 and 22 "знака",
    // but 11 and 12 "знаков", as do 5 and 10.
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    // Only marked for translation here; the form chosen below is looked up once at the end.
    const char* russian = QT_TRANSLATE_N_NOOP(
        "ModelWording",
        "В коде %n знаков: SMD-код — это три или четыре знака, перемычка — от одного до четырёх "
        "нулей");
    if (last == 1 && lastTwo != 11) {
        russian = QT_TRANSLATE_N_NOOP(
            "ModelWording",
            "В коде %n знак: SMD-код — это три или четыре знака, перемычка — от одного до четырёх "
            "нулей");
    } else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        russian = QT_TRANSLATE_N_NOOP(
            "ModelWording",
            "В коде %n знака: SMD-код — это три или четыре знака, перемычка — от одного до четырёх "
            "нулей");
    }
    // The count fills %n and also lets a translation choose its own plural. The Russian form is
    // picked by hand above because an untranslated source text gets no plural choice from Qt.
    return QCoreApplication::translate(kContext, russian, nullptr, static_cast<int>(count));
}

}  // namespace

QString ModelWord(std::string_view word) {
    // Comparing with a string_view compares the characters, not the pointers.
    const auto* known = std::find_if(std::begin(kWords), std::end(kWords),
                                     [word](const char* entry) { return entry == word; });
    // A word missing from the table is shown as the model wrote it.
    return known == std::end(kWords) ? FromUtf8(word) : Tr(*known);
}

QString ValueText(std::string_view value) {
    const QString text = FromUtf8(value);
    for (const char* pattern : kValueUnits) {
        // Dropping the two characters of "%1" leaves the unit, "%1кОм" giving "кОм".
        const QString unit = QString::fromUtf8(pattern).mid(2);
        // "4,7кОм" does not end in "МОм" but does in "кОм"; the remaining "4,7" goes into the
        // translated pattern, so a translation may change the unit and its place.
        if (text.endsWith(unit)) return Tr(pattern).arg(text.chopped(unit.size()));
    }
    // A value with no known unit is returned unchanged.
    return text;
}

QString BandCountWords(int bandCount) {
    // Fits the counts 3, 4 and 5: "3 полосы", "4 полосы", "5 полос".
    return (bandCount == 5 ? QCoreApplication::translate("ModelWording", "%1 полос")
                           : QCoreApplication::translate("ModelWording", "%1 полосы"))
        .arg(bandCount);
}

QString RefusalWords(const model::BandsRefusal& refusal) {
    using Reason = model::BandsRefusal::Reason;
    // Chooses between the wordings for two and for three digit bands; a count other than two gets
    // the second.
    const bool two = refusal.digitBands == 2;
    const QString bands = BandCountWords(refusal.bandCount);
    const QString tolerance = FromUtf8(refusal.tolerance);
    switch (refusal.reason) {
        case Reason::kNoSuchBandCount:
            return QCoreApplication::translate("ModelWording", "Выберите 3, 4 или 5 полос");
        case Reason::kTooManyDigits:
            // With 4 bands, two digit bands and a value of 3 digits this reads "4 полосы несут две
            // значащие цифры, в номинале их 3". The first arg() fills %1, the second the lowest
            // marker left, %2.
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
            // Both texts go into one arg() call, which fills the markers in a single pass and does
            // not search the inserted texts, percent signs included, for more markers.
            return QCoreApplication::translate(
                       "ModelWording",
                       "%1 не несут допуска, он всегда 20%: уберите допуск %2 или введите 20%")
                .arg(bands, tolerance);
        case Reason::kToleranceWithoutColour:
            return QCoreApplication::translate("ModelWording",
                                               "Допуск %1 не обозначается цветом: введите %2")
                .arg(tolerance, ToleranceChoices());
    }
    // Each case returns, so only a value without a case gets here. Leaving out a default lets a
    // compiler that checks enum switches point out a new reason that has no words yet.
    return {};
}

QString SmdRefusalWords(const model::SmdRefusal& refusal) {
    using Reason = model::SmdRefusal::Reason;
    // What the text holds depends on the reason: the foreign sign, the letter or the number that
    // the message quotes. The other reasons do not use it.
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
        case Reason::kLength:
            // Needs the count alone, since the wording changes with it.
            return LengthWords(refusal.count);
        case Reason::kEia96Letter: {
            QStringList letters;
            // The letters are listed in the order the model gives them, and Choices joins them
            // with "или" before the last.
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
    // As in RefusalWords, reached only by a reason without a case; the caller then gets an empty
    // text.
    return {};
}

}  // namespace ui
