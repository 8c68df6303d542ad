// SPDX-License-Identifier: MIT
#include "ui/text/ReadingCheckText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "ui/text/ModelWording.h"

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Puts a finished ValueCheck into words; the range, the neighbours and the series are taken from
// it and not worked out again. CheckSummary makes the short line and CheckDetails the sentences,
// so both need the same check to agree. An empty `series` means that the tolerance is unknown, and
// the range and neighbours are worded only once that is ruled out. The last three functions serve
// states in which the bands are incomplete or changed, and take no check.
QString Text(std::string_view latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// Separates the two ways of being standard: in the tolerance's own series, or only through E24.
bool SeriesHolds(const model::ValueCheck& check) {
    return std::find(check.memberOf.begin(), check.memberOf.end(), check.series) !=
           check.memberOf.end();
}

// For 4.7 kΩ at 5% the ends are 4700 × 0.95 = 4465 and 4700 × 1.05 = 4935 Ω.
QString Range(const model::ValueCheck& check, std::string_view separator) {
    return ValueText(check.lowest, separator) + u" … "_s + ValueText(check.highest, separator);
}

// Expects a known series. The neighbours are worded only for a value that is not standard.
QString Standardness(const model::ValueCheck& check, std::string_view separator) {
    const QString series = Text(check.series);
    if (!check.standard) {
        return QCoreApplication::translate("ReadingCheckText",
                                           "Такого значения нет в ряду %1: ближайшие стандартные "
                                           "%2 и %3. Проверьте, верно ли прочитаны полосы.")
            .arg(series, ValueText(check.below, separator), ValueText(check.above, separator));
    }
    if (SeriesHolds(check)) {
        return QCoreApplication::translate("ReadingCheckText", "Это стандартное значение ряда %1.")
            .arg(series);
    }
    // Standard, yet not in its own series: 4.7 kΩ is missing from E96, which steps from 4.64 to
    // 4.75, but E24 has it.
    return QCoreApplication::translate("ReadingCheckText",
                                       "Такого значения нет в ряду %1, но оно есть в E24: точные "
                                       "резисторы выпускают и в значениях E24.")
        .arg(series);
}

// Does not depend on the tolerance, so CheckDetails can say it even where no series could be
// chosen.
QString Membership(const model::ValueCheck& check) {
    if (check.memberOf.empty()) {
        return QCoreApplication::translate("ReadingCheckText",
                                           "Этого значения нет ни в одном ряду от E3 до E192.");
    }
    QStringList names;
    for (const std::string_view name : check.memberOf) names << Text(name);
    return QCoreApplication::translate("ReadingCheckText", "Ряды, в которых есть это значение: %1.")
        .arg(names.join(u", "_s));
}

// Words the other reading whether or not it is standard, unlike the summary, which names only a
// standard one.
QString OtherEndSentence(const model::OtherReading& other, std::string_view separator) {
    return (other.standard
                ? QCoreApplication::translate(
                      "ReadingCheckText",
                      "С другого конца полосы читаются как %1 %2 — стандартное значение.")
                : QCoreApplication::translate("ReadingCheckText",
                                              "С другого конца полосы читаются как %1 "
                                              "%2 — нестандартное значение."))
        .arg(ValueText(other.value, separator), ToleranceWords(other.tolerance));
}

}  // namespace

// The first test guards the optional: a check may have no reading from the other end.
bool OffersOtherEnd(const model::ValueCheck& check) {
    return check.otherEnd && check.otherEnd->standard;
}

