// SPDX-License-Identifier: MIT
#include "ui/ValueRefusalText.h"

#include <QRegularExpression>

#include "ui/DecimalSeparator.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// The examples of a text, written with a decimal comma, in the locale's decimal mark.
QString WithMark(QString text) {
    // A digit is required on both sides, so commas of the sentence stay. With a point as the mark,
    // "4,7к 5%, 4K7" becomes "4.7к 5%, 4K7": the second comma follows a percent sign.
    static const QRegularExpression kDecimalComma(u"(\\d),(\\d)"_s);
    return text.replace(kDecimalComma,
                        u"\\1"_s + QString::fromStdString(DecimalSeparator()) + u"\\2"_s);
}

QString Quoted(const std::string& utf8) {
    return u"«"_s + QString::fromStdString(utf8).trimmed() + u"»"_s;
}

}  // namespace

QString ValueExample() { return WithMark(u"4,7к 5%"_s); }

QString RefusalText(const model::ValueRefused& refused) {
    using enum model::ValueRefusal;
    // Without a default branch, compilers that check enum switches can warn about a reason added
    // later but not handled here.
    switch (refused.reason) {
        // Leaves the switch for the general text at the end, which explains the whole format.
        case kNoNumber:
            break;
        case kSmallM:
            return u"m — это милли или мега? Пишите M или М"_s;
        case kSecondDecimalMark:
            return WithMark(
                u"Второй десятичный знак: в номинале он один, а в коде вроде 4K7 "
                u"его место занимает буква. Пишите 4,7к или 4K7"_s);
        case kSecondMultiplier:
            return WithMark(u"Второй множитель: пишите один, например 4,7к или 4K7"_s);
        case kDigitsAroundMark:
            return WithMark(u"У десятичного знака нужны цифры с обеих сторон, например 0,5"_s);
        case kSpaceInNumber:
            return u"Внутри кода вроде 4K7 пробелов не бывает"_s;
        case kUnknownCharacter:
            // The quotation is left out when there is no text to quote, so no empty «» appears.
            // ValueExample() already has the locale's mark and needs no second pass.
            return (refused.text.empty() ? u"Непонятный знак"_s
                                         : u"Непонятный знак "_s + Quoted(refused.text)) +
                   u": пишите число, множитель к, М или Г, Ом и допуск, например "_s +
                   ValueExample();
        case kToleranceNeedsSpace:
            return u"Между номиналом и допуском нужен пробел или единица: 10к 5% или 10кОм5%"_s;
        case kBadTolerance:
            return WithMark(u"Допуск пишется числом со знаком %, например 5% или ±0,5%"_s);
        case kExtraText:
            // The quoted part stays outside WithMark(), so a comma the user typed is shown as
            // typed.
            return u"Лишнее в конце: "_s + Quoted(refused.text) +
                   u". Пишите номинал и один допуск, например "_s + ValueExample();
        case kZero:
            return u"Номинал не может быть нулевым"_s;
        case kTooManyDigits:
            return u"Слишком много значащих цифр: округлите номинал"_s;
    }
    // The mark is replaced over the whole sentence; only "4,7" has a comma between digits, so the
    // comma after "5%" stays.
    return WithMark(
        u"Номинал не читается: введите число с множителем и допуском, например "
        u"4,7к 5%, 4K7 или R47"_s);
}

}  // namespace ui
