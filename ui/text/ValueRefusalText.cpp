// SPDX-License-Identifier: MIT
#include "ui/text/ValueRefusalText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "ui/text/DecimalSeparator.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The examples of a text, written with a decimal comma, in the locale's decimal mark.
QString WithMark(QString text) {
    // A digit is required on both sides, so a comma used as punctuation ("он один, а в коде")
    // stays, while "4,7к" becomes "4.7к" where the mark is a point.
    static const QRegularExpression kDecimalComma(u"(\\d),(\\d)"_s);
    // The pattern consumes the digits around the comma, so \1 and \2 put them back.
    return text.replace(kDecimalComma,
                        u"\\1"_s + QString::fromStdString(DecimalSeparator()) + u"\\2"_s);
}

// Trimming keeps spaces around the refused fragment out of the quotes. The quote marks belong to
// the translated text, so a catalogue can supply its own.
QString Quoted(const std::string& utf8) {
    return QCoreApplication::translate("ValueRefusalText", "«%1»")
        .arg(QString::fromStdString(utf8).trimmed());
}

}  // namespace

QString ValueExample() {
    // The mark is replaced after translation, so a catalogue's example must also be written with a
    // decimal comma.
    return WithMark(QCoreApplication::translate("ValueRefusalText", "4,7к 5%"));
}

// Texts with a fixed decimal example go through WithMark whole. Those that quote the user's entry
// take the ready ValueExample() instead: WithMark over the finished message would also rewrite the
// quoted entry, so that a typed "1,5" would be shown as "1.5".
QString RefusalText(const model::ValueRefused& refused) {
    using enum model::ValueRefusal;
    switch (refused.reason) {
        // Leaves the switch for the general message at the end; the other listed reasons return
        // their own.
        case kNoNumber:
            break;
        case kSmallM:
            return QCoreApplication::translate("ValueRefusalText",
                                               "m — это милли или мега? Пишите M или М");
        case kSecondDecimalMark:
            return WithMark(QCoreApplication::translate(
                "ValueRefusalText",
                "Второй десятичный знак: в номинале он один, а в коде вроде 4K7 его место занимает "
                "буква. Пишите 4,7к или 4K7"));
        case kSecondMultiplier:
            return WithMark(QCoreApplication::translate(
                "ValueRefusalText", "Второй множитель: пишите один, например 4,7к или 4K7"));
        case kDigitsAroundMark:
            return WithMark(QCoreApplication::translate(
                "ValueRefusalText",
                "У десятичного знака нужны цифры с обеих сторон, например 0,5"));
        case kSpaceInNumber:
            return QCoreApplication::translate("ValueRefusalText",
                                               "Внутри кода вроде 4K7 пробелов не бывает");
        case kUnknownCharacter:
            // With no text to quote, the message has a single place, %1, and it takes the example.
            if (refused.text.empty()) {
                return QCoreApplication::translate("ValueRefusalText",
                                                   "Непонятный знак: пишите число, множитель к, М "
                                                   "или Г, Ом и допуск, например %1")
                    .arg(ValueExample());
            }
            // Both places are filled by one arg() call, in a single pass. With two chained calls,
            // a "%2" typed by the user would be taken for the place of the example.
            return QCoreApplication::translate("ValueRefusalText",
                                               "Непонятный знак %1: пишите число, множитель к, М "
                                               "или Г, Ом и допуск, например %2")
                .arg(Quoted(refused.text), ValueExample());
        case kToleranceNeedsSpace:
            return QCoreApplication::translate(
                "ValueRefusalText",
                "Между номиналом и допуском нужен пробел или единица: 10к 5% или 10кОм5%");
        case kBadTolerance:
            // The percent signs here are literal, as this text does not go through arg().
            return WithMark(QCoreApplication::translate(
                "ValueRefusalText", "Допуск пишется числом со знаком %, например 5% или ±0,5%"));
        case kExtraText:
            // The quoted remainder may well hold a "%", such as a second tolerance, so here too
            // one arg() call fills both places.
            return QCoreApplication::translate(
                       "ValueRefusalText",
                       "Лишнее в конце: %1. Пишите номинал и один допуск, например %2")
                .arg(Quoted(refused.text), ValueExample());
        case kZero:
            return QCoreApplication::translate("ValueRefusalText", "Номинал не может быть нулевым");
        case kTooManyDigits:
            return QCoreApplication::translate("ValueRefusalText",
                                               "Слишком много значащих цифр: округлите номинал");
    }
    // Also catches a reason that has no case above, so the function returns a message for whatever
    // it is given.
    return WithMark(QCoreApplication::translate("ValueRefusalText",
                                                "Номинал не читается: введите число с множителем и "
                                                "допуском, например 4,7к 5%, 4K7 или R47"));
}

}  // namespace ui