QString CheckSummary(const model::ValueCheck& check, std::string_view separator) {
    const QString unknown = QCoreApplication::translate("ReadingCheckText", "Допуск неизвестен");
    // Comes before the test for an empty series: a reading of unknown tolerance still has to point
    // to a standard reading from the other end, and the early return below would hide it.
    if (!check.standard && OffersOtherEnd(check)) {
        const QString self = check.series.empty()
                                 ? unknown
                                 : QCoreApplication::translate("ReadingCheckText", "✗ нет в %1")
                                       .arg(Text(check.series));
        return QCoreApplication::translate("ReadingCheckText", "%1 · наоборот: %2 %3 ✓")
            .arg(self, ValueText(check.otherEnd->value, separator),
                 ToleranceWords(check.otherEnd->tolerance));
    }
    // Everything after this line relies on a known tolerance, because it prints the range and the
    // series.
    if (check.series.empty()) return unknown;
    const QString series = Text(check.series);
    if (!check.standard) {
        return QCoreApplication::translate("ReadingCheckText", "%1  ✗ нет в %2: %3, %4")
            .arg(Range(check, separator), series, ValueText(check.below, separator),
                 ValueText(check.above, separator));
    }
    if (SeriesHolds(check)) {
        return QCoreApplication::translate("ReadingCheckText", "%1  ✓ есть в %2")
            .arg(Range(check, separator), series);
    }
    // Only a standard value that its own series lacks is left here.
    return QCoreApplication::translate("ReadingCheckText", "%1  ✓ %2: есть в E24")
        .arg(Range(check, separator), series);
}

// `result` and `tolerance` are inserted as they come, while the limits are worded from the check,
// so the caller must pass the texts of the same reading.
QString CheckDetails(const model::ValueCheck& check, std::string_view separator,
                     const QString& result, const QString& tolerance) {
    QStringList sentences;
    if (check.series.empty()) {
        sentences << QCoreApplication::translate(
            "ReadingCheckText", "Допуск неизвестен, поэтому пределы и ряд не определить.");
    } else {
        // All four texts go in with one arg call, so the percent sign in `tolerance` cannot
        // disturb the places after it.
        sentences << QCoreApplication::translate("ReadingCheckText",
                                                 "С допуском %1 номинал %2 может быть от %3 до %4.")
                         .arg(tolerance, result, ValueText(check.lowest, separator),
                              ValueText(check.highest, separator))
                  << Standardness(check, separator);
    }
    sentences << Membership(check);
    if (check.otherEnd) sentences << OtherEndSentence(*check.otherEnd, separator);
    // Only two standard readings need the hint about the gap; where just one is standard, the
    // sentences above already tell them apart.
    if (check.standard && OffersOtherEnd(check)) {
        sentences << QCoreApplication::translate(
            "ReadingCheckText",
            "Оба прочтения правдоподобны. Посмотрите, какая крайняя полоса стоит дальше от "
            "остальных: это полоса допуска, читать начинают с другого конца.");
    }
    return sentences.join(u'\n');
}

// `columns` must not be empty, since takeLast needs a text to take. The numbers are shown as
// given, in the given order: 1, 3, 4 becomes "1, 3 и 4".
QString MissingBandsSummary(const std::vector<int>& columns) {
    QStringList numbers;
    for (const int column : columns) numbers << QString::number(column);
    // A single band has its own sentence, because the other one needs a text on both sides of "и".
    if (numbers.size() == 1) {
        return QCoreApplication::translate("ReadingCheckText", "⚠ Не выбрана полоса %1")
            .arg(numbers.first());
    }
    const QString last = numbers.takeLast();
    return QCoreApplication::translate("ReadingCheckText", "⚠ Не выбраны полосы %1 и %2")
        .arg(numbers.join(u", "_s), last);
}

QString MissingBandsDetails() {
    return QCoreApplication::translate(
        "ReadingCheckText",
        "Полоса, цвет которой не выбран, читается как пустая: без цифры, множителя или допуска. "
        "Номинал посчитан без неё и может быть неверным: выберите цвет каждой полосы.");
}

// Shows no figures, so nothing of the earlier reading stands beside bands that no longer match it.
QString StaleCheck() {
    return QCoreApplication::translate("ReadingCheckText", "Полосы изменены — нажмите «Показать!»");
}

}  // namespace ui
